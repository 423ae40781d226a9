// The takeoff calculation and its two reverse chart readings.
#include "perf/core/takeoff.h"

#include <initializer_list>

#include "perf/climb/climb.h"
#include "perf/core/climb_limit.h"
#include "perf/core/field_length.h"
#include "perf/core/flight_path.h"
#include "perf/core/n1_charts.h"
#include "perf/core/perf_state.h"
#include "base/rounding.h"
#include "perf/core/runway_codes.h"
#include "perf/core/speed_charts.h"
#include "perf/landing/landing.h"
#include "perf/runway/runway.h"

namespace cv612 {

namespace {

PerfState& P = Perf;

void Cap(double& weight) {
    if (weight > P.PerfMaxTOW) weight = P.PerfMaxTOW;
}

// The takeoff weight from the limits, in the order given (a limit replaces the
// weight when less than it), capped, then lowered to a proposed weight.
void CombineWeight(std::initializer_list<const double*> limits) {
    P.CalcWeight = P.FieldLimWeight;
    for (const double* w : limits) {
        if (*w < P.CalcWeight) P.CalcWeight = *w;
    }
    Cap(P.CalcWeight);
    if (P.InputWeight != 0 && P.CalcWeight > P.InputWeight) P.CalcWeight = P.InputWeight;
}

}  // namespace

// ---------------------------------------------------------------- selectors

void CalcVR() {
    if (P.FlapSel == 1) VRChartF8(); else VRChartF20();
}
void CalcV2() {
    if (P.FlapSel == 1) V2ChartF8(); else V2ChartF20();
}
void CalcFirstSegGrad() {
    if (P.FlapSel == 1) FirstSegGradF8(); else FirstSegGradF20();
}
void CalcSecondSegGrad() {
    if (P.FlapSel == 1) SecondSegGradF8(); else SecondSegGradF20();
}
void CalcMaxLevelOffHt() {
    if (P.FlapSel == 1) MaxLevelOffHtF8(); else MaxLevelOffHtF20();
}
void CalcAccelSegDist() {
    if (P.FlapSel == 1) AccelSegDistF8(); else AccelSegDistF20();
}

// ---------------------------------------------------------------- required field length

bool RequiredLengthSearch(void (*readChart)(), double& length) {
    P.TrialLengthMode = 1;
    const double start = P.FlapSel == 1 ? 1000 : 800;
    P.ChartRwyLength = start;
    readChart();
    double result = start;
    if (RoundHalfUp(P.TrialLimWeight) != RoundHalfUp(P.CalcWeight)) {
        // Four levels, 100, 10, 1 and 0.1 m: each steps up from the last
        // length that was too short until the charts allow the weight.
        double base = start;
        double step = 100;
        for (int level = 1; level <= 4; ++level) {
            double trial = base + step;
            for (;;) {
                P.ChartRwyLength = trial;
                readChart();
                if (!(RoundHalfUp(P.CalcWeight) > RoundHalfUp(P.TrialLimWeight))) break;
                base = trial;
                trial = trial + step;
                if (TruncateWhole(base) > 18000) return false;
            }
            if (level < 4) {
                base = trial - step;
                step = step / 10;
            } else {
                // The length at which the last level stopped: the first one the
                // charts allow the weight at. (Taking the level's first trial
                // whenever the rounded weights differ there would report a
                // length the charts have just shown to be too short.)
                result = trial;
            }
        }
    }
    if (P.RwyLength + P.Stopway < result) result = P.RwyLength + P.Stopway;
    if (P.RwyLength + P.Clearway < result) result = P.RwyLength + P.Clearway;
    length = result;
    return true;
}

void DryReqFieldLength() { DryReqFieldLengthWith(CalcFieldLimWeight); }

double RequiredFieldLength(void (*readChart)()) {
    double length = 0;
    if (!RequiredLengthSearch(readChart, length)) {
        P.OffChart = kTrue;
        length = 0;
    }
    P.ReqFieldLength = length;
    return length;
}

void DryReqFieldLengthWith(void (*readChart)()) {
    const double length = RequiredFieldLength(readChart);
    P.ReqFieldLengthDry = length;
    P.TOFieldLength = length;
}

// ---------------------------------------------------------------- brake energy

void BrakeLimitSearch(void (*vrChart)(), void (*v1Limits)()) {
    // V1 at CalcWeight, to 0.001 kt (halves up), not below V1min.
    auto evaluateV1 = [&] {
        vrChart();
        P.V1 = P.VR * P.V1VRratio;
        v1Limits();
        P.V1 = RoundHalfUpThousandths(P.V1);
        if (P.V1 < P.V1min) P.V1 = P.V1min;
    };
    evaluateV1();
    if (P.V1 <= P.V1mbe) {
        P.BrakeLimWeight = P.CalcWeight;
        return;
    }
    double step = (P.CalcWeight - P.PerfMinTOW) / 40;
    P.BrakeLastWeight = P.CalcWeight;
    P.BrakeTrialWeight = P.CalcWeight - step;
    P.CalcWeight = P.BrakeTrialWeight;
    for (int level = 1; level <= 4; ++level) {
        for (;;) {
            evaluateV1();
            if (!(P.V1 > P.V1mbe)) break;
            P.BrakeLastWeight = P.CalcWeight;
            P.BrakeTrialWeight = P.CalcWeight - step;
            P.CalcWeight = P.BrakeTrialWeight;
            if (TruncateWhole(P.PerfMinTOW) >= TruncateWhole(P.BrakeTrialWeight)) {
                P.OffChart = kTrue;
                P.BrakeLimWeight = 0;
                return;
            }
        }
        if (level < 4) {
            step = step / (level == 1 ? 20 : 10);
            P.CalcWeight = P.BrakeLastWeight;
            P.BrakeTrialWeight = P.BrakeLastWeight - step;
            P.CalcWeight = P.BrakeTrialWeight;
        }
    }
    P.BrakeLimWeight = P.CalcWeight;
    Cap(P.BrakeLimWeight);
}

void CalcBrakeLimWeight() { BrakeLimitSearch(CalcVR, V1LimitChart); }

// ---------------------------------------------------------------- the driver

const TakeoffProcs& DefaultTakeoffProcs() {
    static const TakeoffProcs procs{
        .TireLimWeightF8 = TireLimWeightF8,
        .CalcClimbLimWeight = CalcClimbLimWeight,
        .CalcFieldLimWeight = CalcFieldLimWeight,
        .CalcWetFieldLimWeight = CalcWetFieldLimWeight,
        .CalcContamLimWeight = CalcContamLimWeight,
        .CalcSIDLimWeight = CalcSIDLimWeight,
        .CalcObsLimWeight = CalcObsLimWeight,
        .CalcVR = CalcVR,
        .CalcV2 = CalcV2,
        .V1LimitChart = V1LimitChart,
        .CalcBrakeLimWeight = CalcBrakeLimWeight,
        .DryReqFieldLength = DryReqFieldLength,
        .WetReqFieldLength = WetReqFieldLength,
        .ContamReqFieldLength = ContamReqFieldLength,
        .CalcFirstSegGrad = CalcFirstSegGrad,
        .CalcSecondSegGrad = CalcSecondSegGrad,
        .CalcPressHeight = CalcPressHeight,
        .CalcAccelSegDist = CalcAccelSegDist,
        .FinalSegGradChart = FinalSegGradChart,
        .CalcTakeoffN1 = CalcTakeoffN1,
        .CalcAPRN1 = CalcAPRN1,
        .CalcMCTN1 = CalcMCTN1,
        .VrefChart = VrefChart,
        .FinalSegSpeedChart = FinalSegSpeedChart,
        .flightPath = DefaultFlightPathProcs(),
    };
    return procs;
}

void TakeoffCalc() { TakeoffCalcWith(DefaultTakeoffProcs()); }

void TakeoffCalcWith(const TakeoffProcs& p) {
    // 1. Start.
    P.ChartRwyLength = P.RwyLength;
    P.OffChart = kFalse;

    // 2. Tyre-speed limit (flaps 8 only).
    if (P.FlapSel == 1) p.TireLimWeightF8(); else P.TireLimWeight = P.PerfMaxTOW;
    Cap(P.TireLimWeight);

    // 3. Climb limit; below the chart the calculation ends here.
    p.CalcClimbLimWeight();
    Cap(P.ClimbLimWeight);
    if (P.ClimbLimWeight < P.PerfMinTOW) {
        P.ClimbLimWeight = 0;
        P.OffChart = kTrue;
        return;
    }

    // 4. Field-length limit for the runway available (this reading also
    //    leaves V1VRratio).
    P.TrialLengthMode = 0;
    P.ContamPass = IsContaminated(AsTakeoffRunway(P.RwyCond)) ? 1 : 0;
    p.CalcFieldLimWeight();
    Cap(P.FieldLimWeight);
    P.DryLimWeight = P.FieldLimWeight;
    if (AsTakeoffRunway(P.RwyCond) == TakeoffRunway::Wet) {
        // Wet: the lesser weight; the wet charts' V1/VR ratio either way.
        p.CalcWetFieldLimWeight();
        Cap(P.FieldLimWeight);
        P.WetLimitUsed = 1;
        if (P.DryLimWeight < P.FieldLimWeight) {
            P.FieldLimWeight = P.DryLimWeight;
            P.WetLimitUsed = 0;
        }
    } else if (IsContaminated(AsTakeoffRunway(P.RwyCond))) {
        // Contaminated: the dry charts read once more for the uncapped dry
        // weight, which the contaminated chart maps to its own.
        p.CalcFieldLimWeight();
        p.CalcContamLimWeight();
        P.FieldLimWeight = P.ContamLimWeight;
        Cap(P.FieldLimWeight);
        P.ContamPass = 0;
        // The contaminated charts go on below the lowest chart weight, even
        // below zero: such a limit is no takeoff weight, the runway is off
        // the chart (the calculation goes on, as after a low obstacle limit),
        // and no limit weight is below zero.
        if (P.FieldLimWeight < P.PerfMinTOW) P.OffChart = kTrue;
        if (P.FieldLimWeight < 0) P.FieldLimWeight = 0;
    }
    P.TrialLengthMode = 1;

    // 5. SID- or obstacle-limited weight, searched down from the field limit.
    if (P.ObsSIDMode == 0) {
        P.ObsLimWeight = P.PerfMaxTOW;
    } else if (P.ObsSIDMode == 1) {
        P.CalcWeight = P.FieldLimWeight;
        p.CalcSIDLimWeight(p.flightPath);
    } else if (P.ObsSIDMode == 2) {
        P.CalcWeight = P.FieldLimWeight;
        p.CalcObsLimWeight(p.flightPath);
    }
    Cap(P.ObsLimWeight);
    if (P.ObsSIDMode > 0 && P.ObsLimWeight < P.PerfMinTOW) P.OffChart = kTrue;

    // 6. First takeoff weight (without the brake-energy limit).
    CombineWeight({&P.ClimbLimWeight, &P.ObsLimWeight, &P.TireLimWeight});

    // 7. V1 at the first takeoff weight, not rounded.
    p.CalcVR();
    P.V1 = P.VR * P.V1VRratio;
    p.V1LimitChart();
    if (P.V1 < P.V1min) P.V1 = P.V1min;

    // 8. Brake-energy limit.
    if (P.V1 < P.V1mbe) {
        P.BrakeLimWeight = P.PerfMaxTOW;
    } else if (P.V1 == P.V1mbe) {
        P.BrakeLimWeight = P.CalcWeight;
    } else {
        p.CalcBrakeLimWeight();
    }

    // 9. The takeoff weight.
    CombineWeight({&P.ClimbLimWeight, &P.BrakeLimWeight, &P.ObsLimWeight, &P.TireLimWeight});

    // 10. Required field length for the runway condition.
    const TakeoffRunway runway = AsTakeoffRunway(P.RwyCond);
    if (runway == TakeoffRunway::Dry || runway == TakeoffRunway::Wet) p.DryReqFieldLength();
    if (runway == TakeoffRunway::Wet) {
        p.WetReqFieldLength();
        // Equal lengths take the wet one.
        P.WetLimitUsed = P.ReqFieldLengthDry > P.ReqFieldLengthWet ? 0 : 1;
        const double length = P.WetLimitUsed == 0 ? P.ReqFieldLengthDry : P.ReqFieldLengthWet;
        P.ReqFieldLength = length;
        P.TOFieldLength = length;
    } else if (IsContaminated(runway)) {
        p.ContamReqFieldLength();
        P.TOFieldLength = P.ReqFieldLength;
    }

    // 11. Final speeds at the takeoff weight.
    p.CalcVR();
    p.CalcV2();
    P.V1 = P.VR * P.V1VRratio;
    p.V1LimitChart();
    if (P.V1 < P.V1min) P.V1 = P.V1min;

    // 12. Final flight path (in SID and obstacle modes at the level-off
    //     height the search left).
    if (P.ObsSIDMode == 0) P.LevelOffHeight = 400;
    p.CalcFirstSegGrad();
    p.CalcSecondSegGrad();
    P.TrueHeight = P.LevelOffHeight;
    p.CalcPressHeight();
    P.SegPressAlt = P.PressAlt + P.PressHeight;
    P.ChartTemp = P.OAT - 2 * P.PressHeight / 1000;
    p.CalcAccelSegDist();
    p.FinalSegGradChart();

    // 13. Thrust settings, each at its own reading point.
    P.N1PressAlt = P.TOPressAltN1;
    P.ChartTemp = P.TOOATN1;
    p.CalcTakeoffN1();
    P.N1PressAlt = P.PressAlt;
    P.ChartTemp = P.OAT;
    p.CalcAPRN1();
    P.TrueHeight = P.LevelOffHeight;  // unchanged since step 12: the same pressure height
    p.CalcPressHeight();
    P.N1PressAlt = P.PressAlt + P.PressHeight;
    P.ChartTemp = P.OAT - 2 * P.PressHeight / 1000;
    p.CalcMCTN1();

    // 14. Values from the landing charts at the takeoff weight.
    p.VrefChart();
    p.FinalSegSpeedChart();
}

}  // namespace cv612
