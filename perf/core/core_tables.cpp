#include "perf/core/chart_line.h"
#include "perf/core/field_chart_data.h"

namespace cv612 {

void AppendCoreTables(std::vector<ChartTable>& out) {
    using namespace charts;
    // Dry field length chart, temperature-altitude and weight stages: every
    // line continuous within 0.0015 of a reading. The APR-off corrections are
    // given data that jump by up to 0.003 at a breakpoint; they are kept as
    // printed and checked against their own worst jump instead.
    out.push_back({"TempAltRefF8", kTempAltRefF8, 0.0015});
    out.push_back({"TempAltRefF20", kTempAltRefF20, 0.0015});
    out.push_back({"TempAltAprOffF8", kTempAltAprOffF8, 0.0031});
    out.push_back({"TempAltAprOffF20", kTempAltAprOffF20, 0.0031});
    out.push_back({"FieldWeightF8", kFieldWeightF8, 0.0015});
    out.push_back({"FieldWeightF20", kFieldWeightF20, 0.0015});
    // Runway stage (m; the given lines jump by up to 0.152 m).
    out.push_back({"ClearwayLimitF8", kClearwayLimitF8, 0.152});
    out.push_back({"ClearwayLimitF20", kClearwayLimitF20, 0.152});
    out.push_back({"GoCapF8", kGoCapF8, 0.152});
    out.push_back({"GoCapF20", kGoCapF20, 0.152});
    out.push_back({"RatioLinesF8", kRatioLinesF8, 0.152});
    out.push_back({"RatioLinesF20", kRatioLinesF20, 0.152});
    out.push_back({"RatioScalesF8", kRatioScalesF8, 0.152});
    out.push_back({"RatioScalesF20", kRatioScalesF20, 0.152});
    out.push_back({"RwyRefLinesF8", kRwyRefLinesF8, 0.152});
    out.push_back({"RwyRefLinesF20", kRwyRefLinesF20, 0.152});
    // Slope and wind corrections (m; the given lines jump by up to 0.6 m).
    out.push_back({"GoSlopeF8", kGoSlopeF8, 0.6});
    out.push_back({"GoWindF8", kGoWindF8, 0.6});
    out.push_back({"StopSlopeF8", kStopSlopeF8, 0.6});
    out.push_back({"StopWindF8", kStopWindF8, 0.6});
    out.push_back({"GoSlopeF20", kGoSlopeF20, 0.6});
    out.push_back({"GoWindF20", kGoWindF20, 0.6});
    out.push_back({"StopSlopeF20", kStopSlopeF20, 0.6});
    out.push_back({"StopWindF20", kStopWindF20, 0.6});
    // Climb-limited takeoff weight (kg): within 4 kg. Break temperatures (deg C)
    // are given data whose pieces meet within 0.217 C.
    out.push_back({"ClimbLimF8", kClimbLimF8, 4.0});
    out.push_back({"ClimbLimF20", kClimbLimF20, 4.0});
    out.push_back({"ClimbAprOffF8", kClimbAprOffF8, 4.0});
    out.push_back({"ClimbAprOffF20", kClimbAprOffF20, 4.0});
    out.push_back({"ClimbBreakTempF8", kClimbBreakTempF8, 0.22});
    out.push_back({"ClimbBreakTempF20", kClimbBreakTempF20, 0.22});
}

}  // namespace cv612
