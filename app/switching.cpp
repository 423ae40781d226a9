#include "app/switching.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>

#include "app/logic/settings_file.h"
#include "app/formfilesave.h"
#include "app/module1.h"
#include "app/settings.h"
#include "app/splash.h"
#include "app/windows.h"
#include "perf/core/rounding.h"
#include "screens/form1l.h"
#include "screens/form1t.h"
#include "screens/form1wb.h"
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
    // 3. The hand-over weight: this window's weight when its box shows one,
    // else the weight of an earlier switch.
    QLineEdit* box = toLanding ? wb.TextLndW : wb.TextTOW;
    if (!box->text().isEmpty()) App.WBHandoffWeight = toLanding ? WB.WBLDWeight : WB.WBTOWeight;
    const double otherWeight = toLanding ? WB.WBTOWeight : WB.WBLDWeight;
    // 4. Show the target; 5. close this window.
    QWidget& target = toLanding ? static_cast<QWidget&>(LandingForm()) : TakeoffForm();
    target.show();
    UnloadWBForm();
    // 6. Refill both windows from the file.
    LoadSettings();
    // 7. The weights into the weight boxes, rounded half up to whole kg.
    if (App.WBHandoffWeight != 0) {
        App.WBHandoffWeight = RoundHalfUp(App.WBHandoffWeight);
        const QString handed = QString::fromStdString(settings::SettingsNumberText(App.WBHandoffWeight));
        const QString other = QString::fromStdString(settings::SettingsNumberText(RoundHalfUp(otherWeight)));
        if (App.AircraftNo == 1) {
            (toLanding ? LandingForm().Text1[9] : TakeoffForm().Text1[13])->setText(handed);
            (toLanding ? TakeoffForm().Text1[13] : LandingForm().Text1[9])->setText(other);
        }
    }
    // 8.
    App.CurrentModule = toLanding ? QStringLiteral("Landing") : QStringLiteral("Takeoff");
}

// Takeoff or landing to weight and balance.
void EnterWB(QWidget& left, bool fromTakeoff) {
    RecordPosition(left);
    Form1WB& wb = WBForm();
    wb.show();
    wb.move(App.FormLeft / 15, App.FormTop / 15);
    if (fromTakeoff) UnloadTakeoffForm();
    else UnloadLandingForm();
    LoadSettings();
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
        if (qobject_cast<Form1T*>(w)) {
            if (!Visible(LandingIfLoaded()) && !Visible(WBIfLoaded()) && !AboutFormVisible()) {
                SaveSettingsAndEnd();
            } else {
                gPending = PendingEnd::SaveSettings;
            }
        } else if (qobject_cast<Form1L*>(w)) {
            if (!Visible(TakeoffIfLoaded()) && !Visible(WBIfLoaded())) {
                SaveSettingsAndEnd();
            } else {
                gPending = PendingEnd::SaveSettings;
            }
        } else if (qobject_cast<Form1WB*>(w)) {
            if (!Visible(TakeoffIfLoaded()) && !Visible(LandingIfLoaded()) && !AboutFormVisible()) {
                EndProgram();
            } else {
                gPending = PendingEnd::WithoutWriting;
            }
        } else if (qobject_cast<FormSplash2*>(w)) {
            // The About box was all that kept the program running: end it
            // as the main window closed before it would have.
            if (!AnyMainWindowVisible()) {
                if (gPending == PendingEnd::SaveSettings) SaveSettingsAndEnd();
                else EndProgram();
            }
        }
        return false;
    }
};

QPointer<ClosingRules> gRules;

}  // namespace

std::int32_t TwipsFromPixels(int pixels) { return static_cast<std::int32_t>(pixels) * 15; }

void SwitchToLanding() {
    Form1T& from = TakeoffForm();
    RecordPosition(from);
    // When the file could not be written (reported), reading it back would
    // replace the entries by older ones: the windows keep what they hold.
    const bool saved = SaveSettings();
    LandingForm().show();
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
    TakeoffForm().show();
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

void SaveSettingsAndEnd() {
    if (gEnded) return;
    // Edits in the output editor are not lost without a word.
    OfferToSaveOutput();
    SaveSettings();
    EndProgram();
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
}

}  // namespace cv612
