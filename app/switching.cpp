#include "app/switching.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>

#include "app/airport_database.h"
#include "settingsfile/settings_file.h"
#include "app/formfilesave.h"
#include "app/formhelp1.h"
#include "app/formprint.h"
#include "app/module1.h"
#include "app/settings.h"
#include "app/splash.h"
#include "app/windows.h"
#include "base/rounding.h"
#include "screens/logic/hand_over_note.h"
#include "screens/navigation.h"
#include "screens/form1l.h"
#include "screens/form1t.h"
#include "wb/form1wb.h"
#include "screens/vb_widgets.h"

namespace cv612 {

namespace {

bool gEnded = false;

// How the program ends when the last visible window closes after a main
// window was closed while the About box kept the program running: by the
// rule of that main window.
enum class PendingEnd { SaveSettings, WithoutWriting };
PendingEnd gPending = PendingEnd::SaveSettings;

void RecordPosition(const QWidget& left) {
    App.FormTop = TwipsFromPixels(left.y());
    App.FormLeft = TwipsFromPixels(left.x());
}

bool Visible(QWidget* w) { return w && w->isVisible(); }
QWidget* TakeoffIfLoaded() { return TakeoffFormLoaded() ? &TakeoffForm() : nullptr; }
QWidget* LandingIfLoaded() { return LandingFormLoaded() ? &LandingForm() : nullptr; }
QWidget* WBIfLoaded() { return WBFormLoaded() ? &WBForm() : nullptr; }
bool AnyMainWindowVisible() {
    return Visible(TakeoffIfLoaded()) || Visible(LandingIfLoaded()) || Visible(WBIfLoaded());
}

// Leaving the weight-and-balance window: steps 1 to 8 with the target given.
void LeaveWB(bool toLanding) {
    Form1WB& wb = WBForm();
    // 1. Position; 2. the loading to the configuration file.
    RecordPosition(wb);
    wb.SaveCurrentSettings();
    // 3. The hand-over: each window receives only its own weight, and only
    // when this window shows one for it (a weight of an earlier switch is
    // never handed on: it would land in the wrong box).
    const WBHandOver h = wb.HandOver();
    const bool targetShown = toLanding ? h.LandingShown : h.TakeoffShown;
    const bool otherShown = toLanding ? h.TakeoffShown : h.LandingShown;
    App.WBHandoffWeight = targetShown ? (toLanding ? h.LandingWeight : h.TakeoffWeight) : 0;
    const double otherWeight = toLanding ? h.TakeoffWeight : h.LandingWeight;
    // 4. Show the target; 5. close this window.
    QWidget& target = toLanding ? static_cast<QWidget&>(LandingForm()) : TakeoffForm();
    ShowActive(&target);
    UnloadWBForm();
    // 6. Refill both windows from the file.
    LoadSettings();
    // 7. The weights into the weight boxes, rounded half up to whole kg.
    if (App.WBHandoffWeight != 0) App.WBHandoffWeight = RoundHalfUp(App.WBHandoffWeight);
    if (App.AircraftNo == 1 && (targetShown || otherShown)) {
        TakeoffWindowSettings t;
        LandingWindowSettings l;
        const std::string handed = settings::SettingsNumberText(App.WBHandoffWeight);
        const std::string other = settings::SettingsNumberText(RoundHalfUp(otherWeight));
        if (targetShown) (toLanding ? l.Text1[ld_box::LandingWeight] : t.Text1[to_box::ProposedWeight]) = handed;
        if (otherShown) (toLanding ? t.Text1[to_box::ProposedWeight] : l.Text1[ld_box::LandingWeight]) = other;
        TakeoffForm().TakeSettings(t);
        LandingForm().TakeSettings(l);
    }
    // A window handed no weight keeps its own and says so until a weight
    // comes or its next Go, unless it holds the weight of the last Go of
    // weight and balance for the loading that still stands.
    if (App.AircraftNo == 1) {
        WBLeave leave;
        leave.Loading = h.Loading;
        leave.TakeoffHanded = h.TakeoffShown;
        leave.LandingHanded = h.LandingShown;
        leave.TakeoffBox = ToStd(TakeoffForm().Text1[to_box::ProposedWeight]->text());
        leave.LandingBox = ToStd(LandingForm().Text1[ld_box::LandingWeight]->text());
        HandOverNotes().Leave(leave);
        TakeoffForm().ShowWarningLook();
        LandingForm().ShowWarningLook();
    }
    // 8.
    App.CurrentModule = toLanding ? QStringLiteral("Landing") : QStringLiteral("Takeoff");
}

// Takeoff or landing to weight and balance.
void EnterWB(QWidget& left, bool fromTakeoff) {
    RecordPosition(left);
    // What was typed since the last write goes into the file before the
    // window left is destroyed and built again from it, as between takeoff
    // and landing. When the file could not be written (reported), the window
    // left is only hidden and keeps what it holds. The file names weight and
    // balance as the current window, the one shown from now on.
    App.CurrentModule = QStringLiteral("WB");
    const bool saved = SaveSettings();
    Form1WB& wb = WBForm();
    ShowActive(&wb);
    wb.move(App.FormLeft / 15, App.FormTop / 15);
    if (!saved) {
        left.hide();
    } else {
        if (fromTakeoff) UnloadTakeoffForm();
        else UnloadLandingForm();
        LoadSettings();
    }
    App.CurrentModule = QStringLiteral("WB");
}

// The closing rules of the main windows and the end of the program when the
// About box closes as the last window.
class ClosingRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Close || gEnded) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isWindow() || !w->isVisible()) return false;
        // An end the user cancels (unsaved edits in the output editor) keeps
        // the window that was being closed open.
        auto keep = [e] {
            e->ignore();
            return true;
        };
        if (qobject_cast<Form1T*>(w)) {
            if (!Visible(LandingIfLoaded()) && !Visible(WBIfLoaded()) && !AboutFormVisible()) {
                if (!SaveSettingsAndEnd()) return keep();
            } else {
                gPending = PendingEnd::SaveSettings;
            }
        } else if (qobject_cast<Form1L*>(w)) {
            if (!Visible(TakeoffIfLoaded()) && !Visible(WBIfLoaded())) {
                if (!SaveSettingsAndEnd()) return keep();
            } else {
                gPending = PendingEnd::SaveSettings;
            }
        } else if (qobject_cast<Form1WB*>(w)) {
            if (!Visible(TakeoffIfLoaded()) && !Visible(LandingIfLoaded()) && !AboutFormVisible()) {
                if (!OfferToSaveOutput()) return keep();
                EndProgram();
            } else {
                gPending = PendingEnd::WithoutWriting;
            }
        } else if (qobject_cast<FormSplash2*>(w)) {
            // The About box was all that kept the program running: end it
            // as the main window closed before it would have.
            if (!AnyMainWindowVisible()) {
                if (gPending == PendingEnd::SaveSettings) {
                    if (!SaveSettingsAndEnd()) return keep();
                } else {
                    if (!OfferToSaveOutput()) return keep();
                    EndProgram();
                }
            }
        }
        return false;
    }
};

