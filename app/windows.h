// The program's windows as the rest of the program reaches them. Referring to
// the takeoff or landing window creates it, hidden, when it does not exist
// (its loading runs then), as the old platform did.
#pragma once

class QWidget;

namespace cv612 {

class Form1T;
class Form1L;
class Form1WB;
class FormSplash;
class FormSplash2;

Form1T& TakeoffForm();
Form1L& LandingForm();
bool TakeoffFormLoaded();
bool LandingFormLoaded();
// Destroys the window and its contents.
void UnloadTakeoffForm();
void UnloadLandingForm();

// The weight-and-balance window: referring to it creates it (its load runs
// then); unloading destroys it and its contents.
Form1WB& WBForm();
bool WBFormLoaded();
void UnloadWBForm();

// The splash window while it exists (nullptr after it closed).
FormSplash* SplashForm();
void ShowSplash();

// The About box, created on demand and shown without blocking for window
// `served` (ShowActive).
FormSplash2& AboutForm();
bool AboutFormVisible();
void ShowAbout(QWidget* served = nullptr);

// Destroys every window (tests, and the end of the program).
void UnloadAllForms();

// Switching between the takeoff and landing windows (app/switching.cpp; the
// switches to and from weight and balance are declared in app/switching.h).
void SwitchToLanding();
void SwitchToTakeoff();

}  // namespace cv612
