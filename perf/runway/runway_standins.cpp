// Stand-ins for the wet and contaminated runway procedures until their charts
// are built. Each leaves the performance state exactly as it found it: a
// stand-in never makes up a number.
#include "perf/runway/runway.h"

namespace cv612 {

void WetTempAltRefF8() {}
void WetTempAltRefF20() {}
void WetRwyRefF8() {}
void WetRwyRefF20() {}
void WetFieldLimWeightF8() {}
void WetFieldLimWeightF20() {}
void WetReqFieldLength() {}

}  // namespace cv612
