#include "base/safe_write.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace cv612 {

namespace {

SafeWriteResult Failure(const char* what, const std::filesystem::path& file, int err) {
    SafeWriteResult r;
    r.errnum = err;
    r.error = std::string(what) + " " + file.string() + ": " + std::strerror(err);
    return r;
}

// Writes all of `bytes` to `fd`, retrying after interruptions and short writes.
bool WriteAll(int fd, std::string_view bytes, int& err) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        if (n == 0) {
            err = ENOSPC;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Writes `bytes` to a new temporary file beside `file` and flushes it to the
// disk; returns its name, or "" with `err` set.
std::string WriteTemporary(const std::filesystem::path& file, std::string_view bytes, int& err) {
    // Same folder as the target, so the rename stays on one file system.
    std::string temp = file.string() + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        err = errno;
        return {};
    }
    bool ok = WriteAll(fd, bytes, err);
    if (ok && ::fsync(fd) != 0) {
        err = errno;
        ok = false;
    }
    // Keep the permissions an ordinary new file would get (mkstemp makes 0600).
    if (ok) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    if (::close(fd) != 0 && ok) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return {};
    }
    return temp;
}

// The renames reach the disk with the folder's entries.
void SyncFolder(const std::filesystem::path& file) {
    const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace

SafeWriteResult SafeWriteFiles(std::span<const FileToWrite> files) {
    std::vector<std::string> temps;
    auto discardFrom = [&temps](std::size_t first) {
        for (std::size_t i = first; i < temps.size(); ++i) ::unlink(temps[i].c_str());
    };
    for (const FileToWrite& f : files) {
        int err = 0;
        std::string temp = WriteTemporary(f.file, f.bytes, err);
        if (temp.empty()) {
            discardFrom(0);
            return Failure("cannot write", f.file, err);
        }
        temps.push_back(std::move(temp));
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (std::rename(temps[i].c_str(), files[i].file.c_str()) != 0) {
            const int err = errno;
            discardFrom(i);
            return Failure("cannot replace", files[i].file, err);
        }
    }
    if (!files.empty()) SyncFolder(files.front().file);
    SafeWriteResult r;
    r.ok = true;
    return r;
}

SafeWriteResult SafeWriteFile(const std::filesystem::path& file, std::string_view bytes) {
    const FileToWrite one{file, bytes};
    return SafeWriteFiles(std::span<const FileToWrite>(&one, 1));
}

}  // namespace cv612
