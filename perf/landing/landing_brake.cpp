// The flight manual's landing brake-energy chart: the highest landing weight
// whose stop the brakes can absorb, by OAT and pressure altitude, corrected
// for wind and runway slope.
#include <iterator>

#include "perf/core/chart_line.h"
#include "perf/core/kernel.h"
#include "perf/core/perf_state.h"
#include "perf/landing/landing.h"
#include "perf/landing/landing_data.h"

namespace cv612 {
namespace {

// Limit weight (kg) by OAT (deg C), one line per 2000 ft. This chart moves to
// the next piece only above a breakpoint: an OAT on a breakpoint takes the
// lower piece (read with EvalLineStrict).
constexpr Piece kBrake0[] = {
    {kBelow, 1, {25512.8043, -45.2434634213168, 0, 0, 0}},
    {19.8255, 2, {25578.1484, -52.2512420322785, 0.187224316934936, 0, 0}},
    {31.9721, 2, {25472.4404, -45.347556594452, 0.0747065754722388, 0, 0}},
    {46.8412, 1, {25429.4838, -40.9311411362626, 0, 0, 0}},
};

// Each altitude line has its own breakpoints and piece count; they are combined only after each is
// read at the same OAT, so they need not share breakpoints.
constexpr Piece kBrake2000[] = {
    {kBelow, 1, {24623.5014, -46.3680514307714, 0, 0, 0}},
    {-4.9564, 2, {24614.595, -46.8999922866935, 0.255227038062773, 0, 0}},
    {4.3979, 2, {24634.5198, -51.5888401893469, 0.29122807583641, 0, 0}},
    {17.8709, 2, {24617.7603, -47.7812099001582, 0.130641705044147, 0, 0}},
    {30.5061, 2, {24526.8839, -42.3967733523381, 0.0517893468776835, 0, 0}},
    {42.4433, 1, {24349.5981, -36.0216594087161, 0, 0, 0}},
};

constexpr Piece kBrake4000[] = {
    {kBelow, 1, {23655.4766, -51.0941786040799, 0, 0, 0}},
    {-22.897, 2, {23678.9527, -47.7003042637779, 0.10344510310633, 0, 0}},
    {-11.8674, 1, {23713.3685, -45.9984198913572, 0, 0, 0}},
    {0.2792, 2, {23713.9427, -47.0824468119027, 0.162771248480078, 0, 0}},
    {12.7051, 2, {23696.5908, -45.3431986225924, 0.13337315786309, 0, 0}},
    {25.5497, 2, {23827.7389, -52.78702099121, 0.223815138182577, 0, 0}},
    {39.2321, 1, {23537.4098, -36.6059886097349, 0, 0, 0}},
};

constexpr Piece kBrake6000[] = {
    {kBelow, 1, {22610.7101, -52.7568693840492, 0, 0, 0}},
    {-36.0209, 1, {22717.6306, -49.7936533942106, 0, 0, 0}},
    {-20.0349, 2, {22846.0701, -37.1716464650906, 0.30889510992555, 0, 0}},
    {-9.6335, 1, {22797.4349, -45.1890258015573, 0, 0, 0}},
    {3.3508, 2, {22786.9695, -42.2449475814978, 0.0609962788100599, 0, 0}},
    {14.3805, 2, {22830.4419, -47.5934349620856, 0.222706945791649, 0, 0}},
    {23.6649, 2, {22877.9103, -49.0799225280097, 0.200760098443053, 0, 0}},
    {34.6946, 1, {22646.2087, -35.4363137161503, 0, 0, 0}},
};

constexpr Piece kBrake8000[] = {
    {kBelow, 1, {21835.2777, -46.1818181817953, 0, 0, 0}},
    {-34.3456, 1, {21796.5356, -47.3045737832688, 0, 0, 0}},
    {-21.6405, 1, {21890.7524, -42.965931001291, 0, 0, 0}},
    {-9.7731, 2, {21894.8888, -41.4830492813656, 0.110175387071612, 0, 0}},
    {5.0262, 2, {21889.7708, -40.2772559261753, 0.0728623063803385, 0, 0}},
    {17.8709, 2, {21893.3025, -40.4298571666327, 0.0703430863880035, 0, 0}},
    {29.7382, 1, {21777.5522, -34.4456708075976, 0, 0, 0}},
};

constexpr Piece kBrake10000[] = {
    {kBelow, 1, {20815.4877, -46.1818181818128, 0, 0, 0}},
    {-36.1606, 1, {20877.3658, -44.470618195719, 0, 0, 0}},
    {-29.8778, 2, {21283.6819, -12.6145652245477, 0.61104853114183, 0, 0}},
    {-18.6387, 2, {20993.9987, -37.7740561408221, 0.0950543490360939, 0, 0}},
    {-5.0262, 2, {20990.0355, -38.5617574171323, 0.0952140942019679, 0, 0}},
    {13.4729, 2, {21005.6367, -39.6894428666891, 0.0929667685180748, 0, 0}},
    {25.4799, 1, {20904.4824, -33.3506967052752, 0, 0, 0}},
};

// Breakpoints here are weights in kg, not temperatures, because each factor is read at the running
// limit weight that the stage before it left in ChartValue.
constexpr Piece kBrakeTailwind[] = {
    {kBelow, 1, {-37.016, 0.0112919999999981, 0, 0, 0}},
    {19000, 2, {-488.152, 0.0549385000090762, -1.04750000022685e-06, 0, 0}},
    {21000, 2, {-253.435, 0.0290930000047139, -3.49000000107097e-07, 0, 0}},
    {23000, 1, {-92.895, 0.014086, 0, 0, 0}},
};

constexpr Piece kBrakeHeadwind[] = {
    {kBelow, 1, {-71.25067, 0.00694633334000036, 0, 0, 0}},
    {19000, 2, {-199.50067, 0.0203305001322478, -3.49166670056184e-07, 0, 0}},
    {21000, 1, {-43.07867, 0.00554933334000036, 0, 0, 0}},
    {22000, 1, {-12.76267, 0.00417133332999982, 0, 0, 0}},
};

constexpr Piece kBrakeDownhill[] = {
    {kBelow, 1, {129.21, 0.004075, 0, 0, 0}},
    {19000, 1, {62.85167, 0.0075675, 0, 0, 0}},
    {21000, 2, {-743.285, 0.0826000000085805, -1.74500000019493e-06, 0, 0}},
    {23000, 1, {-101.355, 0.014555, 0, 0, 0}},
    {24000, 1, {-17.355, 0.011055, 0, 0, 0}},
};

// Read only for a positive RwySlope, at the weight left after any wind stage; its breakpoints
// start lower, at 16000 kg, than the other factor lines.
constexpr Piece kBrakeUphill[] = {
    {kBelow, 1, {80.37, 0.0064, 0, 0, 0}},
    {16000, 1, {136.21, 0.00290999999999814, 0, 0, 0}},
    {17000, 2, {-516.505, 0.0709700000051369, -1.74500000014264e-06, 0, 0}},
    {19000, 2, {-650.075, 0.0780475000167634, -1.74750000041898e-06, 0, 0}},
    {21000, 1, {10.48, 0.009895, 0, 0, 0}},
    {23000, 1, {10.365, 0.0099, 0, 0, 0}},
};

// The order must run from 0 ft to 10000 ft: entry k goes into CurveVal[k], which InterpAlt takes
// as that altitude, and the k == 1 adjustment below targets the 2000 ft line.
constexpr ChartLine kBrakeLines[] = {
    {"brake energy 0 ft", LineSource::Given, kBrake0},
    {"brake energy 2000 ft", LineSource::Given, kBrake2000},
    {"brake energy 4000 ft", LineSource::Given, kBrake4000},
    {"brake energy 6000 ft", LineSource::Given, kBrake6000},
    {"brake energy 8000 ft", LineSource::Given, kBrake8000},
    {"brake energy 10000 ft", LineSource::Given, kBrake10000},
};

// Correction factors (kg per kt, kg per %) by the running limit weight; a
// weight on a breakpoint takes the upper piece.
constexpr ChartLine kFactorLines[] = {
    {"brake energy tailwind factor", LineSource::Given, kBrakeTailwind},
    {"brake energy headwind factor", LineSource::Given, kBrakeHeadwind},
    {"brake energy downhill factor", LineSource::Given, kBrakeDownhill},
    {"brake energy uphill factor", LineSource::Given, kBrakeUphill},
};

}  // namespace

namespace landing_data {
// Spans over the same arrays the chart reads, for AppendLandingTables, which checks the jumps at
// their breakpoints (0.5 kg for the lines, 0.001 for the factors).
std::span<const ChartLine> BrakeLines() { return kBrakeLines; }
std::span<const ChartLine> BrakeFactors() { return kFactorLines; }
}  // namespace landing_data

// Reads OAT, PressAlt (through InterpAlt), WindComp, RwySlope and PerfMaxTOW, overwrites
// CurveVal[0..5], and leaves the result in both LDWtLimBrake and ChartValue. CalcWeight is never
// read, so the limit does not depend on the entered landing weight.
void LDBrakeEnergyChart() {
    const double t = Perf.OAT;
    for (std::size_t k = 0; k < std::size(kBrakeLines); ++k) {
        // EvalLineStrict rather than EvalLine: an OAT exactly on a breakpoint, such as 19.8255 on
        // the 0 ft line, is read on the piece below it.
        Perf.CurveVal[k] = EvalLineStrict(kBrakeLines[k], t);
        // Only the 2000 ft reading is lowered, by 2 kg, before the altitude kernel; the other five
        // lines go in as read.
        if (k == 1) Perf.CurveVal[1] = Perf.CurveVal[1] - 2;
    }
    // InterpAlt turns the six readings into one weight at PressAlt in ChartValue, the starting
    // point of every stage below.
    InterpAlt();

    // Each stage reads its factor at the value the stages before it left.
    if (Perf.WindComp < 0) {
        const double f = EvalLine(kFactorLines[0], Perf.ChartValue);
        // A negative WindComp is a tailwind; this stage takes a further 1 kg off. With f = 30 kg
        // per kt and WindComp = -10, 24000 becomes 24000 - 300 - 1 = 23699 kg.
        Perf.ChartValue = Perf.ChartValue + Perf.WindComp * f - 1;
    }
    // A separate test rather than else: the two conditions cannot both hold, and zero wind skips
    // both.
    if (Perf.WindComp > 0) {
        const double f = EvalLine(kFactorLines[1], Perf.ChartValue);
        Perf.ChartValue = Perf.ChartValue + Perf.WindComp * f;
    }
    // Slope stages follow the wind ones, so a slope factor is read at the wind-corrected weight;
    // swapping the blocks would change the result whenever both apply.
    if (Perf.RwySlope < 0) {
        const double f = EvalLine(kFactorLines[2], Perf.ChartValue);
        // Downhill also takes 1 kg more off, like the tailwind stage; the uphill stage does not.
        Perf.ChartValue = Perf.ChartValue + Perf.RwySlope * f - 1;
    }
    if (Perf.RwySlope > 0) {
        const double f = EvalLine(kFactorLines[3], Perf.ChartValue);
        Perf.ChartValue = Perf.ChartValue + Perf.RwySlope * f;
    }

    // Only an upper cap, at the maximum takeoff weight; no lower bound is applied.
    if (Perf.ChartValue > Perf.PerfMaxTOW) Perf.ChartValue = Perf.PerfMaxTOW;
    Perf.LDWtLimBrake = Perf.ChartValue;
}

}  // namespace cv612
