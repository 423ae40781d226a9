/*
 * Turns a finished airport search into the report text and the per-end arrays, and turns a chosen
 * runway end back into hand-over values. ComposeAirportReport writes the text and fills
 * RwyEndMagHdg, RwyEndSlope and runwayEnds through FindMagHeading and RunwayEndSlope. DoThisRunway
 * later reads those arrays by end position, so it must get the report composed from the same
 * search. ReadFuel and FindRWYsurface translate coded fields by deleting each code they recognise.
 */
#include "airportdb/logic/airport_report.h"

#include <cmath>

#include "base/numtext.h"
#include "base/rounding.h"

namespace cv612 {

namespace {

constexpr const char* kCrLf = "\r\n";

// Removes the first occurrence of `part` from `left`; false when there is none.
bool TakeFirst(std::string& left, std::string_view part) {
    const std::size_t at = left.find(part);
    if (at == std::string::npos) return false;
    left.erase(at, part.size());
    return true;
}

// A whole number kept in a 16-bit integer: values beyond its range are held
// at its ends instead of overflowing.
int Clamp16(double v) {
    // The negated comparison also sends NaN to the low end; in-range values are truncated toward
    // zero.
    if (!(v >= -32768)) return -32768;
    if (v > 32767) return 32767;
    return static_cast<int>(v);
}

std::string WholeText(int v) { return std::to_string(v); }

}  // namespace

// Table order decides both matching and output order. Longer codes come before their prefixes, so
// in "100LLA" 100LL is taken first and leaves "A" for Jet A, instead of "100" matching inside
// "100LL". Each code is taken at most once per call.
std::string ReadFuel(std::string& code) {
    std::string words;
    if (code.empty()) return words;
    struct Fuel {
        std::string_view code;
        bool jet;
    };
    static constexpr Fuel kFuels[] = {{"100LL", false}, {"A1+", true}, {"A1", true}, {"B+", true},
                                      {"B", true},      {"100", false}, {"115", false}, {"80", false},
                                      {"MOGAS", false}, {"A", true}};
    for (const Fuel& f : kFuels) {
        if (!TakeFirst(code, f.code)) continue;
        if (!words.empty()) words += ", ";
        if (f.jet) words += "Jet ";
        words += f.code;
    }
    return words;
}

// An exact CONC or ASPH returns at once with no condition. Otherwise surfaces are listed in table
// order. Of the condition suffixes, the last one in the table that is found wins, and it is
// appended with no separator.
std::string FindRWYsurface(std::string& code) {
    if (code.empty()) return {};
    if (code == "CONC") {
        code.clear();
        return "CONCRETE";
    }
    if (code == "ASPH") {
        code.clear();
        return "ASPHALT";
    }
    std::string words;
    static constexpr std::string_view kWords[][2] = {
        {"CONC", "CONCRETE"}, {"ASPH", "ASPHALT"}, {"TURF", "TURF"}, {"DIRT", "DIRT"}};
    for (const auto& w : kWords) {
        if (!TakeFirst(code, w[0])) continue;
        if (!words.empty()) words += ", ";
        words += w[1];
    }
    std::string_view condition;
    static constexpr std::string_view kConditions[][2] = {{"-E", "(Excellent) "},
                                                          {"-G", "(Good) "},
                                                          {"-F", "(Fair) "},
                                                          {"-P", "(Poor) "},
                                                          {"-L", "(Failed) "}};
    for (const auto& c : kConditions) {
        if (TakeFirst(code, c[0])) condition = c[1];
    }
    words += condition;
    return words;
}

// Variation digits are gathered from anywhere in field 14, and the last E or W sets the sign, so
// "07E" gives -7. With true heading 5 this makes -2, which the single wrap turns into 358. There
// is only one adjustment, so 360 stays 360.
MagHeadingResult FindMagHeading(const AirportRecord& airport, const RunwayRecord& runway, int end) {
    MagHeadingResult r;
    const std::string& var = airport[13];
    double value = 0;
    int sign = 1;
    for (const char c : var) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
        } else if (c == 'E') {
            sign = -1;
        } else if (c == 'W') {
            sign = 1;
        }
    }
    r.MagVariation = Clamp16(sign * value);
    const std::string& hdg = end == 1 ? runway[5] : runway[12];
    r.TrueHeading = Clamp16(RoundHalfEven(LeadingNumber(hdg)));
    int mag = r.TrueHeading + r.MagVariation;
    if (mag > 360) mag -= 360;
    if (mag < 0) mag += 360;
    r.MagHeading = hdg.empty() ? kNoMagHeading : mag;
    return r;
}

