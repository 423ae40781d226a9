// The takeoff calculation: reads the takeoff inputs of the performance state,
// leaves the limit weights, the takeoff weight (CalcWeight), the speeds, the
// field length, the flight-path gradients and the thrust settings there, and
// sets OffChart when no solution lies within the charts.
#pragma once

namespace cv612 {

void TakeoffCalc();

}  // namespace cv612
