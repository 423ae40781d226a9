// The single chart-line readings that the flight manual's worked examples of the
// flight-path charts print along the way (the final results are checked in the
// chart's own test file). Each value the chart data prints rounded is compared
// within half a unit of its last printed digit.
#include "climb_fixture.h"

namespace cv612::test {
namespace {

using namespace charts;

struct Reading {
    const char* what;
    const ChartLine& line;
    double x;
    double printed;
    int decimals;
};

TEST(FlightPathWorkedReadings, LinesGiveThePrintedValues) {
    const Reading readings[] = {
        // First segment, flaps 8, (OFF, Closed), 0 ft, 15 degC, 20000 kg: the wind
        // factors at the weight stage's 5.15223.
        {"first segment tailwind factor", kFirstSegF8Wind[0], 5.15223, 0.05812, 5},
        {"first segment headwind factor", kFirstSegF8Wind[1], 5.15223, 0.023809, 6},
        // Acceleration segment, flaps 8, OFF, 0 ft, 15 degC, 16000 kg.
        {"acceleration segment 0 ft cold line", kAccelSegF8ColdOff[0], 15, 11.98824, 5},
        {"acceleration segment guide line 5", kAccelSegF8Guide[0], 16000, 5.000211, 6},
        {"acceleration segment guide line 12", kAccelSegF8Guide[1], 16000, 11.995703, 6},
        // Final segment, OFF, 0 ft, 15 degC, 20000 kg, level-off height 400 ft.
        {"final segment 0 ft cold line", kFinalSegColdOff[0], 15, 6.692688, 6},
        {"final segment guide line -1", kFinalSegWeight[0], 20000, -0.9999857, 7},
        {"final segment guide line 7", kFinalSegWeight[1], 20000, 6.9999968, 7},
        {"final segment tailwind factor", kFinalSegWind[0], 6.689067, 0.0599637, 7},
        {"final segment headwind factor", kFinalSegWind[1], 6.689067, 0.0239532, 7},
        // Cowl+Wing break temperatures at sea level.
        {"first segment flaps 20 Cowl+Wing break", kFirstSegF20Break[1], 0, -6.983, 3},
        {"acceleration segment flaps 8 Cowl+Wing break", kAccelSegF8Break[1], 0, -7.9583, 4},
    };
    for (const Reading& r : readings) {
        EXPECT_TRUE(Printed(EvalLine(r.line, r.x), r.printed, r.decimals)) << r.what;
    }
}

// Final segment: below a gradient of -0.70452 the tailwind factor is negative
// (a tailwind then raises the gradient), below -0.81136 the headwind factor too.
TEST(FlightPathWorkedReadings, FinalSegmentWindFactorsChangeSign) {
    const struct {
        const ChartLine& line;
        double zero;
    } factors[] = {{kFinalSegWind[0], -0.70452}, {kFinalSegWind[1], -0.81136}};
    for (const auto& f : factors) {
        EXPECT_LT(EvalLine(f.line, f.zero - 0.0001), 0) << f.zero;
        EXPECT_GT(EvalLine(f.line, f.zero + 0.0001), 0) << f.zero;
    }
}

}  // namespace
}  // namespace cv612::test
