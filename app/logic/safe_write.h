// One way to write a file of the program's: the bytes go to a temporary file
// beside the target, are flushed to the disk and only then renamed over the
// target. A crash, a kill or a full disk at any point leaves either the old
// file or the new one, whole, never a cut-off mix.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace cv612 {

struct SafeWriteResult {
    bool ok = false;
    std::string error;  // why it failed, for the message to the user (empty when ok)
};

// Writes `bytes` as the whole new content of `file`. On failure the old file
// (if any) is left as it was and no temporary file remains.
SafeWriteResult SafeWriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace cv612
