// First-segment climb charts, flaps 8 and 20.
#include "perf/climb/climb.h"
#include "perf/climb/climb_lines.h"
#include "perf/climb/first_stage.h"
#include "perf/core/kernel.h"

namespace cv612 {

namespace {

using namespace charts;

// Holds the line sets of one first-segment chart; the variants are indexed by AntiIceBleedVariant,
// and the bracketed counts give how many lines each pointer reaches.
struct FirstSegChart {
    climb::VariantLines variants[4];
    const ChartLine* aprOff;  // [1]
    const ChartLine* guide;   // [2]: -1, 6
    const ChartLine* height;  // [1]
    const ChartLine* wind;    // [2]: tailwind, headwind
};

const FirstSegChart kF8 = {
    {{&kFirstSegF8Break[0], kFirstSegF8ColdCowlClosed, kFirstSegF8HotCowlClosed},
     {&kFirstSegF8Break[1], kFirstSegF8ColdCowlWingClosed, kFirstSegF8HotCowlWingClosed},
     {&kFirstSegF8Break[2], kFirstSegF8ColdOffOpen, kFirstSegF8HotOffOpen},
     {&kFirstSegF8Break[3], kFirstSegF8ColdOffClosed, kFirstSegF8HotOffClosed}},
    kFirstSegF8AprOff, kFirstSegF8Guide, kFirstSegF8Height, kFirstSegF8Wind};

const FirstSegChart kF20 = {
    {{&kFirstSegF20Break[0], kFirstSegF20ColdCowlClosed, kFirstSegF20HotCowlClosed},
     {&kFirstSegF20Break[1], kFirstSegF20ColdCowlWingClosed, kFirstSegF20HotCowlWingClosed},
     {&kFirstSegF20Break[2], kFirstSegF20ColdOffOpen, kFirstSegF20HotOffOpen},
     {&kFirstSegF20Break[3], kFirstSegF20ColdOffClosed, kFirstSegF20HotOffClosed}},
    kFirstSegF20AprOff, kFirstSegF20Guide, kFirstSegF20Height, kFirstSegF20Wind};

void ReadFirstSeg(const FirstSegChart& c) {
    PerfState& p = Perf;
    // Temperature-altitude stage at 20000 kg. With no matching variant the
    // later steps act on the ChartValue left by the previous chart.
    const int v = climb::AntiIceBleedVariant();
    if (v >= 0) {
        climb::ReadTempLines(c.variants[v], 6, p.PressAlt, p.OAT);
        InterpAlt();
    }
    // With APR not armed, the temperature-stage reading goes through the APR-off correction line
    // before the weight stage.
    if (p.APRarmed == 0) p.ChartValue = EvalLine(c.aprOff[0], p.ChartValue);
    // Weight stage between the guide lines -1 and 6.
    p.CurveVal[0] = EvalLine(c.guide[0], p.CalcWeight);
    p.CurveVal[1] = EvalLine(c.guide[1], p.CalcWeight);
    const double g20 = p.ChartValue;
    // This is linear in the label: g20 = 6 lands on CurveVal[1] and g20 = -1 on CurveVal[0]; g20 =
    // 2.5 gives the midpoint, since (6 - 2.5) / 7 = 0.5.
    p.ChartValue = p.CurveVal[1] - (p.CurveVal[1] - p.CurveVal[0]) * (6 - g20) / 7;
    // Height gained, from the gradient before the wind correction.
    const double g = p.ChartValue;
    // The height line reads the gradient before the wind step, so FirstSegHeight carries no wind
    // correction while FirstSegGrad does.
    p.CurveVal[0] = EvalLine(c.height[0], g);
    p.FirstSegHeight = p.CurveVal[0];
    if (p.WindComp < 0) {
        p.ChartValue = g + EvalLine(c.wind[0], g) * p.WindComp;
    } else if (p.WindComp > 0) {
        p.ChartValue = g + EvalLine(c.wind[1], g) * p.WindComp;
    }
    p.FirstSegGrad = p.ChartValue;
}

}  // namespace

// Both flap settings share ReadFirstSeg and differ only in their line tables.
void FirstSegGradF8() { ReadFirstSeg(kF8); }
void FirstSegGradF20() { ReadFirstSeg(kF20); }

}  // namespace cv612
