#include "base/safe_write.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/files.h"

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
    r.error = std::string(what) + " " + file.string() + ": " + FileErrorText(err);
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

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// Whether the system would follow the link `link` (whose own status is `ls`):
// in a folder everyone may write to and that is sticky (as /tmp), a link is
// followed only when it belongs to the user or to the folder's owner, so that
// another user's planted link cannot send a save elsewhere.
bool MayFollow(const fs::path& link, const struct stat& ls) {
    struct stat folder {};
    if (::stat(FolderOf(link).c_str(), &folder) != 0) return false;
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || ls.st_uid == ::geteuid() || ls.st_uid == folder.st_uid;
}

// The file that gets the bytes written to a name.
struct Target {
    fs::path path;
    int errnum = 0;         // why nothing may be written (0 when it may)
    bool exists = false;    // a regular file is replaced (its status in `st`)
    struct stat st {};
};

// Where the bytes written to `file` go: a symbolic link is followed to the
// file it names (which need not exist yet), so the link stays a link. Only a
// regular file or a new name is written: a folder, a device, a pipe or a
// socket is refused, as is a loop of links and a link the system would not
// follow.
Target WrittenFile(const fs::path& file) {
    Target t;
    fs::path p = file;
    for (int hops = 0; hops < kMostLinks; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) {
            // A new name (or one whose folder fails: making the temporary
            // file there says why).
            t.path = p;
            return t;
        }
        if (!S_ISLNK(st.st_mode)) {
            if (!S_ISREG(st.st_mode)) {
                t.errnum = kNotRegularFile;
                return t;
            }
            t.path = p;
            t.exists = true;
            t.st = st;
            return t;
        }
        if (!MayFollow(p, st)) {
            t.errnum = kStrangersLink;
            return t;
        }
        std::string to(PATH_MAX, '\0');
        const ssize_t n = ::readlink(p.c_str(), to.data(), to.size());
        if (n < 0) {
            t.errnum = errno;
            return t;
        }
        to.resize(static_cast<std::size_t>(n));
        const fs::path next(to);
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    t.errnum = ELOOP;
    return t;
}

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
    const Target target = WrittenFile(file);
    if (target.errnum != 0) {
        t.errnum = target.errnum;
        return t;
    }
    const bool replaces = target.exists;
    const struct stat& st = target.st;
    if (replaces && !MayReplace(target.path, st)) {
        t.errnum = EACCES;
        return t;
    }
    // Same folder as the file written, so the rename stays on one file system.
    std::string name = (FolderOf(target.path) / kTemporaryTemplate).string();
    t.fd = ::mkstemp(name.data());
    if (t.fd < 0) {
        t.errnum = errno;
        return t;
    }
    if (replaces) {
        // The owner and the group where the user may give them: only root
        // gives a file away, but any member of the file's group may keep
        // the group. Then the file's own mode (which a change of owner or
        // group may have cut).
        if (::fchown(t.fd, st.st_uid, st.st_gid) != 0) {
            [[maybe_unused]] const int grouped = ::fchown(t.fd, static_cast<uid_t>(-1), st.st_gid);
        }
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
        const Target target = WrittenFile(files[i].file);
        int err = target.errnum;
        if (err == 0 && std::rename(files[i].temporary.c_str(), target.path.c_str()) != 0) err = errno;
        if (err != 0) {
            for (std::size_t j = i; j < files.size(); ++j) ::unlink(files[j].temporary.c_str());
            for (const fs::path& w : written) SyncFolder(w);
            return Failure("cannot replace", files[i].file, err);
        }
        written.push_back(target.path);
    }
    for (const fs::path& w : written) SyncFolder(w);
    SafeWriteResult r;
    r.ok = true;
    return r;
}

SafeWriteResult CannotWrite(const fs::path& file, int errnum) { return Failure("cannot write", file, errnum); }

SafeWriteResult SafeWriteFiles(std::span<const FileToWrite> files) {
    std::vector<PreparedFile> prepared;
    for (const FileToWrite& f : files) {
        int err = 0;
        std::string temp = PrepareTemporary(f.file, f.bytes, err);
        if (temp.empty()) {
            for (const PreparedFile& p : prepared) ::unlink(p.temporary.c_str());
            return CannotWrite(f.file, err);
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
