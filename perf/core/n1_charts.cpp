// The engine thrust (N1) charts: takeoff, takeoff with APR, maximum continuous.
#include "perf/core/n1_charts.h"

#include <iterator>

#include "perf/core/kernel.h"
#include "perf/core/n1_lines.h"
#include "perf/core/perf_state.h"

namespace cv612 {

namespace {

constexpr N1Chart kCharts[] = {
    {"TakeoffN1OffClosed", {"TakeoffN1OffClosedBreak", "TakeoffN1OffClosedCold", "TakeoffN1OffClosedHot"}, charts::kTakeoffN1OffClosedBreak, charts::kTakeoffN1OffClosedCold, charts::kTakeoffN1OffClosedHot},
    {"TakeoffN1OffOpen", {"TakeoffN1OffOpenBreak", "TakeoffN1OffOpenCold", "TakeoffN1OffOpenHot"}, charts::kTakeoffN1OffOpenBreak, charts::kTakeoffN1OffOpenCold, charts::kTakeoffN1OffOpenHot},
    {"TakeoffN1Cowl", {"TakeoffN1CowlBreak", "TakeoffN1CowlCold", "TakeoffN1CowlHot"}, charts::kTakeoffN1CowlBreak, charts::kTakeoffN1CowlCold, charts::kTakeoffN1CowlHot},
    {"TakeoffN1CowlWing", {"TakeoffN1CowlWingBreak", "TakeoffN1CowlWingCold", "TakeoffN1CowlWingHot"}, charts::kTakeoffN1CowlWingBreak, charts::kTakeoffN1CowlWingCold, charts::kTakeoffN1CowlWingHot},
    {"APRN1OffClosed", {"APRN1OffClosedBreak", "APRN1OffClosedCold", "APRN1OffClosedHot"}, charts::kAPRN1OffClosedBreak, charts::kAPRN1OffClosedCold, charts::kAPRN1OffClosedHot},
    {"APRN1OffOpen", {"APRN1OffOpenBreak", "APRN1OffOpenCold", "APRN1OffOpenHot"}, charts::kAPRN1OffOpenBreak, charts::kAPRN1OffOpenCold, charts::kAPRN1OffOpenHot},
    {"APRN1Cowl", {"APRN1CowlBreak", "APRN1CowlCold", "APRN1CowlHot"}, charts::kAPRN1CowlBreak, charts::kAPRN1CowlCold, charts::kAPRN1CowlHot},
    {"APRN1CowlWing", {"APRN1CowlWingBreak", "APRN1CowlWingCold", "APRN1CowlWingHot"}, charts::kAPRN1CowlWingBreak, charts::kAPRN1CowlWingCold, charts::kAPRN1CowlWingHot},
    {"MCTN1Off", {"MCTN1OffBreak", "MCTN1OffCold", "MCTN1OffHot"}, charts::kMCTN1OffBreak, charts::kMCTN1OffCold, charts::kMCTN1OffHot},
    {"MCTN1Cowl", {"MCTN1CowlBreak", "MCTN1CowlCold", "MCTN1CowlHot"}, charts::kMCTN1CowlBreak, charts::kMCTN1CowlCold, charts::kMCTN1CowlHot},
    {"MCTN1CowlWing", {"MCTN1CowlWingBreak", "MCTN1CowlWingCold", "MCTN1CowlWingHot"}, charts::kMCTN1CowlWingBreak, charts::kMCTN1CowlWingCold, charts::kMCTN1CowlWingHot},
};

enum ChartIndex {
    kTakeoffN1OffClosed,
    kTakeoffN1OffOpen,
    kTakeoffN1Cowl,
    kTakeoffN1CowlWing,
    kAPRN1OffClosed,
    kAPRN1OffOpen,
    kAPRN1Cowl,
    kAPRN1CowlWing,
    kMCTN1Off,
    kMCTN1Cowl,
    kMCTN1CowlWing,
};

// Break temperature at N1PressAlt into ChartScratch; below it the cold lines,
// at or above it the hot ones, each at ChartTemp into CurveVal(0..7); the
// altitude kernel; the result as it comes, without correction or rounding.
void ReadN1Chart(const N1Chart& c, double& out) {
    Perf.ChartScratch = EvalLine(c.brk[0], Perf.N1PressAlt);
    const ChartLine* family = Perf.ChartTemp < Perf.ChartScratch ? c.cold : c.hot;
    for (int k = 0; k < 8; ++k) Perf.CurveVal[k] = EvalLine(family[k], Perf.ChartTemp);
    InterpN1Alt(Perf.N1PressAlt);
    out = Perf.ChartValue;
}

}  // namespace

std::span<const N1Chart> AllN1Charts() { return kCharts; }

void AppendN1Tables(std::vector<ChartTable>& out) {
    // Largest jump at a breakpoint: the chart data's own break tables and lines
    // (up to 0.339 degC and 0.0024 % N1); fitted lines meet their neighbours.
    for (const N1Chart& c : kCharts) {
        out.push_back({c.tableNames[0], std::span(c.brk, 1), 0.34});
        out.push_back({c.tableNames[1], std::span(c.cold, 8), 0.0025});
        out.push_back({c.tableNames[2], std::span(c.hot, 8), 0.0025});
    }
}

void TakeoffN1OffClosed() { ReadN1Chart(kCharts[kTakeoffN1OffClosed], Perf.TakeoffN1); }
void TakeoffN1OffOpen() { ReadN1Chart(kCharts[kTakeoffN1OffOpen], Perf.TakeoffN1); }
void TakeoffN1Cowl() { ReadN1Chart(kCharts[kTakeoffN1Cowl], Perf.TakeoffN1); }
void TakeoffN1CowlWing() { ReadN1Chart(kCharts[kTakeoffN1CowlWing], Perf.TakeoffN1); }
void APRN1OffClosed() { ReadN1Chart(kCharts[kAPRN1OffClosed], Perf.APRN1); }
void APRN1OffOpen() { ReadN1Chart(kCharts[kAPRN1OffOpen], Perf.APRN1); }
void APRN1Cowl() { ReadN1Chart(kCharts[kAPRN1Cowl], Perf.APRN1); }
void APRN1CowlWing() { ReadN1Chart(kCharts[kAPRN1CowlWing], Perf.APRN1); }
void MCTN1Off() { ReadN1Chart(kCharts[kMCTN1Off], Perf.MCTN1); }
void MCTN1Cowl() { ReadN1Chart(kCharts[kMCTN1Cowl], Perf.MCTN1); }
void MCTN1CowlWing() { ReadN1Chart(kCharts[kMCTN1CowlWing], Perf.MCTN1); }

// Four separate tests, each reading the selectors afresh; no chart for anti-ice
// with bleeds open or any other value: the output and the workspace stay as they were.
void CalcTakeoffN1() {
    if (Perf.EngAntiIce == 0 && Perf.BleedSel == 0) TakeoffN1OffClosed();
    if (Perf.EngAntiIce == 0 && Perf.BleedSel == 1) TakeoffN1OffOpen();
    if (Perf.EngAntiIce == 1 && Perf.BleedSel == 0) TakeoffN1Cowl();
    if (Perf.EngAntiIce == 2 && Perf.BleedSel == 0) TakeoffN1CowlWing();
}

void CalcAPRN1() {
    if (Perf.EngAntiIce == 0 && Perf.BleedSel == 0) APRN1OffClosed();
    if (Perf.EngAntiIce == 0 && Perf.BleedSel == 1) APRN1OffOpen();
    if (Perf.EngAntiIce == 1 && Perf.BleedSel == 0) APRN1Cowl();
    if (Perf.EngAntiIce == 2 && Perf.BleedSel == 0) APRN1CowlWing();
}

// The bleed setting does not enter the maximum-continuous-thrust charts.
void CalcMCTN1() {
    if (Perf.EngAntiIce == 0) MCTN1Off();
    if (Perf.EngAntiIce == 1) MCTN1Cowl();
    if (Perf.EngAntiIce == 2) MCTN1CowlWing();
}

}  // namespace cv612
