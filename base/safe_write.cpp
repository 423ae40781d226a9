#include "base/safe_write.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "base/files.h"

namespace cv612 {

namespace fs = std::filesystem;

namespace {

// The mark of the program's temporary files; mkostemp puts letters and digits
// in place of the six X.
constexpr std::string_view kTemporaryMark = ".cv612-";
constexpr std::string_view kTemporaryTemplate = ".cv612-XXXXXX";

// Links followed before a name is taken for a loop.
constexpr int kMostLinks = 40;

// Temporary files made in a row that a start removed before their lock was
// taken; each try has a new name, so even one more is rare.
constexpr int kMostTemporaryTries = 100;

// A temporary file whose lock cannot be looked at (a file system without
// locks, a file the user may not open) is taken for one a write is still
// making until it is this old (by its last change): a download that waits
// for its second file, or a slow disk, keeps it well under.
constexpr std::time_t kUnlockedStaleSeconds = 24 * 60 * 60;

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

// The process's umask, read by setting it and setting it back: two readers at
// once would leave it 0 for good, so they take turns.
mode_t CurrentUmask() {
    static std::mutex reading;
    const std::lock_guard<std::mutex> turn(reading);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Every temporary file is locked (flock) by its writer from the moment it is
// made until it is renamed into place or removed; a kill or a crash lets the
// lock go with the process, which is how a start tells a file left behind
// from one a running write still needs. After CloseTemporary the lock is held
// by a second descriptor of the file, kept here by the temporary file's name.
struct HeldLocks {
    std::mutex mutex;
    std::map<std::string, int> fds;

    // Lets go the locks of files that are gone (a caller removed one by its
    // name): nothing is left to guard.
    void DropGone() {
        for (auto it = fds.begin(); it != fds.end();) {
            struct stat st {};
            if (::fstat(it->second, &st) == 0 && st.st_nlink > 0) {
                ++it;
                continue;
            }
            ::close(it->second);
            it = fds.erase(it);
        }
    }
};
HeldLocks& Held() {
    static HeldLocks* const held = new HeldLocks;  // never destroyed: a late write at exit still finds it
    return *held;
}

void HoldLock(const std::string& temporary, int fd) {
    HeldLocks& h = Held();
    const std::lock_guard<std::mutex> guard(h.mutex);
    h.DropGone();
    const auto [it, added] = h.fds.emplace(temporary, fd);
    if (!added) {
        ::close(it->second);
        it->second = fd;
    }
}

void ReleaseLock(const std::string& temporary) {
    HeldLocks& h = Held();
    const std::lock_guard<std::mutex> guard(h.mutex);
    if (const auto it = h.fds.find(temporary); it != h.fds.end()) {
        ::close(it->second);
        h.fds.erase(it);
    }
    h.DropGone();
}

// Removes a temporary file that will not be renamed: the name goes before
// the lock, so that no start finds it unlocked.
void RemoveTemporary(const std::string& temporary) {
    ::unlink(temporary.c_str());
    ReleaseLock(temporary);
}

// Takes the lock of the temporary file `fd` just made as `name`. False when
// a start removed it before the lock was taken (a start holds a file's lock
// only for the moment of looking at it and removing it). On a file system
// without locks the write goes on unlocked: a start then leaves young
// temporary files alone.
bool LockNewTemporary(int fd, const std::string& name) {
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && opened.st_nlink > 0 && ::lstat(name.c_str(), &named) == 0 &&
           SameFile(opened, named);
}

// A new temporary file in `folder`, locked; its name in `name`. The
// descriptor, or -1 with `err` set.
int MakeTemporary(const fs::path& folder, std::string& name, int& err) {
    for (int tries = 0; tries < kMostTemporaryTries; ++tries) {
        name = (folder / kTemporaryTemplate).string();
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) {
            err = errno;
            return -1;
        }
        if (LockNewTemporary(fd, name)) return fd;
        // Removed by a start: the name is no longer this file's.
        ::close(fd);
    }
    err = ENOENT;
    return -1;
}

bool OldEnough(const struct stat& st) { return std::time(nullptr) - st.st_mtime >= kUnlockedStaleSeconds; }

// Removes the temporary file `p` when no write holds it: a plain file whose
// lock is free goes; one whose lock cannot be looked at goes only when old;
// one swapped for another file or a link while it was looked at stays.
bool RemoveIfStale(const fs::path& p) {
    // O_NONBLOCK: a pipe put in its place does not hold the start up.
    constexpr int kHow = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(p.c_str(), O_RDONLY | kHow);
    if (fd < 0 && errno == EACCES) fd = ::open(p.c_str(), O_WRONLY | kHow);
    if (fd < 0) {
        if (errno != EACCES) return false;
        struct stat st {};
        return ::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && OldEnough(st) && ::unlink(p.c_str()) == 0;
    }
    bool removed = false;
    struct stat opened {}, named {};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) {
        // A shared lock is enough to know no writer holds its own, and it
        // keeps one from taking it until the file is gone.
        bool stale = true;
        if (::flock(fd, LOCK_SH | LOCK_NB) != 0) stale = errno != EWOULDBLOCK && OldEnough(opened);
        removed = stale && ::lstat(p.c_str(), &named) == 0 && SameFile(opened, named) && ::unlink(p.c_str()) == 0;
    }
    ::close(fd);
    return removed;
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
    std::string name;
    t.fd = MakeTemporary(FolderOf(target.path), name, t.errnum);
    if (t.fd < 0) return t;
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
        // What an ordinary new file would get (mkostemp makes 0600).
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
    // A second descriptor keeps the lock until the file is renamed or
    // removed (should none be left to make, the file goes on unlocked).
    const int lock = err == 0 ? ::fcntl(temp.fd, F_DUPFD_CLOEXEC, 0) : -1;
    if (::close(temp.fd) != 0 && err == 0) err = errno;
    if (err == 0) err = InjectedAt(TemporaryStep::Close);
    if (err != 0) {
        ::unlink(temp.name.c_str());
        if (lock >= 0) ::close(lock);
        return err;
    }
    if (lock >= 0) HoldLock(temp.name, lock);
    return 0;
}

void DiscardTemporary(const Temporary& temp) {
    ::unlink(temp.name.c_str());
    ::close(temp.fd);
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
            for (std::size_t j = i; j < files.size(); ++j) RemoveTemporary(files[j].temporary);
            for (const fs::path& w : written) SyncFolder(w);
            return Failure("cannot replace", files[i].file, err);
        }
        ReleaseLock(files[i].temporary);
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
            for (const PreparedFile& p : prepared) RemoveTemporary(p.temporary);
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
        if (RemoveIfStale(p)) ++removed;
    }
    return removed;
}

}  // namespace cv612
