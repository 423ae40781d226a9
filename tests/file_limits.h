// Stand-ins for what a test cannot make for real: a full disk, a file far
// larger than the machine's memory, and another user's file access for a
// test that runs as root.
#pragma once

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>

namespace cv612::test {

// Files may grow to `bytes` at most while it lives, as on a full disk (a
// write past it fails with EFBIG instead of ending the program).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim = old_;
        lim.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// A size far beyond any machine's memory (1 TiB).
inline constexpr std::uint64_t kFarLargerThanMemory = std::uint64_t{1} << 40;

// Makes `file` a regular file of `bytes` zero bytes that takes no room on the
// disk (a sparse file), replacing what was there; false when it cannot be
// made.
inline bool MakeSparseFile(const std::filesystem::path& file, std::uint64_t bytes = kFarLargerThanMemory) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool made = ::ftruncate(fd, static_cast<off_t>(bytes)) == 0;
    ::close(fd);
    return made;
}

// While it lives, this thread reaches files as another user (and that
// user's group) would: root may write into any folder, and root's group
// would still reach a folder through its group bits. For a user other than
// root nothing changes.
class OtherUsersFileAccess {
public:
    OtherUsersFileAccess() : root_(::geteuid() == 0) {
        if (root_) {
            ::setfsgid(65534);
            ::setfsuid(65534);
        }
    }
    ~OtherUsersFileAccess() {
        if (root_) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    OtherUsersFileAccess(const OtherUsersFileAccess&) = delete;
    OtherUsersFileAccess& operator=(const OtherUsersFileAccess&) = delete;

private:
    bool root_;
};

}  // namespace cv612::test
