#include "base/safe_write.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace cv612 {

namespace fs = std::filesystem;

namespace {

// The mark of the program's temporary files; mkstemp puts letters and digits
// in place of the six X.
constexpr std::string_view kTemporaryMark = ".cv612-";
constexpr std::string_view kTemporaryTemplate = ".cv612-XXXXXX";

// Links followed before a name is taken for a loop.
constexpr int kMostLinks = 40;

struct InjectedFailure {
    TemporaryStep step = TemporaryStep::Write;
    int errnum = 0;
};
InjectedFailure& Injected() {
    static InjectedFailure failure;
    return failure;
}
int InjectedAt(TemporaryStep step) { return Injected().step == step ? Injected().errnum : 0; }

SafeWriteResult Failure(const char* what, const fs::path& file, int err) {
    SafeWriteResult r;
    r.errnum = err;
    r.error = std::string(what) + " " + file.string() + ": " + std::strerror(err);
    return r;
}

// Writes all of `bytes` to `fd`, retrying after interruptions and short writes.
int WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return ENOSPC;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

// The file that gets the bytes written to `file`: a symbolic link is followed
// to the file it names (which need not exist yet), so the link stays a link.
// Empty, with `err` set, for a loop of links.
fs::path WrittenFile(const fs::path& file, int& err) {
    fs::path p = file;
    for (int hops = 0; hops < kMostLinks; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::string to(PATH_MAX, '\0');
        const ssize_t n = ::readlink(p.c_str(), to.data(), to.size());
        if (n < 0) {
            err = errno;
            return {};
        }
        to.resize(static_cast<std::size_t>(n));
        const fs::path next(to);
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    err = ELOOP;
    return {};
}

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// A read-only mark on the user's own file holds for every user, root too;
// another's file is refused when the system would refuse to open it.
bool MayReplace(const fs::path& file, const struct stat& st) {
    if (st.st_uid == ::geteuid()) return (st.st_mode & S_IWUSR) != 0;
    return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The renames reach the disk with the folder's entries.
void SyncFolder(const fs::path& file) {
    const int dfd = ::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace

void FailTemporaryStepForTests(TemporaryStep step, int errnum) { Injected() = {step, errnum}; }

Temporary OpenTemporary(const fs::path& file) {
    Temporary t;
    const fs::path target = WrittenFile(file, t.errnum);
    if (t.errnum != 0) return t;
    struct stat st {};
    const bool replaces = ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (replaces && !MayReplace(target, st)) {
        t.errnum = EACCES;
        return t;
    }
    // Same folder as the file written, so the rename stays on one file system.
    std::string name = (target.parent_path() / kTemporaryTemplate).string();
    t.fd = ::mkstemp(name.data());
    if (t.fd < 0) {
        t.errnum = errno;
        return t;
    }
    if (replaces) {
        // The owner where the user may give it, then the file's own mode.
        [[maybe_unused]] const int owned = ::fchown(t.fd, st.st_uid, st.st_gid);
        ::fchmod(t.fd, st.st_mode & 07777);
    } else {
        // What an ordinary new file would get (mkstemp makes 0600).
        ::fchmod(t.fd, 0666 & ~CurrentUmask());
    }
    t.name = std::move(name);
    return t;
}

int WriteTemporary(const Temporary& temp, std::string_view bytes) {
    if (const int err = InjectedAt(TemporaryStep::Write)) return err;
    return WriteAll(temp.fd, bytes);
}

int CloseTemporary(const Temporary& temp) {
    int err = InjectedAt(TemporaryStep::Flush);
    if (err == 0 && ::fsync(temp.fd) != 0) err = errno;
    if (::close(temp.fd) != 0 && err == 0) err = errno;
    if (err == 0) err = InjectedAt(TemporaryStep::Close);
    if (err != 0) ::unlink(temp.name.c_str());
    return err;
}

void DiscardTemporary(const Temporary& temp) {
    ::close(temp.fd);
    ::unlink(temp.name.c_str());
}

std::string PrepareTemporary(const fs::path& file, std::string_view bytes, int& err) {
    const Temporary temp = OpenTemporary(file);
    if (temp.fd < 0) {
        err = temp.errnum;
        return {};
    }
    err = WriteTemporary(temp, bytes);
    if (err != 0) {
        DiscardTemporary(temp);
        return {};
    }
    err = CloseTemporary(temp);
    return err == 0 ? temp.name : std::string();
}

SafeWriteResult RenameTemporaries(std::span<const PreparedFile> files) {
    std::vector<fs::path> written;
    for (std::size_t i = 0; i < files.size(); ++i) {
        int err = 0;
        const fs::path target = WrittenFile(files[i].file, err);
        if (err == 0 && std::rename(files[i].temporary.c_str(), target.c_str()) != 0) err = errno;
        if (err != 0) {
            for (std::size_t j = i; j < files.size(); ++j) ::unlink(files[j].temporary.c_str());
            for (const fs::path& w : written) SyncFolder(w);
            return Failure("cannot replace", files[i].file, err);
        }
        written.push_back(target);
    }
    for (const fs::path& w : written) SyncFolder(w);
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

SafeWriteResult SafeWriteFile(const fs::path& file, std::string_view bytes) {
    const FileToWrite one{file, bytes};
    return SafeWriteFiles(std::span<const FileToWrite>(&one, 1));
}

bool IsTemporaryName(std::string_view name) {
    if (name.size() != kTemporaryTemplate.size() || name.substr(0, kTemporaryMark.size()) != kTemporaryMark)
        return false;
    for (const char c : name.substr(kTemporaryMark.size())) {
        const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) return false;
    }
    return true;
}

int RemoveStaleTemporaries(const fs::path& folder) {
    std::vector<fs::path> stale;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsTemporaryName(it->path().filename().string())) continue;
        // The entry itself, not what a link points to: only a plain file goes.
        std::error_code typeEc;
        if (it->symlink_status(typeEc).type() == fs::file_type::regular) stale.push_back(it->path());
    }
    int removed = 0;
    for (const fs::path& p : stale) {
        if (::unlink(p.c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace cv612
