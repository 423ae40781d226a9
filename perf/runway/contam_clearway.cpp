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
    const auto credit = [&](double allowance) {
        P.ContamEffLength = P.ChartRwyLength + (P.Clearway > allowance ? allowance : P.Clearway);
    };
    switch (AsTakeoffRunway(P.RwyCond)) {
        case TakeoffRunway::Dry:
        case TakeoffRunway::Wet: return;  // not a contaminated runway: nothing to credit
        case TakeoffRunway::Ice: credit(P.CurveVal[0]); return;
        case TakeoffRunway::CompactedSnow: credit(P.CurveVal[1]); return;
        case TakeoffRunway::Water3mm: credit(P.CurveVal[2]); return;
        case TakeoffRunway::Water6mm: credit(P.CurveVal[3]); return;
        case TakeoffRunway::Water13mm:
            P.ContamEffLength = P.ChartRwyLength;  // 12.7 mm of water: no credit
            return;
    }
    // A number that is no code: nothing to credit.
}

}  // namespace cv612
