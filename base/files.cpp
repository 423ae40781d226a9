#include "base/files.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cv612 {

namespace fs = std::filesystem;

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

fs::path FindNoCase(const fs::path& folder, std::string_view name) {
    const std::string want = LowerAscii(name);
    std::error_code ec;
    fs::path found;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (LowerAscii(n) != want) continue;
        // The exact spelling wins; otherwise the first in name order.
        if (n == name) return folder / n;
        if (found.empty() || n < found.string()) found = n;
    }
    return folder / (found.empty() ? fs::path(std::string(name)) : found);
}

std::string FileErrorText(int errnum) {
    switch (errnum) {
    case kNotRegularFile:
        return "not a regular file";
    case kStrangersLink:
        return "a link in a shared folder that belongs to another user";
    case kFileTooLarge:
        return "too large for a file of its kind";
    case kLinkToNothing:
        return "a link to a file that is not there";
    default:
        return std::strerror(errnum);
    }
}

namespace {

// The error number of reading what `st` describes: 0 for a regular file.
int NotReadable(const struct stat& st) {
    if (S_ISREG(st.st_mode)) return 0;
    return S_ISDIR(st.st_mode) ? EISDIR : kNotRegularFile;
}

}  // namespace

bool NothingThere(int err) { return err == ENOENT || err == ENOTDIR; }

std::optional<std::string> ReadWholeFile(const fs::path& file, std::size_t maxBytes, int* err) {
    int unused = 0;
    int& e = err ? *err : unused;
    // What the name is, before opening it: opening a pipe would wait for a
    // writer, opening a device may do anything the device does.
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        e = errno;
        // A link that leads nowhere is there all the same.
        struct stat ls {};
        if (e == ENOENT && ::lstat(file.c_str(), &ls) == 0) e = kLinkToNothing;
        return std::nullopt;
    }
    if (const int bad = NotReadable(st)) {
        e = bad;
        return std::nullopt;
    }
    // Opened without waiting, and asked again (the name may have been
    // replaced meanwhile); its size is what the descriptor's file says.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        e = errno;
        return std::nullopt;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (const int bad = ::fstat(fd, &st) != 0 ? errno : NotReadable(st)) {
        e = bad;
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        e = kFileTooLarge;
        return std::nullopt;
    }
    try {
        std::string bytes;
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        char buf[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0) {
                if (errno == EINTR) continue;
                e = errno;
                return std::nullopt;
            }
            if (n == 0) break;
            // A file that grows while it is read is held to the same limit.
            if (static_cast<std::size_t>(n) > maxBytes - bytes.size()) {
                e = kFileTooLarge;
                return std::nullopt;
            }
            bytes.append(buf, static_cast<std::size_t>(n));
        }
        return bytes;
    } catch (const std::bad_alloc&) {
        e = ENOMEM;
        return std::nullopt;
    }
}

}  // namespace cv612
