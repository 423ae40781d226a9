// The database the program ships, converted from the OurAirports data.
#include <gtest/gtest.h>

#include <string>

#include "airportdb/logic/airport_report.h"
#include "tests/airportdb/logic/airportdb_fixture.h"

namespace cv612::test {
namespace {

// Find searches the shipped airport and runway files for one identifier, so every expectation
// below follows those files and moves whenever they are regenerated.
AirportSearch Find(const std::string& id) { return FirstSearch(ShippedAirports(), ShippedRunways(), id); }

TEST(ShippedDatabase, ChicagoOHare) {
    const AirportSearch s = Find("KORD");
    // FileError is streamed on failure, so a missing or unreadable shipped file shows its own
    // message instead of only "not found".
    ASSERT_FALSE(s.AirportNotFound) << s.FileError;
    EXPECT_EQ(s.AirportRec[7], "Chicago O'Hare International Airport");
    EXPECT_EQ(s.AirportRec[12], "680");
    EXPECT_EQ(s.AirportRec[13], "4W");
    ASSERT_EQ(s.NumRunways, 8);  // its three closed runways are not in the database
    const AirportReport rep = ComposeAirportReport(s);
    // Only the report's first line, up to the first CRLF, is compared; the report uses "\r\n" line
    // ends throughout.
    EXPECT_EQ(rep.text.substr(0, rep.text.find("\r\n")),
              " Airport Location:  (KORD)     Chicago O'Hare International Airport");
    EXPECT_NE(rep.text.find("\r\n   --8 Runways-- \r\n"), std::string::npos);
    EXPECT_NE(rep.text.find(" UNICOM Frequency:  122.95\r\n"), std::string::npos);
    EXPECT_NE(rep.text.find("Runway " + std::string(12, '\xBB') + " 04L/22R " + std::string(12, '\xAB') +
                            "\r\n       Length: 2286\r\n       Width:  46\r\n    Surface  Type(Condition): ASPHALT\r\n"),
              std::string::npos);
    // Two ends per runway: 8 runways give 16 entries, listed in pairs, so index 4 is the first end
    // of the third runway.
    ASSERT_EQ(rep.runwayEnds.size(), 16u);
    EXPECT_EQ(rep.runwayEnds[4], "09C");
    // 09C: true heading 90, no end elevations in the data.
    EXPECT_NE(rep.text.find("     Runway 09C\r\n        Magn./True Heading:  94 / 90\r\n        Runway Slope: \r\n"),
              std::string::npos);
    // DoThisRunway takes a 1-based end number: 5 is runwayEnds[4], the 09C checked above.
    const auto h = DoThisRunway(s, rep, 5);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->elevation, "680");
    // The box gets the magnetic heading: true 90 with the 4W variation becomes 94.
    EXPECT_EQ(h->heading, "94");
    EXPECT_EQ(h->length, "3427");
    EXPECT_EQ(h->slope, "0");
    EXPECT_EQ(h->airport, "KORD - Chicago O'Hare International Airport");
    // 10L: 204.8 m to 198.4 m over 3962 m.
    const auto t = DoThisRunway(s, rep, 13);
    EXPECT_EQ(t->heading, "94");
    EXPECT_EQ(t->slope, "-0.16");
    EXPECT_EQ(DoThisRunway(s, rep, 14)->slope, "0.16");
}

TEST(ShippedDatabase, RunwayEndWithoutHeadingAndEastVariation) {
    // Allegheny County's helicopter pad H1 has no true heading.
    const AirportSearch s = Find("KAGC");
    const AirportReport rep = ComposeAirportReport(s);
    ASSERT_EQ(s.NumRunways, 3);
    EXPECT_EQ(s.RunwayTable[2][4], "H1");
    // An end without heading gets no heading line in the report, and DoThisRunway gives an empty
    // heading.
    EXPECT_EQ(rep.RwyEndMagHdg[4], kNoHeading);
    EXPECT_NE(rep.text.find("     Runway H1\r\n        Runway Slope: \r\n"), std::string::npos);
    EXPECT_EQ(DoThisRunway(s, rep, 5)->heading, "");

    const AirportSearch v = Find("LOWW");  // 5E: 116 true is 111 magnetic
    const AirportReport vr = ComposeAirportReport(v);
    EXPECT_EQ(DoThisRunway(v, vr, 1)->heading, "111");
    EXPECT_EQ(v.AirportRec[4], "Vienna (Austria)");
}

TEST(ShippedDatabase, NamesOutsideTheCodePage) {
    // The literal is split so that the hex escape \xF3 does not also take the following "d" as a
    // hex digit.
    EXPECT_EQ(Find("EPLL").AirportRec[7], "L\xF3" "dz Wladyslaw Reymont Airport");
    EXPECT_EQ(Find("DAUO").AirportRec[7], "Guemar Airport - mtar qmar balwady");
    EXPECT_EQ(Find("EPLL").AirportRec[6], "L\xF3" "dz");
}

TEST(ShippedDatabase, FirstLastAndMissing) {
    // AGAF and ZYYK make the search reach both ends of the files.
    EXPECT_EQ(Find("AGAF").AirportRec[2], "AGAF");
    const AirportSearch last = Find("ZYYK");
    EXPECT_FALSE(last.AirportNotFound);
    EXPECT_GT(last.NumRunways, 0);
    const AirportSearch none = Find("QQQQ");
    EXPECT_TRUE(none.AirportNotFound);
    // An absent identifier is not a file fault: FileError stays empty, and the report gives the
    // not-found text.
    EXPECT_TRUE(none.FileError.empty());
    EXPECT_EQ(ComposeAirportReport(none).text, "Database does not contain this item!");
}

}  // namespace
}  // namespace cv612::test
