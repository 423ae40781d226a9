// STAND-IN for the settings file until it is built: LoadSettings gives the
// choices of a first start (takeoff window current, aircraft 1, SID gradient
// in percent, obstacle distance in feet, the first button of every option
// group, dry runway) and SaveSettings writes nothing.
#include "app/module1.h"
#include "app/settings.h"
#include "app/windows.h"
#include "screens/form1l.h"
#include "screens/form1t.h"

namespace cv612 {

void LoadSettings() {
    App.CurrentModule = QStringLiteral("Takeoff");
    App.AircraftNo = 1;
    App.ReservedFlag = false;
    App.SIDPercSel = true;
    App.ObsDistUnit = 0;
    TakeoffForm().ApplyDefaultChoices();
    LandingForm().ApplyDefaultChoices();
}

void SaveSettings() {}

}  // namespace cv612
