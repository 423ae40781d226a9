// One way to write a file of the program's: the bytes go to a temporary file
// beside the target, are flushed to the disk and only then renamed over the
// target. A crash, a kill or a full disk at any point leaves either the old
// file or the new one, whole, never a cut-off mix.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace cv612 {

struct SafeWriteResult {
    bool ok = false;
    int errnum = 0;     // the system's error number of the failure (0 when ok)
    std::string error;  // why it failed, naming the file, for the message to the user
};

// Writes `bytes` as the whole new content of `file`. On failure the old file
// (if any) is left as it was and no temporary file remains.
SafeWriteResult SafeWriteFile(const std::filesystem::path& file, std::string_view bytes);

struct FileToWrite {
    std::filesystem::path file;
    std::string_view bytes;
};

// Writes several files that belong together: each goes to its temporary
// file first; only when all of them are whole on the disk are they renamed
// into place, in the order given (put last the file that says the others are
// complete). A failure before the renames leaves every old file as it was.
SafeWriteResult SafeWriteFiles(std::span<const FileToWrite> files);

}  // namespace cv612
