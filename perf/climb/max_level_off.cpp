// Maximum level-off height charts, flaps 8 and 20.
#include "perf/climb/climb.h"
#include "perf/climb/climb_lines.h"
#include "perf/climb/first_stage.h"
#include "perf/core/kernel.h"

namespace cv612 {

namespace {

using namespace charts;

const climb::VariantLines kF8Variants[4] = {
    {&kMaxLevelOffF8Break[0], kMaxLevelOffF8ColdCowlClosed, kMaxLevelOffF8HotCowlClosed},
    {&kMaxLevelOffF8Break[1], kMaxLevelOffF8ColdCowlWingClosed, kMaxLevelOffF8HotCowlWingClosed},
    {&kMaxLevelOffF8Break[2], kMaxLevelOffF8ColdOffOpen, kMaxLevelOffF8HotOffOpen},
    {&kMaxLevelOffF8Break[3], kMaxLevelOffF8ColdOffClosed, kMaxLevelOffF8HotOffClosed}};

const climb::VariantLines kF20Variants[4] = {
    {&kMaxLevelOffF20Break[0], kMaxLevelOffF20ColdCowlClosed, kMaxLevelOffF20HotCowlClosed},
    {&kMaxLevelOffF20Break[1], kMaxLevelOffF20ColdCowlWingClosed, kMaxLevelOffF20HotCowlWingClosed},
    {&kMaxLevelOffF20Break[2], kMaxLevelOffF20ColdOffOpen, kMaxLevelOffF20HotOffOpen},
    {&kMaxLevelOffF20Break[3], kMaxLevelOffF20ColdOffClosed, kMaxLevelOffF20HotOffClosed}};

// The reading is shared by both flap settings: the first guides weight lines are stored in
// CurveVal[0..guides-1] before kernel is called, so guides must match the guide table and what
// that kernel reads.
void ReadMaxLevelOff(const climb::VariantLines* variants, const ChartLine* guide, int guides,
                     void (*kernel)(), const ChartLine& aprOff) {
    PerfState& p = Perf;
    const int v = climb::AntiIceBleedVariant();
    // With no matching configuration, the temperature stage is skipped and the kernel starts from
    // the ChartValue the previous chart left.
    if (v >= 0) {
        climb::ReadTempLines(variants[v], 6, p.PressAlt, p.OAT);
        InterpAlt();
    }
    for (int k = 0; k < guides; ++k) p.CurveVal[k] = EvalLine(guide[k], p.CalcWeight);
    kernel();
    // The APR-off line acts on the kernel's result before the scaling by 1000, so it works in the
    // chart's reduced scale.
    if (p.APRarmed == 0) p.ChartValue = EvalLine(aprOff, p.ChartValue);
    p.ChartValue = p.ChartValue * 1000;
    p.MaxLevelOffHt = p.ChartValue;
}

}  // namespace

void MaxLevelOffHtF8() {
    // Flaps 8 has 12 weight guide lines and flaps 20 has 10.
    ReadMaxLevelOff(kF8Variants, kMaxLevelOffF8Guide, 12, InterpMaxLevelOffF8, kMaxLevelOffF8AprOff[0]);
}

void MaxLevelOffHtF20() {
    ReadMaxLevelOff(kF20Variants, kMaxLevelOffF20Guide, 10, InterpMaxLevelOffF20, kMaxLevelOffF20AprOff[0]);
}

}  // namespace cv612
