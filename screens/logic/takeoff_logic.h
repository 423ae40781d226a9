// The takeoff window's Go press without the window: checking and converting
// the entries, and laying out the results.
//
// The window's Go handler runs:
//   TakeoffEntry e = ...;                        // box texts and choices
//   TakeoffCheck c = CheckTakeoffEntry(e);       // reads Perf, writes nothing
//   put c.Text1[1..15] back into the boxes;      // "0" defaults, altimeter, "txt11"/"txt12"
//   StoreTakeoffCheck(c);                        // writes Perf (see there)
//   keep c.TOBleedSel .. c.UseProposedWt as the window's own copies;
//   if (!c.Passed()) { show TakeoffFailureOutput(c); focus Text1(1); return; }
//   set TextOutputA black;
//   const double oat = Perf.OAT; TakeoffCalc(); Perf.OAT = oat;
//   show BuildTakeoffOutput(frame);              // rounds results in Perf
//   focus Text1(1).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "screens/logic/entry_common.h"
#include "screens/logic/input_boxes.h"
#include "screens/logic/screen_output.h"

namespace cv612 {

// What the Go press reads from the takeoff window.
struct TakeoffEntry {
    // The texts of Text1(1) to Text1(15); element 0 is unused.
    std::array<std::string, kTakeoffBoxCount + 1> Text1;
    // The option button that is on in each group, numbered as the controls
    // (OptionFlaps1 -> 1); 0 when none of the group is on, which leaves the
    // selector as it stands in Perf.
    int OptionFlaps = 0;  // 1 "8 Deg." -> FlapSel 1, 2 "20 Deg." -> FlapSel 2
    int OptionEAI = 0;    // 1 "OFF", 2 "Cowl", 3 "Cowl+Wing" -> EngAntiIce 0, 1, 2
    int OptionBLD = 0;    // 1 "Closed", 2 "Open" -> BleedSel 0, 1
    int OptionTR = 0;     // 1 "Both TRs", 2 "1 TR Inop." -> TRstate 1, 0
    int OptionAPR = 0;    // 1 "Armed", 2 "Off" -> APRarmed 1, 0
    bool CheckWeight = false;     // "Use Proposed Weight"
    std::int16_t TORwyCond = 0;   // runway-condition list position (kTakeoffRunwayChoices)
    double ObsSIDMode = 0;        // 0 neither, 1 SID gradient, 2 obstacle
    int SIDUnit = 1;              // 1 percent, 0 ft per NM
    int ObsDistUnit = 0;          // 0 feet, 1 nautical miles, 2 metres
};

// What the check found and every value the Go press writes (the failure
// heading is always "Please check the following:").
struct TakeoffCheck : EntryCheck {
    // The box texts after the press (element 0 unused).
    std::array<std::string, kTakeoffBoxCount + 1> Text1;

    // Performance-state values (names as in Perf).
    double TOPressAltN1 = 0, TOOATN1 = 0, Clearway = 0, Stopway = 0, InClearway = 0, InStopway = 0;
    double ObsHeight = 0, ObsDistance = 0, SIDGradient = 0, SIDAltitude = 0, ObsSIDMode = 0;
    std::int16_t FlapSel = 0, APRarmed = 0;

    // The window's own copies, kept for the settings file.
    std::int16_t TOBleedSel = 0, TOAntiIceSel = 0, TOAPRSel = 0, TOTRSel = 0, UseProposedWt = 0;
};

// Runs every check in its fixed order on the entries (a proposed weight within
// the structural takeoff weights). Reads from Perf only the values that the
// press keeps when it does not overwrite them (obstacle and SID values
// outside their mode, the obstacle distance for a SID gradient of 0, the
// selectors of a group with no button on). Writes nothing.
TakeoffCheck CheckTakeoffEntry(const TakeoffEntry& entry);

// Writes the check's values into Perf, whatever the outcome (a failed press
// leaves its entries in the state as the window leaves them in the boxes).
// When the check passed, also prepares the calculation: SegPressAlt,
// RwyLength, RwySlope, CalcWeight (the proposed weight, at least the lowest
// chart weight), OffChart False and ISADev.
void StoreTakeoffCheck(const TakeoffCheck& check);

// The screen after a failed check: the failure list in red in TextOutputA and
// in TOOutputA, TextOutputB and TOOutputB empty, LabelWarning emptied (its
// colour kept).
ScreenOutput TakeoffFailureOutput(const TakeoffCheck& check);

// Which charts behind the takeoff result are built.
struct TakeoffCharts {
    bool runway = true;  // those of the runway condition Perf.RwyCond
};
// As the performance library has them now (perf/core/charts_built.h).
TakeoffCharts BuiltTakeoffCharts();

// The screen after TakeoffCalc: names the limiting factor, rounds the results
// in Perf and lays out TOOutputA and TOOutputB (CR LF line ends). After an
// off-chart result the two texts hold what the boxes show. Without the
// runway condition's charts every figure that depends on them reads
// "No Data!" and the warning label says "No Data!". VR is shown not below V1.
ScreenOutput BuildTakeoffOutput(const OutputFrame& frame, const TakeoffCharts& charts = BuiltTakeoffCharts());

}  // namespace cv612
