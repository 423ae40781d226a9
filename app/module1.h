// Module1: the start-up procedure Main and the end of the program. The
// application state itself (App) is common/app_state.h.
#pragma once

#include <QString>
#include <functional>

#include "common/app_state.h"

namespace cv612 {

// Start-up: sets the application state and build constants, fills the data
// folder from the shipped files (a failure is reported), builds the takeoff
// and landing windows (hidden), sets the weight limits and station counts,
// reads the settings and shows the splash window.
void Main();

// Writes the settings and ends the program at once (app/switching.cpp);
// first offers to save unsaved edits of the output editor. False when the
// user cancelled that question: nothing is written and the program goes on.
bool SaveSettingsAndEnd();

// How a start-up problem (data folder not made, a shipped file not copied) is
// reported: a message box unless replaced (tests).
using StartupErrorFn = std::function<void(const QString& message)>;
StartupErrorFn& StartupErrorReporter();

}  // namespace cv612
