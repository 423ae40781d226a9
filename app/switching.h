// Moving between the three main windows (takeoff, landing, weight and
// balance), the Exit menus, the rules for closing a main window, and the end
// of the program.
#pragma once

#include <cstdint>

namespace cv612 {

// The switches, one per menu entry. Takeoff <-> landing and takeoff or
// landing -> weight and balance write the settings file before and read it
// after; weight and balance -> takeoff or landing writes the loading to the
// configuration file and reads the settings file after. Declared for the takeoff and landing
// menus in app/windows.h: SwitchToLanding (takeoff to landing) and
// SwitchToTakeoff (landing to takeoff).
void SwitchTakeoffToWB();
void SwitchLandingToWB();
void SwitchWBToTakeoff();
void SwitchWBToLanding();

// "Exit" of the weight-and-balance window: its loading to the configuration
// file, then SaveSettingsAndEnd. (Exit of the takeoff and landing windows is
// SaveSettingsAndEnd itself.)
void WBExit();

// Ends the program at once without writing anything: every window
// disappears and no window's closing rule runs.
void EndProgram();
// True once the program has been ended (the windows are gone; the event
// loop stops).
bool ProgramEnded();

// Watches the main windows and the About box being closed and applies the
// closing rules; installed once (Main does it). From then on only these rules
// end the program, not the closing of the last window.
void InstallClosingRules();

// Installs the program's navigation, through which the windows ask for the
// switches above, the Exit menus and the dialogs (Main does it).
void InstallNavigation();

// Tests: forget that the program was ended and any end still pending.
void ResetSwitchingForTests();

// A window position in twips from a position in pixels (15 twips a pixel).
std::int32_t TwipsFromPixels(int pixels);

}  // namespace cv612
