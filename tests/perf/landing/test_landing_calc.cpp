// The landing calculation and its two landing-weight searches.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "perf/core/speed_charts.h"
#include "perf/landing/landing.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

using test::Near;

// The bisection starts at 17463.5 kg, moves 1927.75 kg and halves the move
// twelve times: every result it reaches is 17463.5 kg plus an odd multiple of
// its last move.
constexpr double kLastMove = 1927.75 / 2048;

class LandingCalcTest : public test::PerfTest {
protected:
    void SetUp() override {
        PerfTest::SetUp();
        Perf.PressAlt = 0;
        Perf.OAT = 15;
        Perf.WindComp = 0;
        Perf.RwyLength = 1500;
        Perf.TRstate = 2;
        Perf.RwyCond = 0;
        Perf.OffChart = kFalse;
        SetLandingWeight(20000);
    }
    static void SetLandingWeight(double w) {
        Perf.InputWeight = w;
        Perf.CalcWeight = w;
    }
    static double DryDistance(double w) {
        Perf.CalcWeight = w;
        LandingDistChart();
        return Perf.LandDist;
    }
    // The search result reached by the twelfth move, and the crossing of
    // the runway length within one last move of it.
    static void ExpectBisectionResult(double r, double rwy, double factor) {
        const double m = (r - 17463.5) / kLastMove;
        EXPECT_EQ(m, std::floor(m)) << r;
        EXPECT_EQ(std::fmod(std::fabs(m), 2.0), 1.0) << r;
        EXPECT_LE(std::fabs(m), 4095);
        EXPECT_LE(DryDistance(r - kLastMove) / factor, rwy) << r;
        EXPECT_GE(DryDistance(r + kLastMove) / factor, rwy) << r;
    }
};

TEST_F(LandingCalcTest, SearchesBisectBetweenTheWeightLimits) {
    Perf.RwyLength = 1400;
    LDWtLimDistSearch();
    EXPECT_EQ(Perf.CalcWeight, Perf.LDWtLimDist);  // the last trial weight
    EXPECT_GT(Perf.LDWtLimDist, 13608.94 - 1e-6);
    EXPECT_LT(Perf.LDWtLimDist, 21318.06 + 1e-6);
    ExpectBisectionResult(Perf.LDWtLimDist, 1400, 1);

    Perf.RwyLength = 2100;
    LDWtLimFactDistSearch();
    ExpectBisectionResult(Perf.LDWtLimFactDist, 2100, 0.6);
    EXPECT_EQ(Perf.OffChart, kFalse);
}

TEST_F(LandingCalcTest, FullWeightFitsWithoutBisection) {
    Perf.RwyLength = DryDistance(21319);  // equality fits
    LandingCalc();
    EXPECT_EQ(Perf.LDWtLimDist, 21319);
    Perf.RwyLength = DryDistance(21319) / 0.6;
    LandingCalc();
    EXPECT_EQ(Perf.LDWtLimFactDist, 21319);
    EXPECT_EQ(Perf.OffChart, kFalse);
}

// A trial whose distance equals the runway exactly ends the search at that
// weight: no further trial runs, and the whole-kilogram result rounds half up.
TEST_F(LandingCalcTest, ExactMatchEndsTheSearchAtThatTrial) {
    struct Case { double trial; double rounded; };
    // The first trial, and the second after a move up.
    for (const Case c : {Case{17463.5, 17464}, Case{17463.5 + 1927.75, 19391}}) {
        SCOPED_TRACE(c.trial);
        Perf.RwyLength = DryDistance(c.trial);
        LDWtLimDistSearch();
        EXPECT_EQ(Perf.LDWtLimDist, c.trial);
        EXPECT_EQ(Perf.CalcWeight, c.trial);  // the last trial run

        Perf.RwyLength = DryDistance(c.trial) / 0.6;
        LDWtLimFactDistSearch();
        EXPECT_EQ(Perf.LDWtLimFactDist, c.trial);
        EXPECT_EQ(Perf.CalcWeight, c.trial);

        Perf.RwyLength = DryDistance(c.trial);
        LandingCalc();
        EXPECT_EQ(Perf.LDWtLimDist, c.rounded);
        EXPECT_EQ(Perf.OffChart, kFalse);
    }
}

TEST_F(LandingCalcTest, RunwayTooShortAtLowestWeight) {
    Perf.RwyLength = DryDistance(13608) - 0.01;
    SetLandingWeight(20000);
    LandingCalc();
    EXPECT_EQ(Perf.LDWtLimDist, 0);
    EXPECT_EQ(Perf.LDWtLimFactDist, 0);
    EXPECT_EQ(Perf.OffChart, kTrue);
    // The other results are still read at the landing weight.
    EXPECT_EQ(Perf.CalcWeight, 20000);
    EXPECT_TRUE(Near(Perf.LandDist, 1410.0136));
    EXPECT_EQ(Perf.Vref, 136);
}

