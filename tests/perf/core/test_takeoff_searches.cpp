// The required-field-length and brake-energy searches, on charts of our own
// whose answers are known, so that every step of the searches shows.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "perf/core/perf_state.h"
#include "base/rounding.h"
#include "perf/core/speed_charts.h"
#include "perf/core/takeoff.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

using test::Near;

// A field-length chart whose weight is a straight line in the trial length.
struct LengthChart {
    double perMetre = 10;
    double offset = 0;
    std::vector<double> trials;
} gLength;

void ReadLengthChart() {
    gLength.trials.push_back(Perf.ChartRwyLength);
    Perf.TrialLimWeight = gLength.offset + gLength.perMetre * Perf.ChartRwyLength;
}

class ReqLengthTest : public test::PerfTest {
protected:
    void SetUp() override {
        PerfTest::SetUp();
        gLength = LengthChart{};
        Perf.FlapSel = 1;
        Perf.RwyLength = 18000;
        Perf.Stopway = 1000;
        Perf.Clearway = 1000;
    }
    void ExpectResult(double length) {
        EXPECT_TRUE(Near(Perf.ReqFieldLength, length));
        EXPECT_EQ(Perf.ReqFieldLengthDry, Perf.ReqFieldLength);
        EXPECT_EQ(Perf.TOFieldLength, Perf.ReqFieldLength);
    }
};

