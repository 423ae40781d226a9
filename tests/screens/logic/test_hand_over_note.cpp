#include <gtest/gtest.h>

#include <string>

#include "screens/logic/hand_over_note.h"
#include "screens/logic/result_freshness.h"

namespace cv612 {
namespace {

// Each window's note: set by a leave that hands it no weight, ended by a
// leave that hands it one or by its own Go.
TEST(HandOverNote, SetByAMissedWeightEndedByAWeightOrTheWindowsGo) {
    WeightHandOverNotes n;
    EXPECT_FALSE(n.Noted(InputScreen::Takeoff) || n.Noted(InputScreen::Landing));
    n.Leave(true, false);
    EXPECT_FALSE(n.Noted(InputScreen::Takeoff));
    EXPECT_TRUE(n.Noted(InputScreen::Landing));
    n.Leave(false, false);
    n.Go(InputScreen::Takeoff);
    EXPECT_FALSE(n.Noted(InputScreen::Takeoff));
    EXPECT_TRUE(n.Noted(InputScreen::Landing));
    n.Leave(true, true);
    EXPECT_FALSE(n.Noted(InputScreen::Takeoff) || n.Noted(InputScreen::Landing));
}

// The note is a line of its own under whatever the label shows, in the
// notice's colour when it stands alone.
TEST(HandOverNote, WarningLabelCaptionAndColour) {
    constexpr std::uint32_t red = 0x000000FF;
    const std::string note = kWeightNotHandedOverNote;
    struct Case {
        bool outOfDate;
        std::string warning;
        bool noted;
        std::string caption;
        std::uint32_t colour;
    } cases[] = {
        {false, "A\nB", false, "A\nB", red},
        {false, "", false, "", red},
        {true, "A", false, kInputsChangedNotice, kNoticeColour},
        {false, "A\nB", true, "A\nB\n" + note, red},
        {false, "", true, note, kNoticeColour},
        {true, "A", true, std::string(kInputsChangedNotice) + "\n" + note, kNoticeColour},
    };
    for (const Case& c : cases) {
        const WarningLabelLook look = WarningLabelOf(c.outOfDate, c.warning, red, c.noted);
        EXPECT_EQ(look.Caption, c.caption);
        EXPECT_EQ(look.Colour, c.colour) << c.caption;
    }
}

}  // namespace
}  // namespace cv612
