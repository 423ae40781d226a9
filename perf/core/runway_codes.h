// The runway conditions the calculations read in Perf.RwyCond. The takeoff
// and the landing calculation each have their own codes in that one field
// (the window that runs the calculation sets it); the numbers are those the
// performance state, the settings file and the tests hold. Each window's list
// of conditions and their texts is in screens/logic/runway_choices.h.
#pragma once

#include <cstdint>

namespace cv612 {

enum class TakeoffRunway : std::int16_t {
    Dry = 0,
    Wet = 1,
    Water3mm = 2,   // standing water 3 mm
    Water6mm = 3,   // standing water 6.4 mm
    Water13mm = 4,  // standing water 12.7 mm
    CompactedSnow = 5,
    Ice = 6,
};
// The contaminated runways are the codes from Water3mm to the last one.
inline constexpr TakeoffRunway kLastTakeoffRunway = TakeoffRunway::Ice;

enum class LandingRunway : std::int16_t {
    Dry = 0,
    Wet = 1,
    Ice = 2,
    CompactedSnow = 3,
    LooseSnow = 4,
    Slush = 5,  // slush or standing water
};
// The contaminated runways are the codes from Ice to the last one.
inline constexpr LandingRunway kLastLandingRunway = LandingRunway::Slush;

constexpr std::int16_t Code(TakeoffRunway r) { return static_cast<std::int16_t>(r); }
constexpr std::int16_t Code(LandingRunway r) { return static_cast<std::int16_t>(r); }

// Perf.RwyCond read with the takeoff or the landing codes. A number that is
// no code gives a value equal to no condition: no chart runs for it.
constexpr TakeoffRunway AsTakeoffRunway(std::int16_t code) { return static_cast<TakeoffRunway>(code); }
constexpr LandingRunway AsLandingRunway(std::int16_t code) { return static_cast<LandingRunway>(code); }

// A takeoff runway with contaminated-runway charts.
constexpr bool IsContaminated(TakeoffRunway r) { return r >= TakeoffRunway::Water3mm && r <= kLastTakeoffRunway; }

// The landing runways without a contaminant: the landing window takes the
// reversers, the depth and the contaminated figures for every other one.
constexpr bool IsDryOrWet(LandingRunway r) { return r == LandingRunway::Dry || r == LandingRunway::Wet; }

}  // namespace cv612
