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
// The codes run from 0 to the last one without a gap.
inline constexpr TakeoffRunway kLastTakeoffRunway = TakeoffRunway::Ice;

enum class LandingRunway : std::int16_t {
    Dry = 0,
    Wet = 1,
    Ice = 2,
    CompactedSnow = 3,
    LooseSnow = 4,
    Slush = 5,  // slush or standing water
};
// The codes run from 0 to the last one without a gap.
inline constexpr LandingRunway kLastLandingRunway = LandingRunway::Slush;

constexpr std::int16_t Code(TakeoffRunway r) { return static_cast<std::int16_t>(r); }
constexpr std::int16_t Code(LandingRunway r) { return static_cast<std::int16_t>(r); }

// Perf.RwyCond read with the takeoff or the landing codes. A number that is
// no code gives a value equal to no condition: no chart runs for it.
constexpr TakeoffRunway AsTakeoffRunway(std::int16_t code) { return static_cast<TakeoffRunway>(code); }
constexpr LandingRunway AsLandingRunway(std::int16_t code) { return static_cast<LandingRunway>(code); }

// A switch over these codes names every condition and has no default: the
// build makes a condition left out an error, so a new one is placed in each
// switch. A number that is no code is handled after the switch.

// A takeoff runway with contaminated-runway charts.
constexpr bool IsContaminated(TakeoffRunway r) {
    switch (r) {
        case TakeoffRunway::Dry:
        case TakeoffRunway::Wet: return false;
        case TakeoffRunway::Water3mm:
        case TakeoffRunway::Water6mm:
        case TakeoffRunway::Water13mm:
        case TakeoffRunway::CompactedSnow:
        case TakeoffRunway::Ice: return true;
    }
    return false;  // no code
}

// The landing runways without a contaminant: the landing window takes the
// reversers, the depth and the contaminated figures for every other one.
constexpr bool IsDryOrWet(LandingRunway r) {
    switch (r) {
        case LandingRunway::Dry:
        case LandingRunway::Wet: return true;
        case LandingRunway::Ice:
        case LandingRunway::CompactedSnow:
        case LandingRunway::LooseSnow:
        case LandingRunway::Slush: return false;
    }
    return false;  // no code
}

namespace detail {

// Whether a number is a code, every condition by name.
constexpr bool IsCode(TakeoffRunway r) {
    switch (r) {
        case TakeoffRunway::Dry:
        case TakeoffRunway::Wet:
        case TakeoffRunway::Water3mm:
        case TakeoffRunway::Water6mm:
        case TakeoffRunway::Water13mm:
        case TakeoffRunway::CompactedSnow:
        case TakeoffRunway::Ice: return true;
    }
    return false;
}
constexpr bool IsCode(LandingRunway r) {
    switch (r) {
        case LandingRunway::Dry:
        case LandingRunway::Wet:
        case LandingRunway::Ice:
        case LandingRunway::CompactedSnow:
        case LandingRunway::LooseSnow:
        case LandingRunway::Slush: return true;
    }
    return false;
}

// The codes are 0 to `last` and no others.
template <typename Runway>
constexpr bool CodesRunTo(Runway last) {
    for (int c = 0; c <= Code(last); ++c)
        if (!IsCode(static_cast<Runway>(c))) return false;
    return !IsCode(static_cast<Runway>(Code(last) + 1));
}

}  // namespace detail

// A new condition is a code after the last one: the last-code constant moves
// with it.
static_assert(detail::CodesRunTo(kLastTakeoffRunway));
static_assert(detail::CodesRunTo(kLastLandingRunway));

}  // namespace cv612
