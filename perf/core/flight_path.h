// Flight-path clearance: the pressure height of a height above the field, the
// checks whether the net takeoff flight path clears an obstacle by 35 ft, and
// the SID- and obstacle-limited weights. All work on Perf.
#pragma once

namespace cv612 {

// The charts and searches the clearance checks read. DefaultFlightPathProcs()
// holds the real ones; a test or a benchmark passes its own copy, with some
// fields replaced, to the functions below (or through TakeoffProcs::flightPath
// to the whole takeoff calculation).
struct FlightPathProcs {
    void (*CalcMaxLevelOffHt)() = nullptr;
    void (*CalcFirstSegGrad)() = nullptr;
    void (*CalcSecondSegGrad)() = nullptr;
    void (*CalcAccelSegDist)() = nullptr;
    void (*FinalSegGradChart)() = nullptr;
    void (*DryReqFieldLength)() = nullptr;
    void (*WetReqFieldLength)() = nullptr;
    void (*ContamReqFieldLength)() = nullptr;
};
const FlightPathProcs& DefaultFlightPathProcs();

void CalcPressHeight();  // PressHeight of TrueHeight at ISADev
// ObsLimWeight in SID mode / obstacle mode, searched from CalcWeight down.
void CalcSIDLimWeight(const FlightPathProcs& procs = DefaultFlightPathProcs());
void CalcObsLimWeight(const FlightPathProcs& procs = DefaultFlightPathProcs());

// The checks of one trial weight (PathClear -1 clears; the caller sets it to 0
// first). CheckFlightPath: level-off height within MaxLevelOffHt; the two
// maximum checks: level-off height above it (SID and obstacle mode).
void CheckFlightPath(const FlightPathProcs& procs = DefaultFlightPathProcs());
void CheckFlightPathSIDMax(const FlightPathProcs& procs = DefaultFlightPathProcs());
void CheckFlightPathObsMax(const FlightPathProcs& procs = DefaultFlightPathProcs());
// The short check: the second segment taken on up to the obstacle.
void CheckFlightPathShort(const FlightPathProcs& procs = DefaultFlightPathProcs());

// One step of the weight searches at CalcWeight: maximum level-off height,
// required field length, distance to the obstacle, level-off height, and the
// check that applies (maxCheck when the level-off height is above the maximum).
using FlightPathCheck = void (*)(const FlightPathProcs&);
void AssessTrialWeight(FlightPathCheck maxCheck, const FlightPathProcs& procs = DefaultFlightPathProcs());

// RwyMargin (whole metres, then whole feet, halves to even) and
// ObsDistFromEnd = RwyMargin + ObsDistance, from RwyLength and TOFieldLength.
void CalcObsDistFromEnd();

}  // namespace cv612
