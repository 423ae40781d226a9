// The flight-path clearance procedures the takeoff driver calls: the pressure
// height of a height above the field, and the SID- and obstacle-limited
// weights. All work on Perf.
#pragma once

namespace cv612 {

void CalcPressHeight();   // PressHeight of TrueHeight at ISADev
void CalcSIDLimWeight();  // ObsLimWeight in SID mode, from CalcWeight down
void CalcObsLimWeight();  // ObsLimWeight in obstacle mode, from CalcWeight down

}  // namespace cv612
