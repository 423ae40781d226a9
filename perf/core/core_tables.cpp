#include "perf/core/chart_line.h"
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
}

}  // namespace cv612
