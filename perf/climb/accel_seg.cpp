// Acceleration-segment distance charts, flaps 8 and 20.
#include "perf/climb/climb.h"
#include "perf/climb/climb_lines.h"
#include "perf/climb/first_stage.h"
#include "perf/core/kernel.h"

namespace cv612 {

namespace {

using namespace charts;

const climb::VariantLines kF8Variants[3] = {
    {&kAccelSegF8Break[0], kAccelSegF8ColdCowl, kAccelSegF8HotCowl},
    {&kAccelSegF8Break[1], kAccelSegF8ColdCowlWing, kAccelSegF8HotCowlWing},
    {&kAccelSegF8Break[2], kAccelSegF8ColdOff, kAccelSegF8HotOff}};

const climb::VariantLines kF20Variants[3] = {
    {&kAccelSegF20Break[0], kAccelSegF20ColdCowl, kAccelSegF20HotCowl},
    {&kAccelSegF20Break[1], kAccelSegF20ColdCowlWing, kAccelSegF20HotCowlWing},
    {&kAccelSegF20Break[2], kAccelSegF20ColdOff, kAccelSegF20HotOff}};

// Temperature-altitude stage at 16000 kg, at SegPressAlt and ChartTemp.
void FirstStage(const climb::VariantLines* variants) {
    const int v = climb::AntiIceVariant();
    if (v < 0) return;  // later steps act on the ChartValue left before
    climb::ReadTempLines(variants[v], 8, Perf.SegPressAlt, Perf.ChartTemp);
    InterpSegAlt();
}

// Distance stage (three wind lines of the fit on x's side of the split, read
// with the strict breakpoint rule) and wind stage; writes AccelSegDist.
void DistanceAndWind(const ChartLine* lower, const ChartLine* upper, double split) {
    PerfState& p = Perf;
    const double x = p.ChartValue;
    const ChartLine* fit = x < split ? lower : upper;
    for (int k = 0; k < 3; ++k) p.CurveVal[k] = EvalLineStrict(fit[k], x);
    const double w = p.WindComp;
    if (w > 0) {
        p.ChartValue = p.CurveVal[1] - (w / 30) * (p.CurveVal[1] - p.CurveVal[0]);
    } else {
        p.ChartValue = p.CurveVal[2] - ((w + 10) / 10) * (p.CurveVal[2] - p.CurveVal[1]);
    }
    p.AccelSegDist = p.ChartValue;
}

}  // namespace

void AccelSegDistF8() {
    PerfState& p = Perf;
    FirstStage(kF8Variants);
    const double r = p.ChartValue;
    p.CurveVal[0] = EvalLine(kAccelSegF8Guide[0], p.CalcWeight);  // guide line 5
    p.CurveVal[1] = EvalLine(kAccelSegF8Guide[1], p.CalcWeight);  // guide line 12
    p.ChartValue = p.CurveVal[1] - ((12 - r) / 7) * (p.CurveVal[1] - p.CurveVal[0]);
    DistanceAndWind(kAccelSegF8DistLower, kAccelSegF8DistUpper, 4);
}

void AccelSegDistF20() {
    PerfState& p = Perf;
    FirstStage(kF20Variants);
    const double r = p.ChartValue;
    for (int k = 0; k < 3; ++k) p.CurveVal[k] = EvalLine(kAccelSegF20Guide[k], p.CalcWeight);  // 3, 5, 11
    if (r < 5) {
        p.ChartValue = p.CurveVal[1] - ((5 - r) / 2) * (p.CurveVal[1] - p.CurveVal[0]);
    } else {
        p.ChartValue = p.CurveVal[2] - ((11 - r) / 6) * (p.CurveVal[2] - p.CurveVal[1]);
    }
    DistanceAndWind(kAccelSegF20DistLower, kAccelSegF20DistUpper, 3);
}

}  // namespace cv612
