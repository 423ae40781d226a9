// Chart data of the contaminated-runway takeoff: the clearway allowances, the
// V1/VR ratio increment charts and the weight charts. The tables are generated
// by tools/chartfit (lines printed in the chart data as printed, the others
// fitted into their structure) in the contam_*_lines.cpp files beside this
// header.
#pragma once

#include "perf/core/chart_line.h"

namespace cv612::charts {

// Clearway allowance (m) over the runway length: ice, compacted snow, 3 mm
// water, 6.4 mm water.
extern const ChartLine kContamClearwayF8[4];
extern const ChartLine kContamClearwayF20[4];

// Line order of a weight chart (kg). Chained layout (compacted snow and
// water): sea level for both reversers and for one inoperative (of the dry
// weight), 5000 ft (of the sea-level value), 10000 ft (of the 5000 ft value),
// then the stages. Direct layout (ice): 0, 5000 and 10000 ft (of the dry
// weight), then the stages. Stages: downhill and uphill factors (kg per
// percent), tailwind and headwind factors (kg per kt), APR-off mapping; each
// of the running weight.
enum ContamWeightLine : int { kWtSeaBoth, kWtSeaOneInop, kWt5000, kWt10000, kWtDown, kWtUp, kWtTail, kWtHead, kWtAprOff };
enum ContamIceWeightLine : int { kIce0, kIce5000, kIce10000, kIceDown, kIceUp, kIceTail, kIceHead, kIceAprOff };

extern const ChartLine kContamWtIceF8[8];
extern const ChartLine kContamWtCompSnowF8[9];
extern const ChartLine kContamWtWater3F8[9];
extern const ChartLine kContamWtWater6F8[9];
extern const ChartLine kContamWtWater12F8[9];
extern const ChartLine kContamWtIceF20[8];
extern const ChartLine kContamWtCompSnowF20[9];
extern const ChartLine kContamWtWater3F20[9];
extern const ChartLine kContamWtWater6F20[9];
extern const ChartLine kContamWtWater12F20[9];

// Line order of an increment chart (pure numbers). Kind B (compacted snow and
// water) as the chained weight charts: sea level for both reversers and for
// one inoperative, 5000 ft, 10000 ft, then the factors of the running
// increment for downhill, uphill, tailwind, headwind. Kind A (ice): 0, 5000
// and 10000 ft lines of the dry weight, then the same four factors.
enum ContamIncLine : int { kIncSeaBoth, kIncSeaOneInop, kInc5000, kInc10000, kIncDown, kIncUp, kIncTail, kIncHead };
enum ContamIceIncLine : int { kIncIce0, kIncIce5000, kIncIce10000, kIncIceDown, kIncIceUp, kIncIceTail, kIncIceHead };

extern const ChartLine kContamIncIceF8[7];
extern const ChartLine kContamIncCompSnowF8[8];
extern const ChartLine kContamIncWater3F8[8];
extern const ChartLine kContamIncWater6F8[8];
extern const ChartLine kContamIncIceF20[7];
extern const ChartLine kContamIncCompSnowF20[8];
extern const ChartLine kContamIncWater3F20[8];
extern const ChartLine kContamIncWater6F20[8];

}  // namespace cv612::charts