TEST_F(LandingCalcTest, FactoredDistanceAloneFailsWithoutOffChart) {
    Perf.RwyLength = DryDistance(13608) + 1;
    LandingCalc();
    EXPECT_EQ(Perf.LDWtLimFactDist, 0);
    EXPECT_GT(Perf.LDWtLimDist, 13608);
    EXPECT_EQ(Perf.OffChart, kFalse);
}

TEST_F(LandingCalcTest, LandingWeightEntry) {
    struct Case { double entered; double used; };
    for (const Case c : {Case{-5, 21319}, Case{22000, 22000}, Case{13608, 13608}, Case{0, 21319}}) {
        SetLandingWeight(c.entered);
        LandingCalc();
        EXPECT_EQ(Perf.InputWeight, c.used) << c.entered;
        EXPECT_EQ(Perf.CalcWeight, c.used) << c.entered;
    }
}

TEST_F(LandingCalcTest, WorkedExampleResults) {
    Perf.RwyLength = 1500;
    LandingCalc();
    EXPECT_EQ(Perf.CalcWeight, 20000);
    EXPECT_TRUE(Near(Perf.LandDistDry, 1410.0136));
    EXPECT_NEAR(Perf.LandDistWet, 1617.93, 0.005);
    EXPECT_NEAR(Perf.LandDistFact, 2350.02, 0.005);
    EXPECT_NEAR(Perf.LandDistWet192, 2702.53, 0.005);
    EXPECT_EQ(Perf.Vref, 136);
    EXPECT_NEAR(Perf.LandClimbSpd, 130.69, 0.005);
    EXPECT_NEAR(Perf.FinalSegSpd, 171.77, 0.005);
    // The approach-climb speeds are the V2s at the landing weight; V2 is
    // left at the flaps 20 value.
    const double f8 = Perf.ApprClimbSpdF8;
    const double f20 = Perf.ApprClimbSpdF20;
    EXPECT_EQ(Perf.V2, f20);
    Perf.CalcWeight = 20000;
    V2ChartF8();
    EXPECT_EQ(Perf.V2, f8);
    V2ChartF20();
    EXPECT_EQ(Perf.V2, f20);
    Perf.CalcWeight = 20000;
    LandingCalc();
    // The go-around thrust chart runs last, at 0 ft and 15 C: the APR chart's
    // own worked value, and the chart workspace holds it.
    EXPECT_EQ(Perf.LDWtLimBrake, 23995);
    EXPECT_TRUE(Near(Perf.APRN1, 92.254665));
    EXPECT_EQ(Perf.ChartValue, Perf.APRN1);
    // Go-around thrust is read at the landing altitude and temperature.
    EXPECT_EQ(Perf.N1PressAlt, 0);
    EXPECT_EQ(Perf.ChartTemp, 15);
    // Both weights whole kilograms, the factored one the smaller.
    EXPECT_EQ(Perf.LDWtLimDist, std::floor(Perf.LDWtLimDist));
    EXPECT_LE(Perf.LDWtLimFactDist, Perf.LDWtLimDist);
    EXPECT_EQ(Perf.OffChart, kFalse);
}

// At sea level and 15 C the flaps-8 chart gives 30404.62 kg (OFF/Closed) and
// the flaps-20 chart its (Cowl, Closed) 0 ft line, 27672.9 kg, at 30 C: both
// above the maximum takeoff weight, to which they are capped (not to the
// maximum landing weight). Hot and high they stay below it and are kept.
TEST_F(LandingCalcTest, ApproachClimbLimitsCappedAtMaximumTakeoffWeight) {
    LandingCalc();
    EXPECT_EQ(Perf.LDWtLimApprF8, 23995);
    EXPECT_EQ(Perf.LDWtLimApprF20, 23995);

    Perf.EngAntiIce = 1;
    Perf.OAT = 30;
    ApprClimbWtLimChartF20();
    EXPECT_TRUE(Near(Perf.LDWtLimApprF20, 27672.9));
    LandingCalc();
    EXPECT_EQ(Perf.LDWtLimApprF20, 23995);

    // 10000 ft, 30 C: the flaps-8 chart's 10000 ft line, 19510.88 kg.
    Perf.EngAntiIce = 0;
    Perf.PressAlt = 10000;
    LandingCalc();
    EXPECT_TRUE(Near(Perf.LDWtLimApprF8, 19510.87997));
    EXPECT_LT(Perf.LDWtLimApprF20, 23995);
}

