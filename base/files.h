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

// The bytes of a whole file; nothing when it cannot be opened or read (a
// folder cannot be read). `err`, when given, receives the system's error
// number of the failure.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, int* err = nullptr);

}  // namespace cv612