QPointer<ClosingRules> gRules;

const char* ModuleName(MainWindowId id) {
    switch (id) {
        case MainWindowId::Takeoff: return "Takeoff";
        case MainWindowId::Landing: return "Landing";
        case MainWindowId::WB: return "WB";
    }
    return "";
}

// What the windows ask for, done by the program.
class ProgramNavigation : public Navigation {
public:
    void SwitchTo(MainWindowId from, MainWindowId to) override {
        using W = MainWindowId;
        if (from == W::Takeoff && to == W::Landing) SwitchToLanding();
        if (from == W::Takeoff && to == W::WB) SwitchTakeoffToWB();
        if (from == W::Landing && to == W::Takeoff) SwitchToTakeoff();
        if (from == W::Landing && to == W::WB) SwitchLandingToWB();
        if (from == W::WB && to == W::Takeoff) SwitchWBToTakeoff();
        if (from == W::WB && to == W::Landing) SwitchWBToLanding();
    }
    void Exit(MainWindowId from) override {
        if (from == MainWindowId::WB) WBExit();
        else SaveSettingsAndEnd();
    }
    void Open(DialogId dialog, MainWindowId from, QWidget* parent) override {
        switch (dialog) {
            case DialogId::About: ShowAbout(parent); return;
            case DialogId::Help: ShowHelp(parent); return;
            case DialogId::OutputEditor:
                // The report is composed for the window the editor opens from.
                App.CurrentModule = QString::fromLatin1(ModuleName(from));
                ShowOutputEditor(parent);
                return;
            case DialogId::Print:
                App.CurrentModule = QString::fromLatin1(ModuleName(from));
                ShowPrintDialog(parent);
                // The window that asked is unusable until the dialog closes;
                // the dialog enables it again however it closes, the focus
                // back on the control that held it.
                DisableWhileServed(parent);
                return;
            case DialogId::AirportDatabase: OpenAirportDatabase(from, parent); return;
            case DialogId::DatabaseUpdate: OpenDatabaseUpdate(parent); return;
        }
    }
    TakeoffLandingWindow& TakeoffOrLanding(MainWindowId which) override {
        if (which == MainWindowId::Landing) return LandingForm();
        return TakeoffForm();
    }
};

}  // namespace

