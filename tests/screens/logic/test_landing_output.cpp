/*
 * Tests BuildLandingOutput, which turns the landing results held in the shared Perf state into two
 * text panes, the window boxes and a warning line with its colour. Pane A holds weights, distances
 * and gradients. Pane B holds altitude, wind, speeds, go-around thrust and, off a dry runway, the
 * wet/contaminated block. Most tests set Perf by hand in the fixture and pass a LandingCharts
 * value saying which charts are built; one runs LandingCalc first so the texts come from a real
 * calculation. Building the output also writes rounded values such as LandDistFact, APRN1 and
 * WindComp back into Perf, so tests read Perf after the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "perf/landing/landing.h"
#include "perf/core/charts_built.h"
#include "perf/core/runway_codes.h"
#include "screens/logic/landing_logic.h"
#include "tests/screens/logic/screens_fixture.h"

namespace cv612 {
namespace {

class LandingOutputTest : public test::ScreensTest {
protected:
    // A dry-runway result within every limit.
    void SetUp() override {
        // The base SetUp runs first so it cannot overwrite the values set below.
        test::ScreensTest::SetUp();
        Perf.RwyCond = 0;
        Perf.RwyLength = 2000;
        Perf.PressAlt = 1000;
        // A tailwind is negative: -4.6 prints as "5 kts, Tailwind" and is stored back as -5.
        Perf.WindComp = -4.6;
        Perf.CalcWeight = 18000;
        Perf.LDWtLimDist = 20123.4;
        Perf.LDWtLimApprF8 = 23995;
        // Weights round to the nearest kilogram: 22510.6 shows as 22511.
        Perf.LDWtLimApprF20 = 22510.6;
        // 9850 has one digit fewer than the other limits, so its line gets one more space before
        // the number.
        Perf.LDWtLimBrake = 9850;
        // 1000.4 prints as 1000, and its factored distance 1000 / 0.6 = 1666.7 prints as 1667.
        Perf.LandDist = 1000.4;
        Perf.LandDistWet192 = 1917.4;
        // The contaminated distance is rounded before it is factored: 1980.6 shows as 1981, then
        // 1981 / 0.6 = 3301.7 shows as 3302.
        Perf.LandDistContam = 1980.6;
        Perf.Vref = 112.4;
        Perf.ApprClimbSpdF8 = 125.5;
        Perf.ApprClimbSpdF20 = 98.2;
        Perf.LandClimbSpd = 115.6;
        Perf.ApprClimbGradF8 = 4.56;
        Perf.ApprClimbGradF20 = 3.44;
        Perf.LandClimbGrad = 12.36;
        Perf.APRN1 = 85.2451;
    }
    // The identification and notice the header of box A is built from.
    OutputFrame frame_{"N612CV", "For planning only"};
};

// Pane A for a dry runway: each value sits right-aligned behind dot leaders in a fixed column, and
// every line, the last one too, ends with CRLF.
const std::string kDryA =
    " Landing Weight ....... 18000 (kg)\r\n"
    "\r\n"
    "Weight Limited By:\r\n"
    " By Landing Distance ...... 20123 (kg)\r\n"
    " Appr. Climb Req (Flaps 8)  23995 (kg)\r\n"
    " Appr. Climb Req (Flaps 20) 22511 (kg)\r\n"
    " By Brake Energy...........  9850 (kg)\r\n"
    "\r\n"
    "Landing Distance .........  1000 (m)\r\n"
    "Factored Land. Dist. (60%)  1667 (m)\r\n"
    "\r\n"
    "Appr. Climb Gradient (8\xC2\xBA):  4.6 (%)\r\n"
    "Appr. Climb Gradient (20\xC2\xBA): 3.4 (%)\r\n"
    "Land. Climb Gradient: ..... 12.4 (%)\r\n";

// Pane B without the wet block: the pressure altitude, wind, rounded speeds and the go-around
// thrust to one decimal.
const std::string kDryB =
    " (Pr. Alt.=  1000 ft)\r\n"
    " (5 kts, Tailwind)\r\n"
    "\r\n"
    "Landing Speed Vref.... 112 (Kts)\r\n"
    "\r\n"
    "Appr. Climb Speed (8\xC2\xBA).. 126 (Kts)\r\n"
    "Appr. Climb Speed (20\xC2\xBA)... 98 (Kts)\r\n"
    "Landing Climb Speed .... 116 (Kts)\r\n"
    "\r\n"
    "Go-Around Thrust ......  85.2(%)\r\n";

// A dry runway within limits: no warning, shown green. Box A is the header line, a blank line and
// pane A, and box B equals pane B.
TEST_F(LandingOutputTest, GoldenDryRunway) {
    const ScreenOutput out = BuildLandingOutput(frame_, LandingCharts{});
    EXPECT_EQ(out.Warning, "");
    EXPECT_EQ(out.WarningColour, kColourGreen);
    EXPECT_EQ(out.OutputA, kDryA);
    EXPECT_EQ(out.OutputB, kDryB);
    EXPECT_EQ(out.BoxA, "(N612CV) For planning only\r\n\r\n" + kDryA);
    EXPECT_EQ(out.BoxB, kDryB);
    EXPECT_EQ(Perf.LandDistFact, 1667);
    EXPECT_EQ(Perf.APRN1, 85.2);  // rounded once: not 85.25 and then 85.3
    EXPECT_EQ(Perf.WindComp, -5);
}

TEST_F(LandingOutputTest, GoldenWetAndContaminated) {
    // A wet runway (1) adds the wet/contaminated block to pane B and renames the dry distance line
    // in pane A.
    Perf.RwyCond = 1;
    ScreenOutput out = BuildLandingOutput(frame_, LandingCharts{});
    const std::string wetBlock =
        "-----------------------------\r\n"
        "Wet/Contaminated Runway:\r\n"
        "Actual Land. Dist...... 1981 (m)\r\n"
        "Factored Land. Dist.... 3302 (m)\r\n"
        "\r\n"
        " ---Wet Runway (1.92 Factor):\r\n"
        "    Landing Distance... 1917 (m)";
    EXPECT_EQ(out.OutputB, kDryB + wetBlock);
    std::string wetA = kDryA;
    // 28 is the length of the replaced prefix, and the new prefix has the same length, so the
    // value after it keeps its column.
    wetA.replace(wetA.find("Landing Distance .........  "), 28, "Landing Distance (Dry)....  ");
    EXPECT_EQ(out.OutputA, wetA);
    EXPECT_EQ(out.Warning, "");

    // SetUp again so the wet case's values cannot carry into the contaminated one.
    SetUp();
    // A contaminated runway (3) also drops the 60% label from the factored line, again keeping the
    // column.
    Perf.RwyCond = 3;
    out = BuildLandingOutput(frame_, LandingCharts{});
    std::string contamA = wetA;
    contamA.replace(contamA.find("Factored Land. Dist. (60%)  "), 28, "Factored Land. Dist.......  ");
    EXPECT_EQ(out.OutputA, contamA);
    EXPECT_EQ(out.OutputB, kDryB + wetBlock);
    EXPECT_EQ(out.Warning, "");
}

TEST_F(LandingOutputTest, LeadersForOneDigitLongerValues) {
    Perf.LDWtLimBrake = 10000;
    Perf.LDWtLimDist = 9999.4;
    Perf.LandDist = 6000;  // factored 10000
    Perf.RwyLength = 18000;
    Perf.Vref = 99.5;
    Perf.ApprClimbSpdF8 = 99.4;
    Perf.ApprClimbSpdF20 = 100;
    Perf.LandClimbSpd = 99;
    Perf.APRN1 = 99.96;
    // A wind component of exactly 0 is shown as a headwind.
    Perf.WindComp = 0;
    const ScreenOutput out = BuildLandingOutput(frame_, LandingCharts{});
    const std::string& a = out.OutputA;
    EXPECT_NE(a.find(" By Landing Distance ....... 9999 (kg)\r\n"), std::string::npos) << a;
    EXPECT_NE(a.find(" By Brake Energy........... 10000 (kg)\r\n"), std::string::npos) << a;
    EXPECT_NE(a.find("Landing Distance .........  6000 (m)\r\n"), std::string::npos) << a;
    EXPECT_NE(a.find("Factored Land. Dist. (60%) 10000 (m)\r\n"), std::string::npos) << a;
    const std::string& b = out.OutputB;
    EXPECT_NE(b.find(" (0 kts, Headwind)\r\n"), std::string::npos) << b;
    EXPECT_NE(b.find("Landing Speed Vref.... 100 (Kts)\r\n"), std::string::npos) << b;
    EXPECT_NE(b.find("Appr. Climb Speed (8\xC2\xBA).... 99 (Kts)\r\n"), std::string::npos) << b;
    EXPECT_NE(b.find("Appr. Climb Speed (20\xC2\xBA)..100 (Kts)\r\n"), std::string::npos) << b;
    EXPECT_NE(b.find("Landing Climb Speed ...... 99 (Kts)\r\n"), std::string::npos) << b;
    // 99.96 rounds to 100 and so loses its decimal and the space before it.
    EXPECT_NE(b.find("Go-Around Thrust ...... 100(%)\r\n"), std::string::npos) << b;

    SetUp();
    // 98.7 keeps its decimal and two leading spaces, the width a two-digit thrust gets.
    Perf.APRN1 = 98.7;
    EXPECT_NE(BuildLandingOutput(frame_, LandingCharts{}).OutputB.find("Go-Around Thrust ......  98.7(%)\r\n"), std::string::npos);
}

// Every warning that applies, in the order of the tests, one a line: an
// overweight landing on a short runway shows the weight as well as the distances.
TEST_F(LandingOutputTest, EveryWarningThatAppliesOneALine) {
    // Each case puts a weight, the three distances and the runway condition on top of the
    // fixture's 2000 m runway.
    struct Case {
        const char* name;
        double weight, landDist, wet192, contam;
        std::int16_t cond;
        std::string expected;
    };
    // Warnings come in the order weight, wet/contaminated, factored, then actual distance. On the
    // 2000 m runway, 1300 m factors to 2167 and raises the factored line, while 1000 m factors to
    // 1667 and does not. The 1.92 distance counts only on a wet runway (1). The contaminated
    // distance is compared unrounded, so 2000.2 warns and 2000 does not. A weight equal to 21319
    // kg passes.
    const Case cases[] = {
        {"over max landing weight", 22000, 1000, 1900, 1900, 0, OverMaxLandingWeightText()},
        {"over max, distance too long", 22000, 2001, 1900, 1900, 0,
         OverMaxLandingWeightText() + "\r\nLnding Field Length > Runway Length!\r\n"
                                           "Landing Distance > Runway Length!"},
        {"wet 1.92 and factored too long", 18000, 1300, 2000.4, 1900, 1,
         "Lnding Field Length > Runway!\r\nLnding Field Length > Runway Length!"},
        {"factored too long", 18000, 1300, 1900, 1900, 0, "Lnding Field Length > Runway Length!"},
        {"wet 1.92 too long", 18000, 1000, 2000.4, 1900, 1, "Lnding Field Length > Runway!"},
        {"wet 1.92 on dry runway", 18000, 1000, 2000.4, 1900, 0, ""},
        {"contaminated too long", 18000, 1000, 1900, 2000.2, 4, "Lnding Field Length > Runway!"},
        {"contaminated equal", 18000, 1000, 1900, 2000, 4, ""},
        {"weight at the maximum", 21319, 1000, 1900, 1900, 0, ""},
        {"weight beyond takeoff maximum", 24000, 1000, 1900, 1900, 0, ""},
    };
    // SetUp is rerun so each case starts from the fixture's dry values.
    for (const auto& c : cases) {
        SetUp();
        Perf.CalcWeight = c.weight;
        Perf.LandDist = c.landDist;
        Perf.LandDistWet192 = c.wet192;
        Perf.LandDistContam = c.contam;
        Perf.RwyCond = c.cond;
        const ScreenOutput out = BuildLandingOutput(frame_, LandingCharts{});
        EXPECT_EQ(out.Warning, c.expected) << c.name;
        EXPECT_EQ(out.WarningColour, c.expected.empty() ? kColourGreen : kColourRed) << c.name;
    }
    EXPECT_EQ(OverMaxLandingWeightText(), "Weight > Max. Landing Weight of 21319 kg!");
}

TEST_F(LandingOutputTest, OffChartKeepsWhatTheWindowShows) {
    // Off the chart, every figure gives way to "No Data!" and pane A opens with the warning in
    // place of the header.
    Perf.OffChart = kTrue;
    const ScreenOutput out = BuildLandingOutput(frame_, LandingCharts{});
    EXPECT_EQ(out.Warning, "Off the Landing Chart!");
    EXPECT_EQ(out.WarningColour, kColourRed);
    EXPECT_EQ(out.BoxA, "(N612CV) For planning only\r\n\r\n    No Data!");
    EXPECT_EQ(out.BoxB, "\r\n    No Data!");
    EXPECT_EQ(out.OutputA, "Off the Landing Chart!\r\n\r\n    No Data!");
    EXPECT_EQ(out.OutputB, "\r\n    No Data!");
    EXPECT_EQ(Perf.LandDist, 1000.4);  // nothing rounded
}

// With no notice the header keeps the blank after the identification, on
// screen and off the chart.
TEST_F(LandingOutputTest, HeaderWithAnEmptyNoticeKeepsItsBlank) {
    for (bool offChart : {false, true}) {
        SetUp();
        Perf.OffChart = offChart ? kTrue : kFalse;
        // The first 13 characters are the identification, its trailing space and the two CRLFs.
        const ScreenOutput out = BuildLandingOutput({"N612CV", "", 40}, LandingCharts{});
        EXPECT_EQ(out.BoxA.substr(0, 13), "(N612CV) \r\n\r\n") << offChart;
    }
}

// A landing on ice, hot and high, from the calculation to the texts: the
// contaminated distance and the climb limits the charts give.
TEST_F(LandingOutputTest, GoldenIceRunwayHotAndHigh) {
    // Starts from a reset Perf with the weight limits set, puts in an ice runway (2) at 10000 ft
    // and 30 C, and calculates before building the texts.
    ResetPerfState();
    SetPerfWeightLimits();
    Perf.RwyCond = 2;
    Perf.EngAntiIce = 0;
    Perf.BleedSel = 0;
    Perf.TRstate = 2;
    Perf.VrefIncrement = 0;
    Perf.PressAlt = 10000;
    Perf.OAT = 30;
    Perf.WindComp = 0;
    Perf.RwySlope = 0;
    Perf.RwyLength = 2500;
    Perf.InputWeight = 18000;
    Perf.CalcWeight = 18000;
    Perf.OffChart = kFalse;
    LandingCalc();
    const ScreenOutput out = BuildLandingOutput(frame_);
    // Worked by hand: the ice chart's 10000 ft line at 18000 kg, 2432.34 m,
    // factored 2432 / 0.6; the flaps-8 approach-climb limit is that chart's
    // 10000 ft line at 30 C, 19510.88 kg; the landing-climb gradient 2.598 %
    // at 20000 kg, moved to 18000 kg between the guide lines, 4.905 %. The
    // flaps-20 limit and the approach-climb gradients come from fitted lines.
    const std::string a =
        " Landing Weight ....... 18000 (kg)\r\n"
        "\r\n"
        "Weight Limited By:\r\n"
        " By Landing Distance ...... 21319 (kg)\r\n"
        " Appr. Climb Req (Flaps 8)  19511 (kg)\r\n"
        " Appr. Climb Req (Flaps 20) 18313 (kg)\r\n"
        " By Brake Energy........... 19904 (kg)\r\n"
        "\r\n"
        "Landing Distance (Dry)....  1645 (m)\r\n"
        "Factored Land. Dist.......  2742 (m)\r\n"
        "\r\n"
        "Appr. Climb Gradient (8\xC2\xBA):  2.6 (%)\r\n"
        "Appr. Climb Gradient (20\xC2\xBA): 2.5 (%)\r\n"
        "Land. Climb Gradient: ..... 4.9 (%)\r\n";
    const std::string b =
        " (Pr. Alt.=  10000 ft)\r\n"
        " (0 kts, Headwind)\r\n"
        "\r\n"
        "Landing Speed Vref.... 129 (Kts)\r\n"
        "\r\n"
        "Appr. Climb Speed (8\xC2\xBA).. 137 (Kts)\r\n"
        "Appr. Climb Speed (20\xC2\xBA)..126 (Kts)\r\n"
        "Landing Climb Speed .... 124 (Kts)\r\n"
        "\r\n"
        "Go-Around Thrust ......  93.2(%)\r\n"
        "-----------------------------\r\n"
        "Wet/Contaminated Runway:\r\n"
        "Actual Land. Dist...... 2432 (m)\r\n"
        "Factored Land. Dist.... 4053 (m)\r\n"
        "\r\n"
        " ---Wet Runway (1.92 Factor):\r\n"
        "    Landing Distance... 3153 (m)";
    // Pane A shows the rounded dry distance 1645 and its factored 1645 / 0.6 = 2741.7 as 2742.
    EXPECT_EQ(out.OutputA, a);
    EXPECT_EQ(out.OutputB, b);
    // The factored dry distance, 2742 m, is longer than the runway.
    EXPECT_EQ(out.Warning, "Lnding Field Length > Runway Length!");
}

// A figure whose chart is not built reads "No Data!": the approach-climb
// weight limits and gradients, the landing-climb gradient and, on a runway
// without its distances, the wet/contaminated distances (with the warning).
TEST_F(LandingOutputTest, ChartsNotBuiltShowNoData) {
    // On an ice runway with no distances built, an old contaminated distance must be hidden rather
    // than reused.
    Perf.RwyCond = 2;
    Perf.LandDistContam = 2500;  // an earlier run's: must not show, nor warn
    // All four chart flags are false, so the warning line is "No Data!" in red.
    const ScreenOutput out = BuildLandingOutput(frame_, LandingCharts{false, false, false, false});
    EXPECT_EQ(out.Warning, "No Data!");
    EXPECT_EQ(out.WarningColour, kColourRed);
    EXPECT_NE(out.OutputA.find(" Appr. Climb Req (Flaps 8)   No Data!\r\n Appr. Climb Req (Flaps 20)  No Data!\r\n"),
              std::string::npos) << out.OutputA;
    EXPECT_NE(out.OutputA.find("Appr. Climb Gradient (8\xC2\xBA):  No Data!\r\n"
                               "Appr. Climb Gradient (20\xC2\xBA): No Data!\r\n"
                               "Land. Climb Gradient: ..... No Data!\r\n"),
              std::string::npos) << out.OutputA;
    EXPECT_NE(out.OutputB.find("Wet/Contaminated Runway:\r\nActual Land. Dist...... No Data!\r\n"
                               "Factored Land. Dist.... No Data!\r\n"),
              std::string::npos) << out.OutputB;
    EXPECT_EQ(out.OutputA.find("2500"), std::string::npos);
    EXPECT_EQ(out.OutputB.find("2500"), std::string::npos);
    // 4167 is 2500 / 0.6 rounded, the factored form of the old distance.
    EXPECT_EQ(out.OutputB.find("4167"), std::string::npos);

    // As built now: a stand-in chart never shows a number.
    for (std::int16_t cond = 0; cond <= Code(kLastLandingRunway); ++cond) {
        // SetUp for each runway code so one pass cannot leak into the next.
        SetUp();
        Perf.RwyCond = cond;
        const ScreenOutput now = BuildLandingOutput(frame_);
        // Each "No Data!" line must appear exactly when the matching Built() function reports its
        // chart missing.
        EXPECT_EQ(now.OutputA.find("Flaps 8)   No Data!") != std::string::npos, !ApprClimbWeightLimitsBuilt());
        EXPECT_EQ(now.OutputA.find("Land. Climb Gradient: ..... No Data!") != std::string::npos,
                  !LandClimbGradientBuilt());
        // Codes 0 and 1 never show the wet/contaminated no-data line; above 1 it shows when
        // LandingRunwayDistancesBuilt(cond) is false.
        EXPECT_EQ(now.OutputB.find("Actual Land. Dist...... No Data!") != std::string::npos,
                  cond > 1 && !LandingRunwayDistancesBuilt(cond)) << cond;
    }
}

}  // namespace
}  // namespace cv612