// Example: own elevation 500, far 520 and length 2000 give 20 * 100 / 2000 = 1.00 % uphill; from
// the other end the slope is -1.00.
double RunwayEndSlope(const RunwayRecord& runway, int end) {
    const std::string& lengthField = runway[1];
    const std::string& own = end == 1 ? runway[6] : runway[13];
    const std::string& far = end == 1 ? runway[13] : runway[6];
    if (LeadingNumber(lengthField) == 0 || far.empty() || own.empty()) return 0;
    double length = 0, ownElev = 0, farElev = 0;
    if (end == 1) {
        length = LeadingNumber(lengthField);
        ownElev = LeadingNumber(own);
        farElev = LeadingNumber(far);
    } else {
        // The reciprocal end takes only fields that are wholly a number.
        // A field beyond the range of a double is not a number here.
        const auto l = StrictNumber(lengthField, OutOfRange::Refuse), o = StrictNumber(own, OutOfRange::Refuse),
                   f = StrictNumber(far, OutOfRange::Refuse);
        if (!l || !o || !f || *l == 0) return 0;
        length = *l, ownElev = *o, farElev = *f;
    }
    const double slope = (farElev - ownElev) * 100 / length;
    const double rounded = RoundHalfUpHundredths(slope);
    // Results that overflowed to infinity, or that round to under 0.02 in magnitude, come back as
    // 0, which the report prints as an empty slope.
    if (!std::isfinite(rounded) || std::fabs(rounded) < 0.02) return 0;
    return rounded;
}

