// Landing performance: the landing calculation and the landing charts that
// the takeoff calculation also reads. All work on the performance state.
#pragma once

namespace cv612 {

// Return Vref at CalcWeight: Vref in whole knots, the unrounded value in ChartValue.
void VrefChart();
// Final-segment climb speed at CalcWeight and PressAlt into FinalSegSpd.
void FinalSegSpeedChart();

}  // namespace cv612
