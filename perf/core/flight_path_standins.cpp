// Stand-ins for the flight-path clearance procedures until they are built:
// they leave the performance state untouched.
#include "perf/core/flight_path.h"

namespace cv612 {

void CalcPressHeight() {}
void CalcSIDLimWeight() {}
void CalcObsLimWeight() {}

}  // namespace cv612
