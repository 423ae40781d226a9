#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/logic/hand_over_note.h"
#include "screens/logic/result_freshness.h"

namespace cv612 {
namespace {

constexpr auto kTakeoff = InputScreen::Takeoff;
constexpr auto kLanding = InputScreen::Landing;

// Each window's note: set by a leave that hands it no weight, ended by a
// leave that hands it one or by its own Go.
TEST(HandOverNote, SetByAMissedWeightEndedByAWeightOrTheWindowsGo) {
    WeightHandOverNotes n;
    EXPECT_FALSE(n.Noted(kTakeoff) || n.Noted(kLanding));
    n.Leave({{}, true, false, "20000", "17000"});
    EXPECT_FALSE(n.Noted(kTakeoff));
    EXPECT_TRUE(n.Noted(kLanding));
    n.Leave({});
    n.Go(kTakeoff);
    EXPECT_FALSE(n.Noted(kTakeoff));
    EXPECT_TRUE(n.Noted(kLanding));
    n.Leave({{}, true, true, "", ""});
    EXPECT_FALSE(n.Noted(kTakeoff) || n.Noted(kLanding));
}

// A leave that hands no weight raises no note in a window whose weight box
// holds the weight of weight and balance's last Go while that Go's loading
// stands; a changed loading, another weight in the box, a failed Go or no Go
// raise it.
TEST(HandOverNote, AWindowHoldingTheLastGosWeightForItsLoadingHasNone) {
    const std::vector<std::string> loading{"1", "14000", "13.1", "8", "80", "80"};
    const std::vector<std::string> other{"1", "14000", "13.1", "8", "80", "95"};
    const WBGoWeights go{loading, 20610.4, 17500.5};
    struct Case {
        const char* what;
        std::optional<WBGoWeights> lastGo;
        WBLeave leave;
        bool takeoffNoted, landingNoted;
    } cases[] = {
        {"a look", go, {loading, false, false, "20610", "17501"}, false, false},
        {"the same value written otherwise", go, {loading, false, false, "20610.0", " 17501"}, false, false},
        {"another weight typed in takeoff", go, {loading, false, false, "21000", "17501"}, true, false},
        {"the unrounded weight", go, {loading, false, false, "20610.4", "17500.5"}, true, true},
        {"an empty box", go, {loading, false, false, "", "17501"}, true, false},
        {"the loading changed", go, {other, false, false, "20610", "17501"}, true, true},
        {"a failed Go, or the results gone", std::nullopt, {loading, false, false, "20610", "17501"}, true, true},
        {"no landing weight computed", WBGoWeights{loading, 20610.4, std::nullopt},
         {loading, false, false, "20610", "17501"}, false, true},
        {"handed over now", std::nullopt, {other, true, true, "1", "2"}, false, false},
    };
    for (const Case& c : cases) {
        WeightHandOverNotes n;
        n.WBGo(c.lastGo);
        n.Leave(c.leave);
        EXPECT_EQ(n.Noted(kTakeoff), c.takeoffNoted) << c.what;
        EXPECT_EQ(n.Noted(kLanding), c.landingNoted) << c.what;
    }
    // A Go never made raises it.
    WeightHandOverNotes none;
    none.Leave({loading, false, false, "20610", "17501"});
    EXPECT_TRUE(none.Noted(kTakeoff) && none.Noted(kLanding));
}

// The caption is the notice or the result's warning, in its colour; the
// note stands apart from it (a line of its own in its own colour).
TEST(HandOverNote, WarningLabelCaptionAndColour) {
    constexpr std::uint32_t green = 0x00008000;
    struct Case {
        bool outOfDate;
        std::string warning;
        bool noted;
        std::string caption;
        std::uint32_t colour;
    } cases[] = {
        {false, "A\nB", false, "A\nB", green},
        {false, "", false, "", green},
        {true, "A", false, kInputsChangedNotice, kNoticeColour},
        {false, "A\nB", true, "A\nB", green},
        {false, "", true, "", green},
        {true, "A", true, kInputsChangedNotice, kNoticeColour},
    };
    for (const Case& c : cases) {
        const WarningLabelLook look = WarningLabelOf(c.outOfDate, c.warning, green, c.noted);
        EXPECT_EQ(look.Caption, c.caption);
        EXPECT_EQ(look.Colour, c.colour) << c.caption;
        EXPECT_EQ(look.Note, c.noted) << c.caption;
    }
    EXPECT_NE(kHandOverNoteColour, green);
    EXPECT_NE(kHandOverNoteColour, kNoticeColour);
}

}  // namespace
}  // namespace cv612