void InstallNavigation() {
    static ProgramNavigation nav;
    SetNavigation(&nav);
}

std::int32_t TwipsFromPixels(int pixels) { return static_cast<std::int32_t>(pixels) * 15; }

void SwitchToLanding() {
    Form1T& from = TakeoffForm();
    RecordPosition(from);
    // When the file could not be written (reported), reading it back would
    // replace the entries by older ones: the windows keep what they hold.
    const bool saved = SaveSettings();
    ShowActive(&LandingForm());
    from.hide();
    if (saved) LoadSettings();
    App.CurrentModule = QStringLiteral("Landing");
}

void SwitchToTakeoff() {
    Form1L& from = LandingForm();
    RecordPosition(from);
    // When the file could not be written (reported), reading it back would
    // replace the entries by older ones: the windows keep what they hold.
    const bool saved = SaveSettings();
    ShowActive(&TakeoffForm());
    from.hide();
    if (saved) LoadSettings();
    App.CurrentModule = QStringLiteral("Takeoff");
}

void SwitchTakeoffToWB() {
    App.CurrentModule = QStringLiteral("WB");
    EnterWB(TakeoffForm(), true);
}

void SwitchLandingToWB() { EnterWB(LandingForm(), false); }

void SwitchWBToTakeoff() { LeaveWB(false); }

void SwitchWBToLanding() { LeaveWB(true); }

void WBExit() {
    WBForm().SaveCurrentSettings();
    SaveSettingsAndEnd();
}

bool SaveSettingsAndEnd() {
    if (gEnded) return true;
    // Edits in the output editor are not lost without a word; Cancel keeps
    // the program running with them.
    if (!OfferToSaveOutput()) return false;
    SaveSettings();
    EndProgram();
    return true;
}

void EndProgram() {
    if (gEnded) return;
    gEnded = true;
    // Every window disappears at once; none is deleted here, since the caller
    // may be one of their own handlers.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QCoreApplication::exit(0);
}

bool ProgramEnded() { return gEnded; }

void InstallClosingRules() {
    // The closing rules alone end the program: Qt's own rule would quit when
    // the last main window closes even though the About box (a tool window,
    // which Qt does not count) is still open.
    QApplication::setQuitOnLastWindowClosed(false);
    if (gRules) return;
    gRules = new ClosingRules(qApp);
    qApp->installEventFilter(gRules);
}

void ResetSwitchingForTests() {
    gEnded = false;
    gPending = PendingEnd::SaveSettings;
    HandOverNotes() = WeightHandOverNotes{};
}

}  // namespace cv612
