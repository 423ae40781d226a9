// The takeoff or landing entries as the user typed them, kept for the printed
// report. Arrays are used from element 1 (element 0 is unused).
#pragma once

namespace cv612 {

struct EntryState {
    double FieldElev = 0;         // ft
    double AltimeterSet = 0;      // in-Hg, or hPa when above 100 (after the four-digit rewrite)
    double InRwyHeading[2] = {};  // deg
    double InWindDir[2] = {};     // deg
    double InWindSpeed[2] = {};   // kt
    double InRwyLength[2] = {};   // m
    double InRwySlope[2] = {};    // %
    double InOAT[2] = {};         // deg C
    double InClearway[2] = {};    // m (takeoff only)
    double InStopway[2] = {};     // m (takeoff only)
    double SIDGradient = 0;       // % or ft per NM
    double SIDAltitude = 0;       // ft above mean sea level

    bool operator==(const EntryState&) const = default;  // field by field
};

}  // namespace cv612
