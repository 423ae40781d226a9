// The contaminated-runway takeoff: the weight charts that turn the dry
// field-length-limited weight into the contaminated-runway weight, the
// dispatcher that chooses them and the increment chart, and the required
// field length on a contaminated runway.
#include "perf/core/field_length.h"
#include "perf/core/perf_state.h"
#include "perf/core/runway_codes.h"
#include "perf/core/takeoff.h"
#include "perf/runway/contam.h"
#include "perf/runway/contam_chart_data.h"
#include "perf/runway/runway.h"

namespace cv612 {

namespace {

using namespace charts;

// The two line layouts of contam_chart_data.h.
enum class WeightLayout {
    Chained,  // sea level of the dry weight, then carried to 5000 and 10000 ft
    Direct,   // 0, 5000 and 10000 ft lines of the dry weight (ice)
};

struct WeightChart {
    const ChartLine* lines;
    WeightLayout layout = WeightLayout::Chained;
    double upSubtract = 0;    // kg taken off after an uphill correction (ice)
    double headSubtract = 0;  // kg taken off after a headwind correction (ice)
};

void ReadWeightChart(const WeightChart& c) {
    auto& P = Perf;
    const double w = P.TrialLengthMode == 0 ? P.FieldLimWeight : P.TrialLimWeight;
    int stage;
    if (c.layout == WeightLayout::Chained) {
        const ChartLine& sea = P.TRstate == 1 ? c.lines[kWtSeaBoth] : c.lines[kWtSeaOneInop];
        P.CurveVal[0] = EvalLine(sea, w);
        P.ChartValue = P.CurveVal[0];
        P.CurveVal[1] = EvalLine(c.lines[kWt5000], P.CurveVal[0]);
        P.ChartValue = P.CurveVal[1];
        P.CurveVal[2] = EvalLine(c.lines[kWt10000], P.CurveVal[1]);
        stage = kWtDown;
    } else {
        P.CurveVal[0] = EvalLine(c.lines[kIce0], w);
        P.CurveVal[1] = EvalLine(c.lines[kIce5000], w);
        P.CurveVal[2] = EvalLine(c.lines[kIce10000], w);
        stage = kIceDown;
    }
    const ChartLine& down = c.lines[stage];
    const ChartLine& up = c.lines[stage + 1];
    const ChartLine& tail = c.lines[stage + 2];
    const ChartLine& head = c.lines[stage + 3];
    const ChartLine& aprOff = c.lines[stage + 4];

    // Altitude: linear between the 0, 5000 and 10000 ft lines.
    const double pa = P.PressAlt;
    double cv;
    if (pa >= 5000) {
        cv = P.CurveVal[2] - (P.CurveVal[2] - P.CurveVal[1]) * (10000 - pa) / 5000;
    } else {
        cv = P.CurveVal[1] - (P.CurveVal[1] - P.CurveVal[0]) * (5000 - pa) / 5000;
    }
    // Corrections, each read at the weight it starts from.
    if (P.RwySlope < 0) cv = cv + P.RwySlope * EvalLine(down, cv);
    if (P.RwySlope > 0) cv = cv + P.RwySlope * EvalLine(up, cv) - c.upSubtract;
    if (P.WindComp < 0) cv = cv + P.WindComp * EvalLine(tail, cv);
    if (P.WindComp > 0) cv = cv + P.WindComp * EvalLine(head, cv) - c.headSubtract;
    if (P.APRarmed == 0) cv = EvalLine(aprOff, cv);
    P.ChartValue = cv;

    if (P.TrialLengthMode == 0) {
        if (P.ChartValue > P.PerfMaxTOW) P.ChartValue = P.PerfMaxTOW;
        P.ContamLimWeight = P.ChartValue;
    } else {
        P.TrialLimWeight = P.ChartValue;
    }
}

}  // namespace

void ContamTOWtIceF8() {
    ReadWeightChart({.lines = kContamWtIceF8, .layout = WeightLayout::Direct, .upSubtract = 10, .headSubtract = 20});
}
void ContamTOWtCompSnowF8() { ReadWeightChart({.lines = kContamWtCompSnowF8}); }
void ContamTOWtWater3F8() { ReadWeightChart({.lines = kContamWtWater3F8}); }
void ContamTOWtWater6F8() { ReadWeightChart({.lines = kContamWtWater6F8}); }
void ContamTOWtWater12F8() { ReadWeightChart({.lines = kContamWtWater12F8}); }
void ContamTOWtIceF20() {
    ReadWeightChart({.lines = kContamWtIceF20, .layout = WeightLayout::Direct, .upSubtract = 12, .headSubtract = 12});
}
void ContamTOWtCompSnowF20() { ReadWeightChart({.lines = kContamWtCompSnowF20}); }
void ContamTOWtWater3F20() { ReadWeightChart({.lines = kContamWtWater3F20}); }
void ContamTOWtWater6F20() { ReadWeightChart({.lines = kContamWtWater6F20}); }
void ContamTOWtWater12F20() { ReadWeightChart({.lines = kContamWtWater12F20}); }

// ---------------------------------------------------------------- dispatcher

namespace {

using Chart = void (*)();

// 12.7 mm of water has no increment chart: the increment is 0.
void NoContamIncrement() { Perf.ContamIncrement = 0; }

// The charts of a contaminated runway: its weight chart and its V1/VR ratio
// increment chart.
struct ContamCharts {
    Chart weight = nullptr;
    Chart increment = nullptr;
};

// The charts of a runway condition and flap setting; none for a dry or wet
// runway or a number that is no code.
ContamCharts ContamChartsOf(TakeoffRunway runway, bool flaps8) {
    const auto pick = [flaps8](ContamCharts f8, ContamCharts f20) { return flaps8 ? f8 : f20; };
    switch (runway) {
        case TakeoffRunway::Dry:
        case TakeoffRunway::Wet: return {};
        case TakeoffRunway::Water3mm:
            return pick({ContamTOWtWater3F8, ContamIncWater3F8}, {ContamTOWtWater3F20, ContamIncWater3F20});
        case TakeoffRunway::Water6mm:
            return pick({ContamTOWtWater6F8, ContamIncWater6F8}, {ContamTOWtWater6F20, ContamIncWater6F20});
        case TakeoffRunway::Water13mm:
            return pick({ContamTOWtWater12F8, NoContamIncrement}, {ContamTOWtWater12F20, NoContamIncrement});
        case TakeoffRunway::CompactedSnow:
            return pick({ContamTOWtCompSnowF8, ContamIncCompSnowF8}, {ContamTOWtCompSnowF20, ContamIncCompSnowF20});
        case TakeoffRunway::Ice:
            return pick({ContamTOWtIceF8, ContamIncIceF8}, {ContamTOWtIceF20, ContamIncIceF20});
    }
    return {};
}

ContamCharts CurrentContamCharts() { return ContamChartsOf(AsTakeoffRunway(Perf.RwyCond), Perf.FlapSel == 1); }

}  // namespace

void CalcContamLimWeight() {
    const Chart weight = CurrentContamCharts().weight;
    if (weight == nullptr) return;  // not a contaminated runway: no chart
    weight();
    if (Perf.TrialLengthMode == 0) CalcContamIncrement();
}

void CalcContamIncrement() {
    const Chart increment = CurrentContamCharts().increment;
    if (increment == nullptr) return;
    increment();
    Perf.V1VRratio = Perf.V1VRratio + Perf.ContamIncrement;
}

// ---------------------------------------------------------------- required length

void ContamTrialLimWeight() {
    CalcFieldLimWeight();
    CalcContamLimWeight();
}

void ContamReqFieldLength() {
    // The one required-length search of the takeoff, over the contaminated
    // reading of the charts; its result shares the dry search's slot.
    Perf.ReqFieldLengthDry = RequiredFieldLength(ContamTrialLimWeight);
}

}  // namespace cv612
