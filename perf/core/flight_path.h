// Flight-path clearance: the pressure height of a height above the field, the
// checks whether the net takeoff flight path clears an obstacle by 35 ft, and
// the SID- and obstacle-limited weights. All work on Perf.
#pragma once

namespace cv612 {

void CalcPressHeight();   // PressHeight of TrueHeight at ISADev
void CalcSIDLimWeight();  // ObsLimWeight in SID mode, from CalcWeight down
void CalcObsLimWeight();  // ObsLimWeight in obstacle mode, from CalcWeight down

// The checks of one trial weight (PathClear -1 clears; the caller sets it to 0
// first). CheckFlightPath: level-off height within MaxLevelOffHt; the two
// maximum checks: level-off height above it (SID and obstacle mode).
void CheckFlightPath();
void CheckFlightPathSIDMax();
void CheckFlightPathObsMax();
// The short check: the second segment taken on up to the obstacle.
void CheckFlightPathShort();

// One step of the weight searches at CalcWeight: maximum level-off height,
// required field length, distance to the obstacle, level-off height, and the
// check that applies (maxCheck when the level-off height is above the maximum).
void AssessTrialWeight(void (*maxCheck)());

// RwyMargin (whole metres, then whole feet, halves to even) and
// ObsDistFromEnd = RwyMargin + ObsDistance, from RwyLength and TOFieldLength.
void CalcObsDistFromEnd();

// The charts and searches the checks read, so that a test can stand in for
// them; SetFlightPathProcs(nullptr) restores the real ones.
struct FlightPathProcs {
    void (*CalcMaxLevelOffHt)();
    void (*CalcFirstSegGrad)();
    void (*CalcSecondSegGrad)();
    void (*CalcAccelSegDist)();
    void (*FinalSegGradChart)();
    void (*DryReqFieldLength)();
    void (*WetReqFieldLength)();
    void (*ContamReqFieldLength)();
};
const FlightPathProcs& DefaultFlightPathProcs();
void SetFlightPathProcs(const FlightPathProcs* procs);

}  // namespace cv612
