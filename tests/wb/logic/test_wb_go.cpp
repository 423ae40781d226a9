/*
 * Tests Go and its companion commands on the worked example. Each test starts from a fresh WBState
 * built by ExampleConfig and WBBoxes built by ExampleBoxes, edits a few boxes and calls Go. Go
 * reads the boxes into the state and runs its checks in a fixed order. It then either computes
 * weights, trims, CGs and red flags into a WBCommandOutcome, or stops with one message and a box
 * to focus. Go changes both of its arguments: it rounds CGs in place and writes result texts into
 * the boxes, so chained calls depend on what the Go before them left. TotalWeight, the clear
 * commands, GoInputs and HandOverLoading are checked on the same data.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>
#include <string>

#include "base/numtext.h"
#include "tests/wb/logic/wb_example.h"
#include "wb/logic/wb_go.h"

namespace cv612::wb {
namespace {

using test::ExampleBoxes;
using test::ExampleConfig;

// Worked numbers: ramp 17710 is 14000 + 2 × 80 + 50 + fuel 2000 + 1000 + 500. Takeoff drops the
// 100 kg taxi fuel, giving 17610. Zero fuel is 14000 + 160 + 50 = 14210, and landing adds the 1000
// kg landing main fuel, giving 15210.
TEST(WBGo, WorkedExampleShowsWeightsTrimsAndLandingWarning) {
    WBState s = ExampleConfig();
    WBBoxes b = ExampleBoxes();
    const WBCommandOutcome o = Go(s, b);
    ASSERT_TRUE(o.Computed);
    EXPECT_TRUE(o.Messages.empty());
    EXPECT_EQ(b.TextRmpW, "17710");
    EXPECT_EQ(b.TextTOW, "17610");
    EXPECT_EQ(b.TextLndW, "15210");
    EXPECT_EQ(b.TextZFW, "14210");
    EXPECT_EQ(b.TextTrim20, "7.8");
    EXPECT_EQ(b.TextTrim12, "8");
    // The landing CG 9.8 lies forward of its limit 11.0, so only the landing legend is red and the
    // warning shows; every weight stays under its maximum, so no weight box is red.
    EXPECT_TRUE(o.Warning);
    EXPECT_TRUE(o.RedLegend2);
    EXPECT_FALSE(o.RedLegend1 || o.RedLegend3 || o.RedRmpW || o.RedTOW || o.RedLndW || o.RedZFW);
    // The CGs and limits are rounded in place; weights are not.
    EXPECT_DOUBLE_EQ(s.LDCG, 9.8);
    EXPECT_DOUBLE_EQ(s.LDCGFwd, 11.0);
    EXPECT_DOUBLE_EQ(s.TOCG, 11.4);
    EXPECT_DOUBLE_EQ(s.TOCGFwd, 8.7);
    EXPECT_DOUBLE_EQ(s.TOCGAft, 35.0);
    EXPECT_EQ(o.Focus.box, Box::Seat);
    EXPECT_EQ(o.Focus.index, 1);
    const auto legend = LegendTexts(s, false);
    // Each legend line gives the CG and then the forward and aft limits in parentheses; a whole
    // limit prints without a decimal, so 11.0 shows as 11.
    EXPECT_EQ(legend[0], "Takoff Weight        11.4 %MAC        (8.7 , 35)");
    EXPECT_EQ(legend[1], "Landing Weight      9.8 %MAC        (11 , 32)");
    EXPECT_EQ(legend[2], "Zero Fuel Weight    11.4 %MAC        (11 , 32)");
}

TEST(WBGo, LegendWithoutNumbers) {
    // With the second argument true the legend carries a dash instead of a CG, and no limits,
    // whatever the state holds.
    const auto legend = LegendTexts(WBState{}, true);
    EXPECT_EQ(legend[0], "Takoff Weight           -  %MAC");
    EXPECT_EQ(legend[1], "Landing Weight        -  %MAC");
    EXPECT_EQ(legend[2], "Zero Fuel Weight     -  %MAC");
}

// Each check in its order: the first failing box is the one reported.
TEST(WBGo, ChecksInOrderWithTheirTexts) {
    // One box edit of the good example and the single message and focus (box kind and station
    // index) Go must report for it.
    struct Case {
        const char* what;
        void (*edit)(WBBoxes&);
        std::string message;
        Box focus;
        int index;
    };
    // The cases that also type 9999 into a fuel box prove that the earlier failing check is
    // reported and the later fuel check never runs.
    const Case cases[] = {
        {"empty BOW", [](WBBoxes& b) { b.TextBOW.clear(); b.TextFuel[1] = "9999"; }, "Check BOW!", Box::None, 0},
        {"empty arm", [](WBBoxes& b) { b.TextBOWarm.clear(); b.TextFuel[1] = "9999"; }, "Check BOW Arm!", Box::None, 0},
        {"BOW colon", [](WBBoxes& b) { b.TextBOW = "14:00"; }, kMsgBOWNotNumber, Box::None, 0},
        {"BOW comma", [](WBBoxes& b) { b.TextBOW = "14,000"; }, kMsgBOWNotNumber, Box::None, 0},
        {"arm pasted text", [](WBBoxes& b) { b.TextBOWarm = "twelve"; }, kMsgBOWArmNotNumber, Box::None, 0},
        {"seat lone minus", [](WBBoxes& b) { b.TextSeat[2] = "-"; b.TextFuel[1] = "9999"; },
         SeatNotNumberMessage(2), Box::Seat, 2},
        {"seat semicolon", [](WBBoxes& b) { b.TextSeat[1] = "8;0"; }, "Please Correct Seat 1 weight! (a number in kg)",
         Box::Seat, 1},
        {"baggage minus inside", [](WBBoxes& b) { b.TextBagg[1] = "5-0"; },
         "Please Correct Baggage 1 weight! (a number in kg)", Box::Bagg, 1},
        {"main 4256", [](WBBoxes& b) { b.TextFuel[1] = "4256"; b.TextFuel[3] = "9999"; },
         "Please Correct Main Fuel amount! (4255 kg Max.)", Box::Fuel, 1},
        {"center 2235", [](WBBoxes& b) { b.TextFuel[2] = "2235"; }, kMsgCenterFuel, Box::Fuel, 2},
        {"aft 1799", [](WBBoxes& b) { b.TextFuel[3] = "1799"; }, "Please Correct Aft Fuel", Box::Fuel, 3},
        {"taxi above main", [](WBBoxes& b) { b.TextFuel[4] = "2001"; }, "Please Correct Taxi Fuel", Box::Fuel, 4},
        {"landing main above ramp main", [](WBBoxes& b) { b.TextFuel[5] = "2001"; },
         "Please Correct Main Fuel-Landing", Box::Fuel, 5},
        {"landing center", [](WBBoxes& b) { b.TextFuel[6] = "1001"; }, "Please Correct Center Fuel-Landing", Box::Fuel, 6},
        {"landing aft", [](WBBoxes& b) { b.TextFuel[7] = "501"; }, "Please Correct Aft Fuel-Landing", Box::Fuel, 7},
        {"negative fuel", [](WBBoxes& b) { b.TextFuel[6] = "-1"; }, "Please Correct Center Fuel-Landing", Box::Fuel, 6},
    };
    // A fresh state and fresh boxes for each case, so no case sees rounding or results left by
    // another.
    for (const Case& c : cases) {
        WBState s = ExampleConfig();
        WBBoxes b = ExampleBoxes();
        c.edit(b);
        const WBCommandOutcome o = Go(s, b);
        SCOPED_TRACE(c.what);
        // A stopped Go is never a computed one and always carries exactly one message.
        EXPECT_TRUE(o.Stopped);
        EXPECT_FALSE(o.Computed);
        ASSERT_EQ(o.Messages.size(), 1u);
        EXPECT_EQ(o.Messages[0], c.message);
        EXPECT_EQ(o.Focus.box, c.focus);
        EXPECT_EQ(o.Focus.index, c.index);
        EXPECT_TRUE(b.TextTOW.empty());  // results untouched
        EXPECT_FALSE(o.Warning);
    }
}

TEST(WBGo, BoundariesPass) {
    WBState s = ExampleConfig();
    WBBoxes b = ExampleBoxes();
    // Each tank exactly at its capacity passes: main 4255, center 2234, aft 1798. Taxi fuel equal
    // to the main fuel and landing fuels equal to the ramp amounts pass too, so every limit is
    // inclusive. Index 0 is unused.
    b.TextFuel = {"", "4255", "2234", "1798", "4255", "4255", "2234", "1798"};
    EXPECT_TRUE(Go(s, b).Computed);
    // Leading-number reading of the fuel: "12abc" is 12, empty is 0.
    b = ExampleBoxes();
    b.TextFuel[3] = "12abc";
    b.TextFuel[7] = "";
    ASSERT_TRUE(Go(s, b).Computed);
    // Go stores the number it read into the state's fuel loads.
    EXPECT_EQ(s.FuelLoad[3], 12);
    EXPECT_EQ(s.FuelLoad[7], 0);
}

TEST(WBGo, EmptyBoxesAndSecondGo) {
    WBState s = ExampleConfig();
    WBBoxes b = ExampleBoxes();
    b.TextSeat[2].clear();
    b.TextSeat[3].clear();  // beyond the seats in use
    ASSERT_TRUE(Go(s, b).Computed);
    // An empty seat box in use is written back as "0"; a box beyond NumSeats (2) is left as it
    // was.
    EXPECT_EQ(b.TextSeat[2], "0");
    EXPECT_EQ(b.TextSeat[3], "");

    // An empty BOW becomes "0" and stops; a second Go goes on with BOW 0
    // and, with nothing loaded, is refused instead of dividing by zero.
    s = ExampleConfig();
    // All boxes empty except the BOW arm.
    b = WBBoxes{};
    b.TextBOWarm = "12.9";
    auto o = Go(s, b);
    EXPECT_EQ(b.TextBOW, "0");
    EXPECT_EQ(o.Messages.at(0), "Check BOW!");
    // The second Go reads BOW 0, passes the BOW check and reaches the zero-weight refusal.
    o = Go(s, b);
    ASSERT_TRUE(o.Stopped);
    EXPECT_EQ(o.Messages.at(0), kMsgZeroWeight);
    EXPECT_TRUE(b.TextZFW.empty());
    // Negative seat weight bringing the zero-fuel weight to 0 or below.
    s = ExampleConfig();
    b = ExampleBoxes();
    // Worked: 100 − 230 + 80 + 50 = 0 kg zero-fuel weight, which Go refuses like an empty loading.
    b.TextBOW = "100";
    b.TextSeat[1] = "-230";
    EXPECT_EQ(Go(s, b).Messages.at(0), kMsgZeroWeight);
}

TEST(WBGo, NeverShowsInfinity) {
    WBState s = ExampleConfig();
    WBBoxes b = ExampleBoxes();
    // Four hundred nines exceed the largest double, so the read value would be infinite; Go stops
    // instead of showing it.
    b.TextSeat[1] = std::string(400, '9');  // typed digits beyond a double
    const auto o = Go(s, b);
    EXPECT_TRUE(o.Stopped);
    EXPECT_EQ(o.Messages.at(0), kMsgTooLarge);
    EXPECT_TRUE(b.TextRmpW.empty());
}

TEST(WBGo, StructuralLimitsAndRampMessages) {
    // Ramp weight exactly at its maximum is not exceeded.
    WBState s = ExampleConfig();
    WBBoxes b = ExampleBoxes();
    b.TextBOW = "15000";
    // Fuel 4255 + 2234 + 1798 = 8287 kg. Taxi 159 puts takeoff at ramp − 159, which is 23995, the
    // takeoff maximum, when the ramp is at 24154.
    b.TextFuel = {"", "4255", "2234", "1798", "159", "1000", "0", "0"};
    // 15000 + 210 + 8287 = 23497; pad the baggage to reach 24154 exactly.
    b.TextBagg[1] = std::to_string(50 + 24154 - 23497);
    auto o = Go(s, b);
    ASSERT_TRUE(o.Computed);
    EXPECT_DOUBLE_EQ(s.WBRampWeight, 24154);
    EXPECT_FALSE(o.RedRmpW);
    EXPECT_FALSE(o.RedTOW);  // takeoff 23995: at its maximum
    // One kilogram more: the ramp message, the red boxes, the warning.
    b.TextBagg[1] = std::to_string(51 + 24154 - 23497);
    o = Go(s, b);
    EXPECT_TRUE(o.RedRmpW);
    EXPECT_TRUE(o.RedTOW);
    EXPECT_TRUE(o.Warning);
    ASSERT_FALSE(o.Messages.empty());
    // The ramp weight message comes first of all the messages.
    EXPECT_EQ(o.Messages[0], "MAX RAMP WEIGHT EXCEEDED!");
    // A ramp CG far aft: the ramp CG message after the weight message.
    s = ExampleConfig();
    b = ExampleBoxes();
    // Worked: 3000 kg at 18.0 m moves the CGs aft, while the ramp weight (14000 + 160 + 3000 +
    // 3500 = 20660) stays under its maximum. So the only message is the ramp CG one, and the
    // takeoff and zero-fuel legends turn red.
    b.TextBagg[1] = "3000";
    o = Go(s, b);
    ASSERT_TRUE(o.Computed);
    ASSERT_EQ(o.Messages.size(), 1u);
    EXPECT_EQ(o.Messages[0], "RAMP-CG OUT OF LIMITS!");
    EXPECT_TRUE(o.RedLegend1 && o.RedLegend3);
}

TEST(WBGo, HalfKilogramRoundsUp) {
    WBState s = ExampleConfig();
    WBBoxes b = ExampleBoxes();
    b.TextBOW = "14000.5";
    ASSERT_TRUE(Go(s, b).Computed);
    // The box rounds 17710.5 half up to 17711; the state keeps the unrounded sum.
    EXPECT_EQ(b.TextRmpW, "17711");
    EXPECT_DOUBLE_EQ(s.WBRampWeight, 17710.5);
}

TEST(WBGo, TotalWeightSummary) {
    WBState s = ExampleConfig();
    WBBoxes b = ExampleBoxes();
    ASSERT_TRUE(Go(s, b).Computed);
    std::string out;
    // TotalWeight writes its summary into `out` and also returns it as its one message.
    const auto o = TotalWeight(s, b, out);
    ASSERT_EQ(o.Messages.size(), 1u);
    EXPECT_EQ(out,
              "    Ramp Weight:     17710 kg\r\n"
              "    Takeoff Weight:     17610 kg\r\n"
              "    Landing Weight:     15210 kg\r\n"
              "    Zero Fuel Weight:     14210 kg\r\n");
    EXPECT_EQ(o.Messages[0], out);
    // Its checks are the Go's station and fuel checks.
    b.TextSeat[1] = ":";
    std::string kept = out;
    EXPECT_EQ(TotalWeight(s, b, out).Messages.at(0), SeatNotNumberMessage(1));
    EXPECT_EQ(out, kept);
    b.TextSeat[1] = "80";
    b.TextFuel[4] = "2001";
    EXPECT_EQ(TotalWeight(s, b, out).Messages.at(0), "Please Correct Taxi Fuel");

    // Weights with fractions: Total Weight shows the Go's own sums.
    b = ExampleBoxes();
    b.TextSeat[1] = "80.1";
    b.TextSeat[2] = "79.7";
    b.TextBagg[1] = "0.3";
    // With fractional entries the expected text is built from PlainNumber of the sums Go stored in
    // the state, so TotalWeight must show exactly those sums.
    b.TextFuel = {"", "2000.1", "999.9", "0.7", "100.3", "1000.2", "0.1", "0.3"};
    ASSERT_TRUE(Go(s, b).Computed);
    ASSERT_EQ(TotalWeight(s, b, out).Messages.size(), 1u);
    EXPECT_EQ(out, "    Ramp Weight:     " + PlainNumber(s.WBRampWeight) + " kg\r\n" +
                       "    Takeoff Weight:     " + PlainNumber(s.WBTOWeight) + " kg\r\n" +
                       "    Landing Weight:     " + PlainNumber(s.WBLDWeight) + " kg\r\n" +
                       "    Zero Fuel Weight:     " + PlainNumber(s.WBZFWeight) + " kg\r\n");
}

TEST(WBGo, ClearCommands) {
    WBState s = ExampleConfig();
    WBBoxes b = ExampleBoxes();
    b.TextSeat[5] = "77";  // beyond the seats in use
    ASSERT_TRUE(Go(s, b).Computed);
    // ClearAllData writes "0" into every loading box in use, empties the result and trim boxes,
    // and parks the state: TOCG 41 and each weight at its maximum.
    ClearAllData(s, b);
    EXPECT_EQ(b.TextSeat[1], "0");
    EXPECT_EQ(b.TextSeat[5], "77");
    EXPECT_EQ(b.TextBagg[1], "0");
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(b.TextFuel[k], "0");
    EXPECT_TRUE(b.TextTOW.empty() && b.TextRmpW.empty() && b.TextLndW.empty() && b.TextZFW.empty());
    // The trims belong to the loading cleared: they go with the weights.
    EXPECT_TRUE(b.TextTrim20.empty() && b.TextTrim12.empty());
    EXPECT_EQ(s.TOCG, 41.0);
    EXPECT_EQ(s.WBTOWeight, kMaxTOWeight);
    EXPECT_EQ(s.WBLDWeight, kMaxLDWeight);
    EXPECT_EQ(s.WBZFWeight, kMaxZFWeight);

    // AutoFillSeats writes 80 only into the seats in use (2 here).
    AutoFillSeats(s, b);
    EXPECT_EQ(b.TextSeat[1], "80");
    EXPECT_EQ(b.TextSeat[2], "80");
    EXPECT_EQ(b.TextSeat[3], "");
    // ClearAllSeats zeroes every seat box up to kMaxSeats, beyond the count too.
    ClearAllSeats(b);
    for (int i = 1; i <= kMaxSeats; ++i) EXPECT_EQ(b.TextSeat[i], "0");
}

// A Go that fails any of its checks after a good Go leaves nothing of it:
// result and trim boxes empty, the results parked.
TEST(WBGo, AFailedGoClearsTheResultsOfTheGoBefore) {
    // Each failure is applied after a good Go, so the test sees what a failed Go does to results
    // already on show.
    const std::vector<std::pair<const char*, std::function<void(WBBoxes&)>>> failures = {
        {"BOW empty", [](WBBoxes& b) { b.TextBOW.clear(); }},
        {"BOW arm not a number", [](WBBoxes& b) { b.TextBOWarm = "x"; }},
        {"seat not a number", [](WBBoxes& b) { b.TextSeat[1] = "-"; }},
        {"main fuel", [](WBBoxes& b) { b.TextFuel[1] = "5000"; }},
        {"landing aft fuel", [](WBBoxes& b) { b.TextFuel[7] = "600"; }},
    };
    for (const auto& [what, fail] : failures) {
        SCOPED_TRACE(what);
        WBState s = ExampleConfig();
        WBBoxes b = ExampleBoxes();
        ASSERT_TRUE(Go(s, b).Computed);
        fail(b);
        const WBCommandOutcome o = Go(s, b);
        EXPECT_TRUE(o.Stopped);
        EXPECT_TRUE(o.ResultsCleared);
        EXPECT_FALSE(o.Warning);
        for (const std::string* t : {&b.TextRmpW, &b.TextTOW, &b.TextLndW, &b.TextZFW, &b.TextTrim20, &b.TextTrim12})
            EXPECT_TRUE(t->empty());
        // The parked state puts the takeoff CG at kParkedCG and the takeoff weight at its maximum.
        EXPECT_EQ(s.TOCG, kParkedCG);
        EXPECT_EQ(s.WBTOWeight, kMaxTOWeight);
    }
}

// The inputs of a Go: a box, a station arm or a count in use changes them;
// a station beyond the counts does not.
TEST(WBGo, GoInputsFollowEveryInputInUse) {
    const WBState s = ExampleConfig();
    const WBBoxes b = ExampleBoxes();
    // The same inputs always give equal GoInputs.
    const auto go = GoInputs(s, b);
    EXPECT_EQ(GoInputs(s, b), go);
    WBState s2 = s;
    s2.SeatArm[1] = 5.5;
    EXPECT_NE(GoInputs(s2, b), go);
    s2 = s;
    s2.NumSeats = 3;
    EXPECT_NE(GoInputs(s2, b), go);
    WBBoxes b2 = b;
    b2.TextFuel[4] = "150";
    EXPECT_NE(GoInputs(s, b2), go);
    b2 = b;
    b2.TextBOWarm = "13";
    EXPECT_NE(GoInputs(s, b2), go);
    b2 = b;
    // NumSeats is 2, so seat 5 is not part of the inputs.
    b2.TextSeat[5] = "99";  // seat 5 is not in use
    EXPECT_EQ(GoInputs(s, b2), go);
}

// The loading a hand-over belongs to: every configuration item and loading
// box in use changes it, a number written otherwise or a station beyond the
// counts does not.
TEST(WBGo, HandOverLoadingFollowsTheConfigurationAndTheLoading) {
    const WBState s = ExampleConfig();
    const WBBoxes b = ExampleBoxes();
    const auto base = HandOverLoading(s, b);
    // Each change says whether it must alter the loading that HandOverLoading gives.
    struct Change {
        const char* what;
        void (*make)(WBState&, WBBoxes&);
        bool changes;
    } changes[] = {
        {"seat weight", [](WBState&, WBBoxes& x) { x.TextSeat[1] = "99"; }, true},
        {"baggage weight", [](WBState&, WBBoxes& x) { x.TextBagg[1] = "1"; }, true},
        {"fuel", [](WBState&, WBBoxes& x) { x.TextFuel[7] = "10"; }, true},
        {"BOW box", [](WBState&, WBBoxes& x) { x.TextBOW = "9000"; }, true},
        {"BOW of the configuration", [](WBState& y, WBBoxes&) { y.BOW += 100; }, true},
        {"BOW arm of the configuration", [](WBState& y, WBBoxes&) { y.BOWarm += 0.1; }, true},
        {"seat arm", [](WBState& y, WBBoxes&) { y.SeatArm[2] += 0.5; }, true},
        {"baggage arm", [](WBState& y, WBBoxes&) { y.BaggArm[1] += 0.5; }, true},
        {"seat name", [](WBState&, WBBoxes& x) { x.LabelSeat[1] += "x"; }, true},
        {"seat count", [](WBState& y, WBBoxes&) { y.NumSeats = static_cast<std::int16_t>(y.NumSeats + 1); }, true},
        {"configuration selected", [](WBState& y, WBBoxes&) { y.WBconfigSel = 2; }, true},
        {"a seat weight written otherwise", [](WBState&, WBBoxes& x) { x.TextSeat[1] += ".0"; }, false},
        {"a seat beyond the count", [](WBState& y, WBBoxes& x) { x.TextSeat[y.NumSeats + 1] = "77"; }, false},
        {"a result box", [](WBState&, WBBoxes& x) { x.TextTOW = "1"; }, false},
    };
    for (const Change& c : changes) {
        WBState s2 = s;
        WBBoxes b2 = b;
        c.make(s2, b2);
        // The comparison against the base must come out as the case expects.
        EXPECT_EQ(HandOverLoading(s2, b2) != base, c.changes) << c.what;
    }
}

}  // namespace
}  // namespace cv612::wb
