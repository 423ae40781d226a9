/*
 * Tests CheckLandingEntry, which checks the nine landing boxes and the option groups, the values
 * it converts from the text, and how StoreLandingCheck and LandingFailureOutput pass a check on to
 * the shared Perf state and the failure screen. Each table case starts from a valid entry and
 * changes one or a few things. It then compares the item list, the failure text built from a
 * heading and those items, and Passed(). The fixture's SetUp is rerun before each case so that
 * Perf left by one case cannot change the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screens/logic/landing_logic.h"
#include "tests/screens/logic/screens_fixture.h"

namespace cv612 {
namespace {

using Items = std::vector<std::string>;

class LandingCheckTest : public test::ScreensTest {};

// A valid request: 1000 ft, runway 27 of 2000 m, 29.92 in-Hg, 15 deg C, calm, 18000 kg.
LandingEntry Valid() {
    LandingEntry e;
    // Text1 is indexed by box number from 1 to 9, so texts[0] is only a placeholder.
    const char* texts[10] = {"", "1000", "270", "2000", "0", "29.92", "15", "270", "0", "18000"};
    for (int k = 1; k <= 9; ++k) e.Text1[k] = texts[k];
    // Each option group counts from 1; BoxesAndConversions shows how these numbers map to the Perf
    // codes.
    e.OptionEAI = 1;
    e.OptionBLD = 1;
    e.OptionTR = 1;
    return e;
}

// One table row: a label for failure messages, the change applied to Valid(), the heading the
// failure text must open with, and the items in their expected order (empty for a pass).
struct Case {
    const char* name;
    std::function<void(LandingEntry&)> change;
    const char* heading;
    Items expected;
};

// Heading for most failures. The wet and contaminated cases use their own heading only when the
// runway-condition item is the only one listed.
constexpr const char* kCheck = "Please check the following:";

TEST_F(LandingCheckTest, FailureListsInOrder) {
    // The limits traced here: pressure altitude 10000 passes and 10001 fails with two items;
    // runway length 800 passes and 799 and 18001 fail; weight 13608 to 23995 passes; 10 kt of
    // tailwind passes and 10.5 fails; a dry slope of 2.4 passes and 2.5 fails, while a wet runway
    // is held to ±2%. A negative weight passes, unlike a lone sign.
    const Case cases[] = {
        {"valid", [](LandingEntry&) {}, kCheck, {}},
        {"all boxes empty",
         [](LandingEntry& e) {
             // With every box empty, each box reads as 0; the five items still come in the check's
             // fixed order.
             for (int k = 1; k <= 9; ++k) e.Text1[k] = "";
             e.OptionEAI = e.OptionBLD = e.OptionTR = 0;
         },
         kCheck, {"Altimeter Setting", "Pressure Altitude", "Above 10,000 ft!", "Runway Length", "Temperature Too High"}},
        {"negative elevation", [](LandingEntry& e) { e.Text1[1] = "-5"; }, kCheck, {"Field Elevation"}},
        {"altimeter 2992", [](LandingEntry& e) { e.Text1[5] = "2992"; }, kCheck, {}},
        {"altimeter 1013", [](LandingEntry& e) { e.Text1[5] = "1013"; }, kCheck, {}},
        {"altimeter 1013.2", [](LandingEntry& e) { e.Text1[5] = "1013.2"; }, kCheck, {}},
        {"altimeter 30", [](LandingEntry& e) { e.Text1[5] = "30"; }, kCheck, {}},
        {"altimeter 17", [](LandingEntry& e) { e.Text1[5] = "17"; e.Text1[1] = "0"; }, kCheck,
         {"Altimeter Setting", "Pressure Altitude", "Above 10,000 ft!"}},
        {"altimeter typo 39.92", [](LandingEntry& e) { e.Text1[1] = "5000"; e.Text1[5] = "39.92"; }, kCheck,
         {"Altimeter Setting"}},
        {"altimeter 1100.1", [](LandingEntry& e) { e.Text1[5] = "1100.1"; }, kCheck, {"Altimeter Setting"}},
        {"altimeter 849", [](LandingEntry& e) { e.Text1[5] = "849"; e.Text1[1] = "0"; }, kCheck,
         {"Altimeter Setting"}},
        {"pressure altitude 10000", [](LandingEntry& e) { e.Text1[1] = "10000"; }, kCheck, {}},
        {"pressure altitude 10001", [](LandingEntry& e) { e.Text1[1] = "10001"; }, kCheck,
         {"Pressure Altitude", "Above 10,000 ft!"}},
        {"heading -1", [](LandingEntry& e) { e.Text1[2] = "-1"; }, kCheck, {"Runway Heading"}},
        {"wind direction 400", [](LandingEntry& e) { e.Text1[7] = "400"; }, kCheck, {"Wind Direction"}},
        {"tailwind 10", [](LandingEntry& e) { e.Text1[7] = "90"; e.Text1[8] = "10"; }, kCheck, {}},
        {"tailwind 10.5", [](LandingEntry& e) { e.Text1[7] = "90"; e.Text1[8] = "10.5"; }, kCheck,
         {"10 Kts of Tailwind Exceeded!"}},
        {"runway 800", [](LandingEntry& e) { e.Text1[3] = "800"; }, kCheck, {}},
        {"runway 799", [](LandingEntry& e) { e.Text1[3] = "799"; }, kCheck, {"Runway Length"}},
        {"runway 18001", [](LandingEntry& e) { e.Text1[3] = "18001"; }, kCheck, {"Runway Length"}},
        {"slope 2.4 dry", [](LandingEntry& e) { e.Text1[4] = "2.4"; }, kCheck, {}},
        {"slope 2.5 dry", [](LandingEntry& e) { e.Text1[4] = "2.5"; }, kCheck, {"Runway Slope"}},
        {"slope 2.4 wet", [](LandingEntry& e) { e.Text1[4] = "2.4"; e.LDRwyCond = 1; }, "Wet Runway:",
         {"Runway Slope must be between -2% and +2%"}},
        {"slope 3 wet", [](LandingEntry& e) { e.Text1[4] = "3"; e.LDRwyCond = 1; }, kCheck,
         {"Runway Slope", "Runway Slope must be between -2% and +2%"}},
        {"60 C at sea level", [](LandingEntry& e) { e.Text1[1] = "0"; e.Text1[6] = "60"; }, kCheck,
         {"Temperature Too High"}},
        {"55 C at sea level", [](LandingEntry& e) { e.Text1[1] = "0"; e.Text1[6] = "55"; }, kCheck, {}},
        {"-55 C", [](LandingEntry& e) { e.Text1[6] = "-55"; }, kCheck, {}},
        // A lone sign or point reads 0 but is no number: the box's check fails.
        {"temperature -", [](LandingEntry& e) { e.Text1[6] = "-"; }, kCheck, {"Temperature"}},
        {"temperature -.", [](LandingEntry& e) { e.Text1[6] = "-."; }, kCheck, {"Temperature"}},
        {"slope -", [](LandingEntry& e) { e.Text1[4] = "-"; }, kCheck, {"Runway Slope"}},
        {"slope .", [](LandingEntry& e) { e.Text1[4] = "."; }, kCheck, {"Runway Slope"}},
        {"wind direction .", [](LandingEntry& e) { e.Text1[7] = "."; }, kCheck, {"Wind Direction"}},
        {"cowl at 11 C", [](LandingEntry& e) { e.OptionEAI = 2; e.Text1[6] = "11"; }, kCheck,
         {"Temp > 10 Deg. With Anti-Ice On!"}},
        {"cowl at 10 C", [](LandingEntry& e) { e.OptionEAI = 2; e.Text1[6] = "10"; }, kCheck, {}},
        {"anti-ice, bleeds open, ice",
         [](LandingEntry& e) { e.OptionEAI = 2; e.OptionBLD = 2; e.Text1[6] = "0"; e.LDRwyCond = 2; },
         "Contaminated Runway:", {"10th Stage Bleeds - Closed!"}},
        {"anti-ice, bleeds open, slush after another failure",
         [](LandingEntry& e) {
             // The 100 m runway failure comes first, so the general heading is used even though
             // the bleed item is the same as in the ice case above.
             e.OptionEAI = 3; e.OptionBLD = 2; e.Text1[6] = "0"; e.LDRwyCond = 5; e.Text1[3] = "100";
         },
         kCheck, {"Runway Length", "10th Stage Bleeds - Closed!"}},
        // No chart covers this on a dry or wet runway either.
        {"anti-ice, bleeds open, dry",
         [](LandingEntry& e) { e.OptionEAI = 2; e.OptionBLD = 2; e.Text1[6] = "0"; }, kCheck,
         {"Bleeds Closed With Anti-Ice On!"}},
        {"anti-ice, bleeds open, wet",
         [](LandingEntry& e) { e.OptionEAI = 3; e.OptionBLD = 2; e.Text1[6] = "0"; e.LDRwyCond = 1; }, kCheck,
         {"Bleeds Closed With Anti-Ice On!"}},
        {"weight 13607", [](LandingEntry& e) { e.Text1[9] = "13607"; }, kCheck, {"Weight"}},
        {"weight 13608", [](LandingEntry& e) { e.Text1[9] = "13608"; }, kCheck, {}},
        {"weight 23995", [](LandingEntry& e) { e.Text1[9] = "23995"; }, kCheck, {}},
        {"weight 23996", [](LandingEntry& e) { e.Text1[9] = "23996"; }, kCheck, {"Weight"}},
        {"weight negative", [](LandingEntry& e) { e.Text1[9] = "-5"; }, kCheck, {}},
        {"three failures",
         [](LandingEntry& e) { e.Text1[3] = "500"; e.Text1[1] = "0"; e.Text1[6] = "60"; e.Text1[9] = "30000"; },
         kCheck, {"Runway Length", "Temperature Too High", "Weight"}},
    };
    // Every case shares one fixture, so SetUp is called by hand to clear what the case before left
    // in Perf.
    for (const auto& c : cases) {
        SetUp();
        LandingEntry e = Valid();
        c.change(e);
        const LandingCheck check = CheckLandingEntry(e);
        EXPECT_EQ(check.Items, c.expected) << c.name;
        // FailureText joins the heading and items, so the shown text is compared as well as the
        // list.
        EXPECT_EQ(check.Failures, test::FailureText(c.heading, c.expected)) << c.name;
        EXPECT_EQ(check.Passed(), c.expected.empty()) << c.name;
    }
}

TEST_F(LandingCheckTest, BoxesAndConversions) {
    // A default entry comes back with every box's text turned into "0".
    LandingEntry e;
    LandingCheck c = CheckLandingEntry(e);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(c.Text1[k], "0") << k;
    EXPECT_EQ(c.InputWeight, 21319);  // 0 means the maximum landing weight

    e = Valid();
    // A five-digit altimeter reading, 29921, is turned into 29.92 in both the text and
    // AltimeterSet.
    e.Text1[5] = "29921";
    c = CheckLandingEntry(e);
    EXPECT_EQ(c.Text1[5], "29.92");
    EXPECT_EQ(c.AltimeterSet, 29.92);

    e = Valid();
    // At 0 ft with 31.5 set: pressure altitude 0 and ISA 15 C. An entered -55 C is kept as InOAT
    // while OAT is held at -40. A 45 kt wind straight down runway 27 gives WindComp 30.
    e.Text1[1] = "0";
    e.Text1[5] = "31.5";
    e.Text1[6] = "-55";
    e.Text1[8] = "45";
    e.Text1[4] = "-1.2";
    c = CheckLandingEntry(e);
    EXPECT_EQ(c.PressAlt, 0);
    EXPECT_EQ(c.ISATemp, 15);
    EXPECT_EQ(c.OAT, -40);
    EXPECT_EQ(c.InOAT, -55);
    EXPECT_EQ(c.WindComp, 30);
    EXPECT_EQ(c.RwySlope, -1.2);

    // Option numbers map to Perf codes: EAI 3 gives EngAntiIce 2, BLD 2 gives BleedSel 1, TR 3, 2
    // and 1 give TRstate 0, 1 and 2. Runway condition 4 is kept as RwyCond 4 with LDTRSel 0.
    e = Valid();
    e.OptionEAI = 3;
    e.OptionBLD = 2;
    e.OptionTR = 3;
    e.LDRwyCond = 4;
    e.Text1[6] = "0";
    c = CheckLandingEntry(e);
    EXPECT_EQ(c.EngAntiIce, 2);
    EXPECT_EQ(c.BleedSel, 1);
    EXPECT_EQ(c.TRstate, 0);
    EXPECT_EQ(c.RwyCond, 4);
    EXPECT_EQ(c.LDTRSel, 0);
    e.OptionTR = 2;
    EXPECT_EQ(CheckLandingEntry(e).TRstate, 1);
    e.OptionTR = 1;
    EXPECT_EQ(CheckLandingEntry(e).TRstate, 2);
}

TEST_F(LandingCheckTest, StoreAndFailureScreen) {
    LandingEntry e = Valid();
    e.Text1[3] = "100";
    // CalcWeight is set to a marker value to show that storing a failed check leaves it alone.
    Perf.CalcWeight = 5;
    LandingCheck c = CheckLandingEntry(e);
    // A failed check is still stored: the typed runway length and input weight reach Perf, but
    // RwyLength stays 0.
    StoreLandingCheck(c);
    EXPECT_EQ(Perf.InRwyLength[1], 100);
    EXPECT_EQ(Perf.InputWeight, 18000);
    EXPECT_EQ(Perf.CalcWeight, 5);
    EXPECT_EQ(Perf.RwyLength, 0);
    // The failure screen puts the heading and items, each ended by CRLF, into box A and pane A in
    // red, and clears pane B.
    const ScreenOutput out = LandingFailureOutput(c);
    EXPECT_EQ(out.BoxA, "Please check the following:\r\nRunway Length\r\n");
    EXPECT_EQ(out.OutputA, out.BoxA);
    EXPECT_EQ(out.BoxAColour, kColourRed);
    EXPECT_EQ(out.OutputB, "");
    // An earlier result's warnings do not stay above the failure list.
    ASSERT_TRUE(out.Warning.has_value());
    EXPECT_EQ(*out.Warning, "");

    // OffChart is set first so the store can be seen to clear it. A passing check also sets the
    // length, calculated weight and pressure altitude.
    Perf.OffChart = kTrue;
    StoreLandingCheck(CheckLandingEntry(Valid()));
    EXPECT_EQ(Perf.RwyLength, 2000);
    EXPECT_EQ(Perf.CalcWeight, 18000);
    EXPECT_EQ(Perf.OffChart, kFalse);
    EXPECT_EQ(Perf.PressAlt, 1000);
}

}  // namespace
}  // namespace cv612
