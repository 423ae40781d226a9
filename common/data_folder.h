// The program's own folder. The installed program folder is read-only, so the
// program keeps its files in a per-user data folder, filled from the shipped
// defaults on first start. CV612_DATA_DIR (or SetAppFolderOverride) points it
// elsewhere, as the tests do; CV612_DEFAULTS_DIR names the folder of the
// shipped defaults. Used by the start-up and by the windows (pictures), so it
// lies below app/ and screens/.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <filesystem>
#include <optional>

namespace cv612 {

// The folder to use: the override, else CV612_DATA_DIR, else the per-user
// application data folder.
QString ResolveAppFolder();

// Tests: use this folder instead (empty = no override).
void SetAppFolderOverride(const QString& folder);

// The folder holding the shipped default files: CV612_DEFAULTS_DIR, else
// "defaults" beside the program, "../share/cv612" from it, or the build's own.
QString ShippedDefaultsFolder();

// Creates the folder and copies into it every shipped default file that it
// does not hold yet (names compared without regard to case). Returns one
// message per failure (the folder not made, a file not copied, no shipped
// files while the settings file is missing); empty when all went well.
QStringList FillFromDefaults(const QString& folder);

// Removes from `folder` the temporary files the program's safe writes leave
// when killed mid-write (plain files named ".cv612-" and six letters or
// digits, base/safe_write.h); nothing else. Returns how many were removed.
int RemoveStaleTemporaryFiles(const QString& folder);

// The path of a file of the program's own: the file in App.AppFolder whose
// name matches without regard to case, or App.AppFolder/name when none does.
QString AppFilePath(const QString& name);

// The same lookup in any folder.
QString FindFileNoCase(const QString& folder, const QString& name);

// A file name as the standard-C++ readers and the safe write take it.
std::filesystem::path FsPath(const QString& name);
// AppFilePath of a name written in Latin-1, as such a path.
std::filesystem::path AppFsPath(const char* name);

// The bytes of a whole regular file of at most `maxBytes` (ReadWholeFile):
// nothing, with the reason in `why` when given, for a file that cannot be
// read, a folder, a device or a pipe (never waited on), or a larger file.
std::optional<QByteArray> ReadFileBytes(const QString& file, std::size_t maxBytes, QString* why = nullptr);

// The most the start copies of one shipped default file: far above the
// largest the program ships, the airport database.
inline constexpr std::size_t kShippedFileMaxBytes = std::size_t{64} << 20;

}  // namespace cv612
