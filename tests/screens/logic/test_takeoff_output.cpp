/*
 * Tests BuildTakeoffOutput, which turns the computed figures in Perf into two text panes (weights,
 * field length, gradients and thrust in OutputA; pressure altitude, wind and speeds in OutputB), a
 * framed BoxA whose header comes from an OutputFrame, and a warning label and colour that name the
 * limiting factor. It rounds the Perf figures it shows in place, so later reads of Perf see the
 * rounded values. The fixture seeds a climb-limited result, and each test changes Perf before
 * building, calling SetUp again inside loops. One test runs the whole chain, CheckTakeoffEntry,
 * StoreTakeoffCheck, TakeoffCalc, then BuildTakeoffOutput. TakeoffCharts{false} stands for a
 * runway condition without charts.
 */
#include <gtest/gtest.h>

#include <string>

#include "perf/core/charts_built.h"
#include "perf/core/runway_codes.h"
#include "perf/core/takeoff.h"
#include "perf/core/weight_limits.h"
#include "screens/logic/takeoff_logic.h"
#include "tests/screens/logic/screens_fixture.h"

namespace cv612 {
namespace {

// Resets the shared state and then seeds one complete result, so each test only sets the figures
// it needs to differ.
class TakeoffOutputTest : public test::ScreensTest {
protected:
    // A climb-limited result on a dry runway, no obstacle or SID.
    void SetUp() override {
        test::ScreensTest::SetUp();
        // CalcWeight 21500.04 and ClimbLimWeight 21500.01 agree to the tenth, so the climb limit
        // matches; the field and brake limits of 22000 do not.
        Perf.CalcWeight = 21500.04;
        Perf.FieldLimWeight = 22000;
        Perf.ClimbLimWeight = 21500.01;
        Perf.BrakeLimWeight = 22000;
        Perf.ObsLimWeight = 23995;
        Perf.TireLimWeight = 23995;
        Perf.TOFieldLength = 1834.6;
        Perf.RwyLength = 2000;
        Perf.SecondSegGrad = 2.44;
        Perf.FinalSegGrad = 1.86;
        Perf.TakeoffN1 = 93.46;
        Perf.APRN1 = 95.04;
        Perf.MCTN1 = 91.25;
        Perf.PressAlt = 1000;
        Perf.WindComp = 7.5;
        Perf.V1 = 118.5;
        Perf.VR = 121.4;
        Perf.V2 = 127.6;
        Perf.V1mbe = 131.234;
        Perf.FinalSegSpd = 160.2;
        Perf.Vref = 119.7;
    }
    // Identification and notice for the header; LineChars is left at its default, which puts both
    // on one line.
    OutputFrame frame_{"N612CV", "For planning only"};
};

// The first line of a text.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find("\r\n")); }

// Rounding seen here: 1834.6 becomes 1835, 93.46 becomes 93.5, and 95.04 becomes 95 with no
// trailing ".0". V1 118.5 becomes 119 and wind 7.5 becomes 8, so halves round up.
TEST_F(TakeoffOutputTest, GoldenTexts) {
    const ScreenOutput out = BuildTakeoffOutput(frame_, TakeoffCharts{});
    EXPECT_EQ(out.Warning, "Climb Limited!");
    EXPECT_EQ(out.WarningColour, kColourRed);
    const std::string a =
        "Max TOW Allowed ............ 21500 (kg)\r\n"
        "Takeoff Field Length ....... 1835 (m)\r\n"
        " Net 2nd. Seg. Gradient..... 2.4 (%)\r\n"
        "\r\n"
        " Takeoff Thrust ............ 93.5 (%)\r\n"
        " Takeoff Thrust-APR ........ 95 (%)\r\n"
        " Net Final Seg. Gradient ... 1.9 (%)\r\n"
        "\r\n"
        " Max. Continuous Thrust .... 91.3 (%)\r\n";
    const std::string b =
        "Pressure Altitude = 1000 ft\r\n"
        "8 Kts Headwind\r\n"
        "\r\n"
        " V1 .......... 119 (Kts)\r\n"
        " VR .......... 121 (Kts)\r\n"
        " V2 .......... 128 (Kts)\r\n"
        "\r\n"
        " V1mbe........ 131 (Kts)\r\n"
        "\r\n"
        " Final Seg. Speed.. 160 (Kts)\r\n"
        "\r\n"
        " Return Vref.. 120 (Kts)\r\n";
    EXPECT_EQ(out.OutputA, a);
    EXPECT_EQ(out.OutputB, b);
    // BoxA is the one-line header, a blank line, then OutputA unchanged.
    EXPECT_EQ(out.BoxA, "TAKEOFF,  N612CV For planning only\r\n\r\n" + a);
    EXPECT_EQ(out.BoxB, b);
    // Rounded in place.
    EXPECT_EQ(Perf.CalcWeight, 21500);
    EXPECT_EQ(Perf.ClimbLimWeight, 21500);
    EXPECT_EQ(Perf.V1, 119);
    EXPECT_EQ(Perf.MCTN1, 91.3);
    EXPECT_EQ(Perf.WindComp, 8);
}

TEST_F(TakeoffOutputTest, LeadersForOneDigitLongerValues) {
    // Each leader loses one dot when the rounded value has one more digit before the point: 10000,
    // 12.4, 100 and 100.2. "95" and "93.5" share a leader, so it is the digits before the point
    // that count, not the length of the text.
    Perf.TOFieldLength = 9999.5;  // rounds to 10000
    Perf.SecondSegGrad = 12.36;
    Perf.TakeoffN1 = 99.96;
    Perf.APRN1 = 100.2;
    Perf.FinalSegGrad = 10;
    Perf.MCTN1 = 99.94;
    Perf.V1 = 99.4;
    Perf.VR = 99.5;
    Perf.V2 = 100;
    // A negative wind is a tailwind and is shown without its sign: -3.2 becomes "3 Kts Tailwind".
    Perf.WindComp = -3.2;
    const ScreenOutput out = BuildTakeoffOutput(frame_, TakeoffCharts{});
    const std::string a =
        "Max TOW Allowed ............ 21500 (kg)\r\n"
        "Takeoff Field Length ...... 10000 (m)\r\n"
        " Net 2nd. Seg. Gradient.... 12.4 (%)\r\n"
        "\r\n"
        " Takeoff Thrust ........... 100 (%)\r\n"
        " Takeoff Thrust-APR ....... 100.2 (%)\r\n"
        " Net Final Seg. Gradient ...10 (%)\r\n"
        "\r\n"
        " Max. Continuous Thrust .... 99.9 (%)\r\n";
    EXPECT_EQ(out.OutputA, a);
    const std::string b =
        "Pressure Altitude = 1000 ft\r\n"
        "3 Kts Tailwind\r\n"
        "\r\n"
        " V1 ........... 99 (Kts)\r\n"
        " VR .......... 100 (Kts)\r\n"
        " V2 .......... 100 (Kts)\r\n"
        "\r\n"
        " V1mbe........ 131 (Kts)\r\n"
        "\r\n"
        " Final Seg. Speed.. 160 (Kts)\r\n"
        "\r\n"
        " Return Vref.. 120 (Kts)\r\n";
    EXPECT_EQ(out.OutputB, b);
}

// Each limit weight is compared with CalcWeight to the tenth. Checks run in turn and a later match
// overwrites an earlier label. The obstacle limit counts only in mode 1 (SID) or mode 2
// (obstacle). A field limit whose rounded field length falls short of the 2000 m runway names the
// runway pairing instead.
TEST_F(TakeoffOutputTest, LimitingFactorLastMatchWins) {
    struct Case {
        const char* name;
        double field, climb, brake, obs, tire, fieldLength, mode;
        const char* expected;
    };
    const Case cases[] = {
        {"field", 21500.04, 22000, 22000, 23995, 23995, 2000, 0, "Field Length Limited!"},
        {"climb after field", 21500.04, 21500.01, 22000, 23995, 23995, 2000, 0, "Climb Limited!"},
        {"tire after all", 21500.04, 21500.01, 22000, 23995, 21499.96, 2000, 0, "Tire Speed Limited!"},
        {"brake", 22000, 22000, 21500, 23995, 23995, 2000, 0, "Brake Energy Limited!"},
        {"SID", 22000, 22000, 22000, 21500.049, 23995, 2000, 1, "SID Limited!"},
        {"obstacle", 22000, 22000, 22000, 21500, 23995, 2000, 2, "Obstacle Limited!"},
        {"obstacle value, no mode", 22000, 22000, 22000, 21500, 23995, 2000, 0, "Weight Not Limited!"},
        {"rwy/SID", 21500, 22000, 22000, 23995, 23995, 1999.4, 1, "Rwy/SID Limited!"},
        {"rwy/obstacle", 21500, 22000, 22000, 23995, 23995, 1999.4, 2, "Rwy/Obstacle Limited!"},
        {"runway condition", 21500, 22000, 22000, 23995, 23995, 1999.4, 0, "Limited by Runway Condition!"},
        {"field length rounds to runway", 21500, 22000, 22000, 23995, 23995, 1999.5, 0, "Field Length Limited!"},
        {"tenths differ", 21500.06, 22000, 22000, 23995, 23995, 2000, 0, "Weight Not Limited!"},
    };
    // SetUp restores every other figure, so only the five limits, the field length and the mode
    // differ between rows.
    for (const auto& c : cases) {
        SetUp();
        Perf.CalcWeight = 21500.04;
        Perf.FieldLimWeight = c.field;
        Perf.ClimbLimWeight = c.climb;
        Perf.BrakeLimWeight = c.brake;
        Perf.ObsLimWeight = c.obs;
        Perf.TireLimWeight = c.tire;
        Perf.TOFieldLength = c.fieldLength;
        Perf.ObsSIDMode = c.mode;
        const ScreenOutput out = BuildTakeoffOutput(frame_, TakeoffCharts{});
        EXPECT_EQ(out.Warning, c.expected) << c.name;
        EXPECT_EQ(out.WarningColour, std::string(c.expected) == "Weight Not Limited!" ? kColourGreen : kColourRed)
            << c.name;
    }
}

TEST_F(TakeoffOutputTest, MaximumWeightNotLimited) {
    // At the maximum weight no limit is tested: the field limit matches to the tenth, yet the
    // label is "Weight Not Limited!" and the first line reads "Takeoff Weight".
    Perf.CalcWeight = 23995;
    Perf.FieldLimWeight = 23995.04;
    ScreenOutput out = BuildTakeoffOutput(frame_, TakeoffCharts{});
    EXPECT_EQ(out.Warning, "Weight Not Limited!");
    EXPECT_EQ(out.WarningColour, kColourGreen);
    EXPECT_EQ(FirstLine(out.OutputA), "Takeoff Weight ............. 23995 (kg)");
    EXPECT_EQ(Perf.FieldLimWeight, 23995.04);  // no limit weight rounded

    // 23994.96 differs from the maximum, rounds to it: no test, "Takeoff Weight".
    SetUp();
    Perf.CalcWeight = 23994.96;
    Perf.FieldLimWeight = 23994.96;
    out = BuildTakeoffOutput(frame_, TakeoffCharts{});
    EXPECT_EQ(out.Warning, "Weight Not Limited!");
    EXPECT_EQ(FirstLine(out.OutputA), "Takeoff Weight ............. 23995 (kg)");
}

TEST_F(TakeoffOutputTest, ProposedWeightShownAsTakeoffWeight) {
    // A proposed weight is shown as "Takeoff Weight" and names no limit.
    Perf.InputWeight = 18000;
    Perf.CalcWeight = 18000;
    const ScreenOutput out = BuildTakeoffOutput(frame_, TakeoffCharts{});
    EXPECT_EQ(out.Warning, "Weight Not Limited!");
    EXPECT_EQ(FirstLine(out.OutputA), "Takeoff Weight ............. 18000 (kg)");
}

TEST_F(TakeoffOutputTest, WeightRoundedOnceFromTheComputedValue) {
    // Tenths first would give 21500.5 and then 21501, more than the charts allow.
    Perf.CalcWeight = 21500.45;
    Perf.FieldLimWeight = 21500.45;
    Perf.ClimbLimWeight = 22000;
    Perf.TOFieldLength = 2000;
    // 21500.45 equals its field limit exactly, so the field length limits the weight; rounding it
    // once gives 21500.
    const ScreenOutput out = BuildTakeoffOutput(frame_, TakeoffCharts{});
    EXPECT_EQ(out.Warning, "Field Length Limited!");
    EXPECT_EQ(FirstLine(out.OutputA), "Max TOW Allowed ............ 21500 (kg)");
    EXPECT_EQ(Perf.CalcWeight, 21500);
}

TEST_F(TakeoffOutputTest, WindRoundedBeforeItsSign) {
    // The wind is rounded half up before its sign is chosen, and 0 counts as headwind: -0.5 rounds
    // to 0 and is a headwind, while -0.6 rounds to -1 and is a 1 kt tailwind.
    const std::pair<double, const char*> cases[] = {
        {-0.5, "0 Kts Headwind"}, {-0.6, "1 Kts Tailwind"}, {0, "0 Kts Headwind"}, {29.5, "30 Kts Headwind"},
    };
    for (const auto& [wind, line] : cases) {
        SetUp();
        Perf.WindComp = wind;
        const ScreenOutput out = BuildTakeoffOutput(frame_, TakeoffCharts{});
        EXPECT_NE(out.OutputB.find("ft\r\n" + std::string(line) + "\r\n\r\n"), std::string::npos) << wind;
    }
}

TEST_F(TakeoffOutputTest, OffChartKeepsWhatTheWindowShows) {
    // Off chart, both panes show "No Data!", the header takes its own layout, and Perf is not
    // rounded.
    Perf.OffChart = kTrue;
    const ScreenOutput out = BuildTakeoffOutput(frame_, TakeoffCharts{});
    EXPECT_EQ(out.Warning, "Off the Takeoff Chart!");
    EXPECT_EQ(out.WarningColour, kColourRed);
    EXPECT_EQ(out.BoxA, "TAKEOFF, For  N612CV   \r\nFor planning only\r\n\r\n    No Data!");
    EXPECT_EQ(out.BoxB, "\r\n    No Data!");
    EXPECT_EQ(out.OutputA, "Off the Takeoff Chart!\r\n\r\n    No Data!");
    EXPECT_EQ(out.OutputB, "\r\n    No Data!");
    EXPECT_EQ(Perf.CalcWeight, 21500.04);  // nothing rounded
    EXPECT_EQ(Perf.WindComp, 7.5);
}

// The header fits the output box: with the notice it would be longer than
// the box's line, the notice stands on a line of its own.
TEST_F(TakeoffOutputTest, HeaderNoticeOnItsOwnLineWhenTheLineIsTooShort) {
    // The weight is set to the maximum so the warning is settled; only the header changes between
    // cases.
    Perf.CalcWeight = kMaxTOWeight;
    const std::string one = "TAKEOFF,  N612CV For planning only";  // 34 characters
    struct Case { int chars; std::string head; };
    // LineChars 0 sets no limit; 34 fits the 34-character header exactly; 33 forces the notice
    // onto a second line.
    for (const Case& c : {Case{0, one}, Case{34, one}, Case{33, "TAKEOFF,  N612CV\r\nFor planning only"}}) {
        SetUp();
        Perf.CalcWeight = kMaxTOWeight;
        OutputFrame frame = frame_;
        frame.LineChars = c.chars;
        const ScreenOutput out = BuildTakeoffOutput(frame, TakeoffCharts{});
        EXPECT_EQ(out.BoxA.substr(0, c.head.size() + 4), c.head + "\r\n\r\n") << c.chars;
    }
}

// With no notice the header keeps the blank after the identification.
TEST_F(TakeoffOutputTest, HeaderWithAnEmptyNoticeKeepsItsBlank) {
    for (int chars : {0, 10, 60}) {
        SetUp();
        // An empty notice still leaves the space after the identification, then a blank line,
        // whatever the width.
        const ScreenOutput out = BuildTakeoffOutput({"N612CV", "", chars}, TakeoffCharts{});
        EXPECT_EQ(out.BoxA.substr(0, 21), "TAKEOFF,  N612CV \r\n\r\n") << chars;
    }
}

// The minimum V1 of 96 kt can lift V1 above VR; VR is shown raised to V1.
TEST_F(TakeoffOutputTest, VRShownNotBelowV1) {
    // V1 96 over VR 94.553: VR is written back into Perf as 96, and both speeds get the longer
    // leader of a two-digit value.
    Perf.V1 = 96;
    Perf.VR = 94.553;
    const ScreenOutput out = BuildTakeoffOutput(frame_, TakeoffCharts{});
    EXPECT_EQ(Perf.VR, 96);
    EXPECT_NE(out.OutputB.find(" V1 ........... 96 (Kts)\r\n VR ........... 96 (Kts)\r\n"), std::string::npos)
        << out.OutputB;
}

// The whole press at the light, cold flaps-20 case: 13608 kg, sea level,
// 0 deg C, 3000 m; the charts give VR 94.553 kt and V1 is held at 96 kt.
TEST_F(TakeoffOutputTest, LightFlaps20TakeoffShowsVRNotBelowV1) {
    TakeoffEntry e;
    // Box 13 holds 13608 kg, checked through CheckWeight; the other boxes give sea level, 0 deg C,
    // a 3000 m runway, a 29.92 altimeter and no wind.
    const char* texts[16] = {"", "0", "270", "3000", "0", "29.92", "0", "270", "0", "0", "0", "", "", "13608", "0", "0"};
    for (int k = 1; k <= 15; ++k) e.Text1[static_cast<std::size_t>(k)] = texts[k];
    e.OptionFlaps = 2;
    e.OptionEAI = e.OptionBLD = e.OptionTR = e.OptionAPR = 1;
    e.CheckWeight = true;
    const TakeoffCheck c = CheckTakeoffEntry(e);
    // The ASSERTs stop the test at once if the request fails or falls off the chart, since the
    // speed checks would then mean nothing.
    ASSERT_TRUE(c.Passed()) << c.Failures;
    StoreTakeoffCheck(c);
    TakeoffCalc();
    ASSERT_EQ(Perf.OffChart, kFalse);
    EXPECT_TRUE(test::Near(Perf.V1, 96));
    EXPECT_TRUE(test::Near(Perf.VR, 94.553, 1e-5)) << Perf.VR;  // below V1 as the charts give it
    const ScreenOutput out = BuildTakeoffOutput(frame_, TakeoffCharts{});
    EXPECT_NE(out.OutputB.find(" V1 ........... 96 (Kts)\r\n VR ........... 96 (Kts)\r\n"), std::string::npos)
        << out.OutputB;
}

// Without the charts of the runway condition no figure that depends on them
// is shown: "No Data!" stands in their place and in the warning label.
TEST_F(TakeoffOutputTest, RunwayConditionWithoutChartsShowsNoData) {
    // Without charts, every figure except the two takeoff thrust lines becomes "No Data!", and so
    // does the warning label, in red.
    const ScreenOutput out = BuildTakeoffOutput(frame_, TakeoffCharts{false});
    EXPECT_EQ(out.Warning, "No Data!");
    EXPECT_EQ(out.WarningColour, kColourRed);
    EXPECT_EQ(out.OutputA,
              "Takeoff Weight .............. No Data!\r\n"
              "Takeoff Field Length ....... No Data!\r\n"
              " Net 2nd. Seg. Gradient..... No Data!\r\n"
              "\r\n"
              " Takeoff Thrust ............ 93.5 (%)\r\n"
              " Takeoff Thrust-APR ........ 95 (%)\r\n"
              " Net Final Seg. Gradient ... No Data!\r\n"
              "\r\n"
              " Max. Continuous Thrust .... No Data!\r\n");
    EXPECT_EQ(out.OutputB,
              "Pressure Altitude = 1000 ft\r\n"
              "8 Kts Headwind\r\n"
              "\r\n"
              " V1 ........... No Data!\r\n"
              " VR ........... No Data!\r\n"
              " V2 ........... No Data!\r\n"
              "\r\n"
              " V1mbe........ No Data!\r\n"
              "\r\n"
              " Final Seg. Speed.. No Data!\r\n"
              "\r\n"
              " Return Vref.. No Data!\r\n");
    EXPECT_EQ(out.BoxB, out.OutputB);

    // As built now: every runway condition whose charts are stand-ins shows
    // "No Data!"; the dry runway's are built.
    EXPECT_TRUE(TakeoffRunwayChartsBuilt(0));
    // Loops over every condition code up to the last one; "No Data!" must appear exactly when that
    // condition has no built charts.
    for (std::int16_t cond = 0; cond <= Code(kLastTakeoffRunway); ++cond) {
        SetUp();
        Perf.RwyCond = cond;
        // With no charts argument, the output depends on whether charts are built for
        // Perf.RwyCond.
        const ScreenOutput now = BuildTakeoffOutput(frame_);
        EXPECT_EQ(now.OutputA.find("No Data!") != std::string::npos, !TakeoffRunwayChartsBuilt(cond)) << cond;
    }
}

}  // namespace
}  // namespace cv612
