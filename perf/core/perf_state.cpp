#include "perf/core/perf_state.h"

namespace cv612 {

PerfState Perf;

void ResetPerfState() { Perf = PerfState{}; }

void SetPerfWeightLimits() {
    Perf.PerfMaxTOW = 23995;
    Perf.PerfMinTOW = 13608;
    Perf.PerfMaxLDW = 21319;
    Perf.PerfMinLDW = 13608;
}

}  // namespace cv612
