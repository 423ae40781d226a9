// The weight-and-balance state and its computation: the four weights of a
// flight (zero fuel, ramp, takeoff, landing), their CGs in percent of the mean
// aerodynamic chord (%MAC), the forward and aft CG limits at each weight, and
// the takeoff and landing trims. Standard C++ only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "perf/core/weight_limits.h"

namespace cv612::wb {

// Stations the arrays, the window's boxes and the configuration file provide.
inline constexpr int kMaxSeats = 24;
inline constexpr int kMaxBaggStations = 10;
inline constexpr int kFuelBoxes = 7;

// The structural limits are those of perf/core/weight_limits.h.

// Tank capacities, kg (the window's fuel captions and the Go's messages show them).
inline constexpr int kMainTankMax = 4255;
inline constexpr int kCenterTankMax = 2234;
inline constexpr int kAftTankMax = 1798;

inline constexpr double kLEMACArm = 12.54234;   // m
inline constexpr double kMACLength = 2.52552;   // m
inline constexpr double kLbPerKg = 2.2046226;
inline constexpr double kAutoFillSeatWeight = 80;  // kg

// Where the window parks the loading points before a computation: at
// 41 %MAC on the maximum takeoff, landing and zero-fuel weight lines.
inline constexpr double kParkedCG = 41.0;

// The state of the weight-and-balance module. Arrays are numbered from 1 as
// the stations are (element 0 unused). Weights kg, arms m, CGs %MAC.
struct WBState {
    std::int16_t WBconfigSel = 1;  // 1 user-defined, 2 original configuration

    double BOW = 0;
    double BOWarm = 0;
    std::int16_t NumSeats = 1;
    std::int16_t NumBaggStations = 1;
    std::array<std::string, kMaxSeats + 1> SeatName{};
    std::array<double, kMaxSeats + 1> SeatArm{};
    std::array<double, kMaxSeats + 1> SeatWeight{};
    std::array<std::string, kMaxBaggStations + 1> BaggName{};
    std::array<double, kMaxBaggStations + 1> BaggArm{};
    std::array<double, kMaxBaggStations + 1> BaggWeight{};
    // 1 Main, 2 Center, 3 Aft at ramp; 4 taxi fuel; 5 Main, 6 Center, 7 Aft at landing.
    std::array<double, kFuelBoxes + 1> FuelLoad{};
    double SeatsTotal = 0;
    double BaggTotal = 0;

    double WBZFWeight = kMaxZFWeight, WBRampWeight = 0, WBTOWeight = kMaxTOWeight, WBLDWeight = kMaxLDWeight;
    double ZFCG = kParkedCG, RampCG = 0, TOCG = kParkedCG, LDCG = kParkedCG;
    double ZFCGFwd = 0, RampCGFwd = 0, TOCGFwd = 0, LDCGFwd = 0;
    double ZFCGAft = 0, RampCGAft = 0, TOCGAft = 0, LDCGAft = 0;
    double TOTrim = 0, LDTrim = 0;
};

// The one state of the program.
extern WBState WB;

// The stations in use: 1 to NumSeats and 1 to NumBaggStations, held to the arrays.
int SeatsInUse(const WBState& s);
int BaggInUse(const WBState& s);

// The loading's weights, kg, each added up from station 1 on: the seats, the
// baggage stations, and the zero-fuel weight (the BOW, then the seats, then
// the baggage stations, as WBcalc adds them).
double SeatsWeight(const WBState& s);
double BaggWeight(const WBState& s);
double ZeroFuelWeight(const WBState& s);

// The four weights of the loading, kg: the zero-fuel weight, and the ramp,
// takeoff (ramp less taxi fuel) and landing fuel each added to it. The
// computation and Total Weight both read them.
struct LoadingWeights {
    double ZeroFuel = 0, Ramp = 0, Takeoff = 0, Landing = 0;
};
LoadingWeights WeightsOf(const WBState& s);

// Moments (kg m) of the fuel in each tank, q in kg.
double MainTankMoment(double q);
double CenterTankMoment(double q);
double AftTankMoment(double q);

// CG limits (%MAC) at an aircraft weight in kg.
double FwdCGLimit(double weight);
double AftCGLimit(double weight);

// The trim setting for a CG in %MAC, rounded half up to 0.1.
double TrimSetting(double cg);

// An arm in m as %MAC.
double ArmToPercMAC(double arm);

// The computation: reads the configuration, loading and fuel of `s` and
// writes its weights, CGs, limits and trims (unrounded, trims to 0.1).
// The caller has checked the loading: fuel not negative, the zero-fuel
// weight above 0.
void WBcalc(WBState& s);

// Puts the results that the diagram draws back to their parked places.
void ParkResults(WBState& s);

}  // namespace cv612::wb
