// Stand-ins for the landing charts still to be built: the contaminated-runway
// landing distances, the approach-climb weight limits and the climb
// gradients. They leave the performance state untouched.
#include "perf/core/charts_built.h"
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

// Dry and wet distances are built; the contaminated ones are stand-ins above.
bool LandingRunwayDistancesBuilt(int rwyCond) { return rwyCond == 0 || rwyCond == 1; }
bool ApprClimbWeightLimitsBuilt() { return false; }
bool ApprClimbGradientsBuilt() { return false; }
bool LandClimbGradientBuilt() { return false; }

}  // namespace cv612
