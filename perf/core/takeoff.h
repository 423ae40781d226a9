// The takeoff calculation: the driver TakeoffCalc, the flap selectors of the
// charts it reads, and the two reverse readings of the charts (required field
// length, brake-energy-limited weight). All work on the performance state.
#pragma once

#include "perf/core/flight_path.h"

namespace cv612 {

// The takeoff calculation: reads the takeoff inputs of the performance state,
// leaves the limit weights, the takeoff weight (CalcWeight), the speeds, the
// field length, the flight-path gradients and the thrust settings there, and
// sets OffChart when no solution lies within the charts.
void TakeoffCalc();

// Flap selectors: FlapSel 1 reads the flaps-8 chart, any other value the
// flaps-20 chart. (CalcClimbLimWeight is declared in climb_limit.h.)
void CalcVR();             // VR
void CalcV2();             // V2
void CalcFirstSegGrad();   // FirstSegGrad, FirstSegHeight
void CalcSecondSegGrad();  // SecondSegGrad
void CalcMaxLevelOffHt();  // MaxLevelOffHt
void CalcAccelSegDist();   // AccelSegDist

// The shortest runway length at which the dry field-length charts allow
// CalcWeight: ReqFieldLength, ReqFieldLengthDry and TOFieldLength, or 0 with
// OffChart True when 18000 m are not enough.
void DryReqFieldLength();
// The same over any reading of the field-length charts (DryReqFieldLength
// passes CalcFieldLimWeight).
void DryReqFieldLengthWith(void (*readChart)());

// The heaviest weight below the first takeoff weight (CalcWeight) at which V1
// does not exceed V1mbe: BrakeLimWeight, or 0 with OffChart True.
void CalcBrakeLimWeight();

// The required-length search itself, over any reading of the field-length
// charts for the trial length ChartRwyLength that leaves its weight in
// TrialLimWeight (the dry charts; the wet and contaminated twins pass their
// own). Sets TrialLengthMode 1. Returns false when a trial length beyond
// 18000 whole metres is still too short; otherwise `length` holds the result,
// already limited to RwyLength + Stopway and RwyLength + Clearway.
bool RequiredLengthSearch(void (*readChart)(), double& length);
// The search as the takeoff keeps its result: the length in ReqFieldLength,
// or 0 there with OffChart True when 18000 m are not enough; returns it.
double RequiredFieldLength(void (*readChart)());

// The brake-energy search with its two charts passed in (VR at CalcWeight,
// and V1min/V1mbe at CalcWeight); CalcBrakeLimWeight passes CalcVR and
// V1LimitChart.
void BrakeLimitSearch(void (*vrChart)(), void (*v1Limits)());

// Every procedure the driver calls, by name, so that a test can follow the
// order of the steps or stand in for a chart: copy DefaultTakeoffProcs(),
// replace the fields wanted and run TakeoffCalcWith on the copy (the
// flight-path searches read flightPath). TakeoffCalc runs the defaults.
struct TakeoffProcs {
    void (*TireLimWeightF8)() = nullptr;
    void (*CalcClimbLimWeight)() = nullptr;
    void (*CalcFieldLimWeight)() = nullptr;
    void (*CalcWetFieldLimWeight)() = nullptr;
    void (*CalcContamLimWeight)() = nullptr;
    void (*CalcSIDLimWeight)(const FlightPathProcs&) = nullptr;
    void (*CalcObsLimWeight)(const FlightPathProcs&) = nullptr;
    void (*CalcVR)() = nullptr;
    void (*CalcV2)() = nullptr;
    void (*V1LimitChart)() = nullptr;
    void (*CalcBrakeLimWeight)() = nullptr;
    void (*DryReqFieldLength)() = nullptr;
    void (*WetReqFieldLength)() = nullptr;
    void (*ContamReqFieldLength)() = nullptr;
    void (*CalcFirstSegGrad)() = nullptr;
    void (*CalcSecondSegGrad)() = nullptr;
    void (*CalcPressHeight)() = nullptr;
    void (*CalcAccelSegDist)() = nullptr;
    void (*FinalSegGradChart)() = nullptr;
    void (*CalcTakeoffN1)() = nullptr;
    void (*CalcAPRN1)() = nullptr;
    void (*CalcMCTN1)() = nullptr;
    void (*VrefChart)() = nullptr;
    void (*FinalSegSpeedChart)() = nullptr;
    FlightPathProcs flightPath;
};
const TakeoffProcs& DefaultTakeoffProcs();
void TakeoffCalcWith(const TakeoffProcs& p);

}  // namespace cv612
