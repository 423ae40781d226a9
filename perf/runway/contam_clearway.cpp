// The clearway credit of a contaminated runway: the clearway counts up to an
// allowance that depends on the contaminant, the flap setting and the runway
// length; 12.7 mm of standing water gives no credit at all.
#include "perf/core/perf_state.h"
#include "perf/runway/contam_chart_data.h"
#include "perf/runway/runway.h"

namespace cv612 {

void ContamClearwayCredit() {
    auto& P = Perf;
    const ChartLine* curves = P.FlapSel == 1 ? charts::kContamClearwayF8 : charts::kContamClearwayF20;
    // All four allowances (ice, compacted snow, 3 mm, 6.4 mm), whatever the
    // contaminant.
    for (int k = 0; k < 4; ++k) P.CurveVal[k] = EvalLine(curves[k], P.ChartRwyLength);
    double allowance;
    switch (P.RwyCond) {
        case 6: allowance = P.CurveVal[0]; break;
        case 5: allowance = P.CurveVal[1]; break;
        case 2: allowance = P.CurveVal[2]; break;
        case 3: allowance = P.CurveVal[3]; break;
        case 4:
            P.ContamEffLength = P.ChartRwyLength;  // 12.7 mm of water: no credit
            return;
        default:
            return;  // not a contaminated runway: nothing to credit
    }
    P.ContamEffLength = P.ChartRwyLength + (P.Clearway > allowance ? allowance : P.Clearway);
}

}  // namespace cv612
