#include "perf/core/chart_line.h"
#include "perf/landing/landing_data.h"

namespace cv612 {

// Largest jumps at breakpoints that the chart data has: distances in m,
// factors in m per kt or kg per kt and per %, speeds in kt, weights in kg.
void AppendLandingTables(std::vector<ChartTable>& out) {
    out.push_back({"landing distance", landing_data::DistLines(), 4});
    out.push_back({"landing distance wind factors", landing_data::DistWindFactors(), 1e-5});
    out.push_back({"landing distance wet conversion", landing_data::DistWetLine(), 0.25});
    out.push_back({"landing speeds", landing_data::SpeedLines(), 0.03});
    out.push_back({"landing brake energy", landing_data::BrakeLines(), 0.5});
    out.push_back({"landing brake energy factors", landing_data::BrakeFactors(), 0.001});
}

}  // namespace cv612
