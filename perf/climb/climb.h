// The takeoff flight-path charts: first-, second- and final-segment climb
// gradients, acceleration-segment distance and maximum level-off height.
//
// Every chart is a procedure without arguments or result working on the
// performance state (perf/core/perf_state.h). The flap selectors of the takeoff
// core (CalcFirstSegGrad, CalcSecondSegGrad, CalcAccelSegDist,
// CalcMaxLevelOffHt) call the flaps-8 procedure when FlapSel is 1 and the
// flaps-20 one otherwise; the final-segment chart serves both flap settings.
#pragma once

namespace cv612 {

// First segment: FirstSegGrad (%, after the wind correction) and
// FirstSegHeight (ft, from the gradient before the wind correction).
void FirstSegGradF8();
void FirstSegGradF20();

// Second segment: the net gradient SecondSegGrad (%) at CalcWeight,
// LevelOffHeight and WindComp.
void SecondSegGradF8();
void SecondSegGradF20();

// Acceleration segment: AccelSegDist (ft), read at SegPressAlt and ChartTemp.
void AccelSegDistF8();
void AccelSegDistF20();

// Final segment (both flap settings): FinalSegGrad (%).
void FinalSegGradChart();

// Maximum level-off height: MaxLevelOffHt (ft).
void MaxLevelOffHtF8();
void MaxLevelOffHtF20();

}  // namespace cv612
