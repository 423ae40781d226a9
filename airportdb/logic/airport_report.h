// The airport report of the airport database window and the values a chosen
// runway end hands to the takeoff or landing window. Texts are single-byte
// (Windows code page 1252), lines end with CR LF; every number is read and
// written independently of the process locale.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "airportdb/logic/airport_search.h"
#include "base/cp1252.h"
#include "base/strict_number.h"

namespace cv612 {

inline constexpr int kMaxRunwayEnds = 2 * kMaxRunways;
inline constexpr double kNoHeading = 9999;  // RwyEndMagHdg of an end without a true heading
inline constexpr int kNoMagHeading = -9999;  // MagHeading of such an end

// Fuel codes to words: "100LLA" -> "100LL, Jet A", "MOGAS100LL" -> "100LL, MOGAS".
// `code` is consumed: what no fuel code took is left in it.
std::string ReadFuel(std::string& code);

// Surface code to words: "ASPH-G" -> "ASPHALT(Good) ", "ASPH-CONC" ->
// "CONCRETE, ASPHALT". `code` is consumed like ReadFuel's.
std::string FindRWYsurface(std::string& code);

struct MagHeadingResult {
    int MagVariation = 0;  // degrees, west positive
    int TrueHeading = 0;
    int MagHeading = 0;    // kNoMagHeading when the end has no true heading
};

// Magnetic heading of runway end `end` (1 the base end, anything else the
// reciprocal end) of `runway`, with the variation of airport field 14.
MagHeadingResult FindMagHeading(const AirportRecord& airport, const RunwayRecord& runway, int end);

// Slope of a runway end in percent, positive uphill from that end, to
// hundredths; 0 below 0.02 in magnitude or when it cannot be computed.
double RunwayEndSlope(const RunwayRecord& runway, int end);

struct AirportReport {
    std::string text;                             // the report box's text
    std::vector<std::string> runwayEnds;          // the runway-end list, position k-1 = end k
    std::array<double, kMaxRunwayEnds> RwyEndMagHdg{};  // by end position k-1
    std::array<double, kMaxRunwayEnds> RwyEndSlope{};
    // The identifier to show emphasised: its offset and length in `text`
    // (length 0: nothing to emphasise).
    std::size_t idOffset = 0;
    std::size_t idLength = 0;
};

// The report of a search (the not-found and file-error texts included).
AirportReport ComposeAirportReport(const AirportSearch& search);

// What runway end k (1 .. 2 x NumRunways; odd the base end, even the
// reciprocal end of runway (k + 1) / 2) writes into the calling window.
struct RunwayHandOver {
    std::string elevation;  // airport elevation, as stored
    std::string heading;    // magnetic heading; empty when the end has no true heading
    std::string length;     // runway length, as stored
    std::string slope;      // percent
    std::string airport;    // identifier " - " name
};
std::optional<RunwayHandOver> DoThisRunway(const AirportSearch& search, const AirportReport& report, int k);

// What the window tells the pilot when a chosen runway end has no heading in
// the database (its heading box is left empty).
std::string NoHeadingNotice(const std::string& endIdentifier);

// The report's and the fields' single-byte text (code page 1252) is shown
// through Cp1252ToUtf8 (base/cp1252.h).

// The identifier box takes upper-case letters and digits: a lower-case letter
// becomes upper case; any other character is refused (0).
char AirportIdKey(char typed);

}  // namespace cv612
