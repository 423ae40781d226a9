// Stand-ins for what a test cannot make for real: a full disk, and another
// user's file access for a test that runs as root.
#pragma once

#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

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
