// The approach-climb weight-limit charts and the climb-gradient charts.
#include <gtest/gtest.h>

#include <cmath>

#include "perf/landing/landing.h"
#include "perf/landing/landing_chart_lines.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

using test::Near;

class LandingClimb : public test::PerfTest {
protected:
    void SetUp() override {
        PerfTest::SetUp();
        Set(0, 0, 0, 15, 20000);
    }
    static void Set(std::int16_t antiIce, std::int16_t bleeds, double alt, double oat, double weight) {
        Perf.EngAntiIce = antiIce;
        Perf.BleedSel = bleeds;
        Perf.PressAlt = alt;
        Perf.OAT = oat;
        Perf.CalcWeight = weight;
    }
};

TEST_F(LandingClimb, ApproachClimbWeightWorkedValues) {
    // Flaps 8, OFF/Closed, 0 ft, 15 C: below the corner (22.9204 C), the 0 ft
    // line's piece from 12.8681 C: 30249.0878 + 19.218656 T - 0.58999083 T^2.
    ApprClimbWtLimChartF8();
    EXPECT_TRUE(Near(Perf.LDWtLimApprF8, 30404.61970325));  // about 30404.62 kg

    // 10000 ft, 30 C: above the corner (3.1627 C), the 10000 ft line's last
    // piece, 24408.6737 - 163.259791 T.
    Set(0, 0, 10000, 30, 20000);
    ApprClimbWtLimChartF8();
    EXPECT_TRUE(Near(Perf.LDWtLimApprF8, 19510.87997));  // about 19510.88 kg

    // Flaps 20, Cowl/Closed, 0 ft, 30 C (corner 29.044 C): 27.6729 thousand kg.
    Set(1, 0, 0, 30, 20000);
    ApprClimbWtLimChartF20();
    EXPECT_TRUE(Near(Perf.LDWtLimApprF20, 27672.9));
    EXPECT_EQ(Perf.ChartValue, Perf.LDWtLimApprF20);
}

// The landing-climb chart's worked table, OFF/Closed. Expected values worked
// by hand from the printed lines and guide lines (printed to four decimals).
TEST_F(LandingClimb, LandingClimbGradientWorkedTable) {
    struct Case {
        double alt, oat, weight;
        double kernel;  // reading at 20000 kg
        double g0, gr, result;
    };
    const Case cases[] = {
        // Below the corner (23.0719 C): 14.3242 + 0.000108 T + 6.355e-05 T^2.
        {0, 15, 20000, 14.34011875, 4.817002624335487e-05, 15.99998432551768, 14.340109698911597},
        // Above the corner (13.0659 C): 4000 ft 8.361808, 6000 ft 6.308213.
        {5000, 30, 19000, 7.3350105, 0.9545357336704114, 17.905029730154325, 8.72528894894519},
        // Below the corner (7.2561 C): 8000 ft 8.415188, 10000 ft 7.1021.
        {8000, -20, 21000, 8.415188, -0.8396751151173696, 14.311996257377249, 7.129335079492645},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alt << " ft " << c.oat << " C " << c.weight << " kg");
        Set(0, 0, c.alt, c.oat, c.weight);
        LandClimbGradChart();
        EXPECT_TRUE(Near(Perf.CurveVal[0], c.g0));
        EXPECT_TRUE(Near(Perf.CurveVal[1], c.gr));
        EXPECT_TRUE(Near(Perf.LandClimbGrad, c.result));
        EXPECT_EQ(Perf.ChartValue, Perf.LandClimbGrad);
        // At the chart's reference weight, 20000 kg, the printed guide lines read
        // 0.0000482 % and 15.9999843 % (66.8064 - 67.0413245 + 16.2349089): the
        // weight stage passes the first stage's reading on within 1e-4.
        Perf.CalcWeight = 20000;
        LandClimbGradChart();
        EXPECT_NEAR(Perf.LandClimbGrad, c.kernel, 1e-4);
    }
}

// OAT equal to the corner temperature takes the above-corner set: at 0 ft and
// 23.0719 C the 0 ft lines give 14.3313 above and 14.3462 just below.
TEST_F(LandingClimb, CornerTemperatureTakesTheAboveSet) {
    Set(0, 0, 0, 23.0719, 20000);
    LandClimbGradChart();
    EXPECT_TRUE(Near(Perf.LandClimbGrad, 14.331311968117166));
    Set(0, 0, 0, std::nextafter(23.0719, 0.0), 20000);
    LandClimbGradChart();
    EXPECT_TRUE(Near(Perf.LandClimbGrad, 14.346190924645697));
}

