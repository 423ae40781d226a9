#include "app/windows.h"

#include <QMessageBox>
#include <QPointer>

#include <algorithm>

#include "app/module1.h"
#include "app/splash.h"
#include "screens/form1l.h"
#include "screens/form1t.h"
#include "screens/vb_widgets.h"

namespace cv612 {

namespace {
QPointer<Form1T> gTakeoff;
QPointer<Form1L> gLanding;
QPointer<FormSplash> gSplash;
QPointer<FormSplash2> gAbout;

// A window position in pixels as the shared 16-bit twips value.
std::int16_t ToTwips16(int px) { return static_cast<std::int16_t>(std::clamp(px * 15, -32768, 32767)); }
}  // namespace

Form1T& TakeoffForm() {
    if (!gTakeoff) gTakeoff = new Form1T();
    return *gTakeoff;
}

Form1L& LandingForm() {
    if (!gLanding) gLanding = new Form1L();
    return *gLanding;
}

bool TakeoffFormLoaded() { return !gTakeoff.isNull(); }
bool LandingFormLoaded() { return !gLanding.isNull(); }

void UnloadTakeoffForm() { delete gTakeoff.data(); }
void UnloadLandingForm() { delete gLanding.data(); }

FormSplash* SplashForm() { return gSplash.data(); }

void ShowSplash() {
    gSplash = new FormSplash();
    gSplash->show();
}

FormSplash2& AboutForm() {
    if (!gAbout) gAbout = new FormSplash2();
    return *gAbout;
}

bool AboutFormVisible() { return gAbout && gAbout->isVisible(); }

void ShowAbout() {
    AboutForm().show();
    AboutForm().raise();
}

void UnloadAllForms() {
    delete gSplash.data();
    delete gAbout.data();
    delete gTakeoff.data();
    delete gLanding.data();
}

QWidget* ShowNotBuiltYet(QWidget* parent, const char* windowName) {
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("CV612"),
                                QStringLiteral("The %1 window is not built yet.")
                                    .arg(QString::fromLatin1(windowName)),
                                QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("NotBuiltYet"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
    return box;
}

void SwitchToLanding() {
    Form1T& from = TakeoffForm();
    App.FormTop = ToTwips16(from.y());
    App.FormLeft = ToTwips16(from.x());
    App.CurrentModule = QStringLiteral("Landing");
    Form1L& to = LandingForm();
    to.move(from.pos());
    to.show();
    from.hide();
}

void SwitchToTakeoff() {
    Form1L& from = LandingForm();
    App.FormTop = ToTwips16(from.y());
    App.FormLeft = ToTwips16(from.x());
    App.CurrentModule = QStringLiteral("Takeoff");
    Form1T& to = TakeoffForm();
    to.move(from.pos());
    to.show();
    from.hide();
}

}  // namespace cv612
