// Finding and reading the program's files, without Qt.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cv612 {

// `s` with the letters A-Z made small: how the program compares file names.
std::string LowerAscii(std::string_view s);

// The file of `name` in `folder`, found without regard to the case of its
// letters (A-Z): the exact spelling when it is there, otherwise the first
// match in name order; folder/name when there is none. An empty folder is the
// current one.
std::filesystem::path FindNoCase(const std::filesystem::path& folder, std::string_view name);

// Reasons of the program's own why a file is not read or written, beside the
// system's error numbers (which all lie far below them).
inline constexpr int kNotRegularFile = 0x10000;  // a device, a pipe, a socket (or, to write, a folder)
inline constexpr int kStrangersLink = 0x10001;   // a link in a shared folder that belongs to another user
inline constexpr int kFileTooLarge = 0x10002;    // to read: larger than any file of its kind
inline constexpr int kLinkToNothing = 0x10003;   // to read: a link whose file is not there

// Why a file could not be read or written, in words: the system's text for
// its error numbers, the program's for its own.
std::string FileErrorText(int errnum);

// The bytes of a whole file; nothing when it cannot be opened or read. Only a
// regular file is read: a folder fails with EISDIR, a device, a pipe or a
// socket with kNotRegularFile, without waiting on it. Links are followed as
// the system follows them; one whose file is not there fails with
// kLinkToNothing. A file of more than `maxBytes` (each kind of file has its
// own limit, far above any real file of that kind) fails with kFileTooLarge
// before anything is read, and so does one that grows past it while it is
// read; running out of memory fails with ENOMEM. `err`, when given, receives
// the error number of the failure.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes, int* err = nullptr);

// True when a failure of ReadWholeFile (`err`) means there is nothing by
// that name; any other failure is a file that is there but cannot be read.
bool NothingThere(int err);

}  // namespace cv612
