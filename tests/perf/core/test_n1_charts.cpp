// The engine thrust (N1) charts: worked values, selection, break handling and
// the shape every line keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "perf/core/n1_charts.h"
#include "perf/core/n1_lines.h"
#include "tests/perf/perf_fixture.h"

namespace cv612 {
namespace {

using test::Near;

class N1Test : public test::PerfTest {
protected:
    double Read(void (*chart)(), double alt, double temp, const double& out) {
        Perf.N1PressAlt = alt;
        Perf.ChartTemp = temp;
        chart();
        return out;
    }
};

TEST_F(N1Test, AprOffClosedWorkedValues) {
    // 0 ft reads exactly the 0 ft line; 1000 ft interpolates with the 2000 ft line.
    EXPECT_TRUE(Near(Read(APRN1OffClosed, 0, 15, Perf.APRN1), 92.254665));
    EXPECT_TRUE(Near(Read(APRN1OffClosed, 0, 30, Perf.APRN1), 92.942394));
    EXPECT_TRUE(Near(Read(APRN1OffClosed, 1000, 15, Perf.APRN1), 92.7509675));
    EXPECT_TRUE(Near(Perf.ChartScratch, 21.024));
    EXPECT_TRUE(Near(Perf.CurveVal[2], 93.24727));
    Read(APRN1OffClosed, 3000, 15, Perf.APRN1);
    EXPECT_TRUE(Near(Perf.ChartScratch, 17.087));
}

TEST_F(N1Test, MctWorkedValues) {
    EXPECT_TRUE(Near(Read(MCTN1Off, 0, 15, Perf.MCTN1), 91.27256325));
    EXPECT_TRUE(Near(Read(MCTN1Off, 0, 30, Perf.MCTN1), 91.130869));
    EXPECT_TRUE(Near(Read(MCTN1Off, 1000, 15, Perf.MCTN1), 91.774821625));
    EXPECT_TRUE(Near(Perf.ChartScratch, 19.125));
    EXPECT_TRUE(Near(Perf.CurveVal[2], 92.27708));  // 2000 ft line: 89.738 + 0.169272 x
    // On the break the hot lines are read; 10 degC is below it.
    EXPECT_TRUE(Near(Read(MCTN1Cowl, 0, 10.053, Perf.MCTN1), 90.444));
    EXPECT_TRUE(Near(Read(MCTN1Cowl, 0, 10, Perf.MCTN1), 88.786 + 0.165219 * 10));
    for (double t : {-7.541, 0.0, 10.0, 40.0}) EXPECT_TRUE(Near(Read(MCTN1CowlWing, 0, t, Perf.MCTN1), 87.55));
}

TEST_F(N1Test, MctBelowSeaLevelIsTheSeaLevelValue) {
    for (void (*chart)() : {MCTN1Off, MCTN1Cowl, MCTN1CowlWing}) {
        for (double t = -40; t <= 50; t += 2.5) {
            const double sea = Read(chart, 0, t, Perf.MCTN1);
            for (double alt : {-1, -500, -1000, -2500}) EXPECT_TRUE(Near(Read(chart, alt, t, Perf.MCTN1), sea)) << alt << " " << t;
        }
    }
    // The one exception: between -7.542 and -7.541 degC below 0 ft the hot constant.
    EXPECT_TRUE(Near(Read(MCTN1CowlWing, -500, -7.5415, Perf.MCTN1), 87.55));
    EXPECT_LT(Read(MCTN1CowlWing, 0, -7.5415, Perf.MCTN1), 87.55);
}

TEST_F(N1Test, TakeoffCowlBreakIsTenDegreesBelow4000Feet) {
    EXPECT_TRUE(Near(Read(TakeoffN1Cowl, 1000, 10, Perf.TakeoffN1), 89.835));
    EXPECT_TRUE(Near(Perf.ChartScratch, 10));
    Read(APRN1Cowl, -800, 10, Perf.APRN1);
    EXPECT_TRUE(Near(Perf.ChartScratch, 10));
    EXPECT_TRUE(Near(Perf.APRN1, 90.755 + (91.402 - 90.755) * 0.2));
    // Just below the break the cold lines: a smaller value.
    EXPECT_LT(Read(TakeoffN1Cowl, 1000, 10 - 1e-9, Perf.TakeoffN1), 89.835);
}

TEST_F(N1Test, BreakTemperatureAndBreakpointsTakeTheUpperSide) {
    const double onBreak = Read(APRN1OffClosed, 0, 22.991, Perf.APRN1);
    EXPECT_TRUE(Near(onBreak, 95.165 - 0.068722 * 22.991));
    EXPECT_TRUE(Near(Read(APRN1OffClosed, 0, 22.991 - 1e-9, Perf.APRN1), 89.775 + 0.16573 * (22.991 - 1e-9)));
    // A temperature on a line breakpoint takes the piece that starts there.
    EXPECT_TRUE(Near(Read(APRN1OffClosed, 0, 5.5292, Perf.APRN1), 89.763 + 0.166111 * 5.5292));
    // An altitude on a break-table breakpoint takes the row that starts there.
    Read(TakeoffN1Cowl, 4000, 0, Perf.TakeoffN1);
    EXPECT_TRUE(Near(Perf.ChartScratch, 18.266 - 0.002067 * 4000));
    // TakeoffN1OffClosed: both families meet at 91.49 at the sea-level break.
    EXPECT_NEAR(Read(TakeoffN1OffClosed, 0, 23.034, Perf.TakeoffN1), 91.49, 0.001);
    EXPECT_NEAR(Read(TakeoffN1OffClosed, 0, 23.034 - 1e-9, Perf.TakeoffN1), 91.49, 0.001);
}

TEST_F(N1Test, NegativeTakeoffAltitudeUsesTheFirstRowAndTheLowestLines) {
    Read(TakeoffN1OffClosed, -500, 10, Perf.TakeoffN1);
    EXPECT_TRUE(Near(Perf.ChartScratch, 23.034 + 0.001893 * 500));
    // Halfway between the -1000 ft and 0 ft cold lines at 10 C (88.8245440
    // and 89.3214872 in the chart table): 89.0730156.
    EXPECT_TRUE(Near(Perf.TakeoffN1, 89.07301559616758));
}

TEST_F(N1Test, SelectorsPickTheirChartOrNone) {
    struct Case { std::int16_t ai, bleed; bool takeoffApr; bool mct; };
    const Case cases[] = {{0, 0, true, true}, {0, 1, true, true}, {1, 0, true, true}, {2, 0, true, true},
                          {1, 1, false, true}, {2, 1, false, true}, {3, 0, false, false}, {-1, 0, false, false},
                          {0, 2, false, true}};
    for (const Case& c : cases) {
        ResetPerfState();
        Perf.EngAntiIce = c.ai;
        Perf.BleedSel = c.bleed;
        Perf.N1PressAlt = 3000;
        Perf.ChartTemp = 12;
        Perf.TakeoffN1 = Perf.APRN1 = Perf.MCTN1 = -7;
        Perf.ChartScratch = Perf.ChartValue = -8;
        for (double& v : Perf.CurveVal) v = -9;
        CalcTakeoffN1();
        CalcAPRN1();
        EXPECT_EQ(Perf.TakeoffN1 != -7, c.takeoffApr) << c.ai << "/" << c.bleed;
        EXPECT_EQ(Perf.APRN1 != -7, c.takeoffApr) << c.ai << "/" << c.bleed;
        if (!c.takeoffApr) {
            EXPECT_EQ(Perf.ChartScratch, -8);
            EXPECT_EQ(Perf.ChartValue, -8);
            EXPECT_EQ(Perf.CurveVal[0], -9);
        }
        CalcMCTN1();
        EXPECT_EQ(Perf.MCTN1 != -7, c.mct) << c.ai << "/" << c.bleed;
    }
    // With bleeds open the Cowl chart still gives the maximum continuous thrust.
    Perf.EngAntiIce = 1;
    Perf.BleedSel = 1;
    CalcMCTN1();
    const double open = Perf.MCTN1;
    EXPECT_TRUE(Near(Read(MCTN1Cowl, 3000, 12, Perf.MCTN1), open));
    // Each selector runs its own chart.
    Perf.EngAntiIce = 0;
    Perf.BleedSel = 0;
    CalcAPRN1();
    EXPECT_TRUE(Near(Perf.APRN1, Read(APRN1OffClosed, 3000, 12, Perf.APRN1)));
}

TEST_F(N1Test, FarOutsideTheChartStillGivesAValue) {
    for (const N1Chart& c : AllN1Charts()) {
        for (double t : {-60.0, 60.0}) {
            for (double alt : {-1000.0, 0.0, 5000.0, 12000.0}) {
                Perf.N1PressAlt = alt;
                Perf.ChartTemp = t;
                Perf.ChartScratch = EvalLine(c.brk[0], alt);
                const ChartLine* fam = t < Perf.ChartScratch ? c.cold : c.hot;
                for (int k = 0; k < 8; ++k) EXPECT_TRUE(std::isfinite(EvalLine(fam[k], t))) << c.name;
            }
        }
    }
}

// ---------------------------------------------------------------- shape of the lines

constexpr double kAlts[] = {-1000, 0, 2000, 4000, 6000, 8000, 10000, 12000};

// Smallest and largest slope of a line over [lo, hi] (a piece of degree <= 2
// has its extreme slopes at the ends of the stretch it holds).
void SlopeRange(const ChartLine& line, double lo, double hi, double& smin, double& smax,
                std::size_t skipPieceFrom = SIZE_MAX) {
    for (std::size_t i = 0; i < line.pieces.size(); ++i) {
        const Piece& p = line.pieces[i];
        if (i == skipPieceFrom) continue;
        const double a = std::fmax(lo, i == 0 ? lo : p.from);
        const double b = std::fmin(hi, i + 1 < line.pieces.size() ? line.pieces[i + 1].from : hi);
        if (a >= b) continue;
        for (double x : {a, b}) {
            const double s = (p.deg >= 1 ? p.c[1] : 0) + (p.deg >= 2 ? 2 * p.c[2] * x : 0);
            smin = std::fmin(smin, s);
            smax = std::fmax(smax, s);
        }
    }
}

TEST(N1Shape, EveryChartKeepsTheFlatRatedShape) {
    for (const N1Chart& c : AllN1Charts()) {
        SCOPED_TRACE(c.name);
        const bool antiIce = std::strstr(c.name, "Cowl") != nullptr;
        double tb[8];
        for (int k = 0; k < 8; ++k) tb[k] = EvalLine(c.brk[0], kAlts[k]);
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(kAlts[k]);
            // Below the break N1 rises with temperature, about 0.15 to 0.19 % per degC
            // (over the range the altitude interpolation reads the line in).
            double smin = 1e9, smax = -1e9;
            SlopeRange(c.cold[k], -40, k > 0 ? std::fmax(tb[k], tb[k - 1]) : tb[k], smin, smax);
            EXPECT_GE(smin, 0.14);
            EXPECT_LE(smax, 0.20);
            // At or above the break every piece is level or falling, with the chart
            // data's exceptions: the rising first piece of TakeoffN1OffClosed's 0 ft line,
            // the slight rise of TakeoffN1CowlWing's 8000 ft line from 4.2718 degC, and
            // the nearly level given lines of the anti-ice maximum-continuous charts.
            std::size_t skip = SIZE_MAX;
            if (std::strcmp(c.name, "TakeoffN1OffClosed") == 0 && k == 1) skip = 0;
            if (std::strcmp(c.name, "TakeoffN1CowlWing") == 0 && k == 5) skip = 3;
            smin = 1e9;
            smax = -1e9;
            const double lo = k < 7 ? std::fmin(tb[k], tb[k + 1]) : tb[k];
            SlopeRange(c.hot[k], lo, antiIce ? 10.0 : 50.0, smin, smax, skip);
            const bool nearlyLevel = antiIce && c.hot[k].source == LineSource::Given;
            EXPECT_LE(smax, nearlyLevel ? 0.0051 : 1e-6);
            // The two families of one altitude meet at its break temperature.
            EXPECT_NEAR(EvalLine(c.cold[k], tb[k]), EvalLine(c.hot[k], tb[k]), 0.01);
        }
        // At one temperature N1 below the break does not fall with altitude.
        for (int k = 0; k + 1 < 8; ++k) {
            for (double t = -40; t < std::fmin(tb[k], tb[k + 1]); t += 0.5) {
                EXPECT_GE(EvalLine(c.cold[k + 1], t), EvalLine(c.cold[k], t) - 1e-9) << kAlts[k] << " " << t;
            }
        }
        // Nor above the break, from 0 ft up (just above the -1000 ft break the given
        // 0 ft lines lie below the -1000 ft meeting point; the chart data decides there).
        for (int k = 1; k + 1 < 8; ++k) {
            for (double t = std::fmax(tb[k], tb[k + 1]); t <= (antiIce ? 10.0 : 50.0); t += 0.05) {
                EXPECT_GE(EvalLine(c.hot[k + 1], t), EvalLine(c.hot[k], t) - 1e-9) << kAlts[k] << " " << t;
            }
        }
    }
}

TEST(N1Shape, ProvenanceAndTheGivenLines) {
    // The lines printed in full are marked given and read as printed; the rest fitted.
    const ChartLine& apr0 = charts::kAPRN1OffClosedCold[1];
    EXPECT_EQ(apr0.source, LineSource::Given);
    ASSERT_EQ(apr0.pieces.size(), 7u);
    EXPECT_EQ(apr0.pieces[2].from, -19.586);
    EXPECT_EQ(apr0.pieces[2].c[2], 0.00012408);
    EXPECT_EQ(charts::kAPRN1OffClosedHot[1].pieces[5].c[1], 1.101303);
    EXPECT_EQ(charts::kMCTN1OffHot[1].pieces[7].c[2], -0.00644677);
    EXPECT_EQ(charts::kMCTN1CowlCold[1].source, LineSource::Given);
    EXPECT_EQ(charts::kTakeoffN1CowlHot[4].pieces[0].c[1], -0.001787);
    EXPECT_EQ(charts::kAPRN1OffClosedCold[2].source, LineSource::Fitted);
    EXPECT_EQ(charts::kAPRN1OffClosedCold[2].pieces.back().c[0], 90.709);
    EXPECT_EQ(charts::kAPRN1OffClosedCold[2].pieces.back().from, 10.2989);
    EXPECT_EQ(charts::kMCTN1OffCold[2].pieces.back().c[1], 0.169272);
    EXPECT_EQ(charts::kTakeoffN1OffClosedHot[1].pieces[0].c[0], 84.381);
    EXPECT_EQ(charts::kTakeoffN1OffClosedHot[1].pieces[0].c[1], 0.308642);
    EXPECT_EQ(charts::kMCTN1OffCold[2].pieces.back().c[0], 89.738);
    EXPECT_EQ(charts::kMCTN1OffCold[2].pieces.back().from, 14.7534);
    EXPECT_EQ(charts::kTakeoffN1OffClosedHot[1].pieces[1].from, 23.034);
    // Shared pieces: identical from the named temperature up.
    auto sharedFrom = [](const ChartLine& a, const ChartLine& b, double from) {
        std::size_t ia = 0, ib = 0;
        while (a.pieces[ia].from != from) ++ia;
        while (b.pieces[ib].from != from) ++ib;
        if (a.pieces.size() - ia != b.pieces.size() - ib) return false;
        for (; ia < a.pieces.size(); ++ia, ++ib) {
            if (a.pieces[ia].from != b.pieces[ib].from || a.pieces[ia].deg != b.pieces[ib].deg) return false;
            for (int j = 0; j < 5; ++j) if (a.pieces[ia].c[j] != b.pieces[ib].c[j]) return false;
        }
        return true;
    };
    EXPECT_TRUE(sharedFrom(charts::kAPRN1OffClosedHot[2], charts::kAPRN1OffClosedHot[3], 31.9917));
    EXPECT_TRUE(sharedFrom(charts::kAPRN1OffOpenHot[1], charts::kAPRN1OffOpenHot[2], 42.205));
    // The maximum-continuous -1000 ft line is the 0 ft line.
    for (const ChartLine* fam : {charts::kMCTN1OffCold, charts::kMCTN1CowlHot, charts::kMCTN1CowlWingCold}) {
        EXPECT_EQ(LineStructure(fam[0]), LineStructure(fam[1]));
        EXPECT_EQ(EvalLine(fam[0], 3.3), EvalLine(fam[1], 3.3));
    }
    // Piece counts, first and last breakpoints as the chart data tables them (samples).
    EXPECT_EQ(charts::kTakeoffN1OffClosedHot[0].pieces.size(), 11u);
    EXPECT_EQ(charts::kTakeoffN1OffClosedHot[0].pieces[1].from, 25.9223);
    EXPECT_EQ(charts::kTakeoffN1OffClosedHot[0].pieces.back().from, 47.5728);
    EXPECT_EQ(charts::kMCTN1OffHot[3].pieces.size(), 14u);
    EXPECT_EQ(charts::kTakeoffN1CowlWingHot[5].pieces[3].from, 4.2718);
}

}  // namespace
}  // namespace cv612
