// Engine thrust (N1) charts: takeoff, takeoff with APR, maximum continuous.
// Read at N1PressAlt and ChartTemp; results in TakeoffN1, APRN1, MCTN1. Each
// chart also leaves its break temperature in ChartScratch and its line values
// in CurveVal(0..7).
#pragma once

namespace cv612 {

// Selectors: choose the chart by EngAntiIce and BleedSel (MCT: EngAntiIce only).
void CalcTakeoffN1();
void CalcAPRN1();
void CalcMCTN1();

// The charts.
void TakeoffN1OffClosed();
void TakeoffN1OffOpen();
void TakeoffN1Cowl();
void TakeoffN1CowlWing();
void APRN1OffClosed();
void APRN1OffOpen();
void APRN1Cowl();
void APRN1CowlWing();
void MCTN1Off();
void MCTN1Cowl();
void MCTN1CowlWing();

}  // namespace cv612
