#include "perf/core/chart_line.h"

namespace cv612 {

void AppendContamTables(std::vector<ChartTable>& out);  // contam_tables.cpp

void AppendRunwayTables(std::vector<ChartTable>& out) {
    AppendContamTables(out);
}

}  // namespace cv612
