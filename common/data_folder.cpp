/*
 * Finds and fills the per-user data folder and reads the program's own files there. The folder
 * comes from the override, the environment or the per-user application data location, and
 * FillFromDefaults copies into it each shipped default file it lacks. Every lookup goes through
 * FindFileNoCase, so names match without regard to case. Reads are capped by ReadFileBytes and
 * writes go through SafeWriteFile, whose leftover temporaries RemoveStaleTemporaryFiles clears.
 * AppFilePath and AppFsPath resolve against App.AppFolder, so that must be set before they are
 * used.
 */
#include "common/data_folder.h"

#include <cerrno>
#include <new>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>

#include "base/files.h"
#include "base/safe_write.h"
#include "common/app_state.h"

namespace cv612 {

namespace {
// A function-local static, so the override exists before any caller uses it; empty means no
// override.
QString& Override() {
    static QString folder;
    return folder;
}
}  // namespace

void SetAppFolderOverride(const QString& folder) { Override() = folder; }

QString ResolveAppFolder() {
    // Order of precedence: the override, then CV612_DATA_DIR, then the per-user location; an empty
    // value at either step falls through to the next.
    if (!Override().isEmpty()) return Override();
    const QString env = qEnvironmentVariable("CV612_DATA_DIR");
    if (!env.isEmpty()) return env;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString ShippedDefaultsFolder() {
    const QString env = qEnvironmentVariable("CV612_DEFAULTS_DIR");
    if (!env.isEmpty()) return env;
    const QString exeDir = QCoreApplication::applicationDirPath();
    const QString candidates[] = {
        exeDir + QStringLiteral("/defaults"),
        exeDir + QStringLiteral("/../share/cv612"),
#ifdef CV612_BUILD_DEFAULTS
        QStringLiteral(CV612_BUILD_DEFAULTS),
#endif
    };
    // The first candidate holding the splash picture (matched without regard to case) wins; when
    // none holds it, the result is empty.
    for (const QString& c : candidates) {
        if (QFileInfo(FindFileNoCase(c, QStringLiteral("VelquistSplash.jpg"))).isFile())
            return QDir(c).absolutePath();
    }
    return QString();
}

QString FindFileNoCase(const QString& folder, const QString& name) {
    const std::filesystem::path found = FindNoCase(FsPath(folder), name.toStdString());
    // Only the file name of the match is kept and joined to the folder, so the result always lies
    // inside `folder`.
    return QDir(folder).filePath(QString::fromStdString(found.filename().string()));
}

QStringList FillFromDefaults(const QString& folder) {
    QStringList problems;
    // Without the folder nothing can be copied, so this failure is reported alone.
    if (!QDir().mkpath(folder)) {
        problems << QStringLiteral("The data folder\n%1\ncould not be created.").arg(folder);
        return problems;
    }
    const QString src = ShippedDefaultsFolder();
    if (src.isEmpty()) {
        // Only a first start needs them: an existing settings file is enough.
        if (!QFileInfo::exists(FindFileNoCase(folder, QStringLiteral("All82p.ini"))))
            problems << QStringLiteral("The shipped default files were not found (set CV612_DEFAULTS_DIR).");
        return problems;
    }
    const QStringList files = QDir(src).entryList(QDir::Files);
    for (const QString& f : files) {
        const QString target = FindFileNoCase(folder, f);
        // A file already present under any letter case is kept as it is and never overwritten by
        // the shipped copy.
        if (QFileInfo::exists(target)) continue;
        // Read and written as every file of the program's: a pipe in the
        // shipped folder is not waited on; the copy is the user's own new
        // file (the shipped one may be read-only).
        QString why;
        const std::optional<QByteArray> bytes = ReadFileBytes(QDir(src).filePath(f), kShippedFileMaxBytes, &why);
        if (bytes) {
            const SafeWriteResult r = SafeWriteFile(FsPath(target), std::string_view(bytes->constData(), bytes->size()));
            if (r.ok) continue;
            // A failed write replaces the reason with the write's own error text; a failed read
            // keeps the reason ReadFileBytes gave.
            why = QString::fromStdString(r.error);
        }
        problems << QStringLiteral("The shipped file %1 could not be copied into\n%2\n(%3)").arg(f, folder, why);
    }
    return problems;
}

int RemoveStaleTemporaryFiles(const QString& folder) {
    return RemoveStaleTemporaries(FsPath(folder));
}

QString AppFilePath(const QString& name) { return FindFileNoCase(App.AppFolder, name); }

// Built from UTF-16 text, so names outside ASCII reach the filesystem whole.
std::filesystem::path FsPath(const QString& name) { return std::filesystem::path(name.toStdU16String()); }

std::filesystem::path AppFsPath(const char* name) { return FsPath(AppFilePath(QString::fromLatin1(name))); }

std::optional<QByteArray> ReadFileBytes(const QString& file, std::size_t maxBytes, QString* why) {
    int err = 0;
    const std::optional<std::string> bytes = ReadWholeFile(FsPath(file), maxBytes, &err);
    if (bytes) {
        // Copying into a QByteArray can throw for a large file; that is turned into ENOMEM, so the
        // caller gets a reason instead of an exception.
        try {
            return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
        } catch (const std::bad_alloc&) {
            err = ENOMEM;
        }
    }
    if (why) *why = QString::fromStdString(FileErrorText(err));
    return std::nullopt;
}

}  // namespace cv612
