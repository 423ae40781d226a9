#include "perf/core/chart_line.h"
#include "perf/runway/wet_chart_data.h"

namespace cv612 {

void AppendRunwayTables(std::vector<ChartTable>& out) {
    AppendWetRunwayTables(out);
}

}  // namespace cv612
