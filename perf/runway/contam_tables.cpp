// The contaminated-runway chart tables, for the table check.
#include "perf/core/chart_line.h"
#include "perf/runway/contam_chart_data.h"

namespace cv612 {

void AppendContamTables(std::vector<ChartTable>& out) {
    using namespace charts;
    // Tolerances just above the largest jump of the given lines at their
    // breakpoints (kg, m or pure numbers); the fitted lines meet exactly.
    out.push_back({"ContamClearwayF8", kContamClearwayF8, 0.066});   // m
    out.push_back({"ContamClearwayF20", kContamClearwayF20, 0.066});
    out.push_back({"ContamWtIceF8", kContamWtIceF8, 0.55});  // kg
    out.push_back({"ContamWtCompSnowF8", kContamWtCompSnowF8, 2.51});
    out.push_back({"ContamWtWater3F8", kContamWtWater3F8, 2.09});
    out.push_back({"ContamWtWater6F8", kContamWtWater6F8, 0.01});
    out.push_back({"ContamWtWater12F8", kContamWtWater12F8, 0.93});
    out.push_back({"ContamWtIceF20", kContamWtIceF20, 0.01});
    out.push_back({"ContamWtCompSnowF20", kContamWtCompSnowF20, 1.18});
    out.push_back({"ContamWtWater3F20", kContamWtWater3F20, 0.01});
    out.push_back({"ContamWtWater6F20", kContamWtWater6F20, 0.01});
    out.push_back({"ContamWtWater12F20", kContamWtWater12F20, 0.017});
    out.push_back({"ContamIncIceF8", kContamIncIceF8, 0.00083});
    out.push_back({"ContamIncCompSnowF8", kContamIncCompSnowF8, 0.00072});
    out.push_back({"ContamIncWater3F8", kContamIncWater3F8, 1e-6});
    out.push_back({"ContamIncWater6F8", kContamIncWater6F8, 1e-6});
    out.push_back({"ContamIncIceF20", kContamIncIceF20, 1e-6});
    out.push_back({"ContamIncCompSnowF20", kContamIncCompSnowF20, 1e-6});
    out.push_back({"ContamIncWater3F20", kContamIncWater3F20, 1e-6});
    out.push_back({"ContamIncWater6F20", kContamIncWater6F20, 1e-6});
}

}  // namespace cv612
