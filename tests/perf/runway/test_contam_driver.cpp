// The contaminated-runway glue: which chart runs for which flap setting and
// runway, when the increment is added, and the required field length.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>

#include "perf/core/field_length.h"
#include "perf/core/perf_state.h"
#include "perf/core/runway_codes.h"
#include "base/rounding.h"
#include "perf/core/takeoff.h"
#include "perf/runway/contam.h"
#include "perf/runway/contam_chart_data.h"
#include "perf/runway/runway.h"
#include "tests/perf/perf_fixture.h"

namespace cv612::test {
namespace {

class ContamDriver : public PerfTest {
protected:
    void SetUp() override {
        PerfTest::SetUp();
        auto& P = Perf;
        P.APRarmed = 1;
        P.TRstate = 1;
        P.PressAlt = 2000;
        P.OAT = 5;
        P.RwyLength = 2600;
        P.Clearway = 150;
        P.Stopway = 0;
        P.RwySlope = 0.5;
        P.WindComp = -3;
    }
    void Set(int flaps, int cond) {
        Perf.FlapSel = static_cast<std::int16_t>(flaps);
        Perf.RwyCond = static_cast<std::int16_t>(cond);
    }
};

using Chart = void (*)();
// Charts by contaminated runway code, flaps 8 and flaps 20.
const Chart kWeightF8[] = {ContamTOWtWater3F8, ContamTOWtWater6F8, ContamTOWtWater12F8, ContamTOWtCompSnowF8,
                           ContamTOWtIceF8};
const Chart kWeightF20[] = {ContamTOWtWater3F20, ContamTOWtWater6F20, ContamTOWtWater12F20,
                            ContamTOWtCompSnowF20, ContamTOWtIceF20};
// The sea-level (both reversers) or 0 ft line of each weight chart: at sea
// level, level and calm with APR armed the chart reads its weight there.
const ChartLine* const kSeaF8[] = {&charts::kContamWtWater3F8[charts::kWtSeaBoth],
                                   &charts::kContamWtWater6F8[charts::kWtSeaBoth],
                                   &charts::kContamWtWater12F8[charts::kWtSeaBoth],
                                   &charts::kContamWtCompSnowF8[charts::kWtSeaBoth],
                                   &charts::kContamWtIceF8[charts::kIce0]};
const ChartLine* const kSeaF20[] = {&charts::kContamWtWater3F20[charts::kWtSeaBoth],
                                    &charts::kContamWtWater6F20[charts::kWtSeaBoth],
                                    &charts::kContamWtWater12F20[charts::kWtSeaBoth],
                                    &charts::kContamWtCompSnowF20[charts::kWtSeaBoth],
                                    &charts::kContamWtIceF20[charts::kIce0]};
const Chart kIncF8[] = {ContamIncWater3F8, ContamIncWater6F8, nullptr, ContamIncCompSnowF8, ContamIncIceF8};
const Chart kIncF20[] = {ContamIncWater3F20, ContamIncWater6F20, nullptr, ContamIncCompSnowF20, ContamIncIceF20};
constexpr std::size_t kContamCodes = kLastContamTakeoff - kFirstContamTakeoff + 1;
static_assert(std::size(kWeightF8) == kContamCodes && std::size(kWeightF20) == kContamCodes &&
              std::size(kSeaF8) == kContamCodes && std::size(kSeaF20) == kContamCodes &&
              std::size(kIncF8) == kContamCodes && std::size(kIncF20) == kContamCodes);

TEST_F(ContamDriver, EachFlapSettingAndRunwayRunsItsCharts) {
    for (int flaps : {1, 2, 0, 3})  // every value but 1 takes flaps 20
        for (int cond = kFirstContamTakeoff; cond <= kLastContamTakeoff; ++cond) {
            SCOPED_TRACE(::testing::Message() << "flaps " << flaps << " cond " << cond);
            const int k = cond - kFirstContamTakeoff;
            const ChartLine& sea = *(flaps == 1 ? kSeaF8[k] : kSeaF20[k]);
            const Chart inc = flaps == 1 ? kIncF8[k] : kIncF20[k];
            Set(flaps, cond);
            Perf.PressAlt = 0;
            Perf.RwySlope = 0;
            Perf.WindComp = 0;
            Perf.TrialLengthMode = 0;
            Perf.FieldLimWeight = 21500;
            const double seaWeight = EvalLine(sea, 21500);
            const double expectedWeight = std::fmin(seaWeight, Perf.PerfMaxTOW);
            double expectedInc = 0;
            if (inc) {
                inc();
                expectedInc = Perf.ContamIncrement;
                EXPECT_LT(expectedInc, 0);
            }
            Perf.ContamLimWeight = 0;
            Perf.ContamIncrement = -0.5;
            Perf.V1VRratio = 0.97;
            CalcContamLimWeight();
            EXPECT_TRUE(Near(Perf.ContamLimWeight, expectedWeight));
            EXPECT_EQ(Perf.ContamIncrement, expectedInc);  // 12.7 mm: 0
            EXPECT_EQ(Perf.V1VRratio, 0.97 + expectedInc);

            // For a trial length: the weight chart only, uncapped, the ratio untouched.
            Perf.TrialLengthMode = 1;
            Perf.TrialLimWeight = 21500;
            Perf.ContamIncrement = -0.5;
            const double contam = Perf.ContamLimWeight;
            CalcContamLimWeight();
            EXPECT_TRUE(Near(Perf.TrialLimWeight, seaWeight));
            EXPECT_EQ(Perf.ContamLimWeight, contam);
            EXPECT_EQ(Perf.ContamIncrement, -0.5);
            EXPECT_EQ(Perf.V1VRratio, 0.97 + expectedInc);
        }
}

// The weight charts' worked readings as the chart data prints them, through
// the dispatcher (sea level; W the dry limit weight).
TEST_F(ContamDriver, DispatcherGivesThePrintedReadings) {
    struct Case {
        int flaps, cond;
        double w, slope, wind;
        int apr;
        double expected, tolerance;
    };
    const Case cases[] = {
        {1, 5, 20000, 0, -5, 0, 19129.38198234748, 1e-6},     // compacted snow, tailwind, APR off
        {1, 4, 24000, 0, 0, 0, 18736.909043772004, 1e-6},     // 12.7 mm water, APR off
        {1, 6, 22000, 0, 0, 1, 15334.823543750164, 1e-6},     // ice, level and calm
        {1, 6, 22000, 0.01, 0, 1, 15344.144325324474, 1e-6},  // + 19.3 kg uphill, - 10 kg
        {1, 6, 22000, 0, 1, 1, 15364.658802108645, 1e-6},     // headwind 1 kt
        {1, 6, 16000, 0, 0, 1, -2066.748, 5e-4},              // below the first breakpoint
        {1, 2, 23490.35, 0, 0, 1, 20918.966, 5e-4},           // 3 mm water, on a breakpoint
        {2, 5, 21296.88, 0, 0, 1, 20475.859792944775, 1e-6},  // compacted snow, on a breakpoint
        {2, 6, 22488.89, 0, 0, 1, 16751.2502, 1e-3},          // ice, on a breakpoint
        {2, 6, 16000, 0, 0, 1, -1648.793, 5e-4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "flaps " << c.flaps << " cond " << c.cond << " W " << c.w);
        Set(c.flaps, c.cond);
        Perf.PressAlt = 0;
        Perf.RwySlope = c.slope;
        Perf.WindComp = c.wind;
        Perf.APRarmed = static_cast<std::int16_t>(c.apr);
        Perf.TrialLengthMode = 0;
        Perf.FieldLimWeight = c.w;
        CalcContamLimWeight();
        EXPECT_NEAR(Perf.ContamLimWeight, c.expected, c.tolerance);
    }
}

TEST_F(ContamDriver, OtherRunwayCodesRunNothing) {
    // Dry, wet, and the numbers on either side of the codes, which are no
    // runway condition at all.
    const int noCondition = Code(kLastTakeoffRunway) + 1;
    for (int cond : {0, 1, noCondition, -1}) {
        Set(1, cond);
        Perf.FieldLimWeight = 21500;
        Perf.ContamLimWeight = 1;
        Perf.ContamIncrement = -0.5;
        Perf.V1VRratio = 0.97;
        CalcContamLimWeight();
        EXPECT_EQ(Perf.ContamLimWeight, 1);
        EXPECT_EQ(Perf.ContamIncrement, -0.5);
        EXPECT_EQ(Perf.V1VRratio, 0.97);
    }
}

// ------------------------------------------------------------ required length

double ContamWeightAt(double length) {
    Perf.ChartRwyLength = length;
    ContamTrialLimWeight();
    return Perf.TrialLimWeight;
}

TEST_F(ContamDriver, RequiredLengthIsTheFirstSufficientTenthOfAMetre) {
    // The search used to report the 0.1 m level's first trial when the
    // weight jumped past the target there: a length the charts had just shown
    // too short. It reports the first trial that allows the weight.
    int jumped = 0;
    for (int flaps : {1, 2})
        for (int cond = kFirstContamTakeoff; cond <= kLastContamTakeoff; ++cond)
            for (double weight : {15000.0, 17321.0, 19876.0, 21113.0, 23000.0}) {
                SCOPED_TRACE(::testing::Message() << "flaps " << flaps << " cond " << cond << " W " << weight);
                Set(flaps, cond);
                Perf.RwyLength = 17000;
                Perf.Stopway = 500;
                Perf.Clearway = 500;
                Perf.CalcWeight = weight;
                Perf.OffChart = kFalse;
                Perf.ContamIncrement = -0.5;
                Perf.V1VRratio = 0.97;
                ContamReqFieldLength();
                ASSERT_EQ(Perf.OffChart, kFalse);
                const double length = Perf.ReqFieldLength;
                EXPECT_EQ(Perf.ReqFieldLengthDry, length);
                EXPECT_EQ(Perf.TrialLengthMode, 1);
                EXPECT_EQ(Perf.ContamIncrement, -0.5);  // the search never reads the increment
                EXPECT_EQ(Perf.V1VRratio, 0.97);
                const double target = RoundHalfUp(weight);
                const double at = RoundHalfUp(ContamWeightAt(length));
                EXPECT_GE(at, target) << length;
                EXPECT_LT(RoundHalfUp(ContamWeightAt(length - 0.1)), target) << length;
                if (at > target) ++jumped;
            }
    EXPECT_GT(jumped, 0) << "no case where the weight jumps past the target";
}

TEST_F(ContamDriver, RequiredLengthStartsAtTheFlapSettingsFirstLength) {
    // A weight the shortest trial already allows: one tenth above the start.
    for (int flaps : {1, 2, 3}) {
        Set(flaps, 4);
        Perf.CalcWeight = 1000;
        ContamReqFieldLength();
        EXPECT_DOUBLE_EQ(Perf.ReqFieldLength, flaps == 1 ? 1000.1 : 800.1);
        EXPECT_EQ(Perf.ReqFieldLengthDry, Perf.ReqFieldLength);
    }
}

TEST_F(ContamDriver, WeightTheStartLengthGivesExactlyIsThatLength) {
    for (int flaps : {1, 2}) {
        Set(flaps, 4);
        const double start = flaps == 1 ? 1000 : 800;
        Perf.TrialLengthMode = 1;
        Perf.CalcWeight = RoundHalfUp(ContamWeightAt(start));
        ContamReqFieldLength();
        EXPECT_EQ(Perf.ReqFieldLength, start);
        EXPECT_EQ(Perf.ReqFieldLengthDry, start);
        EXPECT_EQ(Perf.ChartRwyLength, start);  // one reading of the charts
    }
}

TEST_F(ContamDriver, RequiredLengthIsCutToTheRunway) {
    Set(1, 6);
    Perf.CalcWeight = 21000;
    Perf.RwyLength = 17000;
    Perf.Stopway = 2000;
    Perf.Clearway = 2000;
    ContamReqFieldLength();
    const double free = Perf.ReqFieldLength;
    ASSERT_GT(free, 2000);
    Perf.RwyLength = free - 300;
    Perf.Stopway = 100;
    Perf.Clearway = 200;
    ContamReqFieldLength();
    EXPECT_DOUBLE_EQ(Perf.ReqFieldLength, free - 200);
    EXPECT_EQ(Perf.ReqFieldLengthDry, Perf.ReqFieldLength);
    Perf.Clearway = 50;
    ContamReqFieldLength();
    EXPECT_DOUBLE_EQ(Perf.ReqFieldLength, free - 250);
}

TEST_F(ContamDriver, WeightNoRunwayAllowsIsOffTheChart) {
    Set(2, 6);
    Perf.CalcWeight = 1e6;
    ContamReqFieldLength();
    EXPECT_EQ(Perf.OffChart, kTrue);
    EXPECT_EQ(Perf.ReqFieldLength, 0);
    EXPECT_EQ(Perf.ReqFieldLengthDry, 0);
}

// ------------------------------------------------------------ in the takeoff

TEST_F(ContamDriver, TakeoffOnAContaminatedRunway) {
    auto& P = Perf;
    P.FlapSel = 1;
    P.TOPressAltN1 = P.PressAlt;
    P.TOOATN1 = P.OAT;
    P.ISATemp = 15 - 0.00198 * P.PressAlt;
    P.ISADev = P.OAT - P.ISATemp;
    P.RwyCond = 0;
    TakeoffCalc();
    const double dryWeight = P.CalcWeight;
    for (int cond = kFirstContamTakeoff; cond <= kLastContamTakeoff; ++cond) {
        SCOPED_TRACE(::testing::Message() << "cond " << cond);
        P.RwyCond = static_cast<std::int16_t>(cond);
        TakeoffCalc();
        ASSERT_EQ(P.OffChart, kFalse);
        EXPECT_LT(P.CalcWeight, dryWeight);
        EXPECT_EQ(P.FieldLimWeight, P.ContamLimWeight);
        EXPECT_EQ(P.ContamPass, 0);
        // The increment counts once: the ratio is the dry one (read with the
        // contaminated clearway credit) plus the increment.
        if (cond == 4) {
            EXPECT_EQ(P.ContamIncrement, 0);
        } else {
            EXPECT_LT(P.ContamIncrement, 0);
        }
        const double ratio = P.V1VRratio, increment = P.ContamIncrement;
        P.ChartRwyLength = P.RwyLength;
        P.TrialLengthMode = 0;
        P.ContamPass = 1;
        CalcFieldLimWeight();
        EXPECT_EQ(ratio, P.V1VRratio + increment);
        P.ContamPass = 0;
        P.RwyCond = static_cast<std::int16_t>(cond);
        TakeoffCalc();
        EXPECT_EQ(P.TOFieldLength, P.ReqFieldLength);
        EXPECT_GT(P.TOFieldLength, 800);
        EXPECT_LE(P.TOFieldLength, P.RwyLength + P.Clearway);
    }
}


TEST_F(ContamDriver, LimitBelowTheChartsIsOffTheChart) {
    // Short, hot and high on ice: the charts read far below the lowest chart
    // weight (even below zero); the window must not show that as a weight.
    auto& P = Perf;
    P.FlapSel = 1;
    P.RwyCond = 6;
    P.PressAlt = 8000;
    P.OAT = 10;
    P.RwyLength = 1800;
    P.RwySlope = 0;
    P.WindComp = -10;
    P.TOPressAltN1 = P.PressAlt;
    P.TOOATN1 = P.OAT;
    P.ISATemp = 15 - 0.00198 * P.PressAlt;
    P.ISADev = P.OAT - P.ISATemp;
    TakeoffCalc();
    EXPECT_LT(P.FieldLimWeight, P.PerfMinTOW);
    EXPECT_EQ(P.OffChart, kTrue);
    // Dry, the same runway is within the charts.
    P.RwyCond = 0;
    TakeoffCalc();
    EXPECT_EQ(P.OffChart, kFalse);
}

}  // namespace
}  // namespace cv612::test
