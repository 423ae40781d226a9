// Common helpers of the performance tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "perf/core/perf_state.h"
#include "perf/core/runway_codes.h"

namespace cv612::test {

// Every test starts from the state the program has after start-up.
class PerfTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPerfState();
        SetPerfWeightLimits();
    }
};

// The contaminated runway codes run from the first to the last code, takeoff
// and landing: the tests walk them so, and their tables of charts have a row
// for each.
inline constexpr int kFirstContamTakeoff = Code(TakeoffRunway::Water3mm);
inline constexpr int kLastContamTakeoff = Code(kLastTakeoffRunway);
inline constexpr int kFirstContamLanding = Code(LandingRunway::Ice);
inline constexpr int kLastContamLanding = Code(kLastLandingRunway);
constexpr bool ContaminatedCodesRunToTheLast() {
    for (int c = 0; c <= kLastContamTakeoff; ++c)
        if (IsContaminated(AsTakeoffRunway(static_cast<std::int16_t>(c))) != (c >= kFirstContamTakeoff)) return false;
    for (int c = 0; c <= kLastContamLanding; ++c)
        if (IsDryOrWet(AsLandingRunway(static_cast<std::int16_t>(c))) != (c < kFirstContamLanding)) return false;
    return true;
}
static_assert(ContaminatedCodesRunToTheLast());

// Relative comparison of computed doubles (about 1e-9).
inline ::testing::AssertionResult Near(double actual, double expected, double rel = 1e-9) {
    const double tol = rel * std::fmax(1.0, std::fabs(expected));
    if (std::fabs(actual - expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual " << actual << " expected " << expected
                                         << " (diff " << actual - expected << ")";
}

}  // namespace cv612::test
