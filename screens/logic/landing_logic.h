// The landing window's Go press without the window: checking and converting
// the entries, and laying out the results.
//
// The window's Go handler runs:
//   LandingEntry e = ...;                        // box texts and choices
//   LandingCheck c = CheckLandingEntry(e);       // reads Perf, writes nothing
//   put c.Text1[1..9] back into the boxes;       // "0" defaults, altimeter rewrite
//   StoreLandingCheck(c);                        // writes Perf (see there)
//   keep c.LDAntiIceSel, c.LDBleedSel, c.LDTRSel as the window's own copies;
//   if (!c.Passed()) { show LandingFailureOutput(c); focus Text1(1); return; }
//   set TextOutputA black;
//   LandingCalc();
//   show BuildLandingOutput(frame);              // rounds results in Perf;
//   LabelWarning font size 12; focus Text1(1).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "screens/logic/entry_common.h"
#include "screens/logic/input_boxes.h"
#include "screens/logic/screen_output.h"

namespace cv612 {

// What the Go press reads from the landing window.
struct LandingEntry {
    // The texts of Text1(1) to Text1(9); element 0 is unused.
    std::array<std::string, kLandingBoxCount + 1> Text1;
    // The option button that is on in each group, numbered as the controls;
    // 0 when none is on, which leaves the selector as it stands in Perf.
    int OptionEAI = 0;  // 1 "OFF", 2 "Cowl", 3 "Cowl+Wing" -> EngAntiIce 0, 1, 2
    int OptionBLD = 0;  // 1 "Closed", 2 "Open" -> BleedSel 0, 1
    int OptionTR = 0;   // 1 "2", 2 "1", 3 "0" -> TRstate 2, 1, 0
    std::int16_t LDRwyCond = 0;  // runway-condition list position (kLandingRunwayChoices)
};

// What the check found and every value the Go press writes. The failure
// heading is "Please check the following:", or "Contaminated Runway:" /
// "Wet Runway:" when that item fails first.
struct LandingCheck : EntryCheck {
    // The box texts after the press (element 0 unused).
    std::array<std::string, kLandingBoxCount + 1> Text1;

    double RwySlope = 0;

    // The window's own copies, kept for the settings file.
    std::int16_t LDAntiIceSel = 0, LDBleedSel = 0, LDTRSel = 0;
};

// Runs every check in its fixed order (a landing weight from the least
// landing weight up to the structural takeoff weight; none is the maximum
// landing weight). Reads from Perf only the selectors of a group with no
// button on. Writes nothing.
LandingCheck CheckLandingEntry(const LandingEntry& entry);

// Writes the check's values into Perf whatever the outcome; when the check
// passed, also RwyLength, CalcWeight (= InputWeight) and OffChart False.
void StoreLandingCheck(const LandingCheck& check);

// The screen after a failed check: the failure list in red in TextOutputA and
// LDOutputA, TextOutputB and LDOutputB empty, LabelWarning left as it is.
ScreenOutput LandingFailureOutput(const LandingCheck& check);

// Which charts behind the landing result are built.
struct LandingCharts {
    bool runwayDistances = true;     // the distances of the runway condition Perf.RwyCond
    bool apprClimbWeights = true;    // approach-climb weight limits
    bool apprClimbGradients = true;  // approach-climb gradients
    bool landClimbGradient = true;   // landing-climb gradient
};
// As the performance library has them now (perf/core/charts_built.h).
LandingCharts BuiltLandingCharts();

// The screen after LandingCalc: the warning label, the results rounded in
// Perf, LDOutputA and LDOutputB (CR LF line ends). After an off-chart result
// the two texts hold what the boxes show. A weight above the maximum landing
// weight, up to the maximum takeoff weight, is warned of.
// A figure whose chart is not built reads "No Data!"; a runway without its
// distances adds the warning "No Data!". Every warning that applies stands
// in the label, one a line (CR LF between them), in the order of the tests.
ScreenOutput BuildLandingOutput(const OutputFrame& frame, const LandingCharts& charts = BuiltLandingCharts());

// The caption of the over-maximum-landing-weight warning.
std::string OverMaxLandingWeightText();

}  // namespace cv612
