// The contaminated-runway charts one by one: weight charts (dry weight to
// contaminated weight) and V1/VR ratio increment charts, per contaminant and
// flap setting. CalcContamLimWeight and CalcContamIncrement (runway.h) choose
// among them; tests and tools may call them directly. All work on Perf.
#pragma once

namespace cv612 {

void ContamTOWtIceF8();
void ContamTOWtCompSnowF8();
void ContamTOWtWater3F8();
void ContamTOWtWater6F8();
void ContamTOWtWater12F8();
void ContamTOWtIceF20();
void ContamTOWtCompSnowF20();
void ContamTOWtWater3F20();
void ContamTOWtWater6F20();
void ContamTOWtWater12F20();

void ContamIncIceF8();
void ContamIncCompSnowF8();
void ContamIncWater3F8();
void ContamIncWater6F8();
void ContamIncIceF20();
void ContamIncCompSnowF20();
void ContamIncWater3F20();
void ContamIncWater6F20();

// The contaminated reading of the charts for a trial length: the dry
// field-length charts, then the contaminated weight chart (TrialLimWeight).
void ContamTrialLimWeight();

}  // namespace cv612
