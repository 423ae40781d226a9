// Flight-path clearance checks and the SID- and obstacle-limited weights.
#include <cmath>
#include <limits>
#include <vector>

#include "climb_fixture.h"
#include "perf/core/flight_path.h"
#include "base/rounding.h"
#include "perf/core/takeoff.h"

namespace cv612::test {
namespace {

// Charts of our own whose values are known, so that every branch shows.
struct Stub {
    double first = 5, firstHeight = 100;     // S1 = 2000 ft
    double second = 4, secondPerKg = 0;       // SecondSegGrad = second + secondPerKg * (20000 - W)
    double accel = 1000, final = 3, maxLevelOff = 1000;
    double toField = 2000;                    // m
    std::vector<double> weights;              // every weight assessed
} gStub;

void StubMaxLevelOff() { Perf.MaxLevelOffHt = gStub.maxLevelOff; }
void StubFirst() {
    Perf.FirstSegGrad = gStub.first;
    Perf.FirstSegHeight = gStub.firstHeight;
}
void StubSecond() { Perf.SecondSegGrad = gStub.second + gStub.secondPerKg * (20000 - Perf.CalcWeight); }
void StubAccel() { Perf.AccelSegDist = gStub.accel; }
void StubFinal() { Perf.FinalSegGrad = gStub.final; }
void StubDry() {
    gStub.weights.push_back(Perf.CalcWeight);
    Perf.ReqFieldLength = Perf.ReqFieldLengthDry = Perf.TOFieldLength = gStub.toField;
}
void StubNone() {}

const FlightPathProcs kStubs = {
    .CalcMaxLevelOffHt = StubMaxLevelOff,
    .CalcFirstSegGrad = StubFirst,
    .CalcSecondSegGrad = StubSecond,
    .CalcAccelSegDist = StubAccel,
    .FinalSegGradChart = StubFinal,
    .DryReqFieldLength = StubDry,
    .WetReqFieldLength = StubNone,
    .ContamReqFieldLength = StubNone,
};

class FlightPath : public PerfTest {
protected:
    void SetUp() override {
        PerfTest::SetUp();
        gStub = Stub{};
        Perf.MaxLevelOffHt = 5000;
        Perf.ISADev = 0;
        Perf.CalcWeight = 20000;
    }
    void Obstacle(double height, double d) {
        Perf.ObsHeight = height;
        Perf.ObsDistFromEnd = d;
        Perf.PathClear = 0;
    }
};

TEST_F(FlightPath, PressureHeightFactor) {
    Perf.TrueHeight = 1000;
    Perf.ISADev = 0;
    CalcPressHeight();
    EXPECT_TRUE(Near(Perf.PressHeight, 1000));
    Perf.ISADev = -10;
    CalcPressHeight();
    EXPECT_TRUE(Near(Perf.PressHeight, 1000 * (1 + 0.03496 + 0.00001266 * 100)));
    Perf.ISADev = -50;  // the row from -50
    CalcPressHeight();
    EXPECT_TRUE(Near(Perf.PressHeight, 1000 * (1.004 + 0.003175 * 50 + 0.00001886 * 2500)));
    Perf.ISADev = -50.1;  // the first row
    CalcPressHeight();
    EXPECT_TRUE(Near(Perf.PressHeight, 1000 * (0.945 + 0.005299 * 50.1)));
    Perf.ISADev = 35;
    CalcPressHeight();
    EXPECT_LT(Perf.PressHeight, 1000);
}

TEST_F(FlightPath, RunwayMarginHalvesToEvenAndHoldsLongRunways) {
    Perf.ObsDistance = 5000;
    for (auto [length, metres] : {std::pair{3234.5, 1234}, {3235.5, 1236}, {3234.0, 1234}}) {
        Perf.RwyLength = length;
        Perf.TOFieldLength = 2000;
        CalcObsDistFromEnd();
        EXPECT_EQ(Perf.RwyMargin, static_cast<std::int32_t>(std::lround(RoundHalfEven(metres * 3.28084)))) << length;
    }
    Perf.RwyLength = 3234;
    CalcObsDistFromEnd();
    EXPECT_EQ(Perf.RwyMargin, 4049);  // 1234 m = 4048.56 ft
    EXPECT_EQ(Perf.ObsDistFromEnd, 4049 + 5000);
    // 17000 m of margin is 55774 ft: beyond 16 bits, held exactly.
    Perf.RwyLength = 18000;
    Perf.TOFieldLength = 1000;
    CalcObsDistFromEnd();
    EXPECT_EQ(Perf.RwyMargin, 55774);
    EXPECT_EQ(Perf.ObsDistFromEnd, 55774 + 5000);
}

TEST_F(FlightPath, LevelOffHeightAndSecondSegmentEnd) {
    // 200 ft at 10000 ft: 80 + 235 = 315, raised to 400; the second segment ends at 320.
    Obstacle(200, 10000);
    Perf.LevelOffHeight = 10000 * 0.008 + (200 + 35);
    EXPECT_TRUE(Near(Perf.LevelOffHeight, 315));
    CheckFlightPath(kStubs);
    EXPECT_EQ(Perf.LevelOffHeight, 400);
    EXPECT_TRUE(Near(Perf.SecondSegEndHt, 320));
    // 1000 ft at 30000 ft: 240 + 1035 = 1275, the second segment ends at 1035.
    Obstacle(1000, 30000);
    Perf.LevelOffHeight = 30000 * 0.008 + (1000 + 35);
    CheckFlightPath(kStubs);
    EXPECT_TRUE(Near(Perf.LevelOffHeight, 1275));
    EXPECT_TRUE(Near(Perf.SecondSegEndHt, 1035));
    // Above the maximum: does not clear, nothing computed.
    Perf.MaxLevelOffHt = 1000;
    Perf.PathClear = -1;
    Perf.LevelOffHeight = 1275;
    CheckFlightPath(kStubs);
    EXPECT_EQ(Perf.PathClear, 0);
}

TEST_F(FlightPath, MaximumCheckScalesTheDistance) {
    // Level-off height 2000 ft over a maximum of 1000 ft, D 30000 ft: D' 15000.
    Perf.MaxLevelOffHt = 1000;
    Obstacle(100, 30000);
    Perf.LevelOffHeight = 2000;
    CheckFlightPathObsMax(kStubs);
    EXPECT_EQ(Perf.LevelOffHeight, 1000);
    EXPECT_TRUE(Near(Perf.SecondSegEndHt, 880));
    // The final segment is measured from D, not D': 30000 - (2000 + 100 * 745 / 4 + 1000).
    EXPECT_TRUE(Near(Perf.FinalSegDist, 30000 - (2000 + 100 * (880 - 135) / 4.0 + 1000)));
    EXPECT_EQ(Perf.PathClear, -1);
}

TEST_F(FlightPath, EachSegmentDecides) {
    // S1 = 2000 ft, second segment at 4 %, acceleration 1000 ft, final at 3 %.
    struct Case {
        double height, d;
        int clear;
    } cases[] = {
        {40, 1000, -1},  // first segment needs 4 %
        {60, 1000, 0},   // needs 6 %
        {100 + 4 * 20 - 1, 4000, -1},  // second segment: 79 ft above S1 over 2000 ft needs 3.95 %
        {100 + 4 * 20 + 1, 4000, 0},
    };
    for (const Case& c : cases) {
        Obstacle(c.height, c.d);
        Perf.LevelOffHeight = 1200;
        CheckFlightPath(kStubs);
        EXPECT_EQ(Perf.PathClear, c.clear) << c.height << " ft at " << c.d;
    }
    // Final segment: level-off at 700 ft, D 100000 ft.
    Obstacle(1500, 100000);
    Perf.LevelOffHeight = 1500;
    CheckFlightPath(kStubs);
    const double s3 = 2000 + 100 * (Perf.SecondSegEndHt - 135) / 4 + 1000;
    EXPECT_TRUE(Near(Perf.FinalSegDist, 100000 - s3));
    EXPECT_TRUE(Near(Perf.ReqSegGrad, 100 * (1535 - Perf.SecondSegEndHt) / (100000 - s3)));
    EXPECT_EQ(Perf.PathClear, Perf.FinalSegGrad >= Perf.ReqSegGrad ? -1 : 0);
}

// Mended: an obstacle at or behind the end of the takeoff field length, or a
// gradient of 0, never clears (the printed procedure divides by it or finds a
// negative required gradient that any gradient meets).
TEST_F(FlightPath, NothingClearsBehindTheFieldOrWithoutGradient) {
    for (double d : {0.0, -1000.0}) {
        Obstacle(40, d);
        Perf.LevelOffHeight = 400;
        CheckFlightPath(kStubs);
        EXPECT_EQ(Perf.PathClear, 0) << d;
        Obstacle(40, d);
        CheckFlightPathShort(kStubs);
        EXPECT_EQ(Perf.PathClear, 0) << d;
        Obstacle(40, d);
        Perf.MaxLevelOffHt = 300;
        Perf.LevelOffHeight = 400;
        CheckFlightPathObsMax(kStubs);
        EXPECT_EQ(Perf.PathClear, 0) << d;
        Obstacle(40, d);
        Perf.LevelOffHeight = 400;
        CheckFlightPathSIDMax(kStubs);
        EXPECT_EQ(Perf.PathClear, 0) << d;
        Perf.MaxLevelOffHt = 5000;
    }
    for (int which = 0; which < 2; ++which) {
        gStub = Stub{};
        (which == 0 ? gStub.first : gStub.second) = 0;
        Perf.FirstSegDist = Perf.SecondSegDist = 123;
        Obstacle(10, 5000);
        Perf.LevelOffHeight = 400;
        CheckFlightPath(kStubs);
        EXPECT_EQ(Perf.PathClear, 0) << which;
        EXPECT_TRUE(std::isfinite(Perf.FirstSegDist) && std::isfinite(Perf.SecondSegDist));
        Obstacle(10, 5000);
        Perf.MaxLevelOffHt = 300;
        Perf.LevelOffHeight = 400;
        CheckFlightPathObsMax(kStubs);
        EXPECT_EQ(Perf.PathClear, 0) << which;
        Perf.MaxLevelOffHt = 5000;
    }
    gStub = Stub{};
    gStub.first = 0;
    Obstacle(0, 5000);
    CheckFlightPathShort(kStubs);
    EXPECT_EQ(Perf.PathClear, 0);
}

// Mended: a second segment that does not climb (negative gradient) never
// reaches its end; taken as printed its negative distance would put the
// acceleration and final segments behind the field, and the final segment
// would "clear" an obstacle that the path never climbs above.
TEST_F(FlightPath, ASegmentThatDoesNotClimbNeverEnds) {
    gStub.second = -0.5;
    Obstacle(300, 20000);
    Perf.LevelOffHeight = 400;  // the second segment would end at 240 ft
    CheckFlightPath(kStubs);
    EXPECT_LT(Perf.SecondSegDist, 0);
    EXPECT_EQ(Perf.PathClear, 0);
    // Judged on the second segment itself: (300 - 100) * 100 / (20000 - 2000).
    EXPECT_TRUE(Near(Perf.ReqSegGrad, 200.0 * 100 / 18000));
    // A descending path still clears what stays 35 ft below it: 135 ft at
    // 2000 ft, down 90 ft by 20000 ft, over an obstacle at the field's height.
    Obstacle(0, 20000);
    Perf.LevelOffHeight = 400;
    CheckFlightPath(kStubs);
    EXPECT_EQ(Perf.PathClear, -1);
    // The maximum checks never reach the final segment either.
    Perf.MaxLevelOffHt = 300;
    Obstacle(300, 20000);
    Perf.LevelOffHeight = 400;
    CheckFlightPathObsMax(kStubs);
    EXPECT_EQ(Perf.PathClear, 0);
    Obstacle(300, 20000);
    Perf.LevelOffHeight = 400;
    CheckFlightPathSIDMax(kStubs);
    EXPECT_EQ(Perf.PathClear, 0);
}

// Mended: with the level-off height from the assessment the second segment
// ends exactly at the obstacle's clearance height; in floating point it can
// come out one unit low, which must still clear.
TEST_F(FlightPath, AccelerationSegmentTestToleratesRounding) {
    gStub.accel = 1e7;  // every obstacle beyond the second segment lies in it
    int inSegment = 0, unitLow = 0;
    for (double h = 137; h < 400; h += 1.37) {
        for (double d = 20000; d < 60000; d += 977.3) {
            Obstacle(h, d);
            Perf.LevelOffHeight = d * 0.008 + (h + 35);
            CheckFlightPath(kStubs);
            const double s2 = Perf.FirstSegDist + Perf.SecondSegDist;
            if (!(d > s2)) continue;
            ++inSegment;
            if (h + 35 > Perf.SecondSegEndHt) ++unitLow;
            EXPECT_EQ(Perf.PathClear, -1) << h << " ft at " << d;
        }
    }
    EXPECT_GT(inSegment, 100);
    EXPECT_GT(unitLow, 0);  // the cases the tolerance is for do occur
}

TEST_F(FlightPath, MaximumChecksDifferInTheAccelerationSegment) {
    Perf.MaxLevelOffHt = 500;
    // D 3000 ft, D' 750 ft: the obstacle is before the end of the acceleration segment.
    Obstacle(100, 3000);
    Perf.LevelOffHeight = 2000;
    CheckFlightPathObsMax(kStubs);
    EXPECT_LT(Perf.FinalSegDist, 0);
    EXPECT_EQ(Perf.PathClear, 0);
    Obstacle(100, 3000);
    Perf.LevelOffHeight = 2000;
    CheckFlightPathSIDMax(kStubs);
    EXPECT_EQ(Perf.PathClear, 0);
    // D 14000 ft, D' 3500 ft < S3 < D: the obstacle check tests the final
    // segment, the SID check makes no test.
    Obstacle(100, 14000);
    Perf.LevelOffHeight = 2000;
    CheckFlightPathObsMax(kStubs);
    const double s3 = Perf.FirstSegDist + Perf.SecondSegDist + Perf.AccelSegDist;
    ASSERT_TRUE(3500 < s3 && s3 < 14000);
    EXPECT_EQ(Perf.PathClear, -1);
    Obstacle(100, 14000);
    Perf.LevelOffHeight = 2000;
    CheckFlightPathSIDMax(kStubs);
    EXPECT_EQ(Perf.PathClear, 0);
}

TEST_F(FlightPath, ShortCheckDecidesAlone) {
    // Maximum 1500 ft or more and the level-off height within it: the short
    // check, which leaves the later segments alone.
    gStub.maxLevelOff = 1500;
    gStub.accel = 0;    // the final segment starts where the second ends
    gStub.final = -50;  // and could never clear anything
    Perf.RwyLength = 2000;
    Perf.ObsDistance = 8000;
    Perf.ObsHeight = 310;
    Perf.SecondSegEndHt = -7;
    Perf.PathClear = 0;
    AssessTrialWeight(CheckFlightPathObsMax, kStubs);
    EXPECT_TRUE(Near(Perf.LevelOffHeight, 8000 * 0.008 + 345));
    // Second segment continued: (310 - 100) * 100 / (8000 - 2000) = 3.5 % <= 4 %.
    EXPECT_TRUE(Near(Perf.ReqSegGrad, 210.0 * 100 / 6000));
    EXPECT_EQ(Perf.PathClear, -1);
    EXPECT_EQ(Perf.SecondSegEndHt, -7);
    // Below 1500 ft the full check decides (and the final segment fails).
    gStub.maxLevelOff = 1499;
    Perf.ObsDistance = 30000;
    Perf.PathClear = 0;
    AssessTrialWeight(CheckFlightPathObsMax, kStubs);
    EXPECT_EQ(Perf.PathClear, 0);
}

TEST_F(FlightPath, SearchStepsDownInThreeLevels) {
    // The second segment improves 0.1 % per 100 kg less: clears from 21432.1 kg down.
    gStub.maxLevelOff = 5000;
    gStub.second = 2;
    gStub.secondPerKg = 0.001;
    Perf.RwyLength = 2000;  // no margin: D = ObsDistance
    Perf.ObsDistance = 12000;
    Perf.ObsHeight = 100 + 10000 * (2 - 0.001 * (21432.1 - 20000)) / 100;
    Perf.CalcWeight = 23995;
    CalcObsLimWeight(kStubs);
    const std::vector<double>& w = gStub.weights;
    ASSERT_GE(w.size(), 3u);
    EXPECT_EQ(w[0], 23995);
    EXPECT_TRUE(Near(w[0] - w[1], 259.675));
    // Each level restarts from the last weight that did not clear.
    std::vector<double> steps;
    for (std::size_t i = 1; i < w.size(); ++i) {
        if (w[i] < w[i - 1]) steps.push_back(w[i - 1] - w[i]);
    }
    bool saw20 = false, saw400 = false;
    for (double s : steps) {
        saw20 = saw20 || Near(s, 12.98375, 1e-6);
        saw400 = saw400 || Near(s, 0.6491875, 1e-6);
    }
    EXPECT_TRUE(saw20);
    EXPECT_TRUE(saw400);
    EXPECT_LE(Perf.ObsLimWeight, 21432.1);
    EXPECT_GT(Perf.ObsLimWeight, 21432.1 - 0.6491875);
    EXPECT_EQ(Perf.CalcWeight, Perf.ObsLimWeight);
    EXPECT_LE(w.size(), 81u);
    EXPECT_EQ(Perf.OffChart, kFalse);
}

TEST_F(FlightPath, SearchEnds) {
    Perf.RwyLength = 2000;
    Perf.ObsDistance = 12000;
    // Clear at the start weight: no stepping.
    Perf.ObsHeight = 10;
    Perf.CalcWeight = 23000;
    CalcSIDLimWeight(kStubs);
    EXPECT_EQ(Perf.ObsLimWeight, 23000);
    EXPECT_EQ(gStub.weights.size(), 1u);
    // Never clear: off the chart at the lowest weight.
    gStub.weights.clear();
    Perf.ObsHeight = 5000;
    Perf.CalcWeight = 23995;
    CalcObsLimWeight(kStubs);
    EXPECT_EQ(Perf.OffChart, kTrue);
    EXPECT_EQ(Perf.ObsLimWeight, 0);
    EXPECT_LE(std::floor(gStub.weights.back()), 13608);
    EXPECT_LE(gStub.weights.size(), 41u);
    // A start weight that is not a number fails instead of stepping for ever.
    Perf.OffChart = kFalse;
    Perf.CalcWeight = std::numeric_limits<double>::quiet_NaN();
    CalcObsLimWeight(kStubs);
    EXPECT_EQ(Perf.OffChart, kTrue);
    EXPECT_EQ(Perf.ObsLimWeight, 0);
}

// With the real charts: a takeoff field, an obstacle, the limit weight in range
// and lower for a higher obstacle.
TEST(FlightPathCharts, ObstacleLimitFallsWithObstacleHeight) {
    ResetPerfState();
    SetPerfWeightLimits();
    double last = 1e9;
    for (double height : {100.0, 400.0, 800.0, 1200.0}) {
        for (int flaps : {1, 2}) {
            ResetPerfState();
            SetPerfWeightLimits();
            Perf.FlapSel = static_cast<std::int16_t>(flaps);
            Perf.APRarmed = 1;
            Perf.PressAlt = 2000;
            Perf.OAT = 20;
            Perf.ISADev = 20 - (15 - 0.00198 * 2000);
            Perf.RwyLength = 2500;
            Perf.ObsHeight = height;
            Perf.ObsDistance = 20000;
            Perf.CalcWeight = 23995;
            CalcObsLimWeight();
            EXPECT_TRUE(Perf.ObsLimWeight == 0 || (Perf.ObsLimWeight >= 13608 && Perf.ObsLimWeight <= 23995))
                << height << " ft, flaps " << flaps << ": " << Perf.ObsLimWeight;
            if (flaps == 1) {
                EXPECT_LE(Perf.ObsLimWeight, last) << height;
                last = Perf.ObsLimWeight;
            }
        }
    }
}

}  // namespace
}  // namespace cv612::test
