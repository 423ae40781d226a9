// Takeoff inputs as the takeoff window stores them before TakeoffCalc.
#pragma once

#include <cstdint>

#include "perf/core/perf_state.h"

namespace cv612::test {

// Defaults read flaps 1, anti-ice 0, bleeds 0 and APR 1, at 0 ft and 15 deg C, with a 2500 runway,
// no slope, no wind and ObsSIDMode 0.
struct TakeoffInputs {
    int flaps = 1;        // FlapSel
    int antiIce = 0;      // EngAntiIce
    int bleed = 0;        // BleedSel
    int apr = 1;          // APRarmed
    double pressAlt = 0;  // ft
    double oat = 15;      // deg C
    double rwyLength = 2500, slope = 0, wind = 0;
    int mode = 0;         // ObsSIDMode
    double obsHeight = 0, obsDistance = 0;
};

// Writes into the global Perf. Runway condition, TRstate, stopway, clearway and InputWeight are
// fixed here rather than taken from the inputs.
inline void SetTakeoffInputs(const TakeoffInputs& in) {
    PerfState& p = Perf;
    p.FlapSel = static_cast<std::int16_t>(in.flaps);
    p.EngAntiIce = static_cast<std::int16_t>(in.antiIce);
    p.BleedSel = static_cast<std::int16_t>(in.bleed);
    p.APRarmed = static_cast<std::int16_t>(in.apr);
    p.RwyCond = 0;
    p.TRstate = 1;
    p.PressAlt = in.pressAlt;
    p.OAT = in.oat;
    // ISA temperature falls 0.00198 deg C per ft. At 5000 ft that gives 5.1 deg C, so an OAT of 15
    // sets ISADev to 9.9.
    p.ISATemp = 15 - 0.00198 * in.pressAlt;
    p.ISADev = in.oat - p.ISATemp;
    // Only the N1 altitude is floored at -1000 ft. An input of -1500 stores -1000 here, while
    // PressAlt keeps -1500.
    p.TOPressAltN1 = in.pressAlt < -1000 ? -1000 : in.pressAlt;
    p.TOOATN1 = in.oat;
    p.WindComp = in.wind;
    p.RwyLength = in.rwyLength;
    p.RwySlope = in.slope;
    p.Stopway = 0;
    p.Clearway = 0;
    p.InputWeight = 0;
    p.ObsSIDMode = in.mode;
    p.ObsHeight = in.obsHeight;
    p.ObsDistance = in.obsDistance;
}

}  // namespace cv612::test
