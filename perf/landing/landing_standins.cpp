// Stand-ins for the landing charts still to be built: the contaminated-runway
// landing distances, the approach-climb weight limits and the climb
// gradients. They leave the performance state untouched.
#include "perf/landing/landing.h"

namespace cv612 {

void ContamLandDistIce() {}
void ContamLandDistCompSnow() {}
void ContamLandDistLooseSnow() {}
void ContamLandDistSlush() {}

void ApprClimbWtLimChartF8() {}
void ApprClimbWtLimChartF20() {}

void LandClimbGradChart() {}
void ApprClimbGradChartF8() {}
void ApprClimbGradChartF20() {}

}  // namespace cv612
