#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

#include "base/files.h"
#include "tests/file_limits.h"
#include "tests/pipe_watch.h"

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

constexpr std::size_t kMost = 1 << 20;

TEST_F(Files, ReadWholeFileReadsEveryByteOrSaysWhyNot) {
    const std::string bytes = std::string("line\r\n\0\xFF", 8) + std::string(200000, 'x');
    Write("data.bin", bytes);
    Write("empty.txt", "");
    EXPECT_EQ(ReadWholeFile(dir_ / "data.bin", kMost), bytes);
    EXPECT_EQ(ReadWholeFile(dir_ / "data.bin", bytes.size()), bytes) << "a file of just the limit is read";
    EXPECT_EQ(ReadWholeFile(dir_ / "empty.txt", kMost), std::string());
    fs::create_symlink("gone.txt", dir_ / "dangling.txt");
    struct Failure {
        fs::path file;
        std::size_t most;
        int err;
        bool nothingThere;
    };
    for (const Failure& f : {Failure{dir_ / "missing.txt", kMost, ENOENT, true},
                             Failure{dir_ / "data.bin" / "x", kMost, ENOTDIR, true},
                             Failure{dir_ / "dangling.txt", kMost, kLinkToNothing, false},
                             Failure{dir_, kMost, EISDIR, false},
                             Failure{dir_ / "data.bin", bytes.size() - 1, kFileTooLarge, false}}) {
        SCOPED_TRACE(f.file.string());
        int err = 0;
        EXPECT_EQ(ReadWholeFile(f.file, f.most, &err), std::nullopt);
        EXPECT_EQ(err, f.err);
        EXPECT_EQ(NothingThere(err), f.nothingThere);
    }
    EXPECT_EQ(FileErrorText(kFileTooLarge), "too large for a file of its kind");
    EXPECT_EQ(FileErrorText(kLinkToNothing), "a link to a file that is not there");
}

// A file that grows past its limit after it was measured is refused all the
// same. The system's status files behave so, without any race: regular
// files of size 0 when measured that yield their text when read.
TEST_F(Files, AFileThatGrowsPastItsLimitWhileItIsReadIsRefused) {
    const fs::path grows = "/proc/self/status";
    struct stat st {};
    ASSERT_EQ(::stat(grows.c_str(), &st), 0);
    ASSERT_TRUE(S_ISREG(st.st_mode));
    ASSERT_EQ(st.st_size, 0);
    const std::optional<std::string> text = ReadWholeFile(grows, kMost);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->rfind("Name:", 0), 0u) << *text;
    int err = 0;
    EXPECT_FALSE(ReadWholeFile(grows, 16, &err).has_value()) << "read whole past its limit";
    EXPECT_EQ(err, kFileTooLarge);
}

// A file far larger than memory is refused before anything is read: no
// memory is taken for it and no time spent on it.
TEST_F(Files, AFileFarLargerThanMemoryIsRefusedAtOnce) {
    const fs::path huge = dir_ / "All82p.ini";
    ASSERT_TRUE(test::MakeSparseFile(huge));
    const auto start = std::chrono::steady_clock::now();
    int err = 0;
    EXPECT_EQ(ReadWholeFile(huge, std::size_t{64} << 20, &err), std::nullopt);
    EXPECT_EQ(err, kFileTooLarge);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// Memory running out while a file within its limit is read is a failure of
// the read (ENOMEM), never the end of the program. A child process reads
// under an address-space limit below the file's size.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CV612_FILES_SANITIZED 1
#endif
#endif
TEST_F(Files, RunningOutOfMemoryWhileReadingIsAnError) {
#if defined(__SANITIZE_ADDRESS__) || defined(CV612_FILES_SANITIZED)
    GTEST_SKIP() << "the sanitizer's allocator ends the program on an address-space limit";
#else
    const fs::path file = dir_ / "Dvbhp1.hlp";
    constexpr std::uint64_t kSize = std::uint64_t{512} << 20;
    ASSERT_TRUE(test::MakeSparseFile(file, kSize));
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // What the process maps now, and room for far less than the file.
            long pages = 0;
            std::ifstream("/proc/self/statm") >> pages;
            const rlim_t mapped = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
            rlimit lim{};
            ::getrlimit(RLIMIT_AS, &lim);
            lim.rlim_cur = mapped + (rlim_t{64} << 20);
            ::setrlimit(RLIMIT_AS, &lim);
            int err = 0;
            const bool read = ReadWholeFile(file, kSize, &err).has_value();
            std::_Exit(!read && err == ENOMEM ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
#endif
}

// Only a regular file is read: a pipe, a device or a socket, named directly or
// through a link, fails at once (a pipe without a writer is not waited on).
TEST_F(Files, ReadWholeFileReadsOnlyARegularFileAndNeverWaits) {
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    fs::create_symlink("pipe", dir_ / "All82p.ini");
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, (dir_ / "socket").c_str(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(s);
    std::vector<std::string> names = {"pipe", "All82p.ini", "socket"};
    // A device needs root to be made (the test command runs as root).
    if (::mknod((dir_ / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) names.push_back("null");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        test::PipeWatch watch(dir_ / "pipe", std::chrono::seconds(3));
        int err = 0;
        EXPECT_EQ(ReadWholeFile(dir_ / name, kMost, &err), std::nullopt);
        EXPECT_FALSE(watch.Stop()) << "the read waited on the pipe";
        EXPECT_EQ(err, kNotRegularFile);
    }
    EXPECT_EQ(FileErrorText(kNotRegularFile), "not a regular file");
    EXPECT_EQ(FileErrorText(kStrangersLink), "a link in a shared folder that belongs to another user");
    EXPECT_EQ(FileErrorText(ENOENT), std::strerror(ENOENT));
}

}  // namespace
}  // namespace cv612
