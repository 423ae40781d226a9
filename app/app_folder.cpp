#include "app/app_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "app/module1.h"

namespace cv612 {

namespace {
QString& Override() {
    static QString folder;
    return folder;
}
}  // namespace

void SetAppFolderOverride(const QString& folder) { Override() = folder; }

QString ResolveAppFolder() {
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
    for (const QString& c : candidates) {
        if (QFileInfo(FindFileNoCase(c, QStringLiteral("VelquistSplash.jpg"))).isFile())
            return QDir(c).absolutePath();
    }
    return QString();
}

QString FindFileNoCase(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (dir.exists(name)) return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(e);
    }
    return dir.filePath(name);
}

void FillFromDefaults(const QString& folder) {
    QDir().mkpath(folder);
    const QString src = ShippedDefaultsFolder();
    if (src.isEmpty()) return;
    const QStringList files = QDir(src).entryList(QDir::Files);
    for (const QString& f : files) {
        const QString target = FindFileNoCase(folder, f);
        if (QFileInfo::exists(target)) continue;
        QFile::copy(QDir(src).filePath(f), target);
        // The shipped copies may be read-only; the user's copies are not.
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                     QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
    }
}

QString AppFilePath(const QString& name) { return FindFileNoCase(App.AppFolder, name); }

}  // namespace cv612
