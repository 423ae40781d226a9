#include "base/files.h"

#include <cerrno>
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

std::optional<std::string> ReadWholeFile(const fs::path& file, int* err) {
    int unused = 0;
    int& e = err ? *err : unused;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        e = errno;
        return std::nullopt;
    }
    std::string bytes;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(st.st_size));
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
