// The loading of the worked example shared by the weight-and-balance tests.
#pragma once

#include "wb/logic/wb_go.h"

namespace cv612::wb::test {

// BOW 14000 kg at 12.9 m; two seats of 80 kg at 5.0 m; 50 kg baggage at
// 18.0 m; fuel 2000 / 1000 / 500 kg, taxi 100 kg, landing 1000 / 0 / 0 kg.
inline WBState ExampleState() {
    WBState s;
    s.BOW = 14000;
    s.BOWarm = 12.9;
    s.NumSeats = 2;
    s.NumBaggStations = 1;
    s.SeatArm[1] = s.SeatArm[2] = 5.0;
    s.SeatWeight[1] = s.SeatWeight[2] = 80;
    s.BaggArm[1] = 18.0;
    s.BaggWeight[1] = 50;
    s.FuelLoad = {0, 2000, 1000, 500, 100, 1000, 0, 0};
    return s;
}

// The same loading as the window's boxes hold it.
inline WBBoxes ExampleBoxes() {
    WBBoxes b;
    b.TextBOW = "14000";
    b.TextBOWarm = "12.9";
    b.TextSeat[1] = b.TextSeat[2] = "80";
    b.TextBagg[1] = "50";
    b.TextFuel = {"", "2000", "1000", "500", "100", "1000", "0", "0"};
    return b;
}

// The example's configuration, loading to be typed.
inline WBState ExampleConfig() {
    WBState s = ExampleState();
    s.BOW = 0;
    s.BOWarm = 0;
    s.SeatWeight = {};
    s.BaggWeight = {};
    s.FuelLoad = {};
    return s;
}

}  // namespace cv612::wb::test
