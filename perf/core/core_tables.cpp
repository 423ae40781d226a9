#include "perf/core/chart_line.h"
#include "perf/core/n1_lines.h"

namespace cv612 {

void AppendCoreTables(std::vector<ChartTable>& out) {
    AppendN1Tables(out);
}

}  // namespace cv612
