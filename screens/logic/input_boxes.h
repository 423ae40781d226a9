// The input boxes Text1(1..) of the takeoff and landing windows, each defined
// once: its index, what it holds, its unit, its line in the settings file, its
// item in the airport file, the keys it takes and where the arrow keys and
// Enter move the focus from it. The windows' layout, the key filter, the
// settings file, the airport file and the entry structures of the Go checks
// all derive from these tables: adding a box is a row here plus its meaning.
#pragma once

#include <array>
#include <cstddef>

namespace cv612 {

// The characters a box takes besides the digits.
struct KeyRule {
    bool digitsOnly;  // digits and backspace, nothing else (not even control keys)
    bool minus;       // "-" (a sign)
    bool point;       // "." (a decimal point)
};

inline constexpr KeyRule kDigitsOnly{true, false, false};
inline constexpr KeyRule kWhole{false, false, false};
inline constexpr KeyRule kDecimal{false, false, true};
inline constexpr KeyRule kSignedDecimal{false, true, true};

// Focus targets of the arrow keys and Enter: a box index, or one of these.
inline constexpr int kStay = 0;       // the focus stays
inline constexpr int kGoButton = -1;  // the Go button

struct BoxDef {
    int index;            // Text1(index)
    const char* meaning;  // caption where the window shows a fixed one
    const char* unit;     // unit label
    int settingsLine;     // line of the settings file "All82p.ini" holding its text
    int airportItem;      // item of the airport file (item 1 is the airport name); 0 none
    KeyRule keys;
    int up, down, enter;  // focus targets
};

// Takeoff boxes by meaning.
namespace to_box {
enum : int {
    Elevation = 1, RunwayHeading, RunwayLength, RunwaySlope, Altimeter, Temperature, WindDirection, WindSpeed,
    ObstacleOrSid1, ObstacleOrSid2, Spare11, Spare12, ProposedWeight, Clearway, Stopway
};
}  // namespace to_box

// Landing boxes by meaning.
namespace ld_box {
enum : int {
    Elevation = 1, RunwayHeading, RunwayLength, RunwaySlope, Altimeter, Temperature, WindDirection, WindSpeed,
    LandingWeight
};
}  // namespace ld_box

// In index order (row k is box k + 1).
inline constexpr std::array<BoxDef, 15> kTakeoffBoxes{{
    // index                   meaning                   unit     line item keys             up  down enter
    {to_box::Elevation,       "Airport Elevation",       "ft",    11,  2, kWhole,          13,  2,  2},
    {to_box::RunwayHeading,   "Runway Heading",          "deg",   12,  3, kWhole,           1,  3,  3},
    {to_box::RunwayLength,    "Runway Length",           "m",     13,  4, kDigitsOnly,      2, 14, 14},
    {to_box::RunwaySlope,     "Runway Slope",            "%",     14,  5, kSignedDecimal,  15,  5,  5},
    {to_box::Altimeter,       "Altimeter Setting",       "in-Hg", 15,  6, kDecimal,         4,  6,  6},
    {to_box::Temperature,     "Temperature",             "",      16,  7, kSignedDecimal,   5,  7,  7},
    {to_box::WindDirection,   "Wind Direction",          "deg",   17,  8, kWhole,           6,  8,  8},
    {to_box::WindSpeed,       "Wind Speed",              "Kts",   18,  9, kWhole,           7, 13,  9},
    {to_box::ObstacleOrSid1,  "Obstacle height or SID gradient", "", 19, 10, kDecimal,      8, 10, 10},
    {to_box::ObstacleOrSid2,  "Obstacle distance or SID altitude", "", 20, 11, kDecimal,    9, 11, 11},
    {to_box::Spare11,         "",                        "",      21, 12, kDigitsOnly,  kStay, kStay, 12},
    {to_box::Spare12,         "",                        "",      22, 13, kDigitsOnly,  kStay, kStay, 13},
    {to_box::ProposedWeight,  "Proposed Weight",         "",      23, 14, kDigitsOnly,      8,  1, kGoButton},
    {to_box::Clearway,        "Clearway Length",         "m",     24,  0, kDigitsOnly,      3, 15, 15},
    {to_box::Stopway,         "Stopway Length",          "m",     25,  0, kWhole,          14,  4,  4},
}};

inline constexpr std::array<BoxDef, 9> kLandingBoxes{{
    {ld_box::Elevation,       "Field Elevation",         "ft",    53,  2, kWhole,           9,  2,  2},
    {ld_box::RunwayHeading,   "Runway Heading",          "deg",   54,  3, kWhole,           1,  3,  3},
    {ld_box::RunwayLength,    "Runway Length",           "m",     55,  4, kWhole,           2,  4,  4},
    {ld_box::RunwaySlope,     "Runway Slope",            "%",     56,  5, kSignedDecimal,   3,  5,  5},
    {ld_box::Altimeter,       "Altimeter Setting",       "in-Hg", 57,  6, kDecimal,         4,  6,  6},
    {ld_box::Temperature,     "Temperature",             "",      58,  7, kSignedDecimal,   5,  7,  7},
    {ld_box::WindDirection,   "Wind Direction",          "deg",   59,  8, kDecimal,         6,  8,  8},
    {ld_box::WindSpeed,       "Wind Speed",              "Kts",   60,  9, kWhole,           7,  9,  9},
    {ld_box::LandingWeight,   "Landing Weight",          "",      61,  0, kWhole,           8,  1, kGoButton},
}};

inline constexpr int kTakeoffBoxCount = static_cast<int>(kTakeoffBoxes.size());
inline constexpr int kLandingBoxCount = static_cast<int>(kLandingBoxes.size());

// The row of box `index` (1-based) of a table, nullptr for an index beyond it.
template <std::size_t N>
constexpr const BoxDef* BoxOf(const std::array<BoxDef, N>& table, int index) {
    return index >= 1 && index <= static_cast<int>(N) ? &table[static_cast<std::size_t>(index - 1)] : nullptr;
}

// The number of airport-file items a table's boxes hold.
template <std::size_t N>
constexpr int AirportItemsOf(const std::array<BoxDef, N>& table) {
    int n = 0;
    for (const BoxDef& b : table) n += b.airportItem != 0 ? 1 : 0;
    return n;
}

}  // namespace cv612
