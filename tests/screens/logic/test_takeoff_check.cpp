/*
 * Tests CheckTakeoffEntry, which reads the takeoff entry's fifteen text boxes (Text1[1] to
 * Text1[15]) and its option buttons, rewrites the boxes, converts units and limits, and returns a
 * TakeoffCheck with the failure labels in check order, the failure text, Passed() and the
 * converted figures. StoreTakeoffCheck then copies a check into the shared Perf state, and
 * TakeoffFailureOutput turns a failed check into the red failure screen. Each case starts from
 * Valid() and changes only what it tests. CheckTakeoffEntry also reads Perf (kept selectors, a
 * kept obstacle distance), so the fixture's SetUp is rerun before each case that depends on that
 * state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "screens/logic/takeoff_logic.h"
#include "tests/screens/logic/screens_fixture.h"

namespace cv612 {
namespace {

using test::FailureText;
using test::Near;
using Items = std::vector<std::string>;

// Its SetUp gives every test the fixture's Perf state; the loops below call it again so no case
// sees what an earlier case stored.
class TakeoffCheckTest : public test::ScreensTest {};

// A valid request: 1000 ft, runway 27 of 2000 m, 29.92 in-Hg, 15 deg C, calm.
TakeoffEntry Valid() {
    TakeoffEntry e;
    // Index 0 is unused and the loop copies only 1 to 15: elevation, runway heading, runway
    // length, slope, altimeter, temperature, wind direction, wind speed, the two SID/obstacle
    // boxes, two unchecked boxes, proposed weight, clearway and stopway.
    const char* texts[16] = {"",  "1000", "270", "2000", "0", "29.92", "15", "270",
                             "0", "0",    "0",   "",     "", "",     "0",  "0"};
    for (int k = 1; k <= 15; ++k) e.Text1[k] = texts[k];
    // A value of 1 presses the first button of a group; 0 leaves the group with no button on,
    // which keeps the selector already in Perf.
    e.OptionFlaps = 1;
    e.OptionEAI = 1;
    e.OptionBLD = 1;
    e.OptionTR = 1;
    e.OptionAPR = 1;
    return e;
}

// One table row: a label for the failure message, the change made to Valid(), and the exact labels
// expected, in order and with any repeats.
struct Case {
    const char* name;
    std::function<void(TakeoffEntry&)> change;
    Items expected;
};

// The labels come out in the checker's own order, not in the order the change touches the boxes,
// and one check can add a label more than once.
TEST_F(TakeoffCheckTest, FailureListsInOrder) {
    const Case cases[] = {
        {"valid", [](TakeoffEntry&) {}, {}},
        {"all boxes empty",
         [](TakeoffEntry& e) {
             // Boxes 1 to 10 are read as "0" after the rewrite. A 0 altimeter then gives a
             // pressure altitude of 29920 ft, which brings in the two altitude labels and also the
             // too-high temperature label, and the runway length of 0 fails as well.
             for (int k = 1; k <= 15; ++k) e.Text1[k] = "";
             // No button on in any group, so no selector or anti-ice rule adds a label here.
             e.OptionFlaps = e.OptionEAI = e.OptionBLD = e.OptionTR = e.OptionAPR = 0;
         },
         {"Altimeter Setting", "Pressure Altitude", "Above 10,000 ft!", "Runway Length", "Temperature Too High"}},
        {"negative elevation", [](TakeoffEntry& e) { e.Text1[1] = "-1"; }, {"Field Elevation"}},
        {"altimeter 2992 rewritten", [](TakeoffEntry& e) { e.Text1[5] = "2992"; }, {}},
        {"altimeter 1013 hPa", [](TakeoffEntry& e) { e.Text1[5] = "1013"; }, {}},
        {"altimeter 2992.5", [](TakeoffEntry& e) { e.Text1[5] = "2992.5"; }, {"Altimeter Setting"}},
        {"altimeter 17000 -> 17.00", [](TakeoffEntry& e) { e.Text1[5] = "17000"; },
         {"Altimeter Setting", "Pressure Altitude", "Above 10,000 ft!"}},
        // Surface pressures only: 25.00-32.50 in-Hg, 850-1100 hPa.
        {"altimeter typo 39.92 at 5000 ft",
         [](TakeoffEntry& e) { e.Text1[1] = "5000"; e.Text1[5] = "39.92"; }, {"Altimeter Setting"}},
        {"altimeter 24.99", [](TakeoffEntry& e) { e.Text1[5] = "24.99"; }, {"Altimeter Setting"}},
        {"altimeter 25", [](TakeoffEntry& e) { e.Text1[5] = "25"; }, {}},
        {"altimeter 32.5", [](TakeoffEntry& e) { e.Text1[5] = "32.5"; }, {}},
        {"altimeter 32.51", [](TakeoffEntry& e) { e.Text1[5] = "32.51"; }, {"Altimeter Setting"}},
        {"altimeter 100", [](TakeoffEntry& e) { e.Text1[5] = "100"; }, {"Altimeter Setting"}},
        {"altimeter 849.9", [](TakeoffEntry& e) { e.Text1[5] = "849.9"; }, {"Altimeter Setting"}},
        {"altimeter 850", [](TakeoffEntry& e) { e.Text1[5] = "850"; e.Text1[1] = "0"; }, {}},
        {"altimeter 1100", [](TakeoffEntry& e) { e.Text1[5] = "1100"; }, {}},
        {"altimeter 1100.1", [](TakeoffEntry& e) { e.Text1[5] = "1100.1"; }, {"Altimeter Setting"}},
        {"pressure altitude 10000", [](TakeoffEntry& e) { e.Text1[1] = "10000"; }, {}},
        {"pressure altitude 10001", [](TakeoffEntry& e) { e.Text1[1] = "10001"; },
         {"Pressure Altitude", "Above 10,000 ft!"}},
        {"heading 361", [](TakeoffEntry& e) { e.Text1[2] = "361"; }, {"Runway Heading"}},
        {"heading 360", [](TakeoffEntry& e) { e.Text1[2] = "360"; }, {}},
        {"wind direction 361", [](TakeoffEntry& e) { e.Text1[7] = "361"; }, {"Wind Direction"}},
        {"tailwind 10", [](TakeoffEntry& e) { e.Text1[7] = "90"; e.Text1[8] = "10"; }, {}},
        {"tailwind 10.5", [](TakeoffEntry& e) { e.Text1[7] = "90"; e.Text1[8] = "10.5"; },
         {"10 Kts of Tailwind Exceeded!"}},
        {"runway 1799", [](TakeoffEntry& e) { e.Text1[3] = "1799"; }, {"Runway Length"}},
        {"runway 18001", [](TakeoffEntry& e) { e.Text1[3] = "18001"; }, {"Runway Length"}},
        {"clearway 500 of 2000", [](TakeoffEntry& e) { e.Text1[14] = "500"; }, {}},
        {"clearway 501 of 2000", [](TakeoffEntry& e) { e.Text1[14] = "501"; }, {"Clearway > 25% Runway"}},
        // A damaged settings or airport file can hold what the keys refuse.
        {"clearway -1", [](TakeoffEntry& e) { e.Text1[14] = "-1"; }, {"Clearway Length"}},
        {"clearway -100000", [](TakeoffEntry& e) { e.Text1[14] = "-100000"; }, {"Clearway Length"}},
        {"stopway -1e308", [](TakeoffEntry& e) { e.Text1[15] = "-1e308"; }, {"Stopway Length"}},
        {"stopway -0.5", [](TakeoffEntry& e) { e.Text1[15] = "-0.5"; }, {"Stopway Length"}},
        {"stopway 16100", [](TakeoffEntry& e) { e.Text1[15] = "16100"; }, {}},
        {"stopway 16101", [](TakeoffEntry& e) { e.Text1[15] = "16101"; }, {"Stopway Length"}},
        {"slope -2", [](TakeoffEntry& e) { e.Text1[4] = "-2"; }, {}},
        {"slope 2.1", [](TakeoffEntry& e) { e.Text1[4] = "2.1"; }, {"Runway Slope"}},
        {"55 C at sea level", [](TakeoffEntry& e) { e.Text1[1] = "0"; e.Text1[6] = "55"; },
         {"Temperature Too High"}},
        {"56 C", [](TakeoffEntry& e) { e.Text1[1] = "0"; e.Text1[6] = "56"; },
         {"Temperature", "Temperature Too High"}},
        {"-46 C", [](TakeoffEntry& e) { e.Text1[6] = "-46"; }, {"Temperature"}},
        {"49 C at 2000 ft", [](TakeoffEntry& e) { e.Text1[1] = "2000"; e.Text1[6] = "49"; }, {}},
        {"SID 1200 percent",
         [](TakeoffEntry& e) { e.ObsSIDMode = 1; e.Text1[9] = "1200"; e.Text1[10] = "4000"; },
         {"SID Gradient", "SID Gradient"}},
        {"SID 1200 ft per NM",
         [](TakeoffEntry& e) { e.ObsSIDMode = 1; e.SIDUnit = 0; e.Text1[9] = "1200"; e.Text1[10] = "4000"; },
         {"SID Gradient"}},
        {"SID gradient 0", [](TakeoffEntry& e) { e.ObsSIDMode = 1; e.Text1[9] = "0"; e.Text1[10] = "4000"; },
         {"SID Gradient"}},
        {"SID 19 percent", [](TakeoffEntry& e) { e.ObsSIDMode = 1; e.Text1[9] = "19"; e.Text1[10] = "4000"; },
         {}},
        {"SID altitude below field",
         [](TakeoffEntry& e) { e.ObsSIDMode = 1; e.Text1[9] = "3.3"; e.Text1[10] = "999"; }, {"SID Altitude"}},
        {"SID altitude 18001",
         [](TakeoffEntry& e) { e.ObsSIDMode = 1; e.Text1[9] = "3.3"; e.Text1[10] = "18001"; }, {"SID Altitude"}},
        {"obstacle height 0",
         [](TakeoffEntry& e) { e.ObsSIDMode = 2; e.Text1[9] = "0"; e.Text1[10] = "5000"; }, {"Obstacle Height"}},
        {"obstacle height 18001",
         [](TakeoffEntry& e) { e.ObsSIDMode = 2; e.Text1[9] = "18001"; e.Text1[10] = "5000"; },
         {"Obstacle Height"}},
        {"obstacle distance 0",
         [](TakeoffEntry& e) { e.ObsSIDMode = 2; e.Text1[9] = "300"; e.Text1[10] = "0"; }, {"Obstacle Distance"}},
        {"obstacle distance beyond any number",
         [](TakeoffEntry& e) { e.ObsSIDMode = 2; e.ObsDistUnit = 1; e.Text1[9] = "300"; e.Text1[10] = std::string(400, '9'); },
         {"Obstacle Distance"}},
        {"SID gradient too small to reach the altitude",
         [](TakeoffEntry& e) { e.ObsSIDMode = 1; e.Text1[9] = "1e-305"; e.Text1[10] = "4000"; }, {"SID Gradient"}},
        // A lone sign or point reads 0 but is no number: the box's check fails.
        {"temperature -", [](TakeoffEntry& e) { e.Text1[6] = "-"; }, {"Temperature"}},
        {"temperature -.", [](TakeoffEntry& e) { e.Text1[6] = "-."; }, {"Temperature"}},
        {"temperature +", [](TakeoffEntry& e) { e.Text1[6] = "+"; }, {"Temperature"}},
        {"slope .", [](TakeoffEntry& e) { e.Text1[4] = "."; }, {"Runway Slope"}},
        {"slope -", [](TakeoffEntry& e) { e.Text1[4] = "-"; }, {"Runway Slope"}},
        {"elevation -", [](TakeoffEntry& e) { e.Text1[1] = "-"; }, {"Field Elevation"}},
        {"heading and wind direction +",
         [](TakeoffEntry& e) { e.Text1[2] = "+"; e.Text1[7] = "."; }, {"Runway Heading", "Wind Direction"}},
        {"SID altitude . at sea level",
         [](TakeoffEntry& e) { e.ObsSIDMode = 1; e.Text1[1] = "0"; e.Text1[9] = "3.3"; e.Text1[10] = "."; },
         {"SID Altitude"}},
        {"obstacle boxes .",
         [](TakeoffEntry& e) { e.ObsSIDMode = 2; e.Text1[9] = "."; e.Text1[10] = "-."; },
         {"Obstacle Height", "Obstacle Distance"}},
        {"numbers with a point", [](TakeoffEntry& e) { e.Text1[6] = "-.5"; e.Text1[4] = "1."; }, {}},
        {"mode neither ignores the boxes", [](TakeoffEntry& e) { e.Text1[9] = "-5"; e.Text1[10] = "-5"; }, {}},
        {"cowl at 11 C", [](TakeoffEntry& e) { e.OptionEAI = 2; e.Text1[6] = "11"; },
         {"Temp > 10 Deg. With Anti-Ice On!"}},
        {"cowl at 10 C", [](TakeoffEntry& e) { e.OptionEAI = 2; e.Text1[6] = "10"; }, {}},
        {"anti-ice with bleeds open", [](TakeoffEntry& e) { e.OptionEAI = 3; e.OptionBLD = 2; e.Text1[6] = "0"; },
         {"Bleeds Closed With Anti-Ice On!"}},
        {"proposed weight unused", [](TakeoffEntry& e) { e.Text1[13] = "99999"; }, {}},
        {"proposed weight 13607", [](TakeoffEntry& e) { e.CheckWeight = true; e.Text1[13] = "13607"; },
         {"Weight"}},
        {"proposed weight 13608", [](TakeoffEntry& e) { e.CheckWeight = true; e.Text1[13] = "13608"; }, {}},
        {"proposed weight 23996", [](TakeoffEntry& e) { e.CheckWeight = true; e.Text1[13] = "23996"; },
         {"Weight"}},
        {"several failures",
         [](TakeoffEntry& e) {
             // Six failures at once, one from each kind of check: elevation -10, runway 1000,
             // slope 3, cowl anti-ice at 15 deg C with bleeds open, and a checked but empty
             // proposed weight.
             e.Text1[1] = "-10";
             e.Text1[3] = "1000";
             e.Text1[4] = "3";
             e.OptionEAI = 2;
             e.OptionBLD = 2;
             e.CheckWeight = true;
             e.Text1[13] = "";
         },
         {"Field Elevation", "Runway Length", "Runway Slope", "Temp > 10 Deg. With Anti-Ice On!",
          "Bleeds Closed With Anti-Ice On!", "Weight"}},
    };
    // Every row gets a fresh Valid() copy and a reset fixture, because the check reads selectors
    // and the obstacle distance from Perf.
    for (const auto& c : cases) {
        SetUp();
        TakeoffEntry e = Valid();
        c.change(e);
        // The three expectations must agree with each other: the item list, the failure text built
        // from it, and Passed() only when the list is empty.
        const TakeoffCheck check = CheckTakeoffEntry(e);
        EXPECT_EQ(check.Items, c.expected) << c.name;
        // FailureText puts the heading in front of the labels; the FailureScreen test shows the
        // result, with each line ending in CR-LF.
        EXPECT_EQ(check.Failures, FailureText("Please check the following:", c.expected)) << c.name;
        EXPECT_EQ(check.Passed(), c.expected.empty()) << c.name;
    }
}

TEST_F(TakeoffCheckTest, BoxesRewritten) {
    TakeoffEntry e;  // every box empty
    TakeoffCheck c = CheckTakeoffEntry(e);
    // Boxes 11 and 12 come back holding their own names, and boxes 13 to 15 stay empty.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(c.Text1[k], "0") << k;
    EXPECT_EQ(c.Text1[11], "txt11");
    EXPECT_EQ(c.Text1[12], "txt12");
    for (int k = 13; k <= 15; ++k) EXPECT_EQ(c.Text1[k], "") << k;
    // With elevation 0 and altimeter 0, the pressure altitude is 0 + (29.92 - 0) x 1000 = 29920
    // ft.
    EXPECT_EQ(c.PressAlt, 29920);

    e = Valid();
    // Typed and shown altimeter texts. Whole numbers that are not read as hPa get a decimal point
    // after two digits, keeping two decimals: 30125 becomes 30.12 and 1701 becomes 17.01. 1013 and
    // 1700 stay as typed, and a text that already has a point is never rewritten.
    const std::pair<const char*, const char*> altimeters[] = {
        {"2992", "29.92"}, {"30125", "30.12"}, {"1013", "1013"}, {"2992.5", "2992.5"}, {"17000", "17.00"},
        {"1013.2", "1013.2"}, {"1701", "17.01"}, {"1700", "1700"},
    };
    for (const auto& [typed, shown] : altimeters) {
        e.Text1[5] = typed;
        c = CheckTakeoffEntry(e);
        EXPECT_EQ(c.Text1[5], shown) << typed;
    }
    e.Text1[5] = "2992";
    c = CheckTakeoffEntry(e);
    // AltimeterSet takes the rewritten 29.92, so the pressure altitude is the elevation itself,
    // 1000 ft.
    EXPECT_EQ(c.AltimeterSet, 29.92);
    EXPECT_EQ(c.PressAlt, 1000);
    e.Text1[5] = "1013";
    c = CheckTakeoffEntry(e);
    EXPECT_EQ(c.AltimeterSet, 1013);
}

TEST_F(TakeoffCheckTest, CommaStopsTheReading) {
    TakeoffEntry e = Valid();
    // Reading stops at the comma, so "1,500" is 1 ft, not 1500.
    e.Text1[1] = "1,500";
    const TakeoffCheck c = CheckTakeoffEntry(e);
    EXPECT_EQ(c.FieldElev, 1);
}

TEST_F(TakeoffCheckTest, ConversionsOnTheWay) {
    // Headwind above 30 kt is used as 30.
    TakeoffEntry e = Valid();
    // Runway 270 with wind from 270 puts all 45 kt on the nose.
    e.Text1[8] = "45";
    EXPECT_EQ(CheckTakeoffEntry(e).WindComp, 30);

    // -30 C at sea level is used as ISA - 15, also for the thrust chart.
    e = Valid();
    e.Text1[1] = "0";
    e.Text1[6] = "-30";
    TakeoffCheck c = CheckTakeoffEntry(e);
    // OAT and the thrust-chart temperature take the limited value, while InOAT keeps the -30 that
    // was typed.
    EXPECT_EQ(c.OAT, 0);
    EXPECT_EQ(c.TOOATN1, 0);
    EXPECT_EQ(c.InOAT, -30);

    // A pressure altitude below -1000 ft: the thrust chart at -1000, the rest at 0.
    e = Valid();
    e.Text1[1] = "0";
    // Elevation 0 with 31.5 in-Hg gives -1580 ft, below the -1000 ft limit, yet the check still
    // passes.
    e.Text1[5] = "31.5";
    c = CheckTakeoffEntry(e);
    EXPECT_TRUE(c.Passed());
    EXPECT_EQ(c.TOPressAltN1, -1000);
    EXPECT_EQ(c.PressAlt, 0);
    // The temperature checks use the pressure altitude before either limit.
    // (29.92 - 31.5) x 1000 = -1580 ft; ISA 15 - 0.00198 x (-1580) = 18.1284 deg C.
    EXPECT_TRUE(Near(c.ISATemp, 18.1284));

    // SID 3.3 % from 1000 ft to 4000 ft, then 200 ft per NM.
    e = Valid();
    e.ObsSIDMode = 1;
    e.Text1[9] = "3.3";
    e.Text1[10] = "4000";
    c = CheckTakeoffEntry(e);
    // The SID height is the altitude above the field, 4000 - 1000 = 3000 ft, and the distance is
    // that height over the gradient, 3000 / 0.033.
    EXPECT_EQ(c.ObsHeight, 3000);
    EXPECT_TRUE(Near(c.ObsDistance, 90909.0909090909));  // 3000 ft at 3.3 %
    e.SIDUnit = 0;
    // At 200 ft per NM, 3000 ft takes 15 NM, and 15 x 6076.115 = 91141.725 ft.
    e.Text1[9] = "200";
    c = CheckTakeoffEntry(e);
    EXPECT_TRUE(Near(c.ObsDistance, 91141.725));

    // A SID gradient of 0 keeps the obstacle distance.
    Perf.ObsDistance = 1234;
    e.Text1[9] = "0";
    c = CheckTakeoffEntry(e);
    EXPECT_EQ(c.ObsDistance, 1234);

    // Obstacle distances in NM and metres.
    e = Valid();
    e.ObsSIDMode = 2;
    e.Text1[9] = "300";
    e.Text1[10] = "1.5";
    e.ObsDistUnit = 1;
    // 1.5 NM gives exactly 9114 ft on this path, that is 6076 ft per NM, not the SID path's
    // factor.
    EXPECT_EQ(CheckTakeoffEntry(e).ObsDistance, 9114);
    e.Text1[10] = "1000";
    e.ObsDistUnit = 2;
    // 1000 m at about 3.2808 ft per metre; unit 0 takes the distance in feet as typed.
    EXPECT_TRUE(Near(CheckTakeoffEntry(e).ObsDistance, 3280.8));
    e.ObsDistUnit = 0;
    EXPECT_EQ(CheckTakeoffEntry(e).ObsDistance, 1000);
    EXPECT_EQ(CheckTakeoffEntry(e).ObsHeight, 300);
}

TEST_F(TakeoffCheckTest, SelectorsFromTheButtons) {
    TakeoffEntry e = Valid();
    // Buttons map to selectors group by group: flaps button 2 gives FlapSel 2, the first anti-ice
    // button gives 0, and bleed, reverser and APR button 2 give 1, 0 and 0. The TO copies follow
    // the same values.
    e.OptionFlaps = 2;
    e.OptionEAI = 1;
    e.OptionBLD = 2;
    e.OptionTR = 2;
    e.OptionAPR = 2;
    e.TORwyCond = 5;
    TakeoffCheck c = CheckTakeoffEntry(e);
    EXPECT_EQ(c.FlapSel, 2);
    EXPECT_EQ(c.EngAntiIce, 0);
    EXPECT_EQ(c.BleedSel, 1);
    EXPECT_EQ(c.TRstate, 0);
    EXPECT_EQ(c.APRarmed, 0);
    EXPECT_EQ(c.RwyCond, 5);
    EXPECT_EQ(c.TOBleedSel, 1);
    EXPECT_EQ(c.TOTRSel, 0);
    EXPECT_EQ(c.TOAPRSel, 0);

    // A group with no button on keeps the selector.
    Perf.FlapSel = 2;
    Perf.EngAntiIce = 1;
    Perf.TRstate = 1;
    e.OptionFlaps = e.OptionEAI = e.OptionTR = 0;
    e.Text1[6] = "5";
    e.OptionBLD = 1;
    c = CheckTakeoffEntry(e);
    EXPECT_EQ(c.FlapSel, 2);
    EXPECT_EQ(c.EngAntiIce, 1);
    EXPECT_EQ(c.TOAntiIceSel, 1);
    EXPECT_EQ(c.TRstate, 1);
}

// Whatever a box holds, a NaN or an infinity never reaches the performance
// state: a huge altimeter setting overflows the pressure altitude, a huge
// obstacle distance in nautical miles the conversion to feet.
TEST_F(TakeoffCheckTest, NoBoxPutsANonFiniteNumberIntoTheState) {
    // A 1 followed by 400 zeros is beyond the range of a double, so reading it can only give an
    // infinity or the largest value.
    const std::string huge = "1" + std::string(400, '0');
    // Every box, both signs and all three modes (neither, SID, obstacle), with distances in NM, so
    // the NM-to-feet conversion is also tried.
    for (int box = 1; box <= kTakeoffBoxCount; ++box) {
        for (const std::string& text : {huge, "-" + huge}) {
            for (double mode : {0.0, 1.0, 2.0}) {
                SCOPED_TRACE(std::to_string(box) + " " + text.substr(0, 2) + " mode " + std::to_string(mode));
                TakeoffEntry e = Valid();
                e.Text1[static_cast<std::size_t>(box)] = text;
                e.ObsSIDMode = mode;
                e.ObsDistUnit = 1;
                const TakeoffCheck c = CheckTakeoffEntry(e);
                // Storing even a failed check writes its inputs, so the finiteness test covers the
                // state after both checking and storing.
                StoreTakeoffCheck(c);
                for (double v : {Perf.FieldElev, Perf.AltimeterSet, Perf.PressAlt, Perf.ISATemp, Perf.WindComp,
                                 Perf.OAT, Perf.InputWeight, Perf.InRwyHeading[1], Perf.InWindDir[1],
                                 Perf.InWindSpeed[1], Perf.InRwyLength[1], Perf.InRwySlope[1], Perf.InOAT[1],
                                 Perf.TOPressAltN1, Perf.TOOATN1, Perf.Clearway, Perf.Stopway, Perf.InClearway[1],
                                 Perf.InStopway[1], Perf.ObsHeight, Perf.ObsDistance, Perf.SIDGradient,
                                 Perf.SIDAltitude, Perf.CalcWeight, Perf.RwyLength, Perf.RwySlope, Perf.ISADev})
                    EXPECT_TRUE(std::isfinite(v));
            }
        }
    }
}

TEST_F(TakeoffCheckTest, StoreWritesTheStateAndPreparesOnlyAPassedRequest) {
    TakeoffEntry e = Valid();
    // A 1000 m runway fails the length check, so only the typed inputs are stored.
    e.Text1[3] = "1000";  // fails
    Perf.CalcWeight = 5;
    Perf.OffChart = kTrue;
    StoreTakeoffCheck(CheckTakeoffEntry(e));
    EXPECT_EQ(Perf.FieldElev, 1000);
    EXPECT_EQ(Perf.InRwyLength[1], 1000);
    EXPECT_EQ(Perf.PressAlt, 1000);
    // A failed request leaves the computed weight, the off-chart flag and the runway length as the
    // fixture had them.
    EXPECT_EQ(Perf.CalcWeight, 5);
    EXPECT_EQ(Perf.OffChart, kTrue);
    EXPECT_EQ(Perf.RwyLength, 0);

    e = Valid();
    e.Text1[4] = "-1.5";
    e.Text1[14] = "200";
    e.Text1[15] = "100";
    StoreTakeoffCheck(CheckTakeoffEntry(e));
    EXPECT_EQ(Perf.RwyLength, 2000);
    EXPECT_EQ(Perf.RwySlope, -1.5);
    EXPECT_EQ(Perf.Clearway, 200);
    EXPECT_EQ(Perf.Stopway, 100);
    EXPECT_EQ(Perf.SegPressAlt, 1000);
    EXPECT_EQ(Perf.InputWeight, 0);
    EXPECT_EQ(Perf.CalcWeight, 13608);  // no proposed weight: the lowest chart weight
    EXPECT_EQ(Perf.OffChart, kFalse);
    EXPECT_TRUE(Near(Perf.ISADev, 1.98));  // 15 deg C at 1000 ft, where ISA is 13.02
    EXPECT_EQ(Perf.FlapSel, 1);

    // With the proposed weight checked, InputWeight and CalcWeight both take it instead of the
    // lowest chart weight.
    e.CheckWeight = true;
    e.Text1[13] = "18000";
    StoreTakeoffCheck(CheckTakeoffEntry(e));
    EXPECT_EQ(Perf.InputWeight, 18000);
    EXPECT_EQ(Perf.CalcWeight, 18000);
}

TEST_F(TakeoffCheckTest, FailureScreen) {
    TakeoffEntry e = Valid();
    // A heading of 400 is out of range and is the only failure.
    e.Text1[2] = "400";
    const ScreenOutput out = TakeoffFailureOutput(CheckTakeoffEntry(e));
    EXPECT_EQ(out.BoxA, "Please check the following:\r\nRunway Heading\r\n");
    EXPECT_EQ(out.BoxAColour, kColourRed);
    EXPECT_EQ(out.OutputA, out.BoxA);
    EXPECT_EQ(out.BoxB, "");
    EXPECT_EQ(out.OutputB, "");
    // The failure screen carries no warning label and no warning colour.
    EXPECT_EQ(out.Warning, std::string());
    EXPECT_FALSE(out.WarningColour.has_value());
}

}  // namespace
}  // namespace cv612
