// Each window's runway-condition list: its entries in list order, with the
// code the calculation reads for each (Perf.RwyCond, perf/core/runway_codes.h)
// and the report's line. App, the settings file and the window hand-outs keep
// the list position (TORwyCond, LDRwyCond); everything else goes through the
// tables below. A new condition is a new code and a new row here (and the
// charts that read it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "perf/core/runway_codes.h"

namespace cv612 {

template <class RunwayCode>
struct RunwayChoice {
    RunwayCode code;
    const char* listText;    // the entry of the window's list
    const char* reportText;  // the report's runway line
};

inline constexpr RunwayChoice<TakeoffRunway> kTakeoffRunwayChoices[] = {
    {TakeoffRunway::Dry, "Dry Runway", "Runway Condition: Dry"},
    {TakeoffRunway::Wet, "Wet Runway", "Runway Condition: Wet"},
    {TakeoffRunway::Water3mm, "Moderate Contaminant (3 mm Water)",
     "Runway Condition: Moderate Contaminant (3 mm Water)"},
    {TakeoffRunway::Water6mm, "Heavy Contaminant (6.4 mm Water)", "Runway Condition: Heavy Contaminant (6.4 mm Water)"},
    {TakeoffRunway::Water13mm, "Maximum Contaminant (12.7 mm Water)",
     "Runway Condition: Maximum Contaminant (12.7 mm Water)"},
    {TakeoffRunway::CompactedSnow, "Compacted Snow", "Runway Condition: Compacted Snow"},
    {TakeoffRunway::Ice, "Ice", "Runway Condition: Ice"},
};

inline constexpr RunwayChoice<LandingRunway> kLandingRunwayChoices[] = {
    {LandingRunway::Dry, "Dry Runway", "Runway Condition: Dry"},
    {LandingRunway::Wet, "Wet Runway", "Runway Condition: Wet"},
    {LandingRunway::Ice, "Ice", "Runway Condition: Ice"},
    {LandingRunway::CompactedSnow, "Compacted Snow", "Runway Condition: Compacted Snow"},
    {LandingRunway::LooseSnow, "Loose Snow", "Runway Condition: Loose Snow"},
    {LandingRunway::Slush, "Slush/Standing Water", "Runway Condition: Slush/Standing Water"},
};

inline constexpr int kTakeoffRunwayChoiceCount = static_cast<int>(std::size(kTakeoffRunwayChoices));
inline constexpr int kLandingRunwayChoiceCount = static_cast<int>(std::size(kLandingRunwayChoices));

namespace detail {
// Every code from 0 to the last one is in the list exactly once.
template <class RunwayCode, std::size_t N>
constexpr bool ListsEveryCodeOnce(const RunwayChoice<RunwayCode> (&list)[N], RunwayCode last) {
    if (static_cast<int>(N) != Code(last) + 1) return false;
    for (int code = 0; code <= Code(last); ++code) {
        int found = 0;
        for (const auto& c : list) found += Code(c.code) == code ? 1 : 0;
        if (found != 1) return false;
    }
    return true;
}
}  // namespace detail
static_assert(detail::ListsEveryCodeOnce(kTakeoffRunwayChoices, kLastTakeoffRunway));
static_assert(detail::ListsEveryCodeOnce(kLandingRunwayChoices, kLastLandingRunway));

// The choice at a list position; nullptr outside the list.
constexpr const RunwayChoice<TakeoffRunway>* TakeoffRunwayChoiceAt(int position) {
    return position >= 0 && position < kTakeoffRunwayChoiceCount ? &kTakeoffRunwayChoices[position] : nullptr;
}
constexpr const RunwayChoice<LandingRunway>* LandingRunwayChoiceAt(int position) {
    return position >= 0 && position < kLandingRunwayChoiceCount ? &kLandingRunwayChoices[position] : nullptr;
}

// The runway of a list position. A position outside the list is passed on
// as the number it is, which is no condition: no chart runs for it.
constexpr TakeoffRunway TakeoffRunwayAt(int position) {
    const auto* c = TakeoffRunwayChoiceAt(position);
    return c ? c->code : AsTakeoffRunway(static_cast<std::int16_t>(position));
}
constexpr LandingRunway LandingRunwayAt(int position) {
    const auto* c = LandingRunwayChoiceAt(position);
    return c ? c->code : AsLandingRunway(static_cast<std::int16_t>(position));
}

// The landing list's choice of a landing code; nullptr for no code.
constexpr const RunwayChoice<LandingRunway>* LandingRunwayChoiceOf(int code) {
    for (const auto& c : kLandingRunwayChoices) {
        if (Code(c.code) == code) return &c;
    }
    return nullptr;
}

}  // namespace cv612
