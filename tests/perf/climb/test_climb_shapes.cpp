// What every first stage of the flight-path charts must show: the cold and
// the hot line of one altitude meet at its break temperature, hot lines fall
// with temperature, and at one temperature the reading falls with altitude.
// Anti-ice variants are read at 10 deg C or below only.
#include "climb_fixture.h"

namespace cv612::test {
namespace {

using namespace charts;

struct Stage {
    const char* name;
    climb::VariantLines lines;
    int alts;         // lines 0, 2000, ... ft
    bool antiIce;
    int firstFalling; // lowest altitude index whose hot line must fall (lower ones are the cold top piece)
};

std::vector<Stage> Stages() {
    std::vector<Stage> s;
    auto add4 = [&](const char* chart, const ChartLine* brk, const ChartLine* const* cold, const ChartLine* const* hot,
                    int firstFallingCowl) {
        static const char* kNames[] = {"CowlClosed", "CowlWingClosed", "OffOpen", "OffClosed"};
        for (int v = 0; v < 4; ++v) {
            s.push_back({kNames[v], {&brk[v], cold[v], hot[v]}, 6, v < 2, v == 0 ? firstFallingCowl : 0});
            (void)chart;
        }
    };
    {
        static const ChartLine* c[] = {kFirstSegF8ColdCowlClosed, kFirstSegF8ColdCowlWingClosed, kFirstSegF8ColdOffOpen, kFirstSegF8ColdOffClosed};
        static const ChartLine* h[] = {kFirstSegF8HotCowlClosed, kFirstSegF8HotCowlWingClosed, kFirstSegF8HotOffOpen, kFirstSegF8HotOffClosed};
        add4("FirstSegF8", kFirstSegF8Break, c, h, 3);
    }
    {
        static const ChartLine* c[] = {kFirstSegF20ColdCowlClosed, kFirstSegF20ColdCowlWingClosed, kFirstSegF20ColdOffOpen, kFirstSegF20ColdOffClosed};
        static const ChartLine* h[] = {kFirstSegF20HotCowlClosed, kFirstSegF20HotCowlWingClosed, kFirstSegF20HotOffOpen, kFirstSegF20HotOffClosed};
        add4("FirstSegF20", kFirstSegF20Break, c, h, 3);
    }
    {
        static const ChartLine* c[] = {kSecondSegF8ColdCowlClosed, kSecondSegF8ColdCowlWingClosed, kSecondSegF8ColdOffOpen, kSecondSegF8ColdOffClosed};
        static const ChartLine* h[] = {kSecondSegF8HotCowlClosed, kSecondSegF8HotCowlWingClosed, kSecondSegF8HotOffOpen, kSecondSegF8HotOffClosed};
        add4("SecondSegF8", kSecondSegF8Break, c, h, 3);
    }
    {
        static const ChartLine* c[] = {kSecondSegF20ColdCowlClosed, kSecondSegF20ColdCowlWingClosed, kSecondSegF20ColdOffOpen, kSecondSegF20ColdOffClosed};
        static const ChartLine* h[] = {kSecondSegF20HotCowlClosed, kSecondSegF20HotCowlWingClosed, kSecondSegF20HotOffOpen, kSecondSegF20HotOffClosed};
        add4("SecondSegF20", kSecondSegF20Break, c, h, 3);
    }
    {
        static const ChartLine* c[] = {kMaxLevelOffF8ColdCowlClosed, kMaxLevelOffF8ColdCowlWingClosed, kMaxLevelOffF8ColdOffOpen, kMaxLevelOffF8ColdOffClosed};
        static const ChartLine* h[] = {kMaxLevelOffF8HotCowlClosed, kMaxLevelOffF8HotCowlWingClosed, kMaxLevelOffF8HotOffOpen, kMaxLevelOffF8HotOffClosed};
        add4("MaxLevelOffF8", kMaxLevelOffF8Break, c, h, 3);
    }
    {
        static const ChartLine* c[] = {kMaxLevelOffF20ColdCowlClosed, kMaxLevelOffF20ColdCowlWingClosed, kMaxLevelOffF20ColdOffOpen, kMaxLevelOffF20ColdOffClosed};
        static const ChartLine* h[] = {kMaxLevelOffF20HotCowlClosed, kMaxLevelOffF20HotCowlWingClosed, kMaxLevelOffF20HotOffOpen, kMaxLevelOffF20HotOffClosed};
        add4("MaxLevelOffF20", kMaxLevelOffF20Break, c, h, 3);
    }
    s.push_back({"FinalSegCowl", {&kFinalSegBreak[0], kFinalSegColdCowl, kFinalSegHotCowl}, 6, true, 2});
    s.push_back({"FinalSegCowlWing", {&kFinalSegBreak[1], kFinalSegColdCowlWing, kFinalSegHotCowlWing}, 6, true, 0});
    s.push_back({"FinalSegOff", {&kFinalSegBreak[2], kFinalSegColdOff, kFinalSegHotOff}, 6, false, 0});
    s.push_back({"AccelSegF8Cowl", {&kAccelSegF8Break[0], kAccelSegF8ColdCowl, kAccelSegF8HotCowl}, 8, true, 2});
    s.push_back({"AccelSegF8CowlWing", {&kAccelSegF8Break[1], kAccelSegF8ColdCowlWing, kAccelSegF8HotCowlWing}, 8, true, 0});
    s.push_back({"AccelSegF8Off", {&kAccelSegF8Break[2], kAccelSegF8ColdOff, kAccelSegF8HotOff}, 8, false, 0});
    s.push_back({"AccelSegF20Cowl", {&kAccelSegF20Break[0], kAccelSegF20ColdCowl, kAccelSegF20HotCowl}, 8, true, 3});
    s.push_back({"AccelSegF20CowlWing", {&kAccelSegF20Break[1], kAccelSegF20ColdCowlWing, kAccelSegF20HotCowlWing}, 8, true, 0});
    s.push_back({"AccelSegF20Off", {&kAccelSegF20Break[2], kAccelSegF20ColdOff, kAccelSegF20HotOff}, 8, false, 0});
    return s;
}

TEST(ClimbShapes, FirstStagesHoldTheirShape) {
    for (const Stage& st : Stages()) {
        SCOPED_TRACE(std::string(st.name) + " " + st.lines.cold[0].label);
        const double top = st.antiIce ? 10.0 : 50.0;
        for (int k = 0; k < st.alts; ++k) {
            const double alt = 2000.0 * k;
            const double tb = EvalLine(*st.lines.breakTemp, alt);
            if (tb >= top) continue;  // the hot lines are never read
            EXPECT_NEAR(EvalLine(st.lines.cold[k], tb), EvalLine(st.lines.hot[k], tb), 0.01) << alt;
            if (k < st.firstFalling) continue;
            // A hot line whose first piece is the cold line's top piece falls from its next breakpoint.
            const ChartLine& hot = st.lines.hot[k];
            double from = tb;
            if (&st.lines.hot[k] == &kFinalSegHotCowl[5]) from = std::max(tb, hot.pieces[1].from);
            double prev = EvalLine(hot, from);
            for (double t = from + 0.05; t <= top; t += 0.05) {
                const double v = EvalLine(hot, t);
                EXPECT_LE(v, prev + 1e-9) << alt << " ft, " << t << " deg C";
                prev = v;
            }
        }
        // At one temperature the reading falls with altitude.
        for (double t = -40; t <= top; t += 0.5) {
            double prev = 0;
            for (int k = 0; k < st.alts; ++k) {
                const double tb = EvalLine(*st.lines.breakTemp, 2000.0 * k);
                const double v = EvalLine(t < tb ? st.lines.cold[k] : st.lines.hot[k], t);
                if (k > 0) {
                    EXPECT_LT(v, prev + 1e-9) << t << " deg C, " << 2000 * k << " ft";
                }
                prev = v;
            }
        }
    }
}

// The charts as a whole: gradients fall with altitude at one temperature.
TEST(ClimbShapes, ChartGradientsFallWithAltitude) {
    ResetPerfState();
    SetPerfWeightLimits();
    Perf.APRarmed = 1;
    Perf.CalcWeight = 20000;
    Perf.LevelOffHeight = 400;
    for (int v : {0, 1, 2, 3}) {
        Perf.EngAntiIce = static_cast<std::int16_t>(v == 0 ? 1 : v == 1 ? 2 : 0);
        Perf.BleedSel = static_cast<std::int16_t>(v == 2 ? 1 : 0);
        const double top = v < 2 ? 10 : 50;
        for (double t = -40; t <= top; t += 1) {
            Perf.OAT = t;
            double prev[3] = {};
            for (double alt = 0; alt <= 10000; alt += 500) {
                Perf.PressAlt = alt;
                SecondSegGradF8();
                const double s8 = Perf.SecondSegGrad;
                SecondSegGradF20();
                const double s20 = Perf.SecondSegGrad;
                FirstSegGradF8();
                const double f8 = Perf.FirstSegGrad;
                if (alt > 0) {
                    EXPECT_LT(s8, prev[0] + 1e-9) << v << " " << t << " " << alt;
                    EXPECT_LT(s20, prev[1] + 1e-9) << v << " " << t << " " << alt;
                    EXPECT_LT(f8, prev[2] + 1e-9) << v << " " << t << " " << alt;
                }
                prev[0] = s8;
                prev[1] = s20;
                prev[2] = f8;
            }
        }
    }
}

}  // namespace
}  // namespace cv612::test

