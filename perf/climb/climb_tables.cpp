#include "perf/climb/climb_lines.h"
#include "perf/core/chart_line.h"

namespace cv612 {

void AppendClimbTables(std::vector<ChartTable>& out) {
    AppendFirstSegTables(out);
    AppendSecondSegF8Tables(out);
    AppendSecondSegF20Tables(out);
    AppendAccelSegTables(out);
    AppendFinalSegTables(out);
    AppendMaxLevelOffTables(out);
}

}  // namespace cv612
