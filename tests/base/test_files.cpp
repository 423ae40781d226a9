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
#include <cstring>

#include "base/files.h"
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
        EXPECT_EQ(ReadWholeFile(dir_ / name, &err), std::nullopt);
        EXPECT_FALSE(watch.Stop()) << "the read waited on the pipe";
        EXPECT_EQ(err, kNotRegularFile);
    }
    EXPECT_EQ(FileErrorText(kNotRegularFile), "not a regular file");
    EXPECT_EQ(FileErrorText(kStrangersLink), "a link in a shared folder that belongs to another user");
    EXPECT_EQ(FileErrorText(ENOENT), std::strerror(ENOENT));
}

}  // namespace
}  // namespace cv612
