// SaveSettings and LoadSettings: the settings file "All82p.ini" in the
// program folder, written from and read into the takeoff and landing windows
// and the option state. The text form itself is settingsfile/settings_file.
#include "app/settings.h"

#include "base/safe_write.h"

#include <filesystem>

#include <QFile>
#include <QMessageBox>
#include <QStringDecoder>

#include "common/data_folder.h"
#include "settingsfile/settings_file.h"
#include "app/module1.h"
#include "app/windows.h"
#include "perf/core/perf_state.h"
#include "screens/form1l.h"
#include "screens/form1t.h"
#include "screens/logic/input_boxes.h"
#include "screens/logic/window_settings.h"

namespace cv612 {

namespace {

using settings::SettingsItems;

// Texts go into the file as UTF-8; a file written elsewhere in a single-byte
// code page reads as Latin-1 rather than losing its accented letters.
std::string FileBytes(const QString& s) { return s.toStdString(); }

QString FileTextOf(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(bytes);
    if (utf8.hasError()) s = QString::fromLatin1(bytes);
    return s;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Every item of a window, once: `visit(fileItem, windowItem)` for each pair of
// the settings file's item and the window's hand-out item. The box texts go
// on the lines the window's box table gives them.
template <typename Visit>
void EachTakeoffItem(SettingsItems& it, TakeoffWindowSettings& s, Visit visit) {
    for (const BoxDef& b : kTakeoffBoxes)
        visit(it.TOText[static_cast<std::size_t>(b.settingsLine - settings::kTakeoffBoxLines.first + 1)],
              s.Text1[static_cast<std::size_t>(b.index)]);
    visit(it.TOInfo, s.AirportName);
    visit(it.ObsSIDMode, s.ObsSIDMode);
    visit(it.UseProposedWt, s.UseProposedWt);
    visit(it.FlapChoice, s.FlapChoice);
    visit(it.TOAntiIceSel, s.TOAntiIceSel);
    visit(it.TOTRSel, s.TOTRSel);
    visit(it.TOAPRSel, s.TOAPRSel);
    visit(it.TOBleedSel, s.TOBleedSel);
    visit(it.UseStdFpath, s.UseStdFpath);
    visit(it.TORwyCond, s.TORwyCond);
    visit(it.SIDPercSel, s.SIDPercSel);
    visit(it.ObsDistUnit, s.ObsDistUnit);
}

template <typename Visit>
void EachLandingItem(SettingsItems& it, LandingWindowSettings& s, Visit visit) {
    for (const BoxDef& b : kLandingBoxes)
        visit(it.LDText[static_cast<std::size_t>(b.settingsLine - settings::kLandingBoxLines.first + 1)],
              s.Text1[static_cast<std::size_t>(b.index)]);
    visit(it.LDInfo, s.AirportName);
    visit(it.ComboVrefSetting, s.ComboVrefSetting);
    visit(it.LDRwyCond, s.LDRwyCond);
    visit(it.LDAntiIceSel, s.LDAntiIceSel);
    visit(it.LDBleedSel, s.LDBleedSel);
    visit(it.LDTRSel, s.LDTRSel);
    visit(it.LDAntiSkidSel, s.LDAntiSkidSel);
    visit(it.ContamDepth, s.ContamDepth);
}

// The items as the windows and the option state hold them now; the
// re-derived items are stored back into their variables.
SettingsItems Gather() {
    SettingsItems it;
    App.AircraftNo = 1;
    it.SettingsFlag = App.SettingsFlag;
    it.ReservedFlag = App.ReservedFlag;
    it.AircraftNo = App.AircraftNo;
    it.CurrentModule = FileBytes(App.CurrentModule);
    it.InvertColors = App.InvertColors;
    it.LastAirportID = FileBytes(App.LastAirportID);
    it.BankAngle = App.BankAngle;
    it.TOContamDepth = App.TOContamDepth;

    const auto fromWindow = [](auto& fileItem, const auto& windowItem) { fileItem = *windowItem; };
    TakeoffWindowSettings t = TakeoffForm().HandOutSettings();
    EachTakeoffItem(it, t, fromWindow);
    LandingWindowSettings l = LandingForm().HandOutSettings();
    EachLandingItem(it, l, fromWindow);
    return it;
}

// Puts every item that was read into its variable or window; an item not read
// leaves what the window holds. Then what follows the reading whether or not
// the file was whole.
void Apply(SettingsItems& it, const settings::SettingsReadResult& r) {
    auto took = [&](const auto& item) { return r.Took(settings::LineOf(it, &item)); };
    if (took(it.SettingsFlag)) App.SettingsFlag = it.SettingsFlag;
    if (took(it.ReservedFlag)) App.ReservedFlag = it.ReservedFlag;
    if (took(it.AircraftNo)) App.AircraftNo = it.AircraftNo;
    if (took(it.CurrentModule)) App.CurrentModule = Q(it.CurrentModule);
    if (took(it.LastAirportID)) App.LastAirportID = Q(it.LastAirportID);
    if (took(it.BankAngle)) App.BankAngle = it.BankAngle;
    if (took(it.TOContamDepth)) App.TOContamDepth = it.TOContamDepth;

    const auto intoWindow = [&](const auto& fileItem, auto& windowItem) {
        if (took(fileItem)) windowItem = fileItem;
    };
    TakeoffWindowSettings t;
    EachTakeoffItem(it, t, intoWindow);
    LandingWindowSettings l;
    EachLandingItem(it, l, intoWindow);
    TakeoffForm().TakeSettings(t);
    LandingForm().TakeSettings(l);
}

// What follows the reading whether or not the file was whole; the takeoff
// runway-condition list is set last of all.
void AfterReading() {
    LandingForm().FinishTakingSettings();
    TakeoffForm().FinishTakingSettings();
}

SettingsErrorFn& ErrorReporter() {
    static SettingsErrorFn fn = [](const QString& message) {
        QMessageBox::warning(nullptr, QStringLiteral("CV612"), message);
    };
    return fn;
}

}  // namespace

SettingsErrorFn& SettingsErrorReporter() { return ErrorReporter(); }

QString SettingsFilePath() { return AppFilePath(QString::fromLatin1(settings::kSettingsFileName)); }

bool SaveSettings() {
    const std::string text = settings::WriteSettingsText(Gather());
    // Written beside the old file and put in its place only when whole, so
    // a crash or a full disk leaves the old file as it was.
    const QString path = SettingsFilePath();
    const SafeWriteResult r = SafeWriteFile(FsPath(path), text);
    const bool ok = r.ok;
    if (!ok) {
        ErrorReporter()(QStringLiteral("The settings could not be saved to\n%1\n\n%2")
                            .arg(path, QString::fromStdString(r.error)));
    }
    return ok;
}

bool LoadSettings() {
    // Both windows must exist: a missing one is built, hidden, now.
    TakeoffForm();
    LandingForm();
    bool whole = false;
    // A file that cannot be read (or a pipe, never waited on) leaves the defaults.
    if (const std::optional<QByteArray> bytes = ReadFileBytes(SettingsFilePath(), settings::kSettingsFileMaxBytes)) {
        const std::string text = FileBytes(FileTextOf(*bytes));
        SettingsItems it;
        const auto r = settings::ReadSettingsText(text, it);
        Apply(it, r);
        whole = r.Complete();
    }
    AfterReading();
    return whole;
}

}  // namespace cv612
