// Takeoff climb and flight-path charts: first, second and final segment climb
// gradients, acceleration-segment distance, maximum level-off height. All work
// on Perf; the flap selectors of perf/core/takeoff.h choose between them.
#pragma once

namespace cv612 {

void FirstSegGradF8();    // FirstSegGrad, FirstSegHeight
void FirstSegGradF20();
void SecondSegGradF8();   // SecondSegGrad
void SecondSegGradF20();
void AccelSegDistF8();    // AccelSegDist at SegPressAlt, ChartTemp
void AccelSegDistF20();
void MaxLevelOffHtF8();   // MaxLevelOffHt
void MaxLevelOffHtF20();
void FinalSegGradChart(); // FinalSegGrad at CalcWeight and LevelOffHeight

}  // namespace cv612
