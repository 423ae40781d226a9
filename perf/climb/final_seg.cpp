// Final-segment climb gradient chart (both flap settings).
#include "perf/climb/climb.h"
#include "perf/climb/climb_lines.h"
#include "perf/climb/first_stage.h"
#include "perf/core/kernel.h"

namespace cv612 {

namespace {

using namespace charts;

const climb::VariantLines kVariants[3] = {
    {&kFinalSegBreak[0], kFinalSegColdCowl, kFinalSegHotCowl},
    {&kFinalSegBreak[1], kFinalSegColdCowlWing, kFinalSegHotCowlWing},
    {&kFinalSegBreak[2], kFinalSegColdOff, kFinalSegHotOff}};

}  // namespace

void FinalSegGradChart() {
    PerfState& p = Perf;
    // When EngAntiIce is not 0, 1 or 2 there is no variant, so the temperature stage is skipped
    // and ChartValue stays as the previous chart left it.
    const int v = climb::AntiIceVariant();
    if (v >= 0) {
        climb::ReadTempLines(kVariants[v], 6, p.PressAlt, p.OAT);
        InterpAlt();
    }
    // Weight stage: guide lines -1 and 7.
    double r = p.ChartValue;
    p.CurveVal[0] = EvalLine(kFinalSegWeight[0], p.CalcWeight);
    p.CurveVal[1] = EvalLine(kFinalSegWeight[1], p.CalcWeight);
    p.ChartValue = p.CurveVal[1] - ((7 - r) / 8) * (p.CurveVal[1] - p.CurveVal[0]);
    // Height stage: guide lines -3, 4 and 11 at the level-off height.
    for (int k = 0; k < 3; ++k) p.CurveVal[k] = EvalLine(kFinalSegHeight[k], p.LevelOffHeight);
    r = p.ChartValue;
    if (r > 4) {
        p.ChartValue = p.CurveVal[2] - ((11 - r) / 7) * (p.CurveVal[2] - p.CurveVal[1]);
    } else {
        p.ChartValue = p.CurveVal[1] - ((4 - r) / 7) * (p.CurveVal[1] - p.CurveVal[0]);
    }
    // Wind.
    const double w = p.WindComp;
    const double x = p.ChartValue;
    // Zero wind leaves the gradient unchanged; each factor line is read at the uncorrected
    // gradient and scaled by the wind component.
    if (w < 0) {
        p.ChartValue = x + w * EvalLine(kFinalSegWind[0], x);
    } else if (w > 0) {
        p.ChartValue = x + w * EvalLine(kFinalSegWind[1], x);
    }
    p.FinalSegGrad = p.ChartValue;
}

}  // namespace cv612
