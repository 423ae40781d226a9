// Stand-ins for the V2 charts until they are built: they leave the
// performance state untouched.
#include "perf/core/speed_charts.h"

namespace cv612 {

void V2ChartF8() {}
void V2ChartF20() {}

}  // namespace cv612
