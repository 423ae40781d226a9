#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <unistd.h>

#include "base/files.h"

namespace cv612 {
namespace {

namespace fs = std::filesystem;

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("cv612_files_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    fs::path dir_;
};

TEST_F(Files, FindNoCaseTakesTheExactSpellingThenTheFirstInNameOrder) {
    // In name order (capitals first): DBdatumc.txt, DbDatumc.txt, dbdatumc.TXT.
    Write("dbdatumc.TXT", "a");
    Write("DBdatumc.txt", "b");
    Write("DbDatumc.txt", "d");
    Write("Dvbhp1.HLP", "c");
    // The exact spelling, neither first nor last in name order.
    EXPECT_EQ(FindNoCase(dir_, "DbDatumc.txt"), dir_ / "DbDatumc.txt");
    EXPECT_EQ(FindNoCase(dir_, "DBDATUMC.TXT"), dir_ / "DBdatumc.txt");
    EXPECT_EQ(FindNoCase(dir_, "dvbhp1.hlp"), dir_ / "Dvbhp1.HLP");
    EXPECT_EQ(FindNoCase(dir_, "Missing.txt"), dir_ / "Missing.txt");
    EXPECT_EQ(FindNoCase(dir_ / "no-such-folder", "a.txt"), dir_ / "no-such-folder" / "a.txt");
}

TEST_F(Files, ReadWholeFileReadsEveryByteOrSaysWhyNot) {
    const std::string bytes = std::string("line\r\n\0\xFF", 8) + std::string(200000, 'x');
    Write("data.bin", bytes);
    Write("empty.txt", "");
    EXPECT_EQ(ReadWholeFile(dir_ / "data.bin"), bytes);
    EXPECT_EQ(ReadWholeFile(dir_ / "empty.txt"), std::string());
    int err = 0;
    EXPECT_EQ(ReadWholeFile(dir_ / "missing.txt", &err), std::nullopt);
    EXPECT_EQ(err, ENOENT);
    EXPECT_EQ(ReadWholeFile(dir_, &err), std::nullopt);
    EXPECT_EQ(err, EISDIR);
}

}  // namespace
}  // namespace cv612
