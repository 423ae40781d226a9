// The safe write's temporary files: the start-up removes the ones a kill left,
// and only those.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/safe_write.h"

namespace cv612 {
namespace {

namespace fs = std::filesystem;

TEST(SafeWriteTemporaries, OnlyTheWritersOwnNamesAreRemoved) {
    const fs::path dir = fs::temp_directory_path() / ("cv612_stale_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // What a killed write leaves: a temporary file made by the writer itself.
    const Temporary left = OpenTemporary(dir / "Dvbhp1.hlp");
    ASSERT_GE(left.fd, 0);
    ::close(left.fd);
    const std::string leftName = fs::path(left.name).filename().string();
    EXPECT_TRUE(IsTemporaryNameOf(leftName, "Dvbhp1.hlp")) << leftName;
    const std::vector<std::string> stale = {leftName, "DBdatumc.txt.Ab3x9Z", "all82p.INI.q1w2e3"};
    const std::vector<std::string> kept = {
        "Dvbhp1.hlp",          "DBdatumc.txt",       "Dvbhp1.hlp.abcde",     // five letters
        "Dvbhp1.hlp.abcdefg",  "Dvbhp1.hlp.ab-cde",  "Dvbhp1.hlp.ab cde",    // seven, not letters or digits
        "notes.txt.abcdef",    "Dvbhp1.hlpXabcdef",  ".abcdef",              // not a file of the program's
    };
    for (const std::string& n : stale) {
        if (n != leftName) std::ofstream(dir / n) << "x";
    }
    for (const std::string& n : kept) std::ofstream(dir / n) << "x";
    fs::create_directories(dir / "Dvbhp2.hlp.zzzzzz");  // a folder is never removed

    const std::vector<std::string> targets = {"Dvbhp1.hlp", "Dvbhp2.hlp", "DBdatumc.txt", "All82p.ini"};
    EXPECT_EQ(RemoveStaleTemporaries(dir, targets), 3);
    std::set<std::string> now;
    for (const auto& e : fs::directory_iterator(dir)) now.insert(e.path().filename().string());
    std::set<std::string> want(kept.begin(), kept.end());
    want.insert("Dvbhp2.hlp.zzzzzz");
    EXPECT_EQ(now, want);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace cv612
