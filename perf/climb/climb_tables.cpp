/*
 * Registers the climb charts' line families with the table check: the pressure-height factor line,
 * with a 0.001 jump tolerance, then each segment chart's own tables.
 */
#include "perf/climb/climb_lines.h"
#include "perf/core/chart_line.h"

namespace cv612 {

namespace charts {
extern const ChartLine kPressHeightFactor[1];  // perf/core/flight_path.cpp
}

void AppendClimbTables(std::vector<ChartTable>& out) {
    out.push_back({"kPressHeightFactor", charts::kPressHeightFactor, 0.001});
    AppendFirstSegTables(out);
    AppendSecondSegF8Tables(out);
    AppendSecondSegF20Tables(out);
    AppendAccelSegTables(out);
    AppendFinalSegTables(out);
    AppendMaxLevelOffTables(out);
}

}  // namespace cv612
