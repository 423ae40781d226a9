// The settings file. Reading and writing it come with the settings file
// itself; until then these keep the program's defaults.
#pragma once

namespace cv612 {

// Fills both windows' boxes and choices and sets CurrentModule, AircraftNo
// and the option state.
void LoadSettings();
// Writes the settings file.
void SaveSettings();

}  // namespace cv612
