// Speed charts and the tyre-speed limit: V1 limits, tyre-speed-limited weight
// (flaps 8 only), VR and V2 for flaps 8 and flaps 20. All work on Perf.
#pragma once

namespace cv612 {

void V1LimitChart();     // V1min, V1mbe at CalcWeight and FlapSel
void TireLimWeightF8();  // TireLimWeight at OAT, PressAlt, WindComp, APRarmed
void VRChartF8();
void VRChartF20();
void V2ChartF8();
void V2ChartF20();

}  // namespace cv612
