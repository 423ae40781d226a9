// The flight manual's landing distance chart.
#include <iterator>

#include "perf/core/chart_line.h"
#include "perf/core/kernel.h"
#include "perf/core/perf_state.h"
#include "perf/landing/landing.h"
#include "perf/landing/landing_data.h"

namespace cv612 {
namespace {

// Dry landing distance (m) by weight (kg), one line per 2000 ft of pressure
// altitude; a weight on a breakpoint takes the upper piece.
constexpr Piece kDist0[] = {
    {kBelow, 1, {348.6707, 0.0535504, 0, 0, 0}},
    {16305.9, 2, {495.6959, 0.0382704, 3.8e-07, 0, 0}},
    {18136.23, 2, {1131.1498, -0.0276369, 2.09e-06, 0, 0}},
    {19707.04, 2, {110.7396, 0.0791137, -7e-07, 0, 0}},
    {21393.96, 2, {1122.8246, -0.0169267, 1.57e-06, 0, 0}},
    {22493.53, 2, {1823.6588, -0.078345, 2.92e-06, 0, 0}},
    {23517.97, 2, {1568.1327, -0.0594443, 2.58e-06, 0, 0}},
    {24474.12, 1, {69.9, 0.0648747, 0, 0, 0}},
};

// Breakpoints are weights in kg and differ from line to line; each line is read on its own at
// CalcWeight before the altitude kernel combines them.
constexpr Piece kDist2000[] = {
    {kBelow, 1, {348.8324, 0.0567255, 0, 0, 0}},
    {15896.12, 2, {1079.6561, -0.0296181, 2.54e-06, 0, 0}},
    {17248.38, 2, {874.0474, 0.0008986, 1.46e-06, 0, 0}},
    {18901.15, 2, {702.8187, 0.0223088, 8.1e-07, 0, 0}},
    {20540.26, 2, {1986.2219, -0.0980296, 3.62e-06, 0, 0}},
    {21728.61, 2, {3166.724, -0.1971902, 5.69e-06, 0, 0}},
    {22930.63, 1, {146.5743, 0.0649445, 0, 0, 0}},
    {23982.39, 1, {-47.2865, 0.0730279, 0, 0, 0}},
    {24412.65, 1, {29.3122, 0.0698903, 0, 0, 0}},
};

constexpr Piece kDist4000[] = {
    {kBelow, 1, {364.9532, 0.0589814, 0, 0, 0}},
    {15964.41, 2, {956.1032, -0.0104305, 2.03e-06, 0, 0}},
    {17419.12, 1, {385.4324, 0.0576646, 0, 0, 0}},
    {18935.3, 2, {614.421, 0.0340242, 6.1e-07, 0, 0}},
    {20349.03, 2, {1778.7461, -0.075187, 3.16e-06, 0, 0}},
    {21694.46, 1, {262.0377, 0.0633841, 0, 0, 0}},
    {22664.27, 1, {128.2491, 0.0692862, 0, 0, 0}},
    {23886.77, 2, {-3156.0437, 0.3312425, -5.21e-06, 0, 0}},
    {24617.54, 1, {-110.4257, 0.0792579, 0, 0, 0}},
};

constexpr Piece kDist6000[] = {
    {kBelow, 1, {412.8846, 0.0597085, 0, 0, 0}},
    {15882.46, 2, {-229.8507, 0.1360501, -2.26e-06, 0, 0}},
    {17432.78, 2, {119.6466, 0.0902753, -7.8e-07, 0, 0}},
    {19003.59, 2, {788.9716, 0.019954, 1.06e-06, 0, 0}},
    {20758.81, 2, {1661.7835, -0.059954, 2.89e-06, 0, 0}},
    {22425.23, 2, {2670.5134, -0.1492924, 4.87e-06, 0, 0}},
    {23579.44, 2, {12791.1816, -0.9990234, 2.27e-05, 0, 0}},
    {24269.23, 1, {-395.8402, 0.0952518, 0, 0, 0}},
};

constexpr Piece kDist8000[] = {
    {kBelow, 1, {463.9199, 0.0605356, 0, 0, 0}},
    {15950.75, 2, {-963.1501, 0.2272951, -4.85e-06, 0, 0}},
    {17548.88, 2, {801.7999, 0.0193492, 1.27e-06, 0, 0}},
    {19201.65, 2, {1532.7022, -0.0518769, 3e-06, 0, 0}},
    {20635.87, 2, {2478.2735, -0.1345405, 4.79e-06, 0, 0}},
    {22029.12, 2, {1867.541, -0.0828456, 3.7e-06, 0, 0}},
    {23210.64, 1, {-414.3893, 0.1012774, 0, 0, 0}},
    {24289.72, 1, {-700.5732, 0.1130602, 0, 0, 0}},
    {24603.88, 1, {-513.8441, 0.1054708, 0, 0, 0}},
};

constexpr Piece kDist10000[] = {
    {kBelow, 1, {376.9499, 0.0705977, 0, 0, 0}},
    {15896.12, 2, {567.0014, 0.0493753, 5.8e-07, 0, 0}},
    {17405.46, 2, {-326.1261, 0.1474687, -2.1e-06, 0, 0}},
    {18785.05, 1, {330.3242, 0.0729848, 0, 0, 0}},
    {20301.22, 2, {6229.0791, -0.4994607, 1.389e-05, 0, 0}},
    {21414.45, 2, {6678.2133, -0.5238914, 1.405e-05, 0, 0}},
    {22425.23, 2, {5393.0843, -0.3955729, 1.088e-05, 0, 0}},
    {23524.8, 2, {3251.2755, -0.2075821, 6.76e-06, 0, 0}},
    {24549.25, 1, {-733.3006, 0.120655, 0, 0, 0}},
};

// Breakpoints here are distances in m, because the factor is read at the distance after the 2 m
// offset, not at the weight.
constexpr Piece kWindTail[] = {
    {kBelow, 1, {-7.5683, -0.0133880000000001, 0, 0, 0}},
    {1200, 2, {-7.1606, -0.0116772499999582, -1.70875000001493e-06, 0, 0}},
    {1600, 2, {-13.7146, -0.0021189999996829, -5.12250000008804e-06, 0, 0}},
    {2000, 1, {7.4594, -0.022950999999998, 0, 0, 0}},
    {2200, 1, {13.4698, -0.0256830000000016, 0, 0, 0}},
};

constexpr Piece kWindHead[] = {
    {kBelow, 1, {-4.33065, -0.0024817500000001, 0, 0, 0}},
    {1400, 2, {-4.17093, -0.0010021666525028, -1.13833333749913e-06, 0, 0}},
    {1800, 2, {-3.76263, -0.00122824984243863, -1.13875003751532e-06, 0, 0}},
    {2200, 1, {3.7522, -0.00714933334999987, 0, 0, 0}},
};

// Breakpoints are dry distances in m, from 1200 to 2600 m past the first piece.
constexpr Piece kWet[] = {
    {kBelow, 1, {-11.752, 1.161205, 0, 0, 0}},
    {1200, 2, {107.096, 1.00069499999479, 5.12250000018604e-05, 0, 0}},
    {1600, 2, {112.596, 1.02455750000478, 3.41624999986731e-05, 0, 0}},
    {2000, 1, {-3.77667, 1.15095500000003, 0, 0, 0}},
    {2400, 1, {4.647, 1.14753999999994, 0, 0, 0}},
    {2600, 1, {-13.124, 1.15437500000009, 0, 0, 0}},
};

// The order must run from 0 ft to 10000 ft: entry k fills CurveVal[k], which InterpAlt takes as
// that altitude.
constexpr ChartLine kDistLines[] = {
    {"landing distance 0 ft", LineSource::Given, kDist0},
    {"landing distance 2000 ft", LineSource::Given, kDist2000},
    {"landing distance 4000 ft", LineSource::Given, kDist4000},
    {"landing distance 6000 ft", LineSource::Given, kDist6000},
    {"landing distance 8000 ft", LineSource::Given, kDist8000},
    {"landing distance 10000 ft", LineSource::Given, kDist10000},
};

// Wind factors (m per kt, both negative) by the distance before the wind.
constexpr ChartLine kWindLines[] = {
    {"landing distance tailwind factor", LineSource::Given, kWindTail},
    {"landing distance headwind factor", LineSource::Given, kWindHead},
};

// Wet distance (before its offset) by the dry distance.
constexpr ChartLine kWetLines[] = {
    {"landing distance wet conversion", LineSource::Given, kWet},
};

}  // namespace

namespace landing_data {
// Spans over the arrays the chart reads, for AppendLandingTables, which checks their breakpoint
// jumps against 4 m, 1e-5 and 0.25.
std::span<const ChartLine> DistLines() { return kDistLines; }
std::span<const ChartLine> DistWindFactors() { return kWindLines; }
std::span<const ChartLine> DistWetLine() { return kWetLines; }
}  // namespace landing_data

// Reads CalcWeight, PressAlt (through InterpAlt) and WindComp, and overwrites CurveVal, ChartValue
// and the five LandDist fields. The weight searches call it once per trial weight and compare
// LandDist or LandDistFact with the runway, so LandingCalc calls it again at the landing weight to
// leave the stored distances at that weight.
void LandingDistChart() {
    const double w = Perf.CalcWeight;
    for (std::size_t k = 0; k < std::size(kDistLines); ++k) Perf.CurveVal[k] = EvalLine(kDistLines[k], w);
    InterpAlt();
    // 2 m comes off the altitude result before the wind factor is looked up, so the factor is read
    // at the lowered distance.
    Perf.ChartValue = Perf.ChartValue - 2;

    // Both factor lines are negative, so WindComp * f lengthens the distance for a tailwind and
    // shortens it for a headwind; zero wind runs neither stage.
    if (Perf.WindComp < 0) {
        const double f = EvalLine(kWindLines[0], Perf.ChartValue);
        // With f = -20 m per kt and WindComp = -10, 1000 m becomes 1000 + 200 = 1200 m.
        Perf.ChartValue = Perf.ChartValue + Perf.WindComp * f;
    } else if (Perf.WindComp > 0) {
        const double f = EvalLine(kWindLines[1], Perf.ChartValue);
        Perf.ChartValue = Perf.ChartValue + Perf.WindComp * f;
    }

    // A further 1 m comes off after the wind; at zero wind, the dry distance is the altitude
    // result less 3 m.
    Perf.ChartValue = Perf.ChartValue - 1;
    Perf.LandDistDry = Perf.ChartValue;

    // The wet line is read at the dry distance just stored, so the wind correction and both
    // offsets carry into it; ChartValue is reused for the wet value.
    Perf.ChartValue = EvalLine(kWetLines[0], Perf.LandDistDry);
    // LandDist is the value the dry-distance search compares with RwyLength.
    Perf.LandDist = Perf.LandDistDry;
    Perf.ChartValue = Perf.ChartValue - 2;
    Perf.LandDistWet = Perf.ChartValue;

    // Both come from the dry distance, not the wet one: at 1200 m, LandDistWet192 is 1200 * 1.15 /
    // 0.6 = 2300 m and LandDistFact is 1200 / 0.6 = 2000 m.
    Perf.LandDistWet192 = (Perf.LandDistDry * 1.15) / 0.6;
    Perf.LandDistFact = Perf.LandDistDry / 0.6;
}

}  // namespace cv612
