#include "perf/runway/wet_chart_data.h"

namespace cv612 {

void AppendWetRunwayTables(std::vector<ChartTable>& out) {
    using namespace charts;
    // Tolerances just above the largest jump that the given lines themselves
    // have; fitted lines meet exactly at their breakpoints, except the wind
    // lines at 0 kt, where the chart data's value at 0 differs from the
    // nominal length that the tailwind piece passes through.
    out.push_back({"WetTempAltRefF8", kWetTempAltRefF8, 0.0019});
    out.push_back({"WetTempAltRefF20", kWetTempAltRefF20, 0.0012});
    out.push_back({"WetTempAltAprOffF8", kWetTempAltAprOffF8, 0.0024});
    out.push_back({"WetTempAltAprOffF20", kWetTempAltAprOffF20, 0.0013});
    out.push_back({"WetFieldWeightF8", kWetFieldWeightF8, 0.0007});
    out.push_back({"WetFieldWeightF20", kWetFieldWeightF20, 0.0017});
    // Runway stage (m; the ratio polynomials have a single piece).
    out.push_back({"WetClearwayLimitF8", kWetClearwayLimitF8, 0.04});
    out.push_back({"WetClearwayLimitF20", kWetClearwayLimitF20, 0.03});
    out.push_back({"WetGoSlopeF8", kWetGoSlopeF8, 0.05});
    out.push_back({"WetGoSlopeF20", kWetGoSlopeF20, 0.001});
    out.push_back({"WetGoWindF8", kWetGoWindF8, 0.08});
    out.push_back({"WetGoWindF20", kWetGoWindF20, 0.34});
    out.push_back({"WetStopSlopeF8", kWetStopSlopeF8, 1e-9});
    out.push_back({"WetStopSlopeF20", kWetStopSlopeF20, 1e-9});
    out.push_back({"WetStopWindF8", kWetStopWindF8, 0.07});
    out.push_back({"WetStopWindF20", kWetStopWindF20, 0.27});
    out.push_back({"WetReverserF8", kWetReverserF8, 0.51});
    out.push_back({"WetReverserF20", kWetReverserF20, 0.013});
    out.push_back({"WetGoCapF8", kWetGoCapF8, 0.24});
    out.push_back({"WetGoCapF20", kWetGoCapF20, 0.19});
    out.push_back({"WetRatioLinesF8", kWetRatioLinesF8, 0.51});
    out.push_back({"WetRatioLinesF20", kWetRatioLinesF20, 0.07});
    out.push_back({"WetRatioLine5CapF8", kWetRatioLine5CapF8, 0.48});
    out.push_back({"WetRatioLine5CapF20", kWetRatioLine5CapF20, 0.001});
    out.push_back({"WetRatioIntervalsF8", kWetRatioIntervalsF8, 0.0});
    out.push_back({"WetRatioIntervalsF20", kWetRatioIntervalsF20, 0.0});
    out.push_back({"WetRwyRefLinesF8", kWetRwyRefLinesF8, 0.002});
    out.push_back({"WetRwyRefLinesF20", kWetRwyRefLinesF20, 0.036});
}

}  // namespace cv612
