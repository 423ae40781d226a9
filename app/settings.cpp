// SaveSettings and LoadSettings: the settings file "All82p.ini" in the
// program folder, written from and read into the takeoff and landing windows
// and the option state. The text form itself is app/logic/settings_file.
#include "app/settings.h"

#include "app/logic/safe_write.h"

#include <filesystem>

#include <QFile>
#include <QMessageBox>
#include <QStringDecoder>

#include "app/app_folder.h"
#include "app/logic/settings_file.h"
#include "app/module1.h"
#include "app/windows.h"
#include "perf/core/perf_state.h"
#include "screens/form1l.h"
#include "screens/form1t.h"
#include "screens/vb_widgets.h"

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

std::int16_t S16(int v) { return static_cast<std::int16_t>(v); }

// The items as the windows and the option state hold them now; the
// re-derived items are stored back into their variables.
SettingsItems Gather() {
    Form1T& t = TakeoffForm();
    Form1L& l = LandingForm();
    SettingsItems it;

    App.AircraftNo = 1;
    it.SettingsFlag = App.SettingsFlag;
    it.ReservedFlag = App.ReservedFlag;
    it.AircraftNo = App.AircraftNo;
    it.CurrentModule = FileBytes(App.CurrentModule);
    it.InvertColors = App.InvertColors;
    for (int i = 1; i <= 15; ++i) it.TOText[i] = FileBytes(t.Text1[i]->text());
    it.ObsSIDMode = Perf.ObsSIDMode;

    App.UseProposedWt = S16(t.CheckWeight[1]->isChecked() ? 1 : 0);
    it.UseProposedWt = App.UseProposedWt;
    it.FlapChoice = S16(t.OptionFlaps1->isChecked() ? 1 : t.OptionFlaps2->isChecked() ? 2 : 0);
    if (t.OptionEAI1->isChecked()) App.TOAntiIceSel = 0;
    else if (t.OptionEAI2->isChecked()) App.TOAntiIceSel = 1;
    it.TOAntiIceSel = App.TOAntiIceSel;
    if (t.OptionTR1->isChecked()) App.TOTRSel = 1;
    else if (t.OptionTR2->isChecked()) App.TOTRSel = 0;
    it.TOTRSel = App.TOTRSel;
    if (t.OptionAPR1->isChecked()) App.TOAPRSel = 1;
    else if (t.OptionAPR2->isChecked()) App.TOAPRSel = 0;
    it.TOAPRSel = App.TOAPRSel;
    if (t.OptionBLD1->isChecked()) App.TOBleedSel = 0;
    else if (t.OptionBLD2->isChecked()) App.TOBleedSel = 1;
    it.TOBleedSel = App.TOBleedSel;
    it.UseStdFpath = App.UseStdFpath;
    it.TORwyCond = App.TORwyCond;

    // The Vref increment the pilot chose, as its list position x 5; with no
    // entry selected the stored value stays.
    const int vref = l.ComboVref->currentIndex();
    if (vref >= 0) App.ComboVrefSetting = settings::ComboVrefSettingOf(vref);
    it.ComboVrefSetting = App.ComboVrefSetting;

    it.LDRwyCond = App.LDRwyCond;
    it.LDAntiIceSel = App.LDAntiIceSel;
    if (l.OptionBLD1->isChecked()) App.LDBleedSel = 0;
    else if (l.OptionBLD2->isChecked()) App.LDBleedSel = 1;
    it.LDBleedSel = App.LDBleedSel;
    it.LDTRSel = App.LDTRSel;
    it.LDAntiSkidSel = App.LDAntiSkidSel;
    for (int i = 1; i <= 9; ++i) it.LDText[i] = FileBytes(l.Text1[i]->text());
    it.TOInfo = FileBytes(t.TextInfo[1]->text());
    it.LDInfo = FileBytes(l.TextInfo[1]->text());
    it.LastAirportID = FileBytes(App.LastAirportID);
    it.SIDPercSel = App.SIDPercSel;
    it.ObsDistUnit = App.ObsDistUnit;
    it.BankAngle = App.BankAngle;
    it.TOContamDepth = App.TOContamDepth;
    it.ContamDepth = App.ContamDepth;
    return it;
}

