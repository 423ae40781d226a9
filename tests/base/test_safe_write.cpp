// The saved file's permissions: a file written through the temporary file
// gets what an ordinary new file would, the user's umask applied to 0666,
// not the temporary file's private 0600.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "base/safe_write.h"

namespace cv612 {
namespace {

namespace fs = std::filesystem;

unsigned ModeOf(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return 07777 + 1;
    return st.st_mode & 07777;
}

class UmaskGuard {
public:
    explicit UmaskGuard(mode_t mask) : old_(::umask(mask)) {}
    ~UmaskGuard() { ::umask(old_); }

private:
    mode_t old_;
};

TEST(SafeWrite, SavedFilesFollowTheUmask) {
    const fs::path dir = fs::temp_directory_path() / ("cv612_safe_write_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    struct Case {
        mode_t mask;
        unsigned mode;
    };
    for (const Case c : {Case{022, 0644}, Case{027, 0640}, Case{002, 0664}}) {
        UmaskGuard guard(c.mask);
        SCOPED_TRACE(::testing::Message() << "umask 0" << std::oct << c.mask);
        const fs::path one = dir / "one.txt";
        ASSERT_TRUE(SafeWriteFile(one, "new").ok);
        EXPECT_EQ(ModeOf(one), c.mode) << std::oct;
        ASSERT_TRUE(SafeWriteFile(one, "replaced").ok);  // replacing an old file too
        EXPECT_EQ(ModeOf(one), c.mode) << std::oct;
        const fs::path a = dir / "a.txt", b = dir / "b.txt";
        const FileToWrite files[] = {{a, "a"}, {b, "b"}};
        ASSERT_TRUE(SafeWriteFiles(files).ok);
        EXPECT_EQ(ModeOf(a), c.mode) << std::oct;
        EXPECT_EQ(ModeOf(b), c.mode) << std::oct;
        fs::remove(one);
        fs::remove(a);
        fs::remove(b);
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace cv612
