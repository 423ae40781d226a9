// Stand-ins for the landing charts the takeoff calculation reads, until the
// landing charts are built. They leave the performance state untouched.
#include "perf/landing/landing.h"

namespace cv612 {

void VrefChart() {}
void FinalSegSpeedChart() {}

}  // namespace cv612
