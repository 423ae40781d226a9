// Engine thrust (N1) charts: takeoff, takeoff with APR, maximum continuous.
// Read at N1PressAlt and ChartTemp; results in TakeoffN1, APRN1, MCTN1.
#pragma once

namespace cv612 {

void CalcTakeoffN1();
void CalcAPRN1();
void CalcMCTN1();

}  // namespace cv612
