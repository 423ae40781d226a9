#include "base/files.h"

#include <cerrno>
#include <cstring>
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

std::optional<std::string> ReadWholeFile(const fs::path& file, int* err) {
    int unused = 0;
    int& e = err ? *err : unused;
    // What the name is, before opening it: opening a pipe would wait for a
    // writer, opening a device may do anything the device does.
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        e = errno;
        return std::nullopt;
    }
    if (const int bad = NotReadable(st)) {
        e = bad;
        return std::nullopt;
    }
    // Opened without waiting, and asked again: the name may have been
    // replaced meanwhile.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        e = errno;
        return std::nullopt;
    }
    if (const int bad = ::fstat(fd, &st) != 0 ? errno : NotReadable(st)) {
        e = bad;
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    if (st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            e = errno;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

}  // namespace cv612
