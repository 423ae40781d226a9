// Common helpers of the window-logic tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "perf/core/perf_state.h"

namespace cv612::test {

// Every test starts from the state the program has after start-up.
class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPerfState();
        SetPerfWeightLimits();
    }
};

inline ::testing::AssertionResult Near(double actual, double expected, double rel = 1e-9) {
    const double tol = rel * std::fmax(1.0, std::fabs(expected));
    if (std::fabs(actual - expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual " << actual << " expected " << expected;
}

// The failure text for the given heading and items.
inline std::string FailureText(const std::string& heading, const std::vector<std::string>& items) {
    if (items.empty()) return "";
    std::string text = heading + "\r\n";
    for (const auto& item : items) text += item + "\r\n";
    return text;
}

}  // namespace cv612::test
