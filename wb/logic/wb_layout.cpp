/*
 * Turns station counts into twip positions and sizes for the weight-and-balance window and the
 * configuration editor. LayOut sizes frames from the window, stacks baggage under the seats and
 * places the loading buttons, then grows the panel to fit and turns on scrolling when it
 * overflows. LayOutEditor stacks its frames with fixed gaps and sizes the window to them.
 */
#include "wb/logic/wb_layout.h"

#include <algorithm>
#include <cstdlib>

#include "wb/logic/wb_calc.h"

namespace cv612::wb {

WBLayout LayOut(int numSeats, int numBagg, int windowWidth, int windowHeight) {
    numSeats = std::clamp(numSeats, 1, kMaxSeats);
    numBagg = std::clamp(numBagg, 1, kMaxBaggStations);
    WBLayout l;
    l.Frame1Height = windowHeight - 750;
    l.Frame1Width = windowWidth - 160;
    l.EnvHeight = static_cast<int>(0.7 * l.Frame1Height);
    l.EnvWidth = l.Frame1Width - 4100 - 1800;
    l.ScrollHeight = windowHeight - 800;
    l.ScrollLeft = l.Frame1Width + 20;

    const int stations = numSeats + numBagg;
    l.LoadHeight = 333 * numSeats + 300;
    // The gap under the seat frame is 270 below 16 stations, else 70: 5 seats and 3 baggage give
    // LoadHeight 1965 and BagsTop 2235.
    l.BagsTop = l.LoadHeight + (stations < 16 ? 270 : 70);
    l.BagsHeight = 330 * numBagg + 300;

    l.WeightsLeft = l.Frame1Width - 3150 - 1000;
    l.WeightsTop = l.EnvHeight + 30;
    l.TrimLeft = l.WeightsLeft;
    l.TrimTop = l.WeightsTop + 1600 + 30;
    l.FuelLeft = l.EnvLeft;
    l.FuelTop = l.WeightsTop;

    l.ButtonsInRow = stations > 20;
    if (!l.ButtonsInRow) {
        l.AutoFillTop = l.ClearSeatsTop = 7330;
        l.AutoFillLeft = 200;
        l.ClearSeatsLeft = 2250;
        l.ClearAllTop = 9400;
        l.ClearAllLeft = 2600;
    } else {
        l.AutoFillTop = l.ClearSeatsTop = l.ClearAllTop = 9850;
        l.AutoFillLeft = 4100;
        l.ClearSeatsLeft = l.AutoFillLeft + 1875 + 50;
        l.ClearAllLeft = l.ClearSeatsLeft + 1575 + 50;
    }

    // The panel grows to hold the baggage frame plus a 300 margin, and never drops below 8100.
    if (l.BagsTop + l.BagsHeight + 300 > l.Frame1Height) l.Frame1Height = l.BagsTop + l.BagsHeight + 300;
    if (l.Frame1Height < 8100) l.Frame1Height = 8100;
    // Scrolling starts once the panel plus 400 exceeds the window; an ungrown 9950 panel fits the
    // default 10700 window.
    if (l.Frame1Height + 400 > windowHeight) {
        l.ScrollShown = true;
        l.ScrollMax = std::abs(l.Frame1Height - windowHeight);
    }
    return l;
}

int ScrollMaxOnScroll(int frame1Height, int windowHeight) { return frame1Height - windowHeight + 800; }

EditorLayout LayOutEditor(int seats, int bagg) {
    // The top frames and the gaps between the frames.
    constexpr int kTopFramesTop = 600, kTopFramesHeight = 970, kGap = 80;
    // Below the last row of a station frame, and below the last frame.
    constexpr int kFrameBottom = 250, kWindowBottom = 45;
    EditorLayout l;
    // Left-column rows are half the stations rounded up, with fewer than one counted as one; 5
    // seats give 3 rows.
    l.SeatRows = (std::max(seats, 1) + 1) / 2;
    l.BaggRows = (std::max(bagg, 1) + 1) / 2;
    l.TopFramesTop = kTopFramesTop;
    l.TopFramesHeight = kTopFramesHeight;
    l.LoadTop = kTopFramesTop + kTopFramesHeight + kGap;
    l.LoadHeight = EditorRowTop(l.SeatRows) + kEditorRowHeight + kFrameBottom;
    l.BagsTop = l.LoadTop + l.LoadHeight + kGap;
    l.BagsHeight = EditorRowTop(l.BaggRows) + kEditorRowHeight + kFrameBottom;
    l.WindowHeight = l.BagsTop + l.BagsHeight + kWindowBottom;
    return l;
}

}  // namespace cv612::wb
