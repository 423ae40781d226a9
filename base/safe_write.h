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

// The same in two steps, for a file whose bytes arrive piece by piece (a
// download): OpenTemporary makes the temporary file beside `file` (the same
// name scheme as above) and gives its descriptor and name; the caller writes
// to it and ends with CloseTemporary, which flushes it to the disk and closes
// it. RenameTemporaries then puts prepared files into place in the order
// given, with SafeWriteFiles's guarantees; whatever is not renamed is removed.
struct Temporary {
    int fd = -1;
    std::string name;  // "" when it could not be made (errnum says why)
    int errnum = 0;
};
Temporary OpenTemporary(const std::filesystem::path& file);
// A closed temporary file beside `file` holding `bytes`; "" with `err` set
// when it could not be written (nothing is left then).
std::string PrepareTemporary(const std::filesystem::path& file, std::string_view bytes, int& err);
// 0, or the system's error number (the temporary file is then removed).
int CloseTemporary(const Temporary& temp);

struct PreparedFile {
    std::string temporary;  // a closed temporary file beside `file`
    std::filesystem::path file;
};
SafeWriteResult RenameTemporaries(std::span<const PreparedFile> files);

// True when `name` is the name of a temporary file this writer makes for a
// file named `target` (in the same folder): `target` + "." + six letters or
// digits.
bool IsTemporaryNameOf(std::string_view name, std::string_view target);

// Removes from `folder` the temporary files this writer left for any of
// `targets` (file names compared without regard to case): files left by a
// kill or a crash during a write. Nothing else is touched. Returns how many
// were removed.
int RemoveStaleTemporaries(const std::filesystem::path& folder, std::span<const std::string> targets);

}  // namespace cv612
