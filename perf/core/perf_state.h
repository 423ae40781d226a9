// The program-wide performance state.
//
// Every chart, kernel, search and driver of the performance library takes no
// arguments and returns nothing: it reads its inputs from, and leaves its
// results in, the one instance `Perf` declared below. The windows fill the
// inputs, call a driver (TakeoffCalc, LandingCalc) and read the results.
//
// Types follow the original program: 16-bit selectors are int16_t, the 16-bit
// Boolean OffChart holds -1 for True and 0 for False, everything else is a
// double. Everything is zero when the program starts; start-up then calls
// SetPerfWeightLimits().
#pragma once

#include <cstdint>

#include "perf/core/entry_state.h"
#include "perf/landing/landing_state.h"
#include "perf/runway/runway_state.h"

namespace cv612 {

constexpr std::int16_t kTrue = -1;   // 16-bit Boolean True
constexpr std::int16_t kFalse = 0;   // 16-bit Boolean False

// Variables of the takeoff core and of the flight-path charts.
struct CoreState {
    // Configuration selectors.
    std::int16_t FlapSel = 0;     // 1 flaps 8, 2 flaps 20 (any value but 1 takes flaps 20)
    std::int16_t EngAntiIce = 0;  // 0 OFF, 1 Cowl, 2 Cowl+Wing
    std::int16_t BleedSel = 0;    // 0 Closed, 1 Open
    std::int16_t APRarmed = 0;    // 1 Armed, 0 Off
    std::int16_t RwyCond = 0;     // runway condition: TakeoffRunway or LandingRunway code (runway_codes.h)
    std::int16_t TRstate = 0;     // takeoff: 1 both reversers, 0 one inop; landing: number operative
    double ObsSIDMode = 0;        // 0 neither, 1 SID gradient, 2 obstacle

    // Airport, weather and weight inputs.
    double PressAlt = 0;      // ft, whole feet
    double OAT = 0;           // deg C
    double ISATemp = 0;       // deg C, 15 - 0.00198 * PressAlt
    double ISADev = 0;        // deg C, OAT - ISATemp
    double WindComp = 0;      // kt, positive headwind
    double RwyLength = 0;     // m
    double RwySlope = 0;      // %, positive uphill
    double Stopway = 0;       // m
    double Clearway = 0;      // m
    double ObsHeight = 0;     // ft
    double ObsDistance = 0;   // ft
    double InputWeight = 0;   // kg, 0 = compute the maximum
    double TOPressAltN1 = 0;  // ft
    double TOOATN1 = 0;       // deg C

    // Weight limits (set once at start-up).
    double PerfMaxTOW = 0;
    double PerfMinTOW = 0;
    double PerfMaxLDW = 0;
    double PerfMinLDW = 0;

    // Chart workspace.
    double CurveVal[13] = {};
    double ChartValue = 0;
    double ChartScratch = 0;
    double N1PressAlt = 0;
    double ChartTemp = 0;
    double SegPressAlt = 0;

    // Field-length working values.
    double TrialLengthMode = 0;
    double ChartRwyLength = 0;
    double TempAltRefLine = 0;
    double RwyRefLine = 0;
    double V1VRratio = 0;
    std::int16_t ContamPass = 0;
    double ContamEffLength = 0;
    double ContamIncrement = 0;
    double TrialLimWeight = 0;
    double DryLimWeight = 0;
    std::int16_t WetLimitUsed = 0;

    // Limit weights and the takeoff weight.
    double FieldLimWeight = 0;
    double ContamLimWeight = 0;
    double ClimbLimWeight = 0;
    double BrakeLimWeight = 0;
    double ObsLimWeight = 0;
    double TireLimWeight = 0;
    double CalcWeight = 0;

    // Search state.
    double BrakeLastWeight = 0;
    double BrakeTrialWeight = 0;
    double PathClear = 0;

    // Speeds and thrust.
    double VR = 0;
    double V1 = 0;
    double V2 = 0;
    double V1min = 0;
    double V1mbe = 0;
    double Vref = 0;
    double FinalSegSpd = 0;
    double TakeoffN1 = 0;
    double APRN1 = 0;
    double MCTN1 = 0;

    // Field lengths.
    double ReqFieldLength = 0;
    double ReqFieldLengthDry = 0;
    double ReqFieldLengthWet = 0;
    double TOFieldLength = 0;

    // Flight path.
    double LevelOffHeight = 0;
    double MaxLevelOffHt = 0;
    double FirstSegGrad = 0;
    double FirstSegHeight = 0;
    double SecondSegGrad = 0;
    double AccelSegDist = 0;
    double FinalSegGrad = 0;
    // Held in 32 bits: margins beyond 9987 m would overflow 16 bits once in feet.
    std::int32_t RwyMargin = 0;
    double ObsDistFromEnd = 0;
    double SecondSegEndHt = 0;
    double FirstSegDist = 0;
    double SecondSegDist = 0;
    double FinalSegDist = 0;
    double TrueHeight = 0;
    double PressHeight = 0;
    double ReqSegGrad = 0;

    // Flag.
    std::int16_t OffChart = 0;  // kTrue / kFalse

    // Field by field (padding bytes take no part; a NaN field never compares equal).
    bool operator==(const CoreState&) const = default;
};

struct PerfState : CoreState, RunwayState, LandingState, EntryState {
    bool operator==(const PerfState&) const = default;
};

// The one instance, seen by every computation and by the windows.
extern PerfState Perf;

// Puts every variable back to zero, as at program start.
void ResetPerfState();

// The start-up weight limits: the structural limits of weight_limits.h.
void SetPerfWeightLimits();

}  // namespace cv612
