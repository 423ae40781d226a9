// The airport database window as the program opens it for the takeoff or the
// landing window: it serves the window it was opened from, finds the
// database in the data folder and keeps the last identifier searched.
#pragma once

#include "screens/navigation.h"

class QWidget;

namespace cv612 {

class FrmArptDB;
class FrmDbUpdate;

// Opens the airport database window for main window `from` (the takeoff or
// the landing window; any other serves no window), which is `served`
// (ShowActive). Only one is open at a time.
void OpenAirportDatabase(MainWindowId from, QWidget* served = nullptr);

// The open airport database window, or nullptr.
FrmArptDB* AirportDatabaseForm();

// Opens the database update window (one at a time, not modal) for window
// `served` (ShowActive).
void OpenDatabaseUpdate(QWidget* served = nullptr);

// The open database update window, or nullptr.
FrmDbUpdate* DatabaseUpdateForm();

// Destroys both windows (the end of the program, tests).
void UnloadAirportDatabase();

}  // namespace cv612