// Both guide lines of every chart pass through 0 and R at 20000 kg and fall
// with weight: a weight of 20000 kg returns the first stage, a lighter one a
// larger and a heavier one a smaller gradient.
TEST_F(LandingClimb, GuideLinesAtTwentyThousandKilograms) {
    struct Chart { const ChartLine* guide; double r; void (*run)(); const double* result; };
    const Chart charts[] = {
        {charts::kLandClimbGradGuide, 16, LandClimbGradChart, &Perf.LandClimbGrad},
        {charts::kApprClimbGradF8Guide, 9, ApprClimbGradChartF8, &Perf.ApprClimbGradF8},
        {charts::kApprClimbGradF20Guide, 8, ApprClimbGradChartF20, &Perf.ApprClimbGradF20},
    };
    for (const Chart& c : charts) {
        // Within 0.0001 of a gradient percent.
        EXPECT_NEAR(EvalLine(c.guide[0], 20000), 0, 1e-4);
        EXPECT_NEAR(EvalLine(c.guide[1], 20000), c.r, 1e-4);
        for (const double oat : {-30.0, 0.0, 25.0}) {
            Set(0, 0, 3000, oat, 20000);
            c.run();
            const double first = *c.result;
            ASSERT_GT(first, 0);
            ASSERT_LT(first, c.r);
            Perf.CalcWeight = 17000;
            c.run();
            EXPECT_GT(*c.result, first);
            Perf.CalcWeight = 23000;
            c.run();
            EXPECT_LT(*c.result, first);
        }
    }
    // At 20000 kg the landing-climb result is the first stage within 0.0001 %.
    Set(0, 0, 0, 15, 20000);
    LandClimbGradChart();
    EXPECT_TRUE(Near(Perf.LandClimbGrad, 14.34011875, 1e-6));
}

// Anti-ice on with the bleeds Open (or a selector outside the charts) has no
// variant: every chart leaves its result and the workspace as they are
// instead of passing on what the chart before it left in ChartValue.
TEST_F(LandingClimb, ConfigurationWithoutAVariantLeavesResultsUntouched) {
    struct Config { std::int16_t antiIce, bleeds; };
    for (const Config c : {Config{1, 1}, Config{2, 1}, Config{3, 0}, Config{0, 2}}) {
        SCOPED_TRACE(testing::Message() << c.antiIce << "/" << c.bleeds);
        Set(c.antiIce, c.bleeds, 0, 5, 20000);
        Perf.LDWtLimApprF8 = 1;
        Perf.LDWtLimApprF20 = 2;
        Perf.LandClimbGrad = 3;
        Perf.ApprClimbGradF8 = 4;
        Perf.ApprClimbGradF20 = 5;
        Perf.ChartValue = 135.7;  // what the Vref chart leaves
        Perf.CurveVal[0] = 6;
        Perf.CurveVal[1] = 7;
        ApprClimbWtLimChartF8();
        ApprClimbWtLimChartF20();
        LandClimbGradChart();
        ApprClimbGradChartF8();
        ApprClimbGradChartF20();
        EXPECT_EQ(Perf.LDWtLimApprF8, 1);
        EXPECT_EQ(Perf.LDWtLimApprF20, 2);
        EXPECT_EQ(Perf.LandClimbGrad, 3);
        EXPECT_EQ(Perf.ApprClimbGradF8, 4);
        EXPECT_EQ(Perf.ApprClimbGradF20, 5);
        EXPECT_EQ(Perf.ChartValue, 135.7);
        EXPECT_EQ(Perf.CurveVal[0], 6);
        EXPECT_EQ(Perf.CurveVal[1], 7);
    }
}

