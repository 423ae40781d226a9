/*
 * Tests the composers of the takeoff, landing and weight-and-balance reports, which build
 * CRLF-separated text from a ReportFrame and a snapshot of inputs. The fixture helpers run a Go
 * press the way the window does up to the computation: the entry is checked, the check is stored
 * into Perf, and the snapshot is taken from the entry, the check and the output texts. The tests
 * compare whole reports with golden strings, or search for fragments where only part of the report
 * varies. They also show that a snapshot is not changed by later writes to Perf, and that
 * composing the same snapshot twice gives the same text.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "screens/logic/landing_logic.h"
#include "screens/logic/report.h"
#include "screens/logic/runway_choices.h"
#include "screens/logic/screen_output.h"
#include "screens/logic/takeoff_logic.h"
#include "tests/screens/logic/screens_fixture.h"

namespace cv612 {
namespace {

// The takeoff and landing heads print the first two fields three spaces apart, then the third on
// its own line; the load sheet prints the first and the third.
const ReportFrame kFrame{"N612CV", "CV 612", "Verify with the Flight Manual"};
// The frame as it follows "For  " in the takeoff and landing reports, ending with a blank line.
const std::string kHead =
    "N612CV   CV 612\r\n"
    "Verify with the Flight Manual\r\n"
    "\r\n";

// The output texts of a result: the report copies them as they are.
const std::string kOutA = "Max TOW Allowed ............ 21500 (kg)\r\nTakeoff Field Length ....... 1835 (m)\r\n";
const std::string kOutB = "Pressure Altitude = 1000 ft\r\n8 Kts Headwind\r\n";

// Each helper stores its check into Perf before taking the snapshot, in the same order a Go press
// uses, so anything the snapshot reads from Perf comes from this press.
class ReportTest : public test::ScreensTest {
protected:
    // A takeoff Go press that passes its checks, as the window runs it up to
    // the computation; returns the snapshot the window keeps.
    TakeoffReportInputs TakeoffGo(TakeoffEntry e, const std::string& warning = "Climb Limited!",
                                  const std::string& a = kOutA, const std::string& b = kOutB) {
        const TakeoffCheck c = CheckTakeoffEntry(e);
        EXPECT_TRUE(c.Passed()) << c.Failures;
        StoreTakeoffCheck(c);
        // The check's own box-10 text goes into the snapshot, so the report prints the obstacle
        // distance as typed (for example "2" with NM) rather than the feet value Perf holds.
        return TakeoffReportAtGo(e, c.Text1[10], warning, a, b);
    }

    // A dry-runway entry that passes the check; Text1 is indexed from 1, so index 0 stays empty.
    static TakeoffEntry Takeoff() {
        TakeoffEntry e;
        // Boxes 1 to 8 are elevation, heading, length, slope, altimeter, temperature, wind
        // direction and speed; 13 is the proposed weight, 14 the clearway and 15 the stopway. For
        // example, "2992" prints as 29.92.
        e.Text1 = {"", "1500", "273", "2500", "-0.5", "2992", "15", "250", "12", "0", "0", "", "", "21000", "100",
                   "200"};
        // A value of 1 is the first button of each group: flaps 8, anti-ice off, bleeds closed,
        // both reversers and APR armed, as the golden report shows.
        e.OptionFlaps = 1;
        e.OptionEAI = 1;
        e.OptionBLD = 1;
        e.OptionTR = 1;
        e.OptionAPR = 1;
        e.CheckWeight = true;
        return e;
    }

    // The landing counterpart of TakeoffGo; the landing snapshot takes no box text from the check.
    LandingReportInputs LandingGo(LandingEntry e, const std::string& warning = "Weight Not Limited!",
                                  const std::string& a = "A\r\n", const std::string& b = "B\r\n") {
        const LandingCheck c = CheckLandingEntry(e);
        EXPECT_TRUE(c.Passed()) << c.Failures;
        StoreLandingCheck(c);
        return LandingReportAtGo(e, warning, a, b);
    }

    // Box 9 holds the landing weight. Anti-ice 2 prints "Cowl Only", reverser 2 prints "1 TR
    // Operative", and the runway condition is left at its default, which the golden report shows
    // as Dry.
    static LandingEntry Landing() {
        LandingEntry e;
        e.Text1 = {"", "420", "91", "1800", "1.5", "1013", "-5", "30", "8", "18000"};
        e.OptionEAI = 2;
        e.OptionBLD = 1;
        e.OptionTR = 2;
        return e;
    }
};

// The printed order differs from the box order: the stopway (box 15) and clearway (box 14) follow
// the length, and the altimeter "2992" prints as 29.92.
const std::string kTakeoffEntryLines =
    "Field Elevation...... 1500 ft\r\n"
    "Runway Heading.......  273 Deg\r\n"
    "Runway Length........ 2500 m\r\n"
    "Runway Stopway........ 200 m\r\n"
    "Runway Clearway....... 100 m\r\n"
    "Runway Slope......... -0.5 %\r\n"
    "Altimeter Setting.... 29.92\r\n"
    "Temperature..........  15 \xC2\xBA" "C\r\n"
    "Wind Direction.......  250 Deg\r\n"
    "Wind Speed...........  12 Kts\r\n";

// The report is laid out as head, entry lines, a blank line, option lines, the condition, the
// warning between dashes, then "Output:" and both texts. kOutA already ends in CRLF, so the CRLF
// that follows it leaves a blank line before kOutB.
TEST_F(ReportTest, TakeoffDryGolden) {
    const std::string expected = "TAKEOFF, For  " + kHead + kTakeoffEntryLines +
                                 "\r\n"
                                 "Flaps  8 Deg.\r\n"
                                 "Anti-Ice Off\r\n"
                                 "10th Stage Bleeds Closed\r\n"
                                 "APR Armed\r\n"
                                 "Both TRs\r\n"
                                 "Runway Condition: Dry\r\n"
                                 "\r\n"
                                 "--- Climb Limited! ----\r\n"
                                 "\r\n"
                                 "Output:\r\n" +
                                 kOutA + "\r\n" + kOutB;
    EXPECT_EQ(ComposeTakeoffReport(kFrame, TakeoffGo(Takeoff())), expected);
}

// The other buttons of every group, each runway condition of the list, and a
// list position outside it.
TEST_F(ReportTest, TakeoffOptionsAndRunwayConditions) {
    TakeoffEntry e = Takeoff();
    e.OptionFlaps = 2;
    e.OptionEAI = 3;
    e.OptionBLD = 2;  // Cowl+Wing with the bleeds open fails the check: compose from a snapshot directly
    e.OptionAPR = 2;
    e.OptionTR = 2;
    // The check refuses anti-ice with the bleeds open, so the snapshot comes from the default
    // entry and its option fields are overwritten; the composer prints them without checking.
    TakeoffReportInputs in = TakeoffGo(Takeoff());
    in.OptionFlaps = e.OptionFlaps;
    in.OptionEAI = 2;
    in.OptionBLD = 2;
    in.OptionAPR = 2;
    in.OptionTR = 2;
    // The names are in takeoff list order, so the text at a position is the one the report should
    // print for that TORwyCond.
    const std::vector<std::string> conditions{"Dry",
                                              "Wet",
                                              "Moderate Contaminant (3 mm Water)",
                                              "Heavy Contaminant (6.4 mm Water)",
                                              "Maximum Contaminant (12.7 mm Water)",
                                              "Compacted Snow",
                                              "Ice"};
    ASSERT_EQ(conditions.size(), std::size(kTakeoffRunwayChoices));
    // Positions -1 and kTakeoffRunwayChoiceCount fall outside the list: they print no condition
    // line, but the blank line before the warning stays.
    for (int cond = -1; cond <= kTakeoffRunwayChoiceCount; ++cond) {
        in.TORwyCond = cond;
        const std::string line = cond >= 0 && cond < kTakeoffRunwayChoiceCount
                                     ? "Runway Condition: " + conditions[static_cast<std::size_t>(cond)] + "\r\n"
                                     : "";
        const std::string expected = "TAKEOFF, For  " + kHead + kTakeoffEntryLines +
                                     "\r\n"
                                     "Flaps 20 Deg.\r\n"
                                     "Anti-Ice Cowl Only\r\n"
                                     "10th Stage Bleeds Open\r\n"
                                     "APR Off\r\n"
                                     "1 TR Inoperative\r\n" +
                                     line + "\r\n--- Climb Limited! ----\r\n\r\nOutput:\r\n" + kOutA + "\r\n" + kOutB;
        EXPECT_EQ(ComposeTakeoffReport(kFrame, in), expected) << "list position " << cond;
    }
    in.OptionEAI = 3;
    // With these groups at 0, only the anti-ice line is left between the blank line after the
    // entries and the condition line.
    in.OptionFlaps = in.OptionBLD = in.OptionAPR = in.OptionTR = 0;  // a group with no button on has no line
    in.TORwyCond = 1;
    EXPECT_NE(ComposeTakeoffReport(kFrame, in).find("\r\n\r\nAnti-Ice Cowl and Wing\r\nRunway Condition: Wet\r\n\r\n"),
              std::string::npos);
}

// A wet and a contaminated runway Go: the list position the press read and
// the outputs it left, whatever the runway procedures put into them.
TEST_F(ReportTest, TakeoffWetAndContaminatedFromTheirGo) {
    // 1 is Wet and 3 is Heavy Contaminant in the list order above.
    for (std::int16_t cond : {1, 3}) {
        TakeoffEntry e = Takeoff();
        e.TORwyCond = cond;
        // The composer appends nothing to the second output, so a report whose second text is "b"
        // ends in "b", as the last check confirms.
        const std::string report = ComposeTakeoffReport(kFrame, TakeoffGo(e, "Field Length Limited!", "a\r\n", "b"));
        const std::string line = cond == 1 ? "Runway Condition: Wet\r\n"
                                           : "Runway Condition: Heavy Contaminant (6.4 mm Water)\r\n";
        EXPECT_NE(report.find("Both TRs\r\n" + line + "\r\n--- Field Length Limited! ----\r\n\r\nOutput:\r\na\r\n\r\nb"),
                  std::string::npos)
            << report;
        EXPECT_EQ(report.substr(report.size() - 1), "b");
    }
}

TEST_F(ReportTest, TakeoffOffChartPrintsWhatTheBoxesShow) {
    // The warning and both output texts are taken from what OffChartOutput gives, so the expected
    // tail pins how the report copies those boxes as they are.
    const ScreenOutput off = OffChartOutput("Off the Takeoff Chart!", "TAKEOFF, For  N612CV");
    const std::string report =
        ComposeTakeoffReport(kFrame, TakeoffGo(Takeoff(), *off.Warning, off.OutputA, off.OutputB));
    const std::string tail =
        "Runway Condition: Dry\r\n"
        "\r\n"
        "--- Off the Takeoff Chart! ----\r\n"
        "\r\n"
        "Output:\r\n"
        "Off the Takeoff Chart!\r\n\r\n    No Data!\r\n"
        "\r\n    No Data!";
    // Without this guard, a short report would make the subtraction below wrap around, and substr
    // would throw instead of the test failing.
    ASSERT_GE(report.size(), tail.size());
    EXPECT_EQ(report.substr(report.size() - tail.size()), tail);
}

// Obstacle mode in each distance unit, SID mode in each gradient unit, and
// the altimeter in both units: the lines after the wind speed.
TEST_F(ReportTest, TakeoffObstacleAndSIDLines) {
    // Mode 1 prints the SID gradient and altitude, and mode 2 prints the obstacle height and
    // distance. A sidUnit of 1 prints "%" and 0 prints "ft/Nm"; a distUnit of 0, 1 or 2 prints ft,
    // NM or m. Box 5 "2992" and "29.92" both print 29.92, while "1013" prints as typed.
    struct Case {
        double mode;
        int sidUnit, distUnit;
        const char *box9, *box10, *box5;
        std::string lines;
    };
    const std::vector<Case> cases{
        {2, 1, 0, "350", "9000", "2992",
         "Altimeter Setting.... 29.92\r\nTemperature..........  15 \xC2\xBA" "C\r\nWind Direction.......  250 Deg\r\n"
         "Wind Speed...........  12 Kts\r\nObstacle True Height. 350 ft\r\nObstacle Distance.... 9000 ft\r\n\r\n"},
        {2, 1, 1, "350", "1.5", "1013",
         "Altimeter Setting.... 1013\r\nTemperature..........  15 \xC2\xBA" "C\r\nWind Direction.......  250 Deg\r\n"
         "Wind Speed...........  12 Kts\r\nObstacle True Height. 350 ft\r\nObstacle Distance.... 1.5 NM\r\n\r\n"},
        {2, 0, 2, "350", "2750.5", "29.92",
         "Altimeter Setting.... 29.92\r\nTemperature..........  15 \xC2\xBA" "C\r\nWind Direction.......  250 Deg\r\n"
         "Wind Speed...........  12 Kts\r\nObstacle True Height. 350 ft\r\nObstacle Distance.... 2750.5 m\r\n\r\n"},
        {1, 1, 1, "3.3", "4000", "1013",
         "Altimeter Setting.... 1013\r\nTemperature..........  15 \xC2\xBA" "C\r\nWind Direction.......  250 Deg\r\n"
         "Wind Speed...........  12 Kts\r\nRequired SID Grd..... 3.3 %\r\nSID Altitude......... 4000 ft\r\n\r\n"},
        {1, 0, 2, "250", "4000", "2992",
         "Altimeter Setting.... 29.92\r\nTemperature..........  15 \xC2\xBA" "C\r\nWind Direction.......  250 Deg\r\n"
         "Wind Speed...........  12 Kts\r\nRequired SID Grd..... 250 ft/Nm\r\nSID Altitude......... 4000 ft\r\n\r\n"},
    };
    for (const Case& k : cases) {
        TakeoffEntry e = Takeoff();
        e.ObsSIDMode = k.mode;
        e.SIDUnit = k.sidUnit;
        e.ObsDistUnit = k.distUnit;
        e.Text1[9] = k.box9;
        e.Text1[10] = k.box10;
        e.Text1[5] = k.box5;
        const std::string report = ComposeTakeoffReport(kFrame, TakeoffGo(e));
        // The slope line and the flaps line frame the whole block, so the search also proves that
        // nothing else sits between them.
        EXPECT_NE(report.find("Runway Slope......... -0.5 %\r\n" + k.lines + "Flaps  8 Deg.\r\n"), std::string::npos)
            << report;
    }
}

// The report of a press keeps what that press stored: later clicks of the
// window's buttons and menus do not reach it, and composing leaves the
// distance the computation used (feet) alone.
TEST_F(ReportTest, SnapshotIsTheGoPressAndComposingChangesNothing) {
    // Obstacle mode with the distance in NM: the check turns "2" NM into 12152 ft in
    // Perf.ObsDistance, while the report must still print "2 NM".
    TakeoffEntry e = Takeoff();
    e.ObsSIDMode = 2;
    e.ObsDistUnit = 1;
    e.Text1[9] = "350";
    e.Text1[10] = "2";
    const TakeoffReportInputs snapshot = TakeoffGo(e);
    EXPECT_DOUBLE_EQ(Perf.ObsDistance, 12152);
    // The window afterwards: another unit and mode chosen, another button on.
    Perf.ObsSIDMode = 0;
    Perf.EngAntiIce = 2;
    const std::string report = ComposeTakeoffReport(kFrame, snapshot);
    EXPECT_NE(report.find("Obstacle Distance.... 2 NM\r\n"), std::string::npos);
    EXPECT_NE(report.find("Anti-Ice Off\r\n"), std::string::npos);
    EXPECT_DOUBLE_EQ(Perf.ObsDistance, 12152);
    EXPECT_EQ(ComposeTakeoffReport(kFrame, snapshot), report);
}

// Unlike takeoff, the landing report prints no stopway or clearway line, and "1013" prints as
// typed.
const std::string kLandingEntryLines =
    "Field Elevation...... 420 ft\r\n"
    "Runway Heading.......  91 Deg\r\n"
    "Runway Length........ 1800 m\r\n"
    "Runway Slope......... 1.5 %\r\n"
    "Altimeter Setting.... 1013\r\n"
    "Temperature..........  -5 \xC2\xBA" "C\r\n"
    "Wind Direction.......  30 Deg\r\n"
    "Wind Speed...........  8 Kts\r\n";

// The landing layout differs from takeoff: no blank line before the options, none between the
// warning and "Output:", and "A\r\n" followed by the added CRLF gives one blank line before
// "B\r\n".
TEST_F(ReportTest, LandingDryGolden) {
    const std::string expected = "Landing - 1, For  " + kHead + kLandingEntryLines +
                                 "Anti-Ice Cowl Only\r\n"
                                 "10th Stage Bleeds Closed\r\n"
                                 "Runway Condition: Dry\r\n"
                                 "\r\n"
                                 "--- Weight Not Limited! ----\r\n"
                                 "Output:\r\n"
                                 "A\r\n\r\n"
                                 "B\r\n";
    EXPECT_EQ(ComposeLandingReport(kFrame, LandingGo(Landing())), expected);
}

// Wet: no reverser and no Vref line. Contaminated: the reverser button and
// the Vref increment. The condition line follows the computation's code.
TEST_F(ReportTest, LandingRunwayConditions) {
    // Landing list order, which differs from takeoff: Ice comes third here.
    const std::vector<std::string> words{"Dry", "Wet", "Ice", "Compacted Snow", "Loose Snow", "Slush/Standing Water"};
    LandingReportInputs in = LandingGo(Landing());
    in.OptionEAI = 3;
    in.OptionBLD = 2;
    ASSERT_EQ(words.size(), std::size(kLandingRunwayChoices));
    // Dry (0) and Wet (1) print no reverser or Vref line, and contaminated positions print both.
    // The last pass, at kLandingRunwayChoiceCount, is outside the list and prints no condition
    // line.
    for (int cond = 0; cond <= kLandingRunwayChoiceCount; ++cond) {
        in.LDRwyCond = cond;
        // Both fields are given the same value here, so this loop does not separate them;
        // LandingGoKeepsComputationCondition does.
        in.RwyCond = cond;
        in.VrefIncrement = 10;
        std::string middle = "Anti-Ice Cowl + Wing\r\n10th Stage Bleeds Open\r\n";
        if (cond > 1) middle += "1 TR Operative\r\nVrefInc: 10 Kts\r\n";
        if (cond < kLandingRunwayChoiceCount) middle += "Runway Condition: " + words[static_cast<std::size_t>(cond)] + "\r\n";
        const std::string expected = "Landing - 1, For  " + kHead + kLandingEntryLines + middle +
                                     "\r\n--- Weight Not Limited! ----\r\nOutput:\r\nA\r\n\r\nB\r\n";
        EXPECT_EQ(ComposeLandingReport(kFrame, in), expected) << "condition " << cond;
    }
    // The reverser line follows OptionTR as 3 minus its value: 1 prints 2 TRs, 2 prints 1 TR
    // (above) and 3 prints 0 TRs.
    in.LDRwyCond = 5;
    for (int tr : {1, 3}) {
        in.OptionTR = tr;
        EXPECT_NE(ComposeLandingReport(kFrame, in).find(tr == 1 ? "\r\n2 TRs Operative\r\n" : "\r\n0 TRs Operative\r\n"),
                  std::string::npos);
    }
}

// The snapshot keeps the window's list position (3) and, separately, the condition code the stored
// check left in Perf.
TEST_F(ReportTest, LandingGoKeepsComputationCondition) {
    LandingEntry e = Landing();
    e.LDRwyCond = 3;
    e.Text1[6] = "-5";
    // With "x" and "y", which carry no CRLF of their own, the composer's single CRLF joins them
    // with no blank line between them.
    const LandingReportInputs in = LandingGo(e, "Off the Landing Chart!", "x", "y");
    EXPECT_EQ(in.RwyCond, Perf.RwyCond);
    EXPECT_EQ(in.LDRwyCond, 3);
    const std::string report = ComposeLandingReport(kFrame, in);
    // Position 3 is contaminated, so the reverser and Vref lines appear; the increment is 0 here
    // and prints as "0 Kts".
    EXPECT_NE(report.find("1 TR Operative\r\nVrefInc: 0 Kts\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("--- Off the Landing Chart! ----\r\nOutput:\r\nx\r\ny"), std::string::npos);
}

// The load sheet: zones of 14 columns, rounded weights and CGs, the warning
// line only when exceeded, long names pushing to the next zone.
TEST(LoadSheet, Golden) {
    LoadSheetInputs in;
    in.Date = "14/12/2026";
    // Weights round to whole kg (20999.5 to 21000, 16000.49 to 16000), and CGs to one decimal
    // (25.25 to 25.3, -1.26 to -1.3, 22 stays 22).
    in.RampWeight = 20999.5;
    in.TOWeight = 20800.4;
    in.LDWeight = 18000;
    in.ZFWeight = 16000.49;
    in.RampCG = 25.25;
    in.TOCG = 25.24;
    in.LDCG = -1.26;
    in.ZFCG = 22;
    in.RampCGFwd = in.TOCGFwd = in.LDCGFwd = in.ZFCGFwd = 16.5;
    in.RampCGAft = in.TOCGAft = in.LDCGAft = in.ZFCGAft = 32;
    in.TOTrim = 5.5;
    in.LDTrim = -1;
    // "Seat 1" fills its 14-column zone with spaces, so 80 starts at column 14. "Fourteen chars"
    // fills the whole zone, which pushes 75 to column 28.
    in.Seats = {{"Seat 1", "80"}, {"Fourteen chars", "75"}};
    in.Baggage = {{"Nose", "20"}};
    in.Fuel[0] = {"Wing Fuel", "3000"};
    in.Fuel[1] = {"Aux Fuel", "500"};
    in.Fuel[2] = {"Taxi Fuel", "-100"};
    in.MaxRampWeight = 24200;
    in.MaxTOWeight = 23995;
    in.MaxLDWeight = 21319;
    in.MaxZFWeight = 17690;
    // In the limits table each figure starts a 14-column zone: positive figures begin one column
    // later, in the place that the minus sign of -1.3 takes.
    const std::string expected =
        "Weight & Balance, For  N612CV   Verify with the Flight Manual\r\n\r\n"
        "Date: 14/12/2026\r\n\r\n"
        "Origin: \r\n\r\n"
        "Destination: \r\n\r\n"
        "Date of Flight: \r\n\r\n"
        "PIC: \r\n\r\n"
        "SIC: \r\n\r\n"
        "Signature: \r\n"
        "          ______________________________\r\n"
        " \r\n\r\n"
        "              (Weight)      (C.G.)    (Fwd. CG Lim.) (Aft CG Lim.)\r\n"
        "Ramp           21000         25.3          16.5          32 \r\n"
        "Takeoff        20800         25.2          16.5          32 \r\n"
        "Landing        18000        -1.3           16.5          32 \r\n"
        "Zero-Fuel      16000         22            16.5          32 \r\n"
        " \r\n"
        "Takeoff Trim Setting: 5.5\r\n"
        "Landing Trim Setting: -1\r\n"
        " \r\n"
        "Seat Stations and Baggage Stations (kg):\r\n"
        "    \r\n"
        "Seat 1        80\r\n"
        "Fourteen chars              75\r\n"
        "-----------------------------------\r\n"
        "Nose          20\r\n"
        "    \r\n"
        "Wing Fuel     3000 kg\r\n"
        "Aux Fuel      500 kg\r\n"
        "Taxi Fuel                   -100 kg\r\n"
        "    \r\n"
        "Structural Limits:    \r\n"
        "Max. Ramp Weight:            24200 kg\r\n"
        "Max. Takeoff Weight          23995 kg\r\n"
        "Max. Landing Weight:         21319 kg\r\n"
        "Max. Zero Fuel Weight        17690 kg\r\n";
    EXPECT_EQ(ComposeLoadSheet(kFrame, in), expected);
    // Every line fits the editor and the printed page, the aft limit under
    // its heading.
    for (std::size_t from = 0, end; (end = expected.find("\r\n", from)) != std::string::npos; from = end + 2)
        EXPECT_LE(end - from, 66u) << expected.substr(from, end - from);
    const std::size_t head = expected.find("(Aft CG Lim.)");
    const std::size_t row = expected.find("Ramp ");
    // Worked through the golden text: "(Aft CG Lim.)" starts at column 53, and the Ramp row's "32"
    // at column 57. Since 57 ≥ 53 and 57 + 2 ≤ 53 + 13, the digits lie within the 13-character
    // heading.
    const std::size_t digits = expected.find(" 32 ", row) + 1 - row;
    const std::size_t heading = head - expected.rfind("\r\n", head) - 2;
    EXPECT_GE(digits, heading);
    EXPECT_LE(digits + 2, heading + 13);
    // The warning goes between the signature block and the table heading, with a blank line on
    // each side; in the golden text above, Exceeded is false and no warning line appears.
    in.Exceeded = true;
    EXPECT_NE(ComposeLoadSheet(kFrame, in)
                  .find(" \r\n\r\n- WARNING! MAX. WEIGHT AND/OR CG LIMITS EXCEEDED! -\r\n\r\n              (Weight)"),
              std::string::npos);
}

// Without a computed Go the load sheet says so and prints no figures.
TEST(LoadSheet, WithoutAGoSaysThereIsNone) {
    LoadSheetInputs in;
    in.Date = "14/12/2026";
    // With NoGo set, the figures and seats given are not printed; the sheet stops after the date
    // with its notice.
    in.NoGo = true;
    in.RampWeight = 23995;
    in.RampCG = 41;
    in.Seats = {{"Seat 1", "80"}};
    EXPECT_EQ(ComposeLoadSheet(kFrame, in),
              "Weight & Balance, For  N612CV   Verify with the Flight Manual\r\n\r\n"
              "Date: 14/12/2026\r\n\r\n"
              "No load sheet: press Go in the weight and balance window.\r\n");
}

}  // namespace
}  // namespace cv612
