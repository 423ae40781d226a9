// The clearway credit of a contaminated runway: the clearway counts up to an
// allowance that depends on the contaminant, the flap setting and the runway
// length; 12.7 mm of standing water gives no credit at all.
#include "perf/core/perf_state.h"
#include "perf/core/runway_codes.h"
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
    switch (AsTakeoffRunway(P.RwyCond)) {
        case TakeoffRunway::Ice: allowance = P.CurveVal[0]; break;
        case TakeoffRunway::CompactedSnow: allowance = P.CurveVal[1]; break;
        case TakeoffRunway::Water3mm: allowance = P.CurveVal[2]; break;
        case TakeoffRunway::Water6mm: allowance = P.CurveVal[3]; break;
        case TakeoffRunway::Water13mm:
            P.ContamEffLength = P.ChartRwyLength;  // 12.7 mm of water: no credit
            return;
        default:
            return;  // not a contaminated runway: nothing to credit
    }
    P.ContamEffLength = P.ChartRwyLength + (P.Clearway > allowance ? allowance : P.Clearway);
}

}  // namespace cv612
