// The weight-and-balance window's layout for the stations in use, in twips:
// the station frames, the panel height, the scroll bar and where the loading
// buttons go. The window applies it at load and after every configuration
// change (never on resize).
#pragma once

namespace cv612::wb {

inline constexpr int kWBWindowWidth = 11800;
inline constexpr int kWBWindowHeight = 10700;

struct WBLayout {
    int Frame1Width = 0, Frame1Height = 0;
    int EnvLeft = 4100, EnvTop = 0, EnvWidth = 0, EnvHeight = 0;  // FrameCGenv1
    int LoadHeight = 0;                   // FrameLoad1 (top 0, left 50, width 3830)
    int BagsTop = 0, BagsHeight = 0;      // FrameBags1
    int WeightsLeft = 0, WeightsTop = 0;  // FrameWeights1 (3150 x 1600)
    int TrimLeft = 0, TrimTop = 0;        // FrameTrim
    int FuelLeft = 0, FuelTop = 0;        // FrameFuel1 (3300 x 2800)
    // The three loading buttons: in the left column (20 stations or fewer)
    // or in one row under the fuel frame.
    bool ButtonsInRow = false;
    int AutoFillTop = 0, AutoFillLeft = 0;
    int ClearSeatsTop = 0, ClearSeatsLeft = 0;
    int ClearAllTop = 0, ClearAllLeft = 0;
    int GoTop = 8800, GoLeft = 9900;
    // The scroll bar, shown when the panel is taller than the window allows.
    bool ScrollShown = false;
    int ScrollMax = 0;
    int ScrollLeft = 0, ScrollHeight = 0;
};

// Row r (1-based) of the seat or baggage rows: the top of label and box.
inline constexpr int StationRowTop(int r) { return 200 + (r - 1) * 335; }

// The layout for a window of windowWidth x windowHeight twips (the layout
// itself sets kWBWindowWidth x kWBWindowHeight) and the stations in use (held
// to 1..kMaxSeats and 1..kMaxBaggStations).
WBLayout LayOut(int numSeats, int numBagg, int windowWidth = kWBWindowWidth, int windowHeight = kWBWindowHeight);

// The scroll range after the first scroll event: panel height - window
// height + 800.
int ScrollMaxOnScroll(int frame1Height, int windowHeight);

// The configuration editor's layout, in twips: the B.O.W. and count frames
// side by side at the top, under them the seat frame and the baggage frame,
// each holding its stations in two columns (the left column the first half,
// rounded up), and the window as tall as the frames need.
inline constexpr int kEditorWidth = 9000;
inline constexpr int kEditorRowHeight = 325;
struct EditorLayout {
    int SeatRows = 0, BaggRows = 0;  // rows of the left column
    int TopFramesTop = 0, TopFramesHeight = 0;  // FrameBOW and Frame1
    int LoadTop = 0, LoadHeight = 0;  // FrameLoad1
    int BagsTop = 0, BagsHeight = 0;  // FrameBags1
    int WindowHeight = 0;
};
// Row r (1-based) of a column: the top of its boxes in the station frame.
inline constexpr int EditorRowTop(int r) { return 600 + (r - 1) * kEditorRowHeight; }
// The layout for `seats` and `bagg` stations (the editor shows them all:
// kMaxSeats and kMaxBaggStations).
EditorLayout LayOutEditor(int seats, int bagg);

}  // namespace cv612::wb
