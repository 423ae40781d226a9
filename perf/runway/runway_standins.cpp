// Stand-ins for the wet and contaminated runway procedures until their charts
// are built. Each leaves the performance state exactly as it found it: a
// stand-in never makes up a number.
#include "perf/core/charts_built.h"
#include "perf/runway/runway.h"

namespace cv612 {

void WetTempAltRefF8() {}
void WetTempAltRefF20() {}
void WetRwyRefF8() {}
void WetRwyRefF20() {}
void WetFieldLimWeightF8() {}
void WetFieldLimWeightF20() {}
void WetReqFieldLength() {}
void ContamReqFieldLength() {}
void CalcContamLimWeight() {}
void CalcContamIncrement() {}
void ContamClearwayCredit() {}

// Only the dry runway's charts are built: wet and contaminated results are "No Data!".
bool TakeoffRunwayChartsBuilt(int rwyCond) { return rwyCond == 0; }

}  // namespace cv612