// Read through the whole procedure (corner temperature, line set, altitude
// interpolation, flaps-20 thousands): the weight limits and gradients fall
// with altitude and weight and keep the variant order OFF/Closed, OFF/Open,
// Cowl, Cowl+Wing (anti-ice read up to 10 C); with temperature they fall
// except where the procedure switches line sets between two line altitudes:
// there the chart data's own lines rise by up to 14 kg and 0.015 %, the
// fitted ones by up to 60 kg and 0.11 %.
TEST_F(LandingClimb, AssembledChartsKeepTheirOrder) {
    struct Variant { std::int16_t antiIce, bleeds; double maxOat; };
    const Variant order[] = {{0, 0, 50}, {0, 1, 50}, {1, 0, 10}, {2, 0, 10}};
    struct Result { double f8, f20, land, a8, a20; };
    auto run = [](const Variant& v, double alt, double oat, double weight) {
        Set(v.antiIce, v.bleeds, alt, oat, weight);
        ApprClimbWtLimChartF8();
        ApprClimbWtLimChartF20();
        LandClimbGradChart();
        ApprClimbGradChartF8();
        ApprClimbGradChartF20();
        return Result{Perf.LDWtLimApprF8, Perf.LDWtLimApprF20, Perf.LandClimbGrad, Perf.ApprClimbGradF8,
                      Perf.ApprClimbGradF20};
    };
    auto noRise = [](const Result& next, const Result& prev, double kg, double pct) {
        EXPECT_LE(next.f8, prev.f8 + kg);
        EXPECT_LE(next.f20, prev.f20 + kg);
        EXPECT_LE(next.land, prev.land + pct);
        EXPECT_LE(next.a8, prev.a8 + pct);
        EXPECT_LE(next.a20, prev.a20 + pct);
    };
    for (double alt = 0; alt <= 10000; alt += 500) {
        for (double oat = -40; oat <= 50; oat += 2.5) {
            SCOPED_TRACE(testing::Message() << alt << " ft " << oat << " C");
            const Result* better = nullptr;
            Result last{};
            for (const Variant& v : order) {
                if (oat > v.maxOat) continue;
                const Result r = run(v, alt, oat, 20000);
                for (const double x : {r.f8, r.f20, r.land, r.a8, r.a20}) EXPECT_TRUE(std::isfinite(x));
                if (better) noRise(r, *better, 0, 0);
                last = r;
                better = &last;
                noRise(run(v, alt + 250, oat, 20000), r, 0, 0);
                if (oat + 0.5 <= v.maxOat) noRise(run(v, alt, oat + 0.5, 20000), r, 60, 0.11);
                const Result heavy = run(v, alt, oat, 21000);
                EXPECT_LT(heavy.land, r.land);
                EXPECT_LT(heavy.a8, r.a8);
                EXPECT_LT(heavy.a20, r.a20);
            }
        }
    }
}

// At each line's altitude its below- and above-corner lines meet at that
// altitude's corner temperature: the weight charts within 14.01 kg (the
// printed flaps-8 0 ft lines meet within 14.002 kg), the gradient charts within 0.02 of a gradient
// percent.
TEST_F(LandingClimb, LinesMeetAtTheirCornerTemperature) {
    struct Chart { const char* name; const ChartLine* lines; const ChartLine* corner; double tol[4]; };
    const Chart charts[] = {
        {"approach weight flaps 8", charts::kApprWtLimF8, charts::kApprWtCornerF8, {14.01, 14.01, 14.01, 14.01}},
        // Cowl, Cowl+Wing and OFF/Open in thousands of kg.
        {"approach weight flaps 20", charts::kApprWtLimF20, charts::kApprWtCornerF20, {0.014, 0.014, 0.014, 14.01}},
        {"landing climb", charts::kLandClimbGrad, charts::kLandClimbGradCorner, {0.02, 0.02, 0.02, 0.02}},
        {"approach climb flaps 8", charts::kApprClimbGradF8, charts::kApprClimbGradF8Corner, {0.02, 0.02, 0.02, 0.02}},
        {"approach climb flaps 20", charts::kApprClimbGradF20, charts::kApprClimbGradF20Corner,
         {0.02, 0.02, 0.02, 0.02}},
    };
    for (const Chart& c : charts) {
        for (int v = 0; v < 4; ++v) {
            for (int k = 0; k < 6; ++k) {
                const double tc = EvalLine(c.corner[v], 2000.0 * k);
                const double below = EvalLine(c.lines[12 * v + k], tc);
                const double above = EvalLine(c.lines[12 * v + 6 + k], tc);
                EXPECT_LE(std::fabs(below - above), c.tol[v]) << c.name << " variant " << v << " line " << k;
            }
        }
    }
}

}  // namespace
}  // namespace cv612
