/*
 * Gathers the wet and contaminated runway chart tables into one list for the table check, wet
 * first.
 */
#include "perf/core/chart_line.h"
#include "perf/runway/wet_chart_data.h"

namespace cv612 {

void AppendContamTables(std::vector<ChartTable>& out);  // contam_tables.cpp

void AppendRunwayTables(std::vector<ChartTable>& out) {
    AppendWetRunwayTables(out);
    AppendContamTables(out);
}

}  // namespace cv612
