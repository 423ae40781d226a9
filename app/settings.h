// The settings file "All82p.ini" in the program folder: the state of the
// takeoff and landing windows, the current main window and a few options.
#pragma once

#include <QString>
#include <functional>

namespace cv612 {

// Fills both windows' boxes and choices and sets CurrentModule, AircraftNo
// and the option state from the file (both windows are created, hidden, when
// they do not exist). A missing file, or an item that is missing or does not
// convert, leaves what the windows hold. Returns true when all 69 items were
// read.
bool LoadSettings();

// Writes the file from both windows and the option state, through a
// temporary file that replaces the old one only when written whole. A failed
// write is reported through SettingsErrorReporter() and returns false; the
// old file is then unchanged.
bool SaveSettings();

// The path of the settings file in the program folder.
QString SettingsFilePath();

// How a failed write is reported: a message box unless replaced (tests).
using SettingsErrorFn = std::function<void(const QString& message)>;
SettingsErrorFn& SettingsErrorReporter();

}  // namespace cv612
