// Common helpers of the performance tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "perf/core/perf_state.h"

namespace cv612::test {

// Every test starts from the state the program has after start-up.
class PerfTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPerfState();
        SetPerfWeightLimits();
    }
};

// Relative comparison of computed doubles (about 1e-9).
inline ::testing::AssertionResult Near(double actual, double expected, double rel = 1e-9) {
    const double tol = rel * std::fmax(1.0, std::fabs(expected));
    if (std::fabs(actual - expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual " << actual << " expected " << expected
                                         << " (diff " << actual - expected << ")";
}

}  // namespace cv612::test
