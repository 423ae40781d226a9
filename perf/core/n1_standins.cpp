// Stand-ins for the N1 charts until they are built: they leave the
// performance state untouched.
#include "perf/core/n1_charts.h"

namespace cv612 {

void CalcTakeoffN1() {}
void CalcAPRN1() {}
void CalcMCTN1() {}

}  // namespace cv612
