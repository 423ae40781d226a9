#include "perf/core/chart_line.h"
#include "perf/core/field_chart_data.h"
#include "perf/core/n1_lines.h"
#include "perf/core/speed_chart_data.h"

namespace cv612 {

void AppendCoreTables(std::vector<ChartTable>& out) {
    AppendN1Tables(out);
    // Tolerances just above the largest jump that the chart data itself has.
    out.push_back({"TireLimWeightF8 lines", kTireLimLinesF8, 0.001});      // kg
    out.push_back({"TireLimWeightF8 tailwind F", kTireTailwindFactor, 1e-5});  // kg per kt
    out.push_back({"TireLimWeightF8 headwind G", kTireHeadwindFactor, 1e-5});  // kg per kt
    out.push_back({"VRChartF8 temperature-altitude", kVRTempAltLinesF8, 0.001});
    out.push_back({"VRChartF8 guide lines", kVRGuideLinesF8, 0.006});
    out.push_back({"VRChartF8 slope factor", kVRSlopeFactorF8, 2e-5});
    out.push_back({"VRChartF20 temperature-altitude", kVRTempAltLinesF20, 0.0013});
    out.push_back({"VRChartF20 guide lines", kVRGuideLinesF20, 1e-4});
    out.push_back({"VRChartF20 pressure-altitude", kVRPressAltLinesF20, 0.006});
    out.push_back({"VRChartF20 slope factor", kVRSlopeFactorF20, 0.0013});
    out.push_back({"V2ChartF8 lines", kV2LinesF8, 0.019});
    out.push_back({"V2ChartF20 weight line", kV2WeightLineF20, 0.013});
    out.push_back({"V2ChartF20 kink altitude", kV2KinkAltF20, 5.13});  // ft
    out.push_back({"V2ChartF20 altitude lines", kV2AltLinesF20, 0.004});

    {
        using namespace charts;
        // Dry field length chart, temperature-altitude and weight stages: every
        // line continuous within 0.0015 of a reading. The APR-off corrections are
        // given data that jump by up to 0.003 at a breakpoint; they are kept as
        // printed and checked against their own worst jump instead.
        out.push_back({"TempAltRefF8", kTempAltRefF8, 0.0015});
        out.push_back({"TempAltRefF20", kTempAltRefF20, 0.0015});
        out.push_back({"TempAltAprOffF8", kTempAltAprOffF8, 0.0031});
        out.push_back({"TempAltAprOffF20", kTempAltAprOffF20, 0.0031});
        out.push_back({"FieldWeightF8", kFieldWeightF8, 0.0015});
        out.push_back({"FieldWeightF20", kFieldWeightF20, 0.0015});
        // Runway stage (m; the given lines jump by up to 0.152 m).
        out.push_back({"ClearwayLimitF8", kClearwayLimitF8, 0.152});
        out.push_back({"ClearwayLimitF20", kClearwayLimitF20, 0.152});
        out.push_back({"GoCapF8", kGoCapF8, 0.152});
        out.push_back({"GoCapF20", kGoCapF20, 0.152});
        out.push_back({"RatioLinesF8", kRatioLinesF8, 0.152});
        out.push_back({"RatioLinesF20", kRatioLinesF20, 0.152});
        out.push_back({"RatioScalesF8", kRatioScalesF8, 0.152});
        out.push_back({"RatioScalesF20", kRatioScalesF20, 0.152});
        out.push_back({"RwyRefLinesF8", kRwyRefLinesF8, 0.152});
        out.push_back({"RwyRefLinesF20", kRwyRefLinesF20, 0.152});
        // Slope and wind corrections (m; the given lines jump by up to 0.6 m).
        out.push_back({"GoSlopeF8", kGoSlopeF8, 0.6});
        out.push_back({"GoWindF8", kGoWindF8, 0.6});
        out.push_back({"StopSlopeF8", kStopSlopeF8, 0.6});
        out.push_back({"StopWindF8", kStopWindF8, 0.6});
        out.push_back({"GoSlopeF20", kGoSlopeF20, 0.6});
        out.push_back({"GoWindF20", kGoWindF20, 0.6});
        out.push_back({"StopSlopeF20", kStopSlopeF20, 0.6});
        out.push_back({"StopWindF20", kStopWindF20, 0.6});
        // Climb-limited takeoff weight (kg): within 4 kg. Break temperatures (deg C)
        // are given data whose pieces meet within 0.217 C.
        out.push_back({"ClimbLimF8", kClimbLimF8, 4.0});
        out.push_back({"ClimbLimF20", kClimbLimF20, 4.0});
        out.push_back({"ClimbAprOffF8", kClimbAprOffF8, 4.0});
        out.push_back({"ClimbAprOffF20", kClimbAprOffF20, 4.0});
        out.push_back({"ClimbBreakTempF8", kClimbBreakTempF8, 0.22});
        out.push_back({"ClimbBreakTempF20", kClimbBreakTempF20, 0.22});
    }
}

}  // namespace cv612