// A file error or a not-found airport gives a one-message report with every array left zero and no
// runway ends.
AirportReport ComposeAirportReport(const AirportSearch& search) {
    AirportReport rep;
    std::string& t = rep.text;
    if (!search.FileError.empty()) {
        t = search.FileError;
        return rep;
    }
    if (search.AirportNotFound) {
        t = "Database does not contain this item!";
        return rep;
    }
    const AirportRecord& a = search.AirportRec;
    auto f = [&a](int n) -> const std::string& { return a[static_cast<std::size_t>(n - 1)]; };
    auto line = [&t](std::string_view s) {
        t += s;
        t += kCrLf;
    };

    line(" Airport Location: " + std::string(" (") + f(3) + ") " + "    " + f(8));
    line(" Effective Date:    " + f(4));
    line(" City, State:       " + f(7) + ", " + f(5));
    line("");
    line(" Airp. Elevation:   " + f(13) + " ft");
    line(" Mag. Variation:    " + f(14) + " (" + f(15) + ")");
    line(" Airp. Latitude, (Lat. sec.):    " + f(9) + ",  (" + f(10) + ")");
    line(" Airp. Longitude, (Long. sec.):  " + f(11) + ", (" + f(12) + ")");
    if (!f(16).empty()) line(" Traffic Pattern Altitude:       " + f(16) + " ft");
    // One runway is tested before the not-found case, and the not-found line gets no blank line
    // before it.
    if (search.NumRunways == 1) {
        line("");
        line(" --1 Runway-- ");
    } else if (search.RunwaysNotFound || search.NumRunways == 0) {
        line(" No Runway Information");
    } else {
        line("");
        line("   --" + WholeText(search.NumRunways) + " Runways-- ");
    }
    // This holds only when the file held more than kMaxRunways records, for example 12 found and
    // 10 listed.
    if (search.RunwaysInFile > search.NumRunways) {
        line("   (the database holds " + WholeText(search.RunwaysInFile) + " runways; the first " +
             WholeText(search.NumRunways) + " are listed)");
    }
    line("");
    // The field is copied because ReadFuel consumes its argument and f returns a const reference.
    std::string fuel = f(19);
    line(" Fuel Available:    " + ReadFuel(fuel));
    line(" Bottled Oxygen Type: " + f(20));
    line(" Bulk Oxygen Type:    " + f(21));
    line("");
    if (!f(18).empty()) line(" NOTAM Service:     " + f(18));
    if (!f(17).empty()) line(" NOTAM Facility ID: " + f(17));
    // A three-character frequency such as "122" is shown as "122.00".
    if (!f(22).empty()) line(" UNICOM Frequency:  " + f(22) + (f(22).size() == 3 ? ".00" : ""));
    if (!f(23).empty()) line(" CTAF Frequency:    " + f(23) + (f(23).size() == 3 ? ".00" : ""));
    line(std::string(70, '-'));

    for (int r = 0; r < search.NumRunways; ++r) {
        const RunwayRecord& row = search.RunwayTable[static_cast<std::size_t>(r)];
        auto g = [&row](int n) -> const std::string& { return row[static_cast<std::size_t>(n - 1)]; };
        line("Runway " + std::string(12, '\xBB') + " " + g(5) + "/" + g(12) + " " + std::string(12, '\xAB'));
        line("       Length: " + g(2));
        line("       Width:  " + g(3));
        std::string surface = g(4);
        line("    Surface  Type(Condition): " + FindRWYsurface(surface));
        line("");
        for (int end = 1; end <= 2; ++end) {
            // Runway r (from 0) puts its base end at 2r and its reciprocal end at 2r + 1. This
            // relies on NumRunways being at most kMaxRunways to stay inside the arrays.
            const std::size_t k = static_cast<std::size_t>(2 * r + end - 1);  // position k - 1
            const bool base = end == 1;
            line("     Runway " + (base ? g(5) : g(12)));
            const MagHeadingResult h = FindMagHeading(a, row, end);
            if (h.MagHeading != kNoMagHeading) {
                line("        Magn./True Heading:  " + WholeText(h.MagHeading) + " / " + WholeText(h.TrueHeading));
            }
            // The missing-heading marker changes here from kNoMagHeading to kNoHeading, the value
            // DoThisRunway tests.
            rep.RwyEndMagHdg[k] = h.MagHeading == kNoMagHeading ? kNoHeading : h.MagHeading;
            const double slope = RunwayEndSlope(row, end);
            if (slope > 0) {
                line("        Runway Slope: " + PlainNumber(slope) + " % (Up)");
            } else if (slope < 0) {
                line("        Runway Slope: " + PlainNumber(slope) + " % (Down)");
            } else {
                line("        Runway Slope: ");
            }
            rep.RwyEndSlope[k] = slope;
            const std::string& tora = base ? g(20) : g(24);
            const std::string& toda = base ? g(21) : g(25);
            const std::string& asda = base ? g(22) : g(26);
            if (!tora.empty()) line("            TORA:  " + tora);
            if (!toda.empty()) line("            TODA:  " + toda);
            if (!asda.empty()) {
                line("            ASDA:  " + asda);
                line("");
            }
        }
        // The base end is pushed before the reciprocal end, so runwayEnds[k-1] lines up with the
        // array positions filled above.
        rep.runwayEnds.push_back(g(5));
        rep.runwayEnds.push_back(g(12));
    }

    // The first "(" in the text opens the identifier on the first line, so find always matches
    // there. The offset skips the parenthesis, and an empty identifier gives length 0, so nothing
    // is emphasised.
    const std::string marked = "(" + f(3) + ")";
    const std::size_t at = t.find(marked);
    if (at != std::string::npos) {
        rep.idOffset = at + 1;
        rep.idLength = f(3).size();
    }
    return rep;
}

// k = 3 or 4 gives row (k + 1) / 2 - 1 = 1, the second runway. Fields 13, 2, 3 and 8 are read
// straight from the search, while heading and slope come from the report's arrays.
std::optional<RunwayHandOver> DoThisRunway(const AirportSearch& search, const AirportReport& report, int k) {
    if (search.NumRunways <= 0 || k < 1 || k > 2 * search.NumRunways) return std::nullopt;
    const std::size_t r = static_cast<std::size_t>((k + 1) / 2 - 1);
    const std::size_t pos = static_cast<std::size_t>(k - 1);
    RunwayHandOver h;
    h.elevation = search.AirportRec[12];
    const double mag = report.RwyEndMagHdg[pos];
    h.heading = mag == kNoHeading ? std::string() : PlainNumber(mag);
    h.length = search.RunwayTable[r][1];
    h.slope = PlainNumber(report.RwyEndSlope[pos]);
    h.airport = search.AirportRec[2] + " - " + search.AirportRec[7];
    return h;
}

std::string NoHeadingNotice(const std::string& endIdentifier) {
    return "The database has no heading for runway " + endIdentifier +
           ".\r\nEnter the runway heading before Go.";
}

// Only ASCII letters and digits pass; code-page-1252 letters above 127 are refused.
char AirportIdKey(char typed) {
    if (typed >= 'a' && typed <= 'z') return static_cast<char>(typed - 'a' + 'A');
    if ((typed >= 'A' && typed <= 'Z') || (typed >= '0' && typed <= '9')) return typed;
    return 0;
}

}  // namespace cv612
