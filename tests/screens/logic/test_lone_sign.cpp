// A box holding only a sign or a point reads 0 but is no number: every box
// that has a check fails it with that check's item, in both windows, whatever
// 0 would mean there (the landing weight's 0 is the maximum landing weight).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "screens/logic/landing_logic.h"
#include "screens/logic/takeoff_logic.h"
#include "tests/screens/logic/screens_fixture.h"

namespace cv612 {
namespace {

class LoneSignTest : public test::ScreensTest {};

// The plus and point forms are refused as keys in every box, so these texts test the check on its
// own, apart from the key filter.
constexpr const char* kLoneSigns[] = {"-", "+", ".", "-.", "+."};

// Takeoff boxes 11 and 12 are left empty; the loop below asserts that this base entry passes
// before any box is spoiled.
TakeoffEntry ValidTakeoff() {
    TakeoffEntry e;
    const char* texts[16] = {"",  "1000", "270", "2000", "0", "29.92", "15", "270",
                             "0", "0",    "0",   "",     "", "20000", "0",  "0"};
    for (int k = 1; k <= 15; ++k) e.Text1[k] = texts[k];
    // Every option group starts on its first choice.
    e.OptionFlaps = e.OptionEAI = e.OptionBLD = e.OptionTR = e.OptionAPR = 1;
    return e;
}

LandingEntry ValidLanding() {
    LandingEntry e;
    const char* texts[10] = {"", "1000", "270", "2000", "0", "29.92", "15", "270", "0", "18000"};
    for (int k = 1; k <= 9; ++k) e.Text1[k] = texts[k];
    e.OptionEAI = e.OptionBLD = e.OptionTR = 1;
    return e;
}

// Takes an EntryCheck so the same helper reads both TakeoffCheck and LandingCheck results, and
// matches the exact item text wherever it falls in the list.
bool Lists(const EntryCheck& c, const std::string& item) {
    return std::find(c.Items.begin(), c.Items.end(), item) != c.Items.end();
}

TEST_F(LoneSignTest, FailsTheCheckOfEveryCheckedBox) {
    // A takeoff box, the item its failure must list, and a change that puts the entry in the mode
    // where that box is checked.
    struct TakeoffBox {
        int box;
        const char* item;
        std::function<void(TakeoffEntry&)> mode;
    };
    const auto none = [](TakeoffEntry&) {};
    // SID mode (1) makes the two shared boxes a gradient and an altitude, and obstacle mode (2) a
    // height and a distance, so each shared box is tried under both meanings.
    const auto sid = [](TakeoffEntry& e) {
        e.ObsSIDMode = 1;
        e.Text1[to_box::ObstacleOrSid1] = "3.3";
        e.Text1[to_box::ObstacleOrSid2] = "4000";
    };
    const auto obstacle = [](TakeoffEntry& e) {
        e.ObsSIDMode = 2;
        e.Text1[to_box::ObstacleOrSid1] = "300";
        e.Text1[to_box::ObstacleOrSid2] = "5000";
    };
    const TakeoffBox takeoff[] = {
        {to_box::Elevation, "Field Elevation", none},
        {to_box::RunwayHeading, "Runway Heading", none},
        {to_box::RunwayLength, "Runway Length", none},
        {to_box::RunwaySlope, "Runway Slope", none},
        {to_box::Altimeter, "Altimeter Setting", none},
        {to_box::Temperature, "Temperature", none},
        {to_box::WindDirection, "Wind Direction", none},
        {to_box::ObstacleOrSid1, "SID Gradient", sid},
        {to_box::ObstacleOrSid2, "SID Altitude", sid},
        {to_box::ObstacleOrSid1, "Obstacle Height", obstacle},
        {to_box::ObstacleOrSid2, "Obstacle Distance", obstacle},
        {to_box::ProposedWeight, "Weight", [](TakeoffEntry& e) { e.CheckWeight = true; }},
        {to_box::Clearway, "Clearway Length", none},
        {to_box::Stopway, "Stopway Length", none},
    };
    for (const TakeoffBox& t : takeoff) {
        TakeoffEntry e = ValidTakeoff();
        t.mode(e);
        // The entry with its mode change must pass first, so any failure below comes from the lone
        // sign alone.
        ASSERT_TRUE(CheckTakeoffEntry(e).Passed()) << "takeoff box " << t.box;
        for (const char* sign : kLoneSigns) {
            TakeoffEntry bad = e;
            // A copy is spoiled for each sign so the next sign starts from the passing entry
            // again.
            bad.Text1[static_cast<std::size_t>(t.box)] = sign;
            const TakeoffCheck c = CheckTakeoffEntry(bad);
            EXPECT_FALSE(c.Passed()) << "takeoff box " << t.box << " \"" << sign << "\"";
            EXPECT_TRUE(Lists(c, t.item)) << "takeoff box " << t.box << " \"" << sign << "\" lists " << t.item;
        }
    }

    struct LandingBox {
        int box;
        const char* item;
    };
    const LandingBox landing[] = {
        {ld_box::Elevation, "Field Elevation"}, {ld_box::RunwayHeading, "Runway Heading"},
        {ld_box::RunwayLength, "Runway Length"}, {ld_box::RunwaySlope, "Runway Slope"},
        {ld_box::Altimeter, "Altimeter Setting"}, {ld_box::Temperature, "Temperature"},
        {ld_box::WindDirection, "Wind Direction"}, {ld_box::LandingWeight, "Weight"},
    };
    // Landing boxes need no mode change, so one passing base entry serves every box.
    ASSERT_TRUE(CheckLandingEntry(ValidLanding()).Passed());
    for (const LandingBox& l : landing) {
        for (const char* sign : kLoneSigns) {
            LandingEntry bad = ValidLanding();
            bad.Text1[static_cast<std::size_t>(l.box)] = sign;
            const LandingCheck c = CheckLandingEntry(bad);
            EXPECT_FALSE(c.Passed()) << "landing box " << l.box << " \"" << sign << "\"";
            EXPECT_TRUE(Lists(c, l.item)) << "landing box " << l.box << " \"" << sign << "\" lists " << l.item;
        }
    }
}

}  // namespace
}  // namespace cv612
