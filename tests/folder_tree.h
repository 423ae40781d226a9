// A folder's entries as a value: made on the disk before a test and read back
// after it, so that a test compares the whole folder (files with their bytes
// and modes, folders, links with what they point to, pipes, devices and
// sockets, and who owns each) with what it must be.
#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

namespace cv612::test {

// Another user of the machine (the tests run as root, which may give files away).
constexpr uid_t kOtherUser = 65534;
// A third one, neither the user nor kOtherUser.
constexpr uid_t kThirdUser = 65533;

// One entry of a folder: a file with its bytes, a folder, a link with what it
// points to, or a node (a pipe, a character device, a socket); the mode bits
// of all but links, and the user that owns it when it is not the user's own.
struct Entry {
    enum Kind { File, Folder, Link, Pipe, Device, Socket } kind = File;
    std::string text;  // a file's bytes, a link's target
    unsigned mode = 0644;
    std::optional<uid_t> owner;  // another user's id; none: the user's own
    bool operator==(const Entry&) const = default;
};
using Tree = std::map<std::string, Entry>;  // by path below the folder

inline void PrintTo(const Entry& e, std::ostream* os) {
    static const char* const kinds[] = {"file ", "folder", "link to ", "pipe", "device", "socket"};
    *os << kinds[e.kind] << e.text;
    if (e.kind != Entry::Link) *os << " 0" << std::oct << e.mode << std::dec;
    if (e.owner) *os << " of user " << *e.owner;
}

inline Entry F(std::string text, unsigned mode = 0644) { return {Entry::File, std::move(text), mode, {}}; }
inline Entry D(unsigned mode = 0755) { return {Entry::Folder, "", mode, {}}; }
inline Entry L(std::string target) { return {Entry::Link, std::move(target), 0, {}}; }
inline Entry Node(Entry::Kind kind, unsigned mode = 0644) { return {kind, "", mode, {}}; }
// The same entry owned by another user.
inline Entry Theirs(Entry e, uid_t owner = kOtherUser) {
    e.owner = owner;
    return e;
}

// A socket file at `p`, left when its socket is closed.
inline bool MakeSocket(const std::filesystem::path& p) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (fd < 0 || p.string().size() >= sizeof addr.sun_path) return false;
    std::strcpy(addr.sun_path, p.c_str());
    const bool made = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return made;
}

// Makes the entries in `dir`; false when one cannot be made here (a device or
// another owner needs root).
inline bool Make(const std::filesystem::path& dir, const Tree& tree) {
    namespace fs = std::filesystem;
    // Folders first (a map orders a folder before what it holds); modes and
    // owners last, so that a closed folder can still be filled.
    bool made = true;
    for (const auto& [name, e] : tree) {
        const fs::path p = dir / name;
        switch (e.kind) {
        case Entry::Folder: fs::create_directories(p); break;
        case Entry::File: std::ofstream(p, std::ios::binary) << e.text; break;
        case Entry::Link: fs::create_symlink(e.text, p); break;
        case Entry::Pipe: made &= ::mkfifo(p.c_str(), 0600) == 0; break;
        case Entry::Device: made &= ::mknod(p.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0; break;  // as /dev/null
        case Entry::Socket: made &= MakeSocket(p); break;
        }
    }
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        const fs::path p = dir / it->first;
        if (it->second.kind != Entry::Link) ::chmod(p.c_str(), it->second.mode);
        if (const auto owner = it->second.owner) made &= ::lchown(p.c_str(), *owner, *owner) == 0;
    }
    return made;
}

// The entries of `dir` as they are now (never following a link).
inline Tree Read(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    Tree tree;
    for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied);
         it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().lexically_relative(dir).string();
        struct stat st {};
        ::lstat(it->path().c_str(), &st);
        const unsigned mode = st.st_mode & 07777;
        Entry& e = tree[name];
        if (S_ISLNK(st.st_mode)) {
            e = L(fs::read_symlink(it->path()).string());
        } else if (S_ISDIR(st.st_mode)) {
            e = D(mode);
        } else if (S_ISFIFO(st.st_mode)) {
            e = Node(Entry::Pipe, mode);
        } else if (S_ISCHR(st.st_mode)) {
            e = Node(Entry::Device, mode);
        } else if (S_ISSOCK(st.st_mode)) {
            e = Node(Entry::Socket, mode);
        } else {
            std::ifstream in(it->path(), std::ios::binary);
            std::ostringstream s;
            s << in.rdbuf();
            e = F(s.str(), mode);
        }
        if (st.st_uid != ::geteuid()) e.owner = st.st_uid;
    }
    return tree;
}

}  // namespace cv612::test
