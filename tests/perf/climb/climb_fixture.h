// Common set-up of the flight-path chart tests.
#pragma once

#include "perf/climb/climb.h"
#include "perf/climb/climb_lines.h"
#include "perf/climb/first_stage.h"
#include "tests/perf/perf_fixture.h"

namespace cv612::test {

class ClimbTest : public PerfTest {
protected:
    // (OFF, Closed), APR armed, no wind, the level-off height used without SID or obstacle.
    void Config(double pressAlt, double oat, double weight) {
        Perf.EngAntiIce = 0;
        Perf.BleedSel = 0;
        Perf.APRarmed = 1;
        Perf.PressAlt = pressAlt;
        Perf.OAT = oat;
        Perf.CalcWeight = weight;
        Perf.LevelOffHeight = 400;
        Perf.WindComp = 0;
    }
    // Selectors that match no variant: the first stage is skipped and the later
    // steps act on the ChartValue set here.
    void NoVariant(double chartValue) {
        Perf.EngAntiIce = 1;
        Perf.BleedSel = 1;
        Perf.ChartValue = chartValue;
    }
};

// Within half a unit of the last printed digit (values the chart data prints rounded).
inline ::testing::AssertionResult Printed(double actual, double printed, int decimals) {
    double half = 0.5;
    for (int i = 0; i < decimals; ++i) half /= 10;
    if (std::fabs(actual - printed) <= half * (1 + 1e-9)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "actual " << actual << " printed " << printed;
}

}  // namespace cv612::test
