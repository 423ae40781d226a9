#include "perf/core/charts_built.h"

namespace cv612 {

// Every chart family is built; a runway condition outside its list has none.
bool TakeoffRunwayChartsBuilt(int rwyCond) { return rwyCond >= 0 && rwyCond <= 6; }
bool LandingRunwayDistancesBuilt(int rwyCond) { return rwyCond >= 0 && rwyCond <= 5; }
bool ApprClimbWeightLimitsBuilt() { return true; }
bool ApprClimbGradientsBuilt() { return true; }
bool LandClimbGradientBuilt() { return true; }

}  // namespace cv612
