// The wet required field length: the search over trial lengths through the
// wet chart, its start, its caps, its failure and the length it reports.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "perf/core/field_length.h"
#include "base/rounding.h"
#include "perf/runway/runway.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

class WetSearch : public test::PerfTest {
protected:
    void SetUp() override {
        test::PerfTest::SetUp();
        Perf.EngAntiIce = 0;
        Perf.BleedSel = 0;
        Perf.APRarmed = 1;
        Perf.OAT = 15;
        Perf.PressAlt = 0;
        Perf.TRstate = 1;
        Perf.RwyLength = 18000;
        Perf.Stopway = 1000;
        Perf.Clearway = 1000;
    }
    // The wet chart's weight for a trial length.
    static double WeightAt(double length) {
        Perf.TrialLengthMode = 1;
        Perf.ChartRwyLength = length;
        CalcWetFieldLimWeight();
        return Perf.TrialLimWeight;
    }
};

TEST_F(WetSearch, ExactMatchAtTheStartLengthEndsAtOnce) {
    for (int flaps : {1, 2, 3}) {
        Perf.FlapSel = static_cast<std::int16_t>(flaps);
        const double start = flaps == 1 ? 1000 : 800;
        Perf.CalcWeight = WeightAt(start);
        Perf.ChartRwyLength = 0;
        WetReqFieldLength();
        EXPECT_EQ(Perf.ReqFieldLength, start) << flaps;
        EXPECT_EQ(Perf.ReqFieldLengthWet, start);
        EXPECT_EQ(Perf.ChartRwyLength, start);  // one run of the chart
        EXPECT_EQ(Perf.OffChart, kFalse);
    }
}

TEST_F(WetSearch, StartLengthAllowingMoreGivesStartPlusATenth) {
    for (int flaps : {1, 2}) {
        Perf.FlapSel = static_cast<std::int16_t>(flaps);
        Perf.CalcWeight = WeightAt(flaps == 1 ? 1000 : 800) - 5;
        WetReqFieldLength();
        EXPECT_NEAR(Perf.ReqFieldLength, flaps == 1 ? 1000.1 : 800.1, 1e-9);
        EXPECT_EQ(Perf.ReqFieldLengthWet, Perf.ReqFieldLength);
    }
}

// The mended fault: the search reports the first length of its 0.1 m level
// at which the chart allows the weight, never a length the chart has just
// shown to be too short.
TEST_F(WetSearch, ReportsTheFirstSufficientLength) {
    int checked = 0;
    for (int flaps : {1, 2}) {
        Perf.FlapSel = static_cast<std::int16_t>(flaps);
        for (double w = 14000; w <= 23900; w += 137.3) {
            Perf.CalcWeight = w;
            Perf.OffChart = kFalse;
            WetReqFieldLength();
            ASSERT_EQ(Perf.OffChart, kFalse) << w;
            const double r = Perf.ReqFieldLengthWet;
            SCOPED_TRACE(::testing::Message() << "flaps " << flaps << " weight " << w << " length " << r);
            EXPECT_GE(RoundHalfUp(WeightAt(r)), RoundHalfUp(w)) << "enough";
            // (A start length that already allows more gives start + 0.1.)
            if (r > (flaps == 1 ? 1000.1 : 800.1) + 1e-6) {
                EXPECT_LT(RoundHalfUp(WeightAt(r - 0.1)), RoundHalfUp(w)) << "first";
                ++checked;
            }
            EXPECT_EQ(Perf.ReqFieldLength, r);
        }
    }
    EXPECT_GT(checked, 80);
}

TEST_F(WetSearch, ResultIsCutToTheRunwayWithStopwayOrClearway) {
    Perf.FlapSel = 2;
    Perf.CalcWeight = WeightAt(2600);
    Perf.RwyLength = 2000;
    Perf.Stopway = 300;
    Perf.Clearway = 150;
    WetReqFieldLength();
    EXPECT_EQ(Perf.ReqFieldLength, 2150);
    EXPECT_EQ(Perf.ReqFieldLengthWet, 2150);
    Perf.Clearway = 500;
    WetReqFieldLength();
    EXPECT_EQ(Perf.ReqFieldLength, 2300);
}

TEST_F(WetSearch, NoLengthUpTo18000MetresFails) {
    for (int flaps : {1, 2}) {
        Perf.FlapSel = static_cast<std::int16_t>(flaps);
        Perf.CalcWeight = 1e6;
        Perf.OffChart = kFalse;
        WetReqFieldLength();
        EXPECT_EQ(Perf.OffChart, kTrue);
        EXPECT_EQ(Perf.ReqFieldLength, 0);
        EXPECT_EQ(Perf.ReqFieldLengthWet, 0);
        EXPECT_EQ(Perf.ChartRwyLength, 18100);  // the last length read
        EXPECT_EQ(Perf.TrialLengthMode, 1);
    }
    // A length between 18001 and 18100 m: the first level finds 18100 m, the
    // finer level meets a too-short trial beyond 18000 m and fails.
    Perf.FlapSel = 2;
    Perf.CalcWeight = WeightAt(18050);
    Perf.OffChart = kFalse;
    WetReqFieldLength();
    EXPECT_EQ(Perf.OffChart, kTrue);
    EXPECT_EQ(Perf.ReqFieldLengthWet, 0);
}

TEST_F(WetSearch, LeavesTheLimitWeightAndRatioAlone) {
    Perf.FlapSel = 1;
    Perf.FieldLimWeight = 12345;
    Perf.V1VRratio = 0.91;
    Perf.TOFieldLength = 77;
    Perf.CalcWeight = 20000;
    WetReqFieldLength();
    EXPECT_EQ(Perf.FieldLimWeight, 12345);
    EXPECT_EQ(Perf.V1VRratio, 0.91);
    EXPECT_EQ(Perf.TOFieldLength, 77);  // the callers copy the governing length
    EXPECT_EQ(Perf.TrialLengthMode, 1);
}

}  // namespace
}  // namespace cv612
