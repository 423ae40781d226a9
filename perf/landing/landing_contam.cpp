// The contaminated-runway landing distance: the choice of chart by the
// landing runway condition, and the altitude kernel of those charts.
#include "perf/core/kernel.h"
#include "perf/core/perf_state.h"
#include "perf/landing/landing.h"

namespace cv612 {

// On a dry or wet runway no chart runs and LandDistContam keeps its value.
void ContamLandingDist() {
    if (Perf.RwyCond == 2) ContamLandDistIce();
    if (Perf.RwyCond == 3) ContamLandDistCompSnow();
    if (Perf.RwyCond == 4) ContamLandDistLooseSnow();
    if (Perf.RwyCond == 5) ContamLandDistSlush();
}

// The lines of 0, 2000 ... 10000 ft at PressAlt, as InterpAlt.
void InterpAltContam() { InterpAlt(); }

}  // namespace cv612
