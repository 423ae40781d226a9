#include "perf/core/charts_built.h"

#include "perf/core/runway_codes.h"

namespace cv612 {

// Every chart family is built; a runway condition outside its list has none.
bool TakeoffRunwayChartsBuilt(int rwyCond) { return rwyCond >= 0 && rwyCond <= Code(kLastTakeoffRunway); }
bool LandingRunwayDistancesBuilt(int rwyCond) { return rwyCond >= 0 && rwyCond <= Code(kLastLandingRunway); }
bool ApprClimbWeightLimitsBuilt() { return true; }
bool ApprClimbGradientsBuilt() { return true; }
bool LandClimbGradientBuilt() { return true; }

}  // namespace cv612
