/*
 * Defines the one Perf instance, its reset to zero, and the start-up weight limits.
 */
#include "perf/core/perf_state.h"

#include "perf/core/weight_limits.h"

namespace cv612 {

PerfState Perf;

void ResetPerfState() { Perf = PerfState{}; }

void SetPerfWeightLimits() {
    Perf.PerfMaxTOW = kMaxTOWeight;
    Perf.PerfMinTOW = kMinTOWeight;
    Perf.PerfMaxLDW = kMaxLDWeight;
    Perf.PerfMinLDW = kMinLDWeight;
}

}  // namespace cv612
