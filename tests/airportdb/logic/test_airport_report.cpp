/*
 * Checks the airport report logic against worked field values: magnetic headings, runway slopes,
 * fuel and surface words, the full report text and its variants, the hand-over values for a chosen
 * runway end, locale independence, and the identifier box helpers. Records are built by 1-based
 * field number, and OneRunway supplies a complete airport with one runway that later tests modify
 * field by field.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "airportdb/logic/airport_report.h"
#include "tests/airportdb/logic/airportdb_fixture.h"

namespace cv612::test {
namespace {

// Field n goes to index n - 1, and fields not given keep their default value.
AirportRecord Airport(std::initializer_list<std::pair<int, std::string>> set) {
    AirportRecord a;
    for (const auto& [n, text] : set) a[static_cast<std::size_t>(n - 1)] = text;
    return a;
}
RunwayRecord Runway(std::initializer_list<std::pair<int, std::string>> set) {
    RunwayRecord r;
    for (const auto& [n, text] : set) r[static_cast<std::size_t>(n - 1)] = text;
    return r;
}

// Field 14 of the airport holds the variation, and field 6 of the runway holds the base-end true
// heading for end 1. A W variation is added and an E variation is subtracted: 12W on 100 gives
// 112, and 7E on 100 gives 93.
TEST(MagneticHeading, VariationAndWrapAround) {
    struct Case {
        std::string variation, trueHeading;
        int magVariation, magHeading;
    };
    // The wrap cases: 10W on 355 gives 5 and 10E on 5 gives 355, while 10W on 350 gives 360. The
    // headings 89.5 and 90.5 both give 94 with 4W, so each counts as 90.
    const Case cases[] = {
        {"12W", "100", 12, 112}, {"7E", "100", -7, 93}, {"", "100", 0, 100}, {"1.5W", "100", 15, 115},
        {"10W", "355", 10, 5},   {"10W", "350", 10, 360}, {"10E", "5", -10, 355}, {"0E", "0", 0, 0},
        {"4W", "89.5", 4, 94},   {"4W", "90.5", 4, 94},   {"W3E", "10", -3, 7},
    };
    for (const Case& c : cases) {
        const auto r = FindMagHeading(Airport({{14, c.variation}}), Runway({{6, c.trueHeading}}), 1);
        EXPECT_EQ(r.MagVariation, c.magVariation) << c.variation;
        EXPECT_EQ(r.MagHeading, c.magHeading) << c.variation << " " << c.trueHeading;
    }
    // End 2 takes the reciprocal heading from runway field 13.
    const auto none = FindMagHeading(Airport({{14, "4W"}}), Runway({{6, "90"}}), 2);  // reciprocal field 13 empty
    EXPECT_EQ(none.MagHeading, kNoMagHeading);
    // An out-of-range heading comes out as 32767.
    EXPECT_EQ(FindMagHeading(Airport({{14, "99999999999"}}), Runway({{13, "1e300"}}), 2).TrueHeading, 32767);
}

// Runway field 2 holds the length, and fields 7 and 14 hold the base and reciprocal elevations.
// The slope is the rise over the length in percent, with opposite signs from the two ends: 30 ft
// over 3000 ft gives 1 and -1, and 0.6 ft gives 0.02 and -0.02. A zero length or a missing
// elevation gives 0.
TEST(RunwaySlope, WorkedCases) {
    struct Case {
        std::string length, baseElev, recElev;
        double base, rec;
    };
    const Case cases[] = {
        {"3000", "100", "130", 1, -1},      {"3000", "100", "100.6", 0.02, -0.02},
        {"4000", "100", "100.45", 0, 0},    {"0", "100", "130", 0, 0},
        {"3000", "", "130", 0, 0},          {"3000", "100", "", 0, 0},
        {"3000", "100", "130m", 1, 0},      // the reciprocal end takes only whole numbers
    };
    for (const Case& c : cases) {
        const RunwayRecord r = Runway({{2, c.length}, {7, c.baseElev}, {14, c.recElev}});
        EXPECT_NEAR(RunwayEndSlope(r, 1), c.base, 1e-12) << c.length << " " << c.baseElev << " " << c.recElev;
        EXPECT_NEAR(RunwayEndSlope(r, 2), c.rec, 1e-12) << c.length << " " << c.baseElev << " " << c.recElev;
    }
}

TEST(FuelAndSurfaceWords, Examples) {
    const std::pair<std::string, std::string> fuels[] = {
        {"100LLA", "100LL, Jet A"}, {"A", "Jet A"}, {"MOGAS100LL", "100LL, MOGAS"}, {"A1+B", "Jet A1+, Jet B"},
        {"", ""}, {"80115XYZ", "115, 80"}, {"B+A1", "Jet A1, Jet B+"}};
    // The function takes the code by non-const reference, so each code is copied first.
    for (const auto& [code, words] : fuels) {
        std::string c = code;
        EXPECT_EQ(ReadFuel(c), words) << code;
    }
    // A condition suffix adds "(Good) ", "(Fair) " or "(Poor) " with a trailing blank. WATER
    // yields no words.
    const std::pair<std::string, std::string> surfaces[] = {
        {"ASPH-G", "ASPHALT(Good) "},  {"ASPH-CONC", "CONCRETE, ASPHALT"}, {"TURF-DIRT-F", "TURF, DIRT(Fair) "},
        {"CONC", "CONCRETE"},          {"ASPH", "ASPHALT"},                {"", ""},
        {"GRVL/DIRT-G", "DIRT(Good) "}, {"CONC-E-P", "CONCRETE(Poor) "},   {"WATER", ""}};
    for (const auto& [code, words] : surfaces) {
        std::string c = code;
        EXPECT_EQ(FindRWYsurface(c), words) << code;
    }
}

// One airport and one runway with every field the report prints.
AirportSearch OneRunway() {
    AirportSearch s;
    s.AirportNotFound = false;
    s.AirportRec = Airport({{2, "1"}, {3, "KTST"}, {4, "2026-09-19"}, {5, "Texas"}, {7, "Testville"},
                            {8, "Test Field"}, {9, "30-00-00.00N"}, {10, "108000.00N"}, {11, "097-00-00.00W"},
                            {12, "349200.00W"}, {13, "600"}, {14, "4E"}, {15, "WMM"}, {16, "1600"},
                            {17, "TST"}, {18, "Yes"}, {19, "100LLA"}, {20, "HIGH"}, {21, "LOW"},
                            {22, "122"}, {23, "122.8"}});
    s.RunwayTable[0] = Runway({{1, "1"}, {2, "3000"}, {3, "45"}, {4, "ASPH-G"}, {5, "17"}, {6, "170"},
                               {7, "100"}, {12, "35"}, {13, "350"}, {14, "130"}, {20, "3000"}, {21, "3200"},
                               {22, "3100"}, {24, "2900"}});
    s.NumRunways = 1;
    s.RunwaysNotFound = false;
    s.RunwaysInFile = 1;
    return s;
}

// The magnetic heading is the true heading minus the 4E variation: 170 gives 166 and 350 gives
// 346. The slope from 100 to 130 ft over 3000 ft prints as 1 % Up and -1 % Down. UNICOM "122"
// prints as 122.00, while CTAF prints as stored.
TEST(AirportReportText, EveryLineOfOneRunway) {
    const AirportReport rep = ComposeAirportReport(OneRunway());
    const std::string expected =
        " Airport Location:  (KTST)     Test Field\r\n"
        " Effective Date:    2026-09-19\r\n"
        " City, State:       Testville, Texas\r\n"
        "\r\n"
        " Airp. Elevation:   600 ft\r\n"
        " Mag. Variation:    4E (WMM)\r\n"
        " Airp. Latitude, (Lat. sec.):    30-00-00.00N,  (108000.00N)\r\n"
        " Airp. Longitude, (Long. sec.):  097-00-00.00W, (349200.00W)\r\n"
        " Traffic Pattern Altitude:       1600 ft\r\n"
        "\r\n"
        " --1 Runway-- \r\n"
        "\r\n"
        " Fuel Available:    100LL, Jet A\r\n"
        " Bottled Oxygen Type: HIGH\r\n"
        " Bulk Oxygen Type:    LOW\r\n"
        "\r\n"
        " NOTAM Service:     Yes\r\n"
        " NOTAM Facility ID: TST\r\n"
        " UNICOM Frequency:  122.00\r\n"
        " CTAF Frequency:    122.8\r\n" +
        std::string(70, '-') + "\r\n" +
        "Runway " + std::string(12, '\xBB') + " 17/35 " + std::string(12, '\xAB') + "\r\n" +
        "       Length: 3000\r\n"
        "       Width:  45\r\n"
        "    Surface  Type(Condition): ASPHALT(Good) \r\n"
        "\r\n"
        "     Runway 17\r\n"
        "        Magn./True Heading:  166 / 170\r\n"
        "        Runway Slope: 1 % (Up)\r\n"
        "            TORA:  3000\r\n"
        "            TODA:  3200\r\n"
        "            ASDA:  3100\r\n"
        "\r\n"
        "     Runway 35\r\n"
        "        Magn./True Heading:  346 / 350\r\n"
        "        Runway Slope: -1 % (Down)\r\n"
        "            TORA:  2900\r\n";
    EXPECT_EQ(rep.text, expected);
    // idOffset and idLength locate the identifier inside the text.
    EXPECT_EQ(rep.text.substr(rep.idOffset, rep.idLength), "KTST");
    ASSERT_EQ(rep.runwayEnds, (std::vector<std::string>{"17", "35"}));
    EXPECT_EQ(rep.RwyEndMagHdg[0], 166);
    EXPECT_EQ(rep.RwyEndSlope[1], -1);
}

TEST(AirportReportText, RunwayCountsEmptyFieldsAndNotFound) {
    AirportSearch s = OneRunway();
    // Clears airport fields 16, 17, 18, 22 and 23: pattern altitude, NOTAM facility, NOTAM
    // service, UNICOM and CTAF.
    s.AirportRec[15] = s.AirportRec[16] = s.AirportRec[17] = s.AirportRec[21] = s.AirportRec[22] = "";
    s.RunwayTable[0][12] = "";  // reciprocal end without a true heading
    s.RunwayTable[0][6] = "";   // base end without an elevation
    AirportReport rep = ComposeAirportReport(s);
    EXPECT_EQ(rep.text.find("Traffic Pattern"), std::string::npos);
    EXPECT_EQ(rep.text.find("NOTAM"), std::string::npos);
    EXPECT_EQ(rep.text.find("UNICOM"), std::string::npos);
    // With no base-end elevation, the slope line stays empty, and with no reciprocal true heading,
    // the heading line is left out.
    EXPECT_NE(rep.text.find("     Runway 35\r\n        Runway Slope: \r\n"), std::string::npos);
    EXPECT_EQ(rep.RwyEndMagHdg[1], kNoHeading);

    s.RunwayTable[1] = s.RunwayTable[2] = s.RunwayTable[0];
    s.NumRunways = s.RunwaysInFile = 3;
    // More than one runway gives the plural and a three-blank indent.
    EXPECT_NE(ComposeAirportReport(s).text.find("\r\n\r\n   --3 Runways-- \r\n\r\n Fuel"), std::string::npos);
    s.NumRunways = s.RunwaysInFile = 0;
    s.RunwaysNotFound = true;
    EXPECT_NE(ComposeAirportReport(s).text.find("(349200.00W)\r\n No Runway Information\r\n\r\n Fuel"),
              std::string::npos);

    // When the file holds more runways than were loaded, a note gives both counts.
    s.NumRunways = 10;
    s.RunwaysInFile = 13;
    s.RunwaysNotFound = false;
    EXPECT_NE(ComposeAirportReport(s).text.find(
                  "   --10 Runways-- \r\n   (the database holds 13 runways; the first 10 are listed)\r\n"),
              std::string::npos);

    // A default search counts as not found, and a FileError text replaces the not-found message.
    AirportSearch none;
    rep = ComposeAirportReport(none);
    EXPECT_EQ(rep.text, "Database does not contain this item!");
    EXPECT_EQ(rep.idLength, 0u);
    EXPECT_TRUE(rep.runwayEnds.empty());
    none.FileError = "Airport database not found: /x/Dvbhp1.hlp";
    EXPECT_EQ(ComposeAirportReport(none).text, none.FileError);
}

// Choices number the ends in order: 1 and 2 are the base and reciprocal ends of the first runway,
// and 3 and 4 those of the second. Choices 0 and 5 lie outside the two runways.
TEST(RunwayHandOverValues, EndsHeadingsAndChoicesOutOfRange) {
    AirportSearch s = OneRunway();
    s.RunwayTable[1] = Runway({{1, "1"}, {2, "2000"}, {5, "09"}, {6, ""}, {7, "100"}, {12, "27"}, {13, "270"},
                               {14, "100.6"}});
    s.NumRunways = s.RunwaysInFile = 2;
    const AirportReport rep = ComposeAirportReport(s);
    auto h = DoThisRunway(s, rep, 2);  // reciprocal end of runway 1
    ASSERT_TRUE(h);
    EXPECT_EQ(h->elevation, "600");
    EXPECT_EQ(h->heading, "346");
    EXPECT_EQ(h->length, "3000");
    // The elevation is the airport's, not the runway end's.
    EXPECT_EQ(h->slope, "-1");
    EXPECT_EQ(h->airport, "KTST - Test Field");
    h = DoThisRunway(s, rep, 3);  // base end of runway 2: no true heading
    ASSERT_TRUE(h);
    EXPECT_EQ(h->heading, "");
    EXPECT_EQ(h->length, "2000");
    // Runway 2 rises 0.6 ft over 2000 ft, which gives 0.03 % from the base end.
    EXPECT_EQ(h->slope, "0.03");
    h = DoThisRunway(s, rep, 4);
    // The true heading 270 less the 4E variation gives 266.
    EXPECT_EQ(h->heading, "266");
    EXPECT_EQ(h->slope, "-0.03");
    EXPECT_FALSE(DoThisRunway(s, rep, 0));
    EXPECT_FALSE(DoThisRunway(s, rep, 5));
    EXPECT_FALSE(DoThisRunway(AirportSearch{}, ComposeAirportReport(AirportSearch{}), 1));
}

// Numbers are read and printed the same way whatever the user's locale: a
// desktop with a decimal comma must not read "100.6" as 1006 or print 0,02.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// Both the C++ global locale and the C locale are switched, the C one to the first comma locale
// that is installed. Both are restored before the assertions, so a failing check leaves the
// locales as they were. The slope 0.6 ft over 3000 ft must still read and print as 0.02.
TEST(RunwayHandOverValues, NumbersIgnoreTheLocale) {
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const std::string cBefore = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_AT.UTF-8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_ALL, name)) break;
    }
    AirportSearch s = OneRunway();
    s.RunwayTable[0][6] = "100";
    s.RunwayTable[0][13] = "100.6";
    const AirportReport rep = ComposeAirportReport(s);
    const auto h = DoThisRunway(s, rep, 2);
    std::setlocale(LC_ALL, cBefore.c_str());
    std::locale::global(before);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->slope, "-0.02");
    EXPECT_NE(rep.text.find("Runway Slope: 0.02 % (Up)"), std::string::npos);
}

TEST(IdentifierBox, TextsForTheWindow) {
    EXPECT_EQ(Cp1252ToUtf8("L\xF3" "dz \x96 \x80 \xBB"), "L\u00F3dz \u2013 \u20AC \u00BB");
    // A byte with no mapping gives U+FFFD.
    EXPECT_EQ(Cp1252ToUtf8("\x81"), "\uFFFD");
}

// Letters come out upper case, digits are kept, and every other key gives 0.
TEST(IdentifierBox, KeysTaken) {
    EXPECT_EQ(AirportIdKey('k'), 'K');
    EXPECT_EQ(AirportIdKey('Z'), 'Z');
    EXPECT_EQ(AirportIdKey('7'), '7');
    for (char c : {' ', '-', '.', '\t', ',', '\'', '\xE9'}) EXPECT_EQ(AirportIdKey(c), 0) << int(c);
}

}  // namespace
}  // namespace cv612::test
