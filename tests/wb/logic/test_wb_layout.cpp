#include <gtest/gtest.h>

#include <algorithm>

#include "wb/logic/wb_calc.h"
#include "wb/logic/wb_layout.h"

namespace cv612::wb {
namespace {

TEST(WBLayout, StationCountsDecideFramesScrollAndButtons) {
    struct Case {
        int seats, bagg;
        int loadH, bagsTop, bagsH, frame1H;
        bool scroll;
        int scrollMax;
        bool row;
    };
    const Case cases[] = {
        {24, 10, 8292, 8362, 3600, 12262, true, 1562, true},
        {24, 4, 8292, 8362, 1620, 10282, false, 0, true},
        {24, 5, 8292, 8362, 1950, 10612, true, 88, true},
        {2, 1, 966, 1236, 630, 9950, false, 0, false},
        {10, 5, 3630, 3900, 1950, 9950, false, 0, false},   // 15 stations: gap 270
        {10, 6, 3630, 3700, 2280, 9950, false, 0, false},   // 16: gap 70
        {15, 5, 5295, 5365, 1950, 9950, false, 0, false},   // 20: left column
        {15, 6, 5295, 5365, 2280, 9950, false, 0, true},    // 21: one row
        {0, 30, 633, 903, 3600, 9950, false, 0, false},     // held to 1 and 10
    };
    for (const Case& c : cases) {
        const WBLayout l = LayOut(c.seats, c.bagg);
        SCOPED_TRACE(testing::Message() << c.seats << "+" << c.bagg);
        EXPECT_EQ(l.LoadHeight, c.loadH);
        EXPECT_EQ(l.BagsTop, c.bagsTop);
        EXPECT_EQ(l.BagsHeight, c.bagsH);
        EXPECT_EQ(l.Frame1Height, c.frame1H);
        EXPECT_EQ(l.ScrollShown, c.scroll);
        EXPECT_EQ(l.ScrollMax, c.scrollMax);
        EXPECT_EQ(l.ButtonsInRow, c.row);
    }
    const WBLayout full = LayOut(24, 10);
    EXPECT_EQ(ScrollMaxOnScroll(full.Frame1Height, kWBWindowHeight), 2362);
    EXPECT_EQ(full.AutoFillTop, 9850);
    EXPECT_EQ(full.AutoFillLeft, 4100);
    EXPECT_EQ(full.ClearSeatsLeft, 6025);
    EXPECT_EQ(full.ClearAllLeft, 7650);
    const WBLayout small = LayOut(2, 1);
    EXPECT_EQ(small.AutoFillTop, 7330);
    EXPECT_EQ(small.ClearAllLeft, 2600);
    EXPECT_EQ(small.EnvWidth, 11640 - 5900);
    EXPECT_EQ(small.EnvHeight, 6965);
    EXPECT_EQ(StationRowTop(2), 535);
}

// The editor's frames and window follow the station counts: every row lies
// inside its frame and the frames one under the other inside the window, for
// every count up to one station more than the editor shows; one station more
// makes the window one row taller exactly when it opens a row of its own (the
// left column holds the first half, rounded up: from an even count to an odd
// one), and leaves it as it is otherwise.
TEST(WBLayout, EditorFramesAndWindowFollowTheStationCounts) {
    for (int seats = 1; seats <= kMaxSeats + 1; ++seats) {
        for (int bagg = 1; bagg <= kMaxBaggStations + 1; ++bagg) {
            SCOPED_TRACE(testing::Message() << seats << "+" << bagg);
            const EditorLayout l = LayOutEditor(seats, bagg);
            EXPECT_GE(2 * l.SeatRows, seats);
            EXPECT_LE(2 * (l.SeatRows - 1), seats - 1);
            EXPECT_GE(2 * l.BaggRows, bagg);
            EXPECT_LE(2 * (l.BaggRows - 1), bagg - 1);
            EXPECT_LT(EditorRowTop(l.SeatRows) + kEditorRowHeight, l.LoadHeight);
            EXPECT_LT(EditorRowTop(l.BaggRows) + kEditorRowHeight, l.BagsHeight);
            EXPECT_GT(l.BagsTop, l.LoadTop + l.LoadHeight);
            EXPECT_LT(l.BagsTop + l.BagsHeight, l.WindowHeight);
        }
    }
    for (int n = 1; n <= std::max(kMaxSeats, kMaxBaggStations); ++n) {
        SCOPED_TRACE(n);
        const int grows = n % 2 == 0 ? kEditorRowHeight : 0;
        EXPECT_EQ(LayOutEditor(n + 1, 1).WindowHeight - LayOutEditor(n, 1).WindowHeight, grows);
        EXPECT_EQ(LayOutEditor(1, n + 1).WindowHeight - LayOutEditor(1, n).WindowHeight, grows);
    }
}

}  // namespace
}  // namespace cv612::wb
