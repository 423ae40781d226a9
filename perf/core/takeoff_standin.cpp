// STAND-IN for the takeoff calculation until the real driver is built.
// It leaves the performance state exactly as it finds it, so the takeoff
// window shows whatever the state holds. Delete this file when the real
// TakeoffCalc joins the library.
#include "perf/core/takeoff.h"

namespace cv612 {

void TakeoffCalc() {}

}  // namespace cv612