// Selects an option button as a click would (the handler, if any, runs).
template <typename F>
void Select(QAbstractButton* b, F click) {
    b->setChecked(true);
    click();
}

void Select(QAbstractButton* b) { b->setChecked(true); }

// Rule A: the takeoff obstacle/SID captions and frame height by the mode;
// a mode other than 0, 1 and 2 leaves them as they are.
void RuleA(Form1T& t) {
    const double m = Perf.ObsSIDMode;
    if (m == 0 || m == 1 || m == 2) t.ShowSIDFrameForLoad();
}

QString DistanceCaption(int unit) {
    switch (unit) {
        case 1: return QStringLiteral("Obstacle Distance from DER (NM)");
        case 2: return QStringLiteral("Obstacle Distance from DER (m)");
        default: return QStringLiteral("Obstacle Distance from DER (ft)");
    }
}

// Puts every item that was read into its variable, box, button or list; an
// item not read leaves what the window holds.
void Apply(const SettingsItems& it, const settings::SettingsReadResult& r) {
    Form1T& t = TakeoffForm();
    Form1L& l = LandingForm();
    auto took = [&r](int line) { return r.Took(line); };

    if (took(1)) App.SettingsFlag = it.SettingsFlag;
    if (took(2)) App.ReservedFlag = it.ReservedFlag;
    if (took(3)) App.AircraftNo = it.AircraftNo;
    if (took(4)) App.CurrentModule = Q(it.CurrentModule);
    for (int i = 1; i <= 13; ++i)
        if (took(10 + i)) t.Text1[i]->setText(Q(it.TOText[i]));
    if (took(24)) t.Text1[14]->setText(Q(it.TOText[14]));
    if (took(25)) t.Text1[15]->setText(Q(it.TOText[15]));
    if (took(26)) {
        Perf.ObsSIDMode = it.ObsSIDMode;
        RuleA(t);
    }
    if (took(27)) {
        App.UseProposedWt = it.UseProposedWt;
        t.CheckWeight[1]->setChecked(it.UseProposedWt == 1);
        t.CheckWeight_Click();
    }
    if (took(29)) {
        if (it.FlapChoice == 1) Select(t.OptionFlaps1);
        if (it.FlapChoice == 2) Select(t.OptionFlaps2);
    }
    if (took(30)) {
        App.TOAntiIceSel = it.TOAntiIceSel;
        if (it.TOAntiIceSel == 0) Select(t.OptionEAI1, [&] { t.OptionEAI_Click(1); });
        if (it.TOAntiIceSel == 1) Select(t.OptionEAI2, [&] { t.OptionEAI_Click(2); });
        if (it.TOAntiIceSel == 2) Select(t.OptionEAI3, [&] { t.OptionEAI_Click(3); });
    }
    if (took(31)) {
        App.TOTRSel = it.TOTRSel;
        if (it.TOTRSel == 1) Select(t.OptionTR1);
        if (it.TOTRSel == 0) Select(t.OptionTR2);
    }
    if (took(32)) {
        App.TOAPRSel = it.TOAPRSel;
        if (it.TOAPRSel == 1) Select(t.OptionAPR1);
        if (it.TOAPRSel == 0) Select(t.OptionAPR2);
    }
    if (took(33)) {
        App.TOBleedSel = it.TOBleedSel;
        if (it.TOBleedSel == 0) Select(t.OptionBLD1);
        if (it.TOBleedSel == 1) Select(t.OptionBLD2);
    }
    if (took(34)) {
        App.UseStdFpath = it.UseStdFpath;
        App.StdFpathOff = S16(it.UseStdFpath != 1 ? 1 : 0);
        t.MnuUseStdFpath->setCheckable(true);
        t.MnuUseStdFpath->setChecked(it.UseStdFpath == 1);
    }
    // A runway condition beyond the list is taken as damaged: the list has
    // no such entry and the computations no such runway.
    if (took(36) && it.TORwyCond >= 0 && it.TORwyCond <= 6) App.TORwyCond = it.TORwyCond;
    if (took(41)) {
        App.ComboVrefSetting = it.ComboVrefSetting;
        l.SelectVrefIncrement(settings::VrefListPosition(it.ComboVrefSetting));
    }
    if (took(44) && it.LDRwyCond >= 0 && it.LDRwyCond <= 5) {
        App.LDRwyCond = it.LDRwyCond;
        l.SelectRunwayCondition(it.LDRwyCond);
    }
    if (took(46)) {
        App.LDAntiIceSel = it.LDAntiIceSel;
        if (it.LDAntiIceSel == 0) Select(l.OptionEAI1, [&] { l.OptionEAI_Click(1); });
        if (it.LDAntiIceSel == 1) Select(l.OptionEAI2, [&] { l.OptionEAI_Click(2); });
        if (it.LDAntiIceSel == 2) Select(l.OptionEAI3, [&] { l.OptionEAI_Click(3); });
    }
    if (took(47)) {
        App.LDBleedSel = it.LDBleedSel;
        if (it.LDBleedSel == 0) Select(l.OptionBLD1);
        if (it.LDBleedSel == 1) Select(l.OptionBLD2);
    }
    if (took(49)) {
        App.LDTRSel = it.LDTRSel;
        if (it.LDTRSel == 2) Select(l.OptionTR1, [&] { l.OptionTR_Click(1); });
        if (it.LDTRSel == 1) Select(l.OptionTR2, [&] { l.OptionTR_Click(2); });
        if (it.LDTRSel == 0) Select(l.OptionTR3, [&] { l.OptionTR_Click(3); });
    }
    if (took(51)) {
        App.LDAntiSkidSel = it.LDAntiSkidSel;
        if (it.LDAntiSkidSel == 1) Select(l.OptionASK1, [&] { l.OptionASK_Click(1); });
        if (it.LDAntiSkidSel == 0) Select(l.OptionASK2, [&] { l.OptionASK_Click(2); });
    }
    for (int i = 1; i <= 9; ++i)
        if (took(52 + i)) l.Text1[i]->setText(Q(it.LDText[i]));
    if (took(62)) t.TextInfo[1]->setText(Q(it.TOInfo));
    if (took(63)) l.TextInfo[1]->setText(Q(it.LDInfo));
    if (took(64)) App.LastAirportID = Q(it.LastAirportID);
    if (took(65)) App.SIDPercSel = it.SIDPercSel;
    if (took(66)) App.ObsDistUnit = it.ObsDistUnit;
    if (took(67)) App.BankAngle = it.BankAngle;
    if (took(68)) App.TOContamDepth = it.TOContamDepth;
    if (took(69)) {
        App.ContamDepth = it.ContamDepth;
        l.TextDepth1->setText(Q(settings::SettingsNumberText(it.ContamDepth)));
    }
}

