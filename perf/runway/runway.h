// Wet and contaminated runway takeoff procedures called by the takeoff core.
// All work on the performance state (Perf) and take no arguments.
#pragma once

namespace cv612 {

void WetTempAltRefF8();
void WetTempAltRefF20();
void WetRwyRefF8();
void WetRwyRefF20();
void WetFieldLimWeightF8();
void WetFieldLimWeightF20();
void WetReqFieldLength();
void ContamReqFieldLength();
void CalcContamLimWeight();
void CalcContamIncrement();
void ContamClearwayCredit();

}  // namespace cv612
