// Stand-ins for the climb and flight-path charts until they are built: they
// leave the performance state untouched.
#include "perf/climb/climb.h"

namespace cv612 {

void FirstSegGradF8() {}
void FirstSegGradF20() {}
void SecondSegGradF8() {}
void SecondSegGradF20() {}
void AccelSegDistF8() {}
void AccelSegDistF20() {}
void MaxLevelOffHtF8() {}
void MaxLevelOffHtF20() {}
void FinalSegGradChart() {}

}  // namespace cv612