TEST_F(ReqLengthTest, FourLevelsFindTheFirstLengthMatched) {
    // 24373 kg is first reached, and matched exactly, at 2437.3 m.
    Perf.CalcWeight = 24373;
    DryReqFieldLengthWith(ReadLengthChart);
    ExpectResult(2437.3);
    EXPECT_EQ(Perf.OffChart, kFalse);
    EXPECT_EQ(Perf.TrialLengthMode, 1);
    EXPECT_EQ(Perf.ChartRwyLength, Perf.ReqFieldLength);
    // Levels start from 1000, 2400, 2430 and 2437 m and stop at 2500, 2440, 2438 and 2437.3 m.
    std::vector<double> expected = {1000};
    for (double l = 1100; l <= 2500; l += 100) expected.push_back(l);
    for (double l = 2410; l <= 2440; l += 10) expected.push_back(l);
    for (double l = 2431; l <= 2438; l += 1) expected.push_back(l);
    for (double l : {2437.1, 2437.2, 2437.3}) expected.push_back(l);
    ASSERT_EQ(gLength.trials.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(Near(gLength.trials[i], expected[i])) << i;
}

TEST_F(ReqLengthTest, LengthReturnedIsOneTheChartsAllow) {
    // Mended fault: where the rounded weights do not match exactly at the stop
    // (the chart passes 48745 kg between 2437.2 and 2437.3 m), the result is
    // the length at which the last level stopped, not that level's first
    // trial (2437.1 m, which the chart has just shown to be too short).
    gLength.perMetre = 20;
    Perf.CalcWeight = 48745;
    DryReqFieldLengthWith(ReadLengthChart);
    ExpectResult(2437.3);
    EXPECT_LT(RoundHalfUp(20 * 2437.2), 48745);
    EXPECT_GE(RoundHalfUp(20 * Perf.ReqFieldLength), 48745);
}

TEST_F(ReqLengthTest, StartLengthAllowingMoreGivesStartPlusATenth) {
    gLength.perMetre = 0;
    gLength.offset = 30000;
    Perf.CalcWeight = 20000;
    DryReqFieldLengthWith(ReadLengthChart);
    ExpectResult(1000.1);
    EXPECT_EQ(gLength.trials.size(), 5u);  // the start and one trial per level
    Perf.FlapSel = 2;
    DryReqFieldLengthWith(ReadLengthChart);
    ExpectResult(800.1);
    Perf.FlapSel = 7;  // any value but 1 is flaps 20
    DryReqFieldLengthWith(ReadLengthChart);
    ExpectResult(800.1);
}

TEST_F(ReqLengthTest, WeightsMatchedInWholeKilogramsAtTheStart) {
    gLength.perMetre = 0;
    struct Case { double weight, chart; std::int16_t flap; double result; };
    for (const Case& c : {Case{15000.4, 14999.6, 1, 1000}, Case{15000.4, 14999.6, 2, 800},
                          Case{20000, 20000.49, 1, 1000}, Case{19999.5, 20000.4, 2, 800}}) {
        gLength.trials.clear();
        gLength.offset = c.chart;
        Perf.CalcWeight = c.weight;
        Perf.FlapSel = c.flap;
        DryReqFieldLengthWith(ReadLengthChart);
        ExpectResult(c.result);
        EXPECT_EQ(gLength.trials.size(), 1u);
    }
}

TEST_F(ReqLengthTest, NoLengthUpTo18000MetresFails) {
    gLength.perMetre = 0;
    gLength.offset = 10000;
    Perf.CalcWeight = 20000;
    Perf.ReqFieldLength = Perf.ReqFieldLengthDry = Perf.TOFieldLength = 1234;
    DryReqFieldLengthWith(ReadLengthChart);
    EXPECT_EQ(Perf.OffChart, kTrue);
    EXPECT_EQ(Perf.ReqFieldLength, 0);
    EXPECT_EQ(Perf.ReqFieldLengthDry, 0);
    EXPECT_EQ(Perf.TOFieldLength, 0);
    EXPECT_EQ(gLength.trials.back(), 18100);  // the longest length read
    EXPECT_EQ(Perf.ChartRwyLength, 18100);
    // A weight first allowed at 18100 m is still found at level 1, then fails
    // finer down: 18010 m is past 18000 whole metres and too short.
    gLength = LengthChart{};
    Perf.OffChart = kFalse;
    Perf.CalcWeight = 181000;
    DryReqFieldLengthWith(ReadLengthChart);
    EXPECT_EQ(Perf.OffChart, kTrue);
    EXPECT_EQ(Perf.ReqFieldLength, 0);
}

TEST_F(ReqLengthTest, ResultLimitedByStopwayThenClearway) {
    gLength.perMetre = 10;
    Perf.CalcWeight = 21000;  // needs 2100 m
    Perf.RwyLength = 2000;
    struct Case { double stopway, clearway, result; };
    for (const Case& c : {Case{60, 150, 2060}, Case{150, 60, 2060}, Case{150, 200, 2100},
                          Case{0, 0, 2000}, Case{100, 100, 2100}}) {
        Perf.Stopway = c.stopway;
        Perf.Clearway = c.clearway;
        DryReqFieldLengthWith(ReadLengthChart);
        ExpectResult(c.result);
    }
}

TEST_F(ReqLengthTest, SearchForTheTwinsLeavesTheResultToThem) {
    Perf.CalcWeight = 24373;
    Perf.ReqFieldLength = 5;
    double length = 0;
    EXPECT_TRUE(RequiredLengthSearch(ReadLengthChart, length));
    EXPECT_TRUE(Near(length, 2437.3));
    EXPECT_EQ(Perf.ReqFieldLength, 5);  // written by the caller only
    gLength.perMetre = 0;
    EXPECT_FALSE(RequiredLengthSearch(ReadLengthChart, length));
    EXPECT_EQ(Perf.OffChart, kFalse);
}

// ---------------------------------------------------------------- brake energy

// VR in proportion to the weight, V1 limits fixed: V1 = VR at V1VRratio 1.
struct BrakeCharts {
    double vrPerKg = 0.01;
    double vrOffset = 0;
    double v1mbe = 200;
    double v1min = 96;
    std::vector<double> weights;
} gBrake;

void FakeVR() {
    gBrake.weights.push_back(Perf.CalcWeight);
    Perf.VR = gBrake.vrOffset + gBrake.vrPerKg * Perf.CalcWeight;
}
void FakeV1Limits() {
    Perf.V1mbe = gBrake.v1mbe;
    Perf.V1min = gBrake.v1min;
}

class BrakeTest : public test::PerfTest {
protected:
    void SetUp() override {
        PerfTest::SetUp();
        gBrake = BrakeCharts{};
        Perf.V1VRratio = 1;
        Perf.CalcWeight = 23995;
    }
};

TEST_F(BrakeTest, FourLevelsWithTheirSteps) {
    // V1 <= 200 kt from 20000 kg down.
    BrakeLimitSearch(FakeVR, FakeV1Limits);
    EXPECT_EQ(Perf.OffChart, kFalse);
    const double steps[] = {259.675, 12.98375, 1.298375, 0.1298375};
    // The trials: W0, then down by each level's step, each level restarting
    // one step below the last weight still too heavy.
    const std::vector<double>& w = gBrake.weights;
    auto heavy = [](double kg) { return RoundHalfUpThousandths(0.01 * kg) > 200; };
    ASSERT_GE(w.size(), 5u);
    EXPECT_EQ(w[0], 23995);
    std::size_t i = 1;
    double lastHeavy = 23995;
    for (int level = 0; level < 4; ++level) {
        EXPECT_TRUE(Near(w[i], lastHeavy - steps[level])) << level;
        while (heavy(w[i])) {
            lastHeavy = w[i];
            ++i;
            ASSERT_LT(i, w.size());
            EXPECT_TRUE(Near(w[i], lastHeavy - steps[level])) << level;
        }
        ++i;
    }
    EXPECT_EQ(i, w.size());
    EXPECT_EQ(Perf.BrakeLimWeight, w.back());
    EXPECT_EQ(Perf.CalcWeight, w.back());
    EXPECT_FALSE(heavy(Perf.BrakeLimWeight));
    EXPECT_TRUE(heavy(Perf.BrakeLimWeight + steps[3]));
    EXPECT_EQ(Perf.BrakeLastWeight, lastHeavy);
    EXPECT_LE(w.size(), 82u);
}

TEST_F(BrakeTest, V1RoundedToThousandthsEqualToV1mbeNeedsNoSearch) {
    gBrake.vrPerKg = 0;
    gBrake.vrOffset = 200.0004;  // 200.000 kt after rounding
    BrakeLimitSearch(FakeVR, FakeV1Limits);
    EXPECT_EQ(Perf.BrakeLimWeight, 23995);
    EXPECT_EQ(gBrake.weights.size(), 1u);
    EXPECT_EQ(Perf.V1, 200);
    gBrake.vrOffset = 200.0005;  // 200.001 kt: too heavy
    gBrake.weights.clear();
    gBrake.vrPerKg = 1e-9;
    BrakeLimitSearch(FakeVR, FakeV1Limits);
    EXPECT_GT(gBrake.weights.size(), 1u);
}

TEST_F(BrakeTest, V1RaisedToV1min) {
    gBrake.vrPerKg = 0;
    gBrake.vrOffset = 80;
    BrakeLimitSearch(FakeVR, FakeV1Limits);
    EXPECT_EQ(Perf.V1, 96);
    EXPECT_EQ(Perf.BrakeLimWeight, 23995);
}

TEST_F(BrakeTest, StillTooHeavyAtTheLowestWeightFails) {
    gBrake.v1mbe = 50;
    BrakeLimitSearch(FakeVR, FakeV1Limits);
    EXPECT_EQ(Perf.OffChart, kTrue);
    EXPECT_EQ(Perf.BrakeLimWeight, 0);
    // No weight of 13608 whole kilograms or less is evaluated.
    for (double w : gBrake.weights) EXPECT_GT(TruncateWhole(w), 13608);
    EXPECT_LE(TruncateWhole(Perf.BrakeTrialWeight), 13608);
}

TEST_F(BrakeTest, RealChartsAtAWeightTheBrakesAbsorb) {
    Perf.FlapSel = 1;
    Perf.CalcWeight = 20000;
    Perf.V1VRratio = 0.99;
    CalcBrakeLimWeight();
    EXPECT_EQ(Perf.BrakeLimWeight, 20000);
    EXPECT_LE(Perf.V1, Perf.V1mbe);
    EXPECT_EQ(Perf.V1, RoundHalfUpThousandths(Perf.V1));
}

}  // namespace
}  // namespace cv612
