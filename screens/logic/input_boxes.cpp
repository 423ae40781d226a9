// Compile-time checks of the box tables against each other and against the
// settings file's layout.
#include "screens/logic/input_boxes.h"

#include "settingsfile/settings_file.h"

namespace cv612 {

namespace {

template <std::size_t N>
constexpr bool RowsInIndexOrder(const std::array<BoxDef, N>& t) {
    for (std::size_t k = 0; k < N; ++k)
        if (t[k].index != static_cast<int>(k) + 1) return false;
    return true;
}

// Every box on its own line of the block; every airport item (from 2) used once.
template <std::size_t N>
constexpr bool LinesAndItemsDistinct(const std::array<BoxDef, N>& t, int firstLine, int lastLine) {
    for (std::size_t a = 0; a < N; ++a) {
        if (t[a].settingsLine < firstLine || t[a].settingsLine > lastLine) return false;
        if (t[a].airportItem == 1) return false;
        for (std::size_t b = a + 1; b < N; ++b) {
            if (t[a].settingsLine == t[b].settingsLine) return false;
            if (t[a].airportItem != 0 && t[a].airportItem == t[b].airportItem) return false;
        }
    }
    return true;
}

// Focus targets name boxes of the table.
template <std::size_t N>
constexpr bool TargetsValid(const std::array<BoxDef, N>& t) {
    for (const BoxDef& b : t)
        for (int to : {b.up, b.down, b.enter})
            if (to < kGoButton || to > static_cast<int>(N)) return false;
    return true;
}

static_assert(RowsInIndexOrder(kTakeoffBoxes) && RowsInIndexOrder(kLandingBoxes));
static_assert(LinesAndItemsDistinct(kTakeoffBoxes, settings::kTakeoffBoxLines.first, settings::kTakeoffBoxLines.last));
static_assert(LinesAndItemsDistinct(kLandingBoxes, settings::kLandingBoxLines.first, settings::kLandingBoxLines.last));
static_assert(TargetsValid(kTakeoffBoxes) && TargetsValid(kLandingBoxes));

}  // namespace

}  // namespace cv612