// What follows the reading whether or not the file was whole.
void AfterReading() {
    Form1T& t = TakeoffForm();
    Form1L& l = LandingForm();
    // 4. Reversers frame, then the runway-condition list (its click sets the
    // frame again and the computation's runway condition).
    t.FrameTR->setVisible(App.TORwyCond > 0);
    t.SelectRunwayCondition(App.TORwyCond);
    // 5. Landing configuration frame.
    const QRect g = l.FrameACconfig->geometry();
    l.FrameACconfig->resize(g.width(), Tw(App.LDRwyCond < 2 ? 1650 : 2800));
    // 6. Rule A again.
    RuleA(t);
    // 7. SID unit, its menu checks and, in SID mode, the gradient caption.
    t.AssignSIDoptions();
    // 8. Obstacle-distance unit.
    const int unit = App.ObsDistUnit;
    if (unit == 0 || unit == 1 || unit == 2) {
        t.mnuOptionsObsDistFT->setChecked(unit == 0);
        t.mnuOptionsObsDistNM->setChecked(unit == 1);
        t.mnuOptionsObsDistM->setChecked(unit == 2);
        if (Perf.ObsSIDMode == 2) {
            t.Label1[9]->setText(QStringLiteral("Obstacle True Height (ft)"));
            t.Label1[10]->setText(DistanceCaption(unit));
        }
    }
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
    const SafeWriteResult r = SafeWriteFile(std::filesystem::path(path.toStdString()), text);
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
    QFile file(SettingsFilePath());
    bool whole = false;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        const std::string text = FileBytes(FileTextOf(bytes));
        SettingsItems it;
        const auto r = settings::ReadSettingsText(text, it);
        Apply(it, r);
        whole = r.Complete();
    }
    AfterReading();
    return whole;
}

}  // namespace cv612
