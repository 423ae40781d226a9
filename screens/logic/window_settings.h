// What the takeoff and landing windows hand out and take in as plain data:
// the texts and choices that the settings file keeps for them. A window's
// hand-out fills every item; taking in applies each item that is present, as
// if the user had made that entry or choice, and leaves the others as they
// are (a settings file missing an item, a weight handed over alone).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "screens/logic/input_boxes.h"

namespace cv612 {

struct TakeoffWindowSettings {
    std::array<std::optional<std::string>, kTakeoffBoxCount + 1> Text1;  // by box index, [0] unused
    std::optional<std::string> AirportName;        // TextInfo(1)
    std::optional<double> ObsSIDMode;               // 0 neither, 1 SID gradient, 2 obstacle
    std::optional<std::int16_t> UseProposedWt;     // 1 "Use Proposed Weight" checked
    std::optional<std::int16_t> FlapChoice;        // 1 "8 Deg.", 2 "20 Deg.", other neither
    std::optional<std::int16_t> TOAntiIceSel;      // 0 OFF, 1 Cowl, 2 Cowl+Wing
    std::optional<std::int16_t> TOTRSel;           // 1 both reversers, 0 one inoperative
    std::optional<std::int16_t> TOAPRSel;          // 1 armed, 0 off
    std::optional<std::int16_t> TOBleedSel;        // 0 closed, 1 open
    std::optional<std::int16_t> UseStdFpath;       // 1 "Use Standard Flight Path" checked
    std::optional<std::int16_t> TORwyCond;         // runway-condition list position (kTakeoffRunwayChoices)
    std::optional<bool> SIDPercSel;                // SID gradient in percent
    std::optional<std::int16_t> ObsDistUnit;       // 0 feet, 1 nautical miles, 2 metres
};

struct LandingWindowSettings {
    std::array<std::optional<std::string>, kLandingBoxCount + 1> Text1;  // by box index, [0] unused
    std::optional<std::string> AirportName;        // TextInfo(1)
    std::optional<double> ComboVrefSetting;        // Vref increment list position x 5
    std::optional<std::int16_t> LDRwyCond;         // runway-condition list position (kLandingRunwayChoices)
    std::optional<std::int16_t> LDAntiIceSel;      // 0 OFF, 1 Cowl, 2 Cowl+Wing
    std::optional<std::int16_t> LDBleedSel;        // 0 closed, 1 open
    std::optional<std::int16_t> LDTRSel;           // operative reversers 2, 1, 0
    std::optional<std::int16_t> LDAntiSkidSel;     // 1 on, 0 off
    std::optional<double> ContamDepth;             // contaminant depth
};

}  // namespace cv612
