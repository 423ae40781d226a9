#include <span>

#include "perf/core/chart_line.h"
#include "perf/landing/landing_chart_lines.h"
#include "perf/landing/landing_data.h"

namespace cv612 {

// Largest jumps at breakpoints that the chart data has: distances in m,
// factors in m per kt or kg per kt and per %, speeds in kt, weights in kg,
// temperatures in deg C, gradients in %.
void AppendLandingTables(std::vector<ChartTable>& out) {
    out.push_back({"landing distance", landing_data::DistLines(), 4});
    out.push_back({"landing distance wind factors", landing_data::DistWindFactors(), 1e-5});
    out.push_back({"landing distance wet conversion", landing_data::DistWetLine(), 0.25});
    out.push_back({"landing speeds", landing_data::SpeedLines(), 0.03});
    out.push_back({"landing brake energy", landing_data::BrakeLines(), 0.5});
    out.push_back({"landing brake energy factors", landing_data::BrakeFactors(), 0.001});

    using namespace charts;
    struct Contam { const char* lines; const char* factors; const char* reverser; const ChartLine* chart; };
    for (const Contam& c : {Contam{"contaminated landing ice lines", "contaminated landing ice factors",
                                   "contaminated landing ice one reverser", kContamIce},
                            Contam{"contaminated landing compacted snow lines",
                                   "contaminated landing compacted snow factors",
                                   "contaminated landing compacted snow one reverser", kContamCompSnow},
                            Contam{"contaminated landing loose snow lines", "contaminated landing loose snow factors",
                                   "contaminated landing loose snow one reverser", kContamLooseSnow},
                            Contam{"contaminated landing slush lines", "contaminated landing slush factors",
                                   "contaminated landing slush one reverser", kContamSlush}}) {
        const std::span<const ChartLine> all(c.chart, 10);
        out.push_back({c.lines, all.subspan(0, 6), 1.0});
        out.push_back({c.factors, all.subspan(kContamTailwind, 3), 0.001});
        out.push_back({c.reverser, all.subspan(kContamOneReverser, 1), 1.0});
    }

    // Adjacent pieces meet within 0.005 % of the reading (about 1.5 kg at the
    // heaviest reading, 0.0016 for the lines in thousands of kg) and within
    // 0.005 of a gradient percent; the printed corner temperatures jump by up
    // to 0.17 deg C between their altitude pieces.
    out.push_back({"approach climb weight flaps 8", kApprWtLimF8, 1.55});
    out.push_back({"approach climb weight flaps 20 thousands", std::span<const ChartLine>(kApprWtLimF20, 36), 0.0016});
    out.push_back({"approach climb weight flaps 20", std::span<const ChartLine>(kApprWtLimF20 + 36, 12), 1.55});
    out.push_back({"approach climb weight corner flaps 8", kApprWtCornerF8, 0.17});
    out.push_back({"approach climb weight corner flaps 20", kApprWtCornerF20, 0.17});
    out.push_back({"landing climb gradient", kLandClimbGrad, 0.005});
    out.push_back({"landing climb gradient corner", kLandClimbGradCorner, 0.17});
    out.push_back({"landing climb gradient guide", kLandClimbGradGuide, 0.0005});
    out.push_back({"approach climb gradient flaps 8", kApprClimbGradF8, 0.005});
    out.push_back({"approach climb gradient flaps 8 corner", kApprClimbGradF8Corner, 0.17});
    out.push_back({"approach climb gradient flaps 8 guide", kApprClimbGradF8Guide, 0.0005});
    out.push_back({"approach climb gradient flaps 20", kApprClimbGradF20, 0.005});
    out.push_back({"approach climb gradient flaps 20 corner", kApprClimbGradF20Corner, 0.17});
    out.push_back({"approach climb gradient flaps 20 guide", kApprClimbGradF20Guide, 0.0005});
}

}  // namespace cv612
