#include "base/safe_write.h"

#include "base/files.h"

#include <cctype>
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

}  // namespace

std::string PrepareTemporary(const std::filesystem::path& file, std::string_view bytes, int& err) {
    const Temporary temp = OpenTemporary(file);
    if (temp.fd < 0) {
        err = temp.errnum;
        return {};
    }
    if (!WriteAll(temp.fd, bytes, err)) {
        ::close(temp.fd);
        ::unlink(temp.name.c_str());
        return {};
    }
    err = CloseTemporary(temp);
    return err == 0 ? temp.name : std::string();
}

namespace {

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

Temporary OpenTemporary(const std::filesystem::path& file) {
    Temporary t;
    // Same folder as the target, so the rename stays on one file system.
    std::string name = file.string() + ".XXXXXX";
    t.fd = ::mkstemp(name.data());
    if (t.fd < 0) {
        t.errnum = errno;
        return t;
    }
    t.name = std::move(name);
    return t;
}

int CloseTemporary(const Temporary& temp) {
    int err = 0;
    if (::fsync(temp.fd) != 0) err = errno;
    // Keep the permissions an ordinary new file would get (mkstemp makes 0600).
    if (err == 0) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(temp.fd, 0666 & ~mask);
    }
    if (::close(temp.fd) != 0 && err == 0) err = errno;
    if (err != 0) ::unlink(temp.name.c_str());
    return err;
}

SafeWriteResult RenameTemporaries(std::span<const PreparedFile> files) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (std::rename(files[i].temporary.c_str(), files[i].file.c_str()) != 0) {
            const int err = errno;
            for (std::size_t j = i; j < files.size(); ++j) ::unlink(files[j].temporary.c_str());
            return Failure("cannot replace", files[i].file, err);
        }
    }
    if (!files.empty()) SyncFolder(files.front().file);
    SafeWriteResult r;
    r.ok = true;
    return r;
}

SafeWriteResult SafeWriteFiles(std::span<const FileToWrite> files) {
    std::vector<PreparedFile> prepared;
    for (const FileToWrite& f : files) {
        int err = 0;
        std::string temp = PrepareTemporary(f.file, f.bytes, err);
        if (temp.empty()) {
            for (const PreparedFile& p : prepared) ::unlink(p.temporary.c_str());
            return Failure("cannot write", f.file, err);
        }
        prepared.push_back({std::move(temp), f.file});
    }
    return RenameTemporaries(prepared);
}

bool IsTemporaryNameOf(std::string_view name, std::string_view target) {
    // mkstemp replaces the six X by letters and digits.
    if (target.empty() || name.size() != target.size() + 7 || name.substr(0, target.size()) != target ||
        name[target.size()] != '.')
        return false;
    for (char c : name.substr(target.size() + 1)) {
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

int RemoveStaleTemporaries(const std::filesystem::path& folder, std::span<const std::string> targets) {
    std::vector<std::string> wanted;
    for (const std::string& t : targets) wanted.push_back(LowerAscii(t));
    int removed = 0;
    std::error_code ec;
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc) || it->is_symlink(fileEc)) continue;
        const std::string name = LowerAscii(it->path().filename().string());
        for (const std::string& t : wanted) {
            if (IsTemporaryNameOf(name, t)) {
                stale.push_back(it->path());
                break;
            }
        }
    }
    for (const std::filesystem::path& p : stale) {
        if (::unlink(p.c_str()) == 0) ++removed;
    }
    return removed;
}

SafeWriteResult SafeWriteFile(const std::filesystem::path& file, std::string_view bytes) {
    const FileToWrite one{file, bytes};
    return SafeWriteFiles(std::span<const FileToWrite>(&one, 1));
}

}  // namespace cv612