namespace cv612::test {
namespace {

using namespace charts;

// Break temperatures: an altitude on a breakpoint takes the piece that begins
// there, and the Cowl+Wing break temperatures lie below 0 deg C everywhere.
TEST(ClimbBreakTemperatures, PiecesAndSigns) {
    // First segment flaps 8 (Cowl, Closed): from 2000 ft 11.881 + 0.000489 PA - 2.2e-07 PA^2.
    EXPECT_TRUE(Near(EvalLine(kFirstSegF8Break[0], 2000), 11.881 + 0.000489 * 2000 - 2.2e-07 * (2000.0 * 2000)));
    EXPECT_TRUE(Near(EvalLine(kFirstSegF8Break[0], 6000), 18.5074 - 0.001954 * 6000));
    EXPECT_TRUE(Near(EvalLine(kFirstSegF8Break[0], 8000), 21.9054 - 0.002379 * 8000));
    EXPECT_TRUE(Near(EvalLine(kFirstSegF20Break[0], 1999), 15.292));
    // Acceleration segment OFF flaps 8 from 10000 and 12000 ft.
    EXPECT_TRUE(Near(EvalLine(kAccelSegF8Break[2], 10000), 20.8188 - 0.0019727 * 10000));
    EXPECT_TRUE(Near(EvalLine(kAccelSegF8Break[2], 12000), 20.3724 - 0.0019355 * 12000));
    // Final segment OFF has no piece from 8000 ft.
    EXPECT_TRUE(Near(EvalLine(kFinalSegBreak[2], 8000), 20.9678 - 0.0019827 * 8000));
    // Second segment flaps 20 (Cowl, Closed) jumps at 4000 and 8000 ft.
    EXPECT_TRUE(Printed(EvalLine(kSecondSegF20Break[0], std::nextafter(4000.0, 0.0)), 10.3506, 4));
    EXPECT_TRUE(Printed(EvalLine(kSecondSegF20Break[0], 4000), 10.3134, 4));
    EXPECT_TRUE(Printed(EvalLine(kSecondSegF20Break[0], std::nextafter(8000.0, 0.0)), 2.2074, 4));
    EXPECT_TRUE(Printed(EvalLine(kSecondSegF20Break[0], 8000), 2.3558, 4));
    for (double alt = 0; alt <= 10000; alt += 100) {
        EXPECT_LT(EvalLine(kFirstSegF8Break[1], alt), 0) << alt;
        EXPECT_LT(EvalLine(kFirstSegF20Break[1], alt), 0) << alt;
        EXPECT_LT(EvalLine(kMaxLevelOffF8Break[1], alt), 0) << alt;
        EXPECT_LT(EvalLine(kMaxLevelOffF20Break[1], alt), 0) << alt;
        EXPECT_LT(EvalLine(kFinalSegBreak[1], alt), 0) << alt;
    }
    for (double alt = 0; alt <= 14000; alt += 100) {
        EXPECT_LT(EvalLine(kAccelSegF8Break[1], alt), 0) << alt;
        EXPECT_LT(EvalLine(kAccelSegF20Break[1], alt), 0) << alt;
    }
    EXPECT_TRUE(Near(EvalLine(kFirstSegF8Break[1], 0), -6.9639));
    EXPECT_TRUE(Near(EvalLine(kMaxLevelOffF20Break[1], 0), -7.0616));
    EXPECT_TRUE(Near(EvalLine(kAccelSegF20Break[1], 0), -8.018));
}

// Ties the chart data states between lines.
TEST(ClimbTies, StatedLinesAndPieces) {
    // (Cowl, Closed) hot lines at low altitudes are the cold lines' top pieces.
    for (const auto& [cold, hot] : {std::pair{kFirstSegF8ColdCowlClosed, kFirstSegF8HotCowlClosed},
                                    {kFirstSegF20ColdCowlClosed, kFirstSegF20HotCowlClosed},
                                    {kSecondSegF8ColdCowlClosed, kSecondSegF8HotCowlClosed},
                                    {kSecondSegF20ColdCowlClosed, kSecondSegF20HotCowlClosed},
                                    {kMaxLevelOffF8ColdCowlClosed, kMaxLevelOffF8HotCowlClosed},
                                    {kMaxLevelOffF20ColdCowlClosed, kMaxLevelOffF20HotCowlClosed}}) {
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(hot[k].pieces.size(), 1u);
            const Piece& top = cold[k].pieces.back();
            for (int j = 0; j < 5; ++j) EXPECT_EQ(hot[k].pieces[0].c[j], top.c[j]) << hot[k].label;
        }
    }
    EXPECT_EQ(kSecondSegF8HotCowlClosed[1].pieces[0].c[0], 5.7842);
    EXPECT_EQ(kSecondSegF8HotCowlClosed[2].pieces[0].c[1], -0.0001309);
    EXPECT_EQ(kSecondSegF20HotCowlClosed[1].pieces[0].c[0], 4.8871);
    EXPECT_EQ(kSecondSegF20HotCowlClosed[2].pieces[0].c[0], 4.12);
    // Constant plateaus.
    EXPECT_TRUE(Near(EvalLine(kFirstSegF8ColdCowlWingClosed[5], -20), 2.2591));
    EXPECT_TRUE(Near(EvalLine(kFirstSegF20ColdCowlWingClosed[5], -20), 1.936));
    EXPECT_EQ(kAccelSegF8ColdCowl[5].pieces.front().c[0], 7.0011);
    EXPECT_EQ(kAccelSegF8ColdCowl[5].pieces.back().c[0], 7.0011);
    // The final segment's Cowl 10000 ft hot line starts with the cold line's top piece.
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(kFinalSegHotCowl[5].pieces.front().c[j], kFinalSegColdCowl[5].pieces.back().c[j]);
    }
    // Fitted and given lines are told apart.
    EXPECT_EQ(kFirstSegF8ColdOffClosed[0].source, LineSource::Given);
    EXPECT_EQ(kFirstSegF8ColdOffClosed[1].source, LineSource::Fitted);
    EXPECT_EQ(kAccelSegF8DistUpper[1].source, LineSource::Given);
    EXPECT_EQ(kAccelSegF8DistUpper[0].source, LineSource::Fitted);
}

// The level-off weight stage returns the first-stage reading within 0.01 at 16000 kg.
TEST(ClimbLevelOff, WeightStageAt16000kg) {
    ResetPerfState();
    SetPerfWeightLimits();
    Perf.APRarmed = 1;
    Perf.CalcWeight = 16000;
    Perf.EngAntiIce = 1;
    Perf.BleedSel = 1;
    for (double r = 1.5; r <= 7.0; r += 0.25) {
        Perf.ChartValue = r;
        MaxLevelOffHtF8();
        EXPECT_NEAR(Perf.MaxLevelOffHt, 1000 * r, 10) << r;
        if (r <= 6.0) {
            Perf.ChartValue = r;
            MaxLevelOffHtF20();
            EXPECT_NEAR(Perf.MaxLevelOffHt, 1000 * r, 10) << r;
        }
    }
}

}  // namespace
}  // namespace cv612::test