TEST_F(LandingCalcTest, WetAndContaminatedLandingDistance) {
    Perf.RwyCond = 1;
    LandingCalc();
    EXPECT_EQ(Perf.LandDistContam, Perf.LandDistWet);

    Perf.LandDistContam = 777;
    Perf.RwyCond = 0;
    LandingCalc();
    EXPECT_EQ(Perf.LandDistContam, 777);  // dry: kept from before
    EXPECT_TRUE(Near(Perf.LandDist, 1410.0136));

    // Ice: the ice chart at the landing weight (2034.92 m at 20000 kg, sea
    // level), read after the searches; the dry distance stays the dry one.
    Perf.RwyCond = 2;
    LandingCalc();
    EXPECT_TRUE(Near(Perf.LandDistContam, 2034.923409356782));
    EXPECT_TRUE(Near(Perf.LandDist, 1410.0136));
}

// Anti-ice with the bleeds Open has no climb chart: the calculation keeps the
// climb limits and gradients of before instead of copying the Vref chart's
// reading into them (the landing window refuses the combination anyway).
TEST_F(LandingCalcTest, ConfigurationWithoutAVariantKeepsClimbResults) {
    Perf.EngAntiIce = 1;
    Perf.BleedSel = 1;
    Perf.LDWtLimApprF8 = 20000;
    Perf.LDWtLimApprF20 = 19000;
    Perf.LandClimbGrad = 1;
    Perf.ApprClimbGradF8 = 2;
    Perf.ApprClimbGradF20 = 3;
    LandingCalc();
    EXPECT_EQ(Perf.LDWtLimApprF8, 20000);
    EXPECT_EQ(Perf.LDWtLimApprF20, 19000);
    EXPECT_EQ(Perf.LandClimbGrad, 1);
    EXPECT_EQ(Perf.ApprClimbGradF8, 2);
    EXPECT_EQ(Perf.ApprClimbGradF20, 3);
    EXPECT_TRUE(Near(Perf.LandDist, 1410.0136));
}

// Search results, the factored search against the distance search, and the
// landing weight left in CalcWeight, over runways, altitudes and winds.
TEST_F(LandingCalcTest, PropertiesOnAGrid) {
    for (double rwy = 800; rwy <= 3000; rwy += 110) {
        for (double alt = 0; alt <= 10000; alt += 2500) {
            for (double wind = -10; wind <= 30; wind += 10) {
                SCOPED_TRACE(testing::Message() << rwy << " m " << alt << " ft " << wind << " kt");
                Perf.PressAlt = alt;
                Perf.WindComp = wind;

                Perf.RwyLength = rwy;
                LDWtLimFactDistSearch();
                const double fact = Perf.LDWtLimFactDist;
                if (fact != 0 && fact != 21319) ExpectBisectionResult(fact, rwy, 0.6);
                Perf.RwyLength = 0.6 * rwy;
                LDWtLimDistSearch();
                EXPECT_EQ(fact, Perf.LDWtLimDist);

                Perf.OffChart = kFalse;
                Perf.RwyLength = rwy;
                SetLandingWeight(19000);
                LandingCalc();
                for (const double r : {Perf.LDWtLimDist, Perf.LDWtLimFactDist}) {
                    EXPECT_EQ(r, std::floor(r));
                    EXPECT_TRUE(r == 0 || r == 21319 || (r >= 13609 && r <= 21318)) << r;
                }
                EXPECT_LE(Perf.LDWtLimFactDist, Perf.LDWtLimDist);
                EXPECT_EQ(Perf.CalcWeight, 19000);
                EXPECT_EQ(Perf.OffChart == kTrue, Perf.LDWtLimDist == 0);
                EXPECT_EQ(Perf.LDWtLimDist == 0, DryDistance(13608) > rwy);
            }
        }
    }
}

// A distance that no comparison can order (not a number) once made the
// bisection run for ever; now the search ends with no weight.
TEST_F(LandingCalcTest, NonFiniteDistanceEndsTheSearch) {
    Perf.RwyLength = std::numeric_limits<double>::quiet_NaN();
    LDWtLimDistSearch();
    EXPECT_EQ(Perf.LDWtLimDist, 0);
    EXPECT_EQ(Perf.OffChart, kTrue);
    LDWtLimFactDistSearch();
    EXPECT_EQ(Perf.LDWtLimFactDist, 0);

    Perf.OffChart = kFalse;
    Perf.RwyLength = 1500;
    Perf.PressAlt = std::numeric_limits<double>::quiet_NaN();
    LandingCalc();
    EXPECT_EQ(Perf.LDWtLimDist, 0);
    EXPECT_EQ(Perf.LDWtLimFactDist, 0);
    EXPECT_EQ(Perf.OffChart, kTrue);
    EXPECT_EQ(Perf.CalcWeight, 20000);
}

}  // namespace
}  // namespace cv612
