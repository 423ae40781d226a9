#include "app/windows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>

#include "app/airport_database.h"
#include "app/formfilesave.h"
#include "app/formhelp1.h"
#include "app/formprint.h"
#include "app/module1.h"
#include "app/splash.h"
#include "screens/form1l.h"
#include "screens/form1t.h"
#include "wb/form1wb.h"
#include "screens/vb_widgets.h"

namespace cv612 {

namespace {
QPointer<Form1T> gTakeoff;
QPointer<Form1L> gLanding;
QPointer<Form1WB> gWB;
QPointer<FormSplash> gSplash;
QPointer<FormSplash2> gAbout;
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

namespace {
// The window is gone for the program at once (a reference builds a new one);
// the object itself goes when control is back in the event loop, since a menu
// of the window may be the caller.
template <typename T>
void Unload(QPointer<T>& form) {
    if (!form) return;
    T* w = form.data();
    form.clear();
    w->hide();
    w->deleteLater();
}
}  // namespace

void UnloadTakeoffForm() { Unload(gTakeoff); }
void UnloadLandingForm() { Unload(gLanding); }

Form1WB& WBForm() {
    if (!gWB) gWB = new Form1WB();
    return *gWB;
}

bool WBFormLoaded() { return !gWB.isNull(); }

void UnloadWBForm() { Unload(gWB); }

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

void ShowAbout(QWidget* served) { ShowActive(&AboutForm(), served); }

void UnloadAllForms() {
    UnloadAirportDatabase();
    delete OutputEditorIfOpen();
    delete HelpIfOpen();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<FormPrint*>(w)) delete w;
    }
    delete gSplash.data();
    delete gAbout.data();
    delete gTakeoff.data();
    delete gLanding.data();
    UnloadWBForm();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace cv612
