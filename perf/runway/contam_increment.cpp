// The V1/VR ratio increment charts of the contaminated runways: the amount by
// which the dry V1/VR ratio is lowered, from the dry field-length-limited
// weight, the pressure altitude, slope, wind, APR and (except on ice) the
// thrust reversers.
#include "perf/core/perf_state.h"
#include "perf/runway/contam.h"
#include "perf/runway/contam_chart_data.h"

namespace cv612 {

namespace {

using namespace charts;

struct IncrementChart {
    const ChartLine* lines;
    bool carried;   // sea-level line per reverser state, carried to 5000 and 10000 ft
    double aprK;    // APR off: I := k I + c
    double aprC;
};

void ReadIncrementChart(const IncrementChart& c) {
    auto& P = Perf;
    const double w = P.FieldLimWeight;
    int stage;
    if (c.carried) {
        const ChartLine& sea = P.TRstate == 1 ? c.lines[kIncSeaBoth] : c.lines[kIncSeaOneInop];
        P.CurveVal[0] = EvalLine(sea, w);
        P.ChartValue = P.CurveVal[0];
        P.CurveVal[1] = EvalLine(c.lines[kInc5000], P.CurveVal[0]);
        P.ChartValue = P.CurveVal[1];
        P.CurveVal[2] = EvalLine(c.lines[kInc10000], P.CurveVal[1]);
        stage = kIncDown;
    } else {
        P.CurveVal[0] = EvalLine(c.lines[kIncIce0], w);
        P.CurveVal[1] = EvalLine(c.lines[kIncIce5000], w);
        P.CurveVal[2] = EvalLine(c.lines[kIncIce10000], w);
        stage = kIncIceDown;
    }
    const double a = P.PressAlt;
    double i;
    if (a < 5000) {
        i = P.CurveVal[1] - (5000 - a) / 5000 * (P.CurveVal[1] - P.CurveVal[0]);
    } else {
        i = P.CurveVal[2] - (10000 - a) / 5000 * (P.CurveVal[2] - P.CurveVal[1]);
    }
    if (P.RwySlope < 0) i = i + EvalLine(c.lines[stage], i) * P.RwySlope;
    if (P.RwySlope > 0) i = i + EvalLine(c.lines[stage + 1], i) * P.RwySlope;
    if (P.WindComp < 0) i = i + EvalLine(c.lines[stage + 2], i) * P.WindComp;
    if (P.WindComp > 0) i = i + EvalLine(c.lines[stage + 3], i) * P.WindComp;
    if (P.APRarmed == 0) i = c.aprK * i + c.aprC;
    // The increment lowers V1 on a slippery runway; a reading above 0 (the
    // chart's extrapolation at heavy weights, high and uphill) would raise V1
    // above the dry value, so it counts as 0.
    if (i > 0) i = 0;
    P.ChartValue = i;
    P.ContamIncrement = i;
}

}  // namespace

void ContamIncIceF8() { ReadIncrementChart({kContamIncIceF8, false, 1.00022727272727, 0.00391}); }
void ContamIncCompSnowF8() { ReadIncrementChart({kContamIncCompSnowF8, true, 1, 0.0039}); }
void ContamIncWater3F8() { ReadIncrementChart({kContamIncWater3F8, true, 1.00125, 0.0041}); }
void ContamIncWater6F8() { ReadIncrementChart({kContamIncWater6F8, true, 1.002, 0.0039}); }
void ContamIncIceF20() { ReadIncrementChart({kContamIncIceF20, false, 1, 0.0037}); }
void ContamIncCompSnowF20() { ReadIncrementChart({kContamIncCompSnowF20, true, 1.000625, 0.004}); }
void ContamIncWater3F20() { ReadIncrementChart({kContamIncWater3F20, true, 0.999444444444444, 0.00369}); }
void ContamIncWater6F20() { ReadIncrementChart({kContamIncWater6F20, true, 1.00181818181818, 0.004}); }

}  // namespace cv612
