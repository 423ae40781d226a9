// One way to write a file of the program's: the bytes go to a temporary file
// beside the target, are flushed to the disk and only then renamed over the
// target. A crash, a kill or a full disk at any point leaves either the old
// file or the new one, whole, never a cut-off mix.
//
// A save changes the bytes and nothing else: a file replaced keeps its
// permission bits, its owner and its group where the user may give them (a
// file of another owner becomes the user's own, keeping its group when the
// user belongs to it; a new file gets the umask's bits, as any new file); a
// name that is a symbolic link is written through (the file it points to gets
// the new bytes, the link stays); a file the user may not write is not
// replaced.
//
// Only a regular file or a new name is written: a name that is, or whose
// links end at, a folder, a device, a pipe or a socket is refused
// (kNotRegularFile) and the node stays as it was. Links are followed as the
// system follows them: one in a folder that everyone may write to and that
// is sticky (as /tmp) only when it belongs to the user or to the folder's
// owner; another user's link there is refused (kStrangersLink), also when it
// points nowhere.
//
// The temporary files carry the program's mark, whatever the target is
// called: a hidden ".cv612-" and six letters or digits, in the folder of the
// file written. No copy a person makes of a file ("All82p.ini.backup") can be
// taken for one. The writer holds a lock (flock) on each of its temporary
// files from the moment it is made until it is renamed into place or
// removed, also after CloseTemporary; a kill or a crash lets the lock go with
// the process. So a start that clears the folder tells a file left behind
// from one another copy of the program is writing at that moment. On a file
// system without locks a file is written all the same, unlocked.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "base/files.h"

namespace cv612 {

struct SafeWriteResult {
    bool ok = false;
    int errnum = 0;     // the error number of the failure (0 when ok): the system's, or kNotRegularFile / kStrangersLink
    std::string error;  // why it failed, naming the file, for the message to the user
};

// The failure of a file that could not be written for the reason `errnum`
// (the system's error number, or kNotRegularFile / kStrangersLink), in the
// words every save gives: "cannot write <file>: <reason>".
SafeWriteResult CannotWrite(const std::filesystem::path& file, int errnum);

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

// The same in steps, for a file whose bytes arrive piece by piece (a
// download): OpenTemporary makes the temporary file for `file` and gives its
// descriptor and name (refused, with EACCES, when `file` may not be written);
// the caller writes to it with WriteTemporary and ends with CloseTemporary,
// which flushes it to the disk and closes it, or with DiscardTemporary.
// RenameTemporaries then puts prepared files into place in the order given,
// with SafeWriteFiles's guarantees; whatever is not renamed is removed.
// A closed temporary file stays locked until it is renamed or removed here;
// one a caller removes by its name is let go at the next write.
struct Temporary {
    int fd = -1;
    std::string name;  // "" when it could not be made (errnum says why)
    int errnum = 0;
};
Temporary OpenTemporary(const std::filesystem::path& file);
// 0, or the system's error number (the temporary file is then still open:
// end it with DiscardTemporary).
int WriteTemporary(const Temporary& temp, std::string_view bytes);
// 0, or the system's error number (the temporary file is then removed).
int CloseTemporary(const Temporary& temp);
// Closes and removes the temporary file.
void DiscardTemporary(const Temporary& temp);
// A closed temporary file for `file` holding `bytes`; "" with `err` set
// when it could not be written (nothing is left then).
std::string PrepareTemporary(const std::filesystem::path& file, std::string_view bytes, int& err);

struct PreparedFile {
    std::string temporary;  // a closed temporary file made for `file`
    std::filesystem::path file;
};
SafeWriteResult RenameTemporaries(std::span<const PreparedFile> files);

// True when `name` (a file name without its folder) is one of the names this
// writer gives its temporary files.
bool IsTemporaryName(std::string_view name);

// Removes from `folder` the temporary files this writer left there (a kill or
// a crash during a write): plain files whose name IsTemporaryName, and
// nothing else (no folder, no link, no file of another name). Only a file no
// running write holds goes: one whose lock is free. One whose lock cannot be
// looked at (a file system without locks, a file the user may not open) goes
// only when it has not changed for a day. A write that finds its new
// temporary file removed before it could lock it makes another, so a start
// never makes a save fail. Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

// Tests only: every later temporary file fails at `step` with the system's
// error number `errnum`, as a full disk or a failing device would make it
// fail (a failing close still closes the descriptor); 0 ends it.
enum class TemporaryStep { Write, Flush, Close };
void FailTemporaryStepForTests(TemporaryStep step, int errnum);

}  // namespace cv612
