// Second-segment climb gradient charts, flaps 8 and 20.
#include "perf/climb/climb.h"
#include "perf/climb/climb_lines.h"
#include "perf/climb/first_stage.h"
#include "perf/core/kernel.h"

namespace cv612 {

namespace {

using namespace charts;

const climb::VariantLines kF8Variants[4] = {
    {&kSecondSegF8Break[0], kSecondSegF8ColdCowlClosed, kSecondSegF8HotCowlClosed},
    {&kSecondSegF8Break[1], kSecondSegF8ColdCowlWingClosed, kSecondSegF8HotCowlWingClosed},
    {&kSecondSegF8Break[2], kSecondSegF8ColdOffOpen, kSecondSegF8HotOffOpen},
    {&kSecondSegF8Break[3], kSecondSegF8ColdOffClosed, kSecondSegF8HotOffClosed}};

const climb::VariantLines kF20Variants[4] = {
    {&kSecondSegF20Break[0], kSecondSegF20ColdCowlClosed, kSecondSegF20HotCowlClosed},
    {&kSecondSegF20Break[1], kSecondSegF20ColdCowlWingClosed, kSecondSegF20HotCowlWingClosed},
    {&kSecondSegF20Break[2], kSecondSegF20ColdOffOpen, kSecondSegF20HotOffOpen},
    {&kSecondSegF20Break[3], kSecondSegF20ColdOffClosed, kSecondSegF20HotOffClosed}};

// v between the guide line lower (label l, value L) and upper (u, U):
// U - (U - L) * (u - v) / (u - l), extrapolating outside l..u.
double Between(double lowerValue, double l, double upperValue, double u, double v) {
    return upperValue - (upperValue - lowerValue) * (u - v) / (u - l);
}

// Step 7: wind (tailwind and headwind factor lines in wind[0], wind[1]).
void WindStep(const ChartLine* wind) {
    PerfState& p = Perf;
    const double w = p.WindComp;
    if (w < 0) {
        p.ChartValue = p.ChartValue + EvalLine(wind[0], p.ChartValue) * w;
    } else if (w > 0) {
        p.CurveVal[2] = p.ChartValue;
        p.ChartValue = p.ChartValue + EvalLine(wind[1], p.CurveVal[2]) * w;
        if (p.CurveVal[2] > 5) {
            p.CurveVal[0] = 0.04167 - 0.00833333333333333 * p.ChartValue;
            p.CurveVal[1] = 0.15 * w - 0.00500000000000001 * (w * w);
            p.ChartValue = p.ChartValue + p.CurveVal[0] * p.CurveVal[1];
        }
    }
}

}  // namespace

void SecondSegGradF8() {
    PerfState& p = Perf;
    const int v = climb::AntiIceBleedVariant();
    if (v >= 0) {
        climb::ReadTempLines(kF8Variants[v], 6, p.PressAlt, p.OAT);
        InterpAlt();
        if (v == 0 || v == 1) p.ChartValue = p.ChartValue + 0.25;  // anti-ice increment
    }
    if (p.APRarmed == 0) p.ChartValue = EvalLine(kSecondSegF8AprOff[0], p.ChartValue);
    // Weight panel: guide lines 0 and 2 below 2, else 2 and 8.
    const int lo = p.ChartValue < 2 ? 0 : 1;
    static constexpr double kWeightLabel[] = {0, 2, 8};
    p.CurveVal[0] = EvalLine(kSecondSegF8Weight[lo], p.CalcWeight);
    p.CurveVal[1] = EvalLine(kSecondSegF8Weight[lo + 1], p.CalcWeight);
    p.ChartValue = Between(p.CurveVal[0], kWeightLabel[lo], p.CurveVal[1], kWeightLabel[lo + 1], p.ChartValue);
    // Level-off-height panel: guide lines -2 and 5 below 5, else 5 and 14.
    static constexpr double kHeightLabel[] = {-2, 5, 14};
    for (int k = 0; k < 3; ++k) p.CurveVal[k] = EvalLine(kSecondSegF8Height[k], p.LevelOffHeight);
    const int hl = p.ChartValue < 5 ? 0 : 1;
    p.ChartValue = Between(p.CurveVal[hl], kHeightLabel[hl], p.CurveVal[hl + 1], kHeightLabel[hl + 1], p.ChartValue);
    WindStep(kSecondSegF8Wind);
    p.SecondSegGrad = p.ChartValue;
}

void SecondSegGradF20() {
    PerfState& p = Perf;
    const int v = climb::AntiIceBleedVariant();
    if (v >= 0) {
        climb::ReadTempLines(kF20Variants[v], 6, p.PressAlt, p.OAT);
        InterpAlt();
    }
    if (p.APRarmed == 0) p.ChartValue = EvalLine(kSecondSegF20AprOff[0], p.ChartValue);
    // Weight panel: guide lines 1 and 3 below 3, else 3 and 7.
    const int lo = p.ChartValue < 3 ? 0 : 1;
    static constexpr double kWeightLabel[] = {1, 3, 7};
    p.CurveVal[0] = EvalLine(kSecondSegF20Weight[lo], p.CalcWeight);
    p.CurveVal[1] = EvalLine(kSecondSegF20Weight[lo + 1], p.CalcWeight);
    p.ChartValue = Between(p.CurveVal[0], kWeightLabel[lo], p.CurveVal[1], kWeightLabel[lo + 1], p.ChartValue);
    // Level-off-height panel: eight guide lines -2 ... 12 through the kernel.
    for (int k = 0; k < 8; ++k) p.CurveVal[k] = EvalLine(kSecondSegF20Height[k], p.LevelOffHeight);
    InterpSecondSegF20();
    WindStep(kSecondSegF20Wind);
    p.SecondSegGrad = p.ChartValue;
}

}  // namespace cv612
