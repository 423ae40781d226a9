#include "perf/core/chart_line.h"

namespace cv612 {

void AppendClimbTables(std::vector<ChartTable>& out) {
    (void)out;
}

}  // namespace cv612
