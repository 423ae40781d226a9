// Climb-limited takeoff weight charts. Work on Perf: read EngAntiIce,
// BleedSel, PressAlt, OAT, APRarmed; write ClimbLimWeight (kg, neither capped
// nor rounded).
#pragma once

namespace cv612 {

void CalcClimbLimWeight();  // FlapSel 1: ClimbLimWeightF8, otherwise ClimbLimWeightF20
void ClimbLimWeightF8();
void ClimbLimWeightF20();

}  // namespace cv612
