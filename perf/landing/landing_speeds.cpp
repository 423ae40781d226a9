// The flight manual's landing speed charts: Vref, final-segment climb speed,
// landing-climb speed, and the approach-climb speeds from the V2 charts.
#include "perf/core/chart_line.h"
#include "perf/core/perf_state.h"
#include "base/rounding.h"
#include "perf/core/speed_charts.h"
#include "perf/landing/landing.h"
#include "perf/landing/landing_data.h"

namespace cv612 {
namespace {

// Speeds (kt) by weight (kg); a weight on a breakpoint takes the upper piece.
constexpr Piece kVref[] = {
    {kBelow, 1, {59.609, 0.003902, 0, 0, 0}},
    {15685.45, 2, {48.537, 0.005394, -5.0092167151721e-08, 0, 0}},
    {18552.82, 2, {49.902, 0.00525, -4.63204120341259e-08, 0, 0}},
    {20828.64, 1, {70.843, 0.003281, 0, 0, 0}},
    {22767.61, 2, {46.73, 0.005472, -4.97393844799953e-08, 0, 0}},
    {24476.53, 1, {74.186, 0.003133, 0, 0, 0}},
};

constexpr Piece kFinalSeg[] = {
    {kBelow, 1, {73.632, 0.00501044487426873, 0, 0, 0}},
    {15809.52, 2, {101.527, 0.00206689135350266, 7.45845199407599e-08, 0, 0}},
    {17972.79, 2, {63.928, 0.00644899200394495, -5.28374277156168e-08, 0, 0}},
    {20551.02, 2, {102.778, 0.00281140722491706, 3.21790334833109e-08, 0, 0}},
    {22387.76, 2, {35.092, 0.00891737170810448, -1.05512510287555e-07, 0, 0}},
    {24190.48, 1, {89.947, 0.00409732256159344, 0, 0, 0}},
};

constexpr Piece kLandClimb[] = {
    {kBelow, 1, {56.31, 0.00378181517879597, 0, 0, 0}},
    {16040.82, 2, {42.041, 0.0056433107032033, -6.05947280752223e-08, 0, 0}},
    {18482.99, 1, {64.279, 0.00332055958651664, 0, 0, 0}},
    {20823.13, 2, {44.658, 0.00527965325652883, -4.88454082704368e-08, 0, 0}},
    {22965.99, 2, {95.774, 0.000884371302202436, 4.56216971425422e-08, 0, 0}},
    {24244.9, 1, {72.39, 0.00295497946118013, 0, 0, 0}},
};

constexpr ChartLine kSpeedLines[] = {
    {"Vref", LineSource::Given, kVref},
    {"final-segment speed", LineSource::Given, kFinalSeg},
    {"landing-climb speed", LineSource::Given, kLandClimb},
};

}  // namespace

namespace landing_data {
std::span<const ChartLine> SpeedLines() { return kSpeedLines; }
}  // namespace landing_data

void VrefChart() {
    Perf.ChartValue = EvalLine(kSpeedLines[0], Perf.CalcWeight);
    Perf.Vref = RoundHalfUp(Perf.ChartValue);
}

// One curve of weight at every pressure altitude the program admits.
void FinalSegSpeedChart() {
    Perf.ChartValue = EvalLine(kSpeedLines[1], Perf.CalcWeight);
    Perf.FinalSegSpd = Perf.ChartValue;
}

void LandClimbSpeedChart() {
    Perf.ChartValue = EvalLine(kSpeedLines[2], Perf.CalcWeight);
    Perf.LandClimbSpd = Perf.ChartValue;
}

// The approach-climb speed of a flap setting is its takeoff V2 at the landing
// weight; V2 is left at the flaps 20 value.
void ApprClimbSpeeds() {
    V2ChartF8();
    Perf.ApprClimbSpdF8 = Perf.V2;
    V2ChartF20();
    Perf.ApprClimbSpdF20 = Perf.V2;
}

}  // namespace cv612
