// Kill safety of a save: a child process writes a file over and over and is
// killed at many points in the middle of a save; the file on disk must always
// be the old text or the new one, whole, and the start's clean-up leaves
// nothing else.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "base/safe_write.h"

namespace cv612::test {

struct SaveKind {
    const char* name;
    // Writes version 0 or 1 of the file; returns whether it succeeded.
    std::function<bool(const std::filesystem::path&, int)> save;
    // The exact text of version 0 or 1.
    std::function<std::string(int)> text;
};

inline std::string FileContents(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Padding makes each save take long enough to be caught half way.
inline std::string KillPadding(int version) { return std::string(200000, version ? 'b' : 'a'); }

inline void ExpectKillSafe(const SaveKind& kind) {
    namespace fs = std::filesystem;
    SCOPED_TRACE(kind.name);
    const fs::path dir = fs::temp_directory_path() / ("cv612_kill_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "target.txt";
    const std::string v0 = kind.text(0), v1 = kind.text(1);
    for (int point = 0; point < 40; ++point) {
        ASSERT_TRUE(kind.save(file, 0));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) kind.save(file, (i + 1) % 2);
        }
        // Kill the child at a different moment each time, from at once to
        // several saves in.
        ::usleep(static_cast<useconds_t>(point * point * 7));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string now = FileContents(file);
        EXPECT_TRUE(now == v0 || now == v1) << "kill point " << point << ": " << now.size() << " bytes";
        // What the kill left besides is the program's temporary file, which
        // the next start removes.
        RemoveStaleTemporaries(dir);
        int entries = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
        EXPECT_EQ(entries, 1) << "kill point " << point << ": more than the file is left";
    }
    fs::remove_all(dir);
}

}  // namespace cv612::test
