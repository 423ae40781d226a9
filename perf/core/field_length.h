// The dry takeoff field length chart, read in three stages, and the frames
// that run them for a dry and for a wet runway. All work on Perf.
//
//   stage 1 (temperature-altitude): TempAltRefLine from OAT, PressAlt,
//           EngAntiIce, BleedSel, APRarmed;
//   stage 2 (runway): RwyRefLine (and V1VRratio for the runway available)
//           from ChartRwyLength, Clearway, Stopway, RwySlope, WindComp;
//   stage 3 (weight): FieldLimWeight (TrialLengthMode 0) or TrialLimWeight.
#pragma once

namespace cv612 {

void CalcFieldLimWeight();     // FlapSel 1: flaps 8 stages, otherwise flaps 20
void CalcWetFieldLimWeight();  // the same frame over the wet-runway stages

void TempAltRefF8();
void TempAltRefF20();
void RwyRefF8();
void RwyRefF20();
void FieldLimWeightF8();
void FieldLimWeightF20();

}  // namespace cv612
