// Common helpers of the window-logic tests: the performance tests' fixture
// and comparison, and the failure text of the Go checks.
#pragma once

#include <string>
#include <vector>

#include "tests/perf/perf_fixture.h"

namespace cv612::test {

// Every test starts from the state the program has after start-up.
using ScreensTest = PerfTest;

// The failure text for the given heading and items.
inline std::string FailureText(const std::string& heading, const std::vector<std::string>& items) {
    if (items.empty()) return "";
    std::string text = heading + "\r\n";
    for (const auto& item : items) text += item + "\r\n";
    return text;
}

}  // namespace cv612::test
