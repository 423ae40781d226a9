#include "perf/core/chart_line.h"

namespace cv612 {

void AppendLandingTables(std::vector<ChartTable>& out) {
    (void)out;
}

}  // namespace cv612
