// Stand-ins for the wet and contaminated runway procedures until their charts
// are built. Each leaves the performance state exactly as it found it: a
// stand-in never makes up a number.
#include "perf/runway/runway.h"

namespace cv612 {

void ContamReqFieldLength() {}
void CalcContamLimWeight() {}
void CalcContamIncrement() {}
void ContamClearwayCredit() {}

}  // namespace cv612
