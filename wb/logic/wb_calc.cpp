/*
 * Computes the weight-and-balance results into a WBState. Weights are summed from the BOW and the
 * stations in use, with counts held to the arrays. Fuel moments come from a piecewise arm table
 * per tank, and each moment divided by its weight gives an arm, converted to %MAC. CG limits are
 * looked up in pounds and inches and converted to %MAC by their own chord constants. WBcalc needs
 * a positive zero-fuel weight; ParkResults resets only the values the diagram draws.
 */
#include "wb/logic/wb_calc.h"

#include <cmath>
#include <cstddef>

#include "base/rounding.h"

namespace cv612::wb {

WBState WB;

namespace {

// One band of a tank's arm table: applies below `upTo` (the last band has no
// bound); arm = a q^2 + b q + c, m.
struct ArmBand {
    // Bands are searched in order, so upTo must rise through each table.
    double upTo;
    double a, b, c;
};

// Above any real quantity, so every finite q finds its band inside the loop.
constexpr double kNoBound = 1e300;

constexpr ArmBand kMainBands[] = {
    {321, 0, 0.000359712230215865, 11.975},
    {642, -3.83361390076049e-07, 0.000618398202443943, 11.931},
    {963, -1.89866682142678e-07, 0.000522804560664491, 11.913},
    {1285, 0, 0.000186335403726775, 12.061},
    {1606, 0, 0.000186915283187277, 12.06},
    {1927, 0, 0.000186915283187415, 12.06},
    {2087, 0, 0.000187500000000114, 12.059},
    {2248, 0, 0.000186335403726775, 12.061},
    {2409, 0, 0.000186335403726775, 12.061},
    {2730, 0, 0.000186915283187415, 12.06},
    {3051, 1.91076024131712e-07, -0.000948847255630221, 13.736},
    {3372, 0, 0.00018691528318685, 12.05},
    {3693, 1.91076023785232e-07, -0.00119418886816708, 14.534},
    {4014, -1.91076023883191e-07, 0.0016283861559426, 9.322},
    {4175, 0, 0.000248447204967911, 11.783},
    {kNoBound, 0, 0.000250000000000909, 11.776},
};

constexpr ArmBand kCenterBands[] = {
    {321, 0, 0.000431654676259, 11.501},
    {642, -7.72769489749084e-07, 0.000931092906478811, 11.421},
    {803, 0, 6.21118012422585e-05, 11.66},
    {1766, 0, 0, 11.71},
    {1927, 0, -0.000124223602484517, 11.929},
    {2087, 0, -0.000124999999999886, 11.931},
    {kNoBound, 0, -0.000204081632653223, 12.096},
};

constexpr double kAftTankArm = 16.64;

template <std::size_t N>
double TankMoment(const ArmBand (&bands)[N], double q) {
    // The first band whose upTo exceeds q applies, and the moment is q times the arm. For example,
    // q = 200 in the main tank takes the first band: arm = 0.00035971 × 200 + 11.975 ≈ 12.047 m,
    // so the moment is about 2409 kg m. Negative q also takes the first band.
    for (const ArmBand& band : bands) {
        if (q < band.upTo) return q * (band.a * q * q + band.b * q + band.c);
    }
    const ArmBand& last = bands[N - 1];  // only for a NaN quantity
    return q * (last.a * q * q + last.b * q + last.c);
}

// Limit arms in inches; the chord in inches.
constexpr double kLEMACIn = 493.793;
constexpr double kMACIn = 99.43;

// Used only by the limit functions, whose arms are in inches; ArmToPercMAC does the same for
// metres.
double InchesToPercMAC(double arm) { return (arm - kLEMACIn) * 100 / kMACIn; }

}  // namespace

// NumSeats below 1 gives 0 stations and above 24 gives 24, so NumSeats 30 sums seats 1..24 only.
int SeatsInUse(const WBState& s) { return s.NumSeats < 1 ? 0 : s.NumSeats > kMaxSeats ? kMaxSeats : s.NumSeats; }
int BaggInUse(const WBState& s) {
    return s.NumBaggStations < 1 ? 0 : s.NumBaggStations > kMaxBaggStations ? kMaxBaggStations : s.NumBaggStations;
}

double SeatsWeight(const WBState& s) {
    double w = 0;
    for (int i = 1; i <= SeatsInUse(s); ++i) w += s.SeatWeight[i];
    return w;
}

double BaggWeight(const WBState& s) {
    double w = 0;
    for (int j = 1; j <= BaggInUse(s); ++j) w += s.BaggWeight[j];
    return w;
}

double ZeroFuelWeight(const WBState& s) {
    double w = s.BOW;
    for (int i = 1; i <= SeatsInUse(s); ++i) w += s.SeatWeight[i];
    for (int j = 1; j <= BaggInUse(s); ++j) w += s.BaggWeight[j];
    return w;
}

LoadingWeights WeightsOf(const WBState& s) {
    const auto& f = s.FuelLoad;
    const double zf = ZeroFuelWeight(s);
    // Takeoff is ramp fuel less the taxi fuel f[4]. For example, zero fuel 15000, fuel 2000 + 500
    // + 0 and taxi 100 give ramp 17500 and takeoff 17400. Landing uses its own three quantities.
    return {zf, f[1] + f[2] + f[3] + zf, f[1] + f[2] + f[3] - f[4] + zf, f[5] + f[6] + f[7] + zf};
}

double MainTankMoment(double q) { return TankMoment(kMainBands, q); }
double CenterTankMoment(double q) { return TankMoment(kCenterBands, q); }
double AftTankMoment(double q) { return q * kAftTankArm; }

double FwdCGLimit(double weight) {
    // The limit bands are in pounds. For example, 15000 kg is about 33069 lb, below 34000, so the
    // arm is 504.73 in: (504.73 − 493.793) × 100 / 99.43 ≈ 11.0 %MAC.
    const double w = weight * kLbPerKg;
    double arm;
    if (w < 34000) arm = 504.73;
    else if (w < 36000) arm = 538.526 - 0.000994 * w;
    else arm = 506.893 - 0.000115304347826087 * w;
    return InchesToPercMAC(arm);
}

double AftCGLimit(double weight) {
    const double w = weight * kLbPerKg;
    double arm;
    if (w < 34000) arm = 525.611;
    else if (w < 36000) arm = 474.9 + 0.0014915 * w;
    else if (w < 51850) arm = 528.594;
    else arm = 934.3573 - 0.00782571428570972 * w;
    return InchesToPercMAC(arm);
}

double TrimSetting(double cg) {
    double v;
    // Three linear bands in %MAC, then rounding. For example, cg 20 gives 9.574 − 3.2085 + 0.045 ≈
    // 6.411, rounded to 6.4.
    if (cg < 13.1803) v = 9.589 - 0.161636793427124 * cg + 0.045;
    else if (cg < 29.3573) v = 9.574 - 0.160424768055261 * cg + 0.045;
    else v = 9.599 - 0.161296763536691 * cg + 0.045;
    return RoundHalfUpTenths(v);
}

// An arm of 12.54234 m gives 0, and 12.54234 + 2.52552 m gives 100.
double ArmToPercMAC(double arm) { return (arm - kLEMACArm) * 100 / kMACLength; }

void WBcalc(WBState& s) {
    const LoadingWeights weights = WeightsOf(s);
    // Zero fuel.
    double w = weights.ZeroFuel;
    // The zero-fuel moment covers only the BOW and the stations in use; it is kept in mzf and
    // added to each fuelled moment below.
    double m = s.BOWarm * s.BOW;
    for (int i = 1; i <= SeatsInUse(s); ++i) m += s.SeatArm[i] * s.SeatWeight[i];
    for (int j = 1; j <= BaggInUse(s); ++j) m += s.BaggArm[j] * s.BaggWeight[j];
    const double mzf = m;
    // Divides by the zero-fuel weight, which the caller has made positive.
    s.ZFCG = ArmToPercMAC(mzf / w);
    s.ZFCGFwd = FwdCGLimit(w);
    s.ZFCGAft = AftCGLimit(w);
    s.WBZFWeight = w;

    const auto& f = s.FuelLoad;
    // Ramp.
    w = weights.Ramp;
    m = MainTankMoment(f[1]) + CenterTankMoment(f[2]) + AftTankMoment(f[3]) + mzf;
    s.RampCG = ArmToPercMAC(m / w);
    s.RampCGFwd = FwdCGLimit(w);
    s.RampCGAft = AftCGLimit(w);
    s.WBRampWeight = w;

    // Takeoff: the taxi fuel comes out of the Main tank.
    w = weights.Takeoff;
    // The tank moment is not linear in q, so the taxi fuel is taken off the main quantity before
    // the table lookup rather than subtracted as a moment.
    m = MainTankMoment(f[1] - f[4]) + CenterTankMoment(f[2]) + AftTankMoment(f[3]) + mzf;
    s.TOCG = ArmToPercMAC(m / w);
    s.TOCGFwd = FwdCGLimit(w);
    s.TOCGAft = AftCGLimit(w);
    s.WBTOWeight = w;

    // Landing: the landing quantities are inputs of their own.
    w = weights.Landing;
    m = MainTankMoment(f[5]) + CenterTankMoment(f[6]) + AftTankMoment(f[7]) + mzf;
    s.LDCG = ArmToPercMAC(m / w);
    s.LDCGFwd = FwdCGLimit(w);
    s.LDCGAft = AftCGLimit(w);
    s.WBLDWeight = w;

    s.TOTrim = TrimSetting(s.TOCG);
    s.LDTrim = TrimSetting(s.LDCG);
}

void ParkResults(WBState& s) {
    // RampCG, every limit and both trims keep their last computed values.
    s.TOCG = s.LDCG = s.ZFCG = kParkedCG;
    s.WBTOWeight = kMaxTOWeight;
    s.WBLDWeight = kMaxLDWeight;
    s.WBZFWeight = kMaxZFWeight;
}

}  // namespace cv612::wb
