#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "airportdb/logic/airport_search.h"
#include "tests/airportdb/logic/airportdb_fixture.h"
#include "tests/file_limits.h"

namespace cv612::test {
namespace {

std::string Encode(const std::string& plain) {
    std::string s;
    for (char c : plain) s += static_cast<char>(static_cast<unsigned char>(c) + DBCharOffset);
    return s;
}

TEST(AirportRecordDecoding, FieldsCommasAndDroppedCharacters) {
    AirportRecord a;
    // 25 fields: fields 1 to 22 as stored, field 23 holds the line's last field.
    std::string plain;
    for (int n = 1; n <= 25; ++n) plain += "f" + std::to_string(n) + ",";
    DecodeRecordLine(Encode(plain) + "\r\n", a, false);
    EXPECT_EQ(a[0], "f1");
    EXPECT_EQ(a[21], "f22");
    EXPECT_EQ(a[22], "f25");

    // The apostrophe stays in airport fields and goes from runway fields;
    // tab, CR and LF go from both; a stored byte below the offset is dropped.
    const std::string line = Encode("O'Hare\tX\r\n,") + std::string(1, '\x01') + Encode("B,");
    DecodeRecordLine(line, a, false);
    EXPECT_EQ(a[0], "O'HareX");
    EXPECT_EQ(a[1], "B");
    RunwayRecord r;
    DecodeRecordLine(line, r, true);
    EXPECT_EQ(r[0], "OHareX");
}

TEST(AirportRecordDecoding, EveryLineStartsWithEmptyFields) {
    RunwayRecord r;
    DecodeRecordLine(RunwayLine({{1, "7"}, {2, "3000"}, {5, "09"}, {12, "27"}}), r, true);
    ASSERT_EQ(r[4], "09");
    DecodeRecordLine(Encode("7,2000,") + "text after the last comma", r, true);
    EXPECT_EQ(r[0], "7");
    EXPECT_EQ(r[1], "2000");
    EXPECT_EQ(r[4], "");   // not carried over from the line before
    EXPECT_EQ(r[11], "");
    DecodeRecordLine("", r, true);
    for (const auto& f : r) EXPECT_EQ(f, "");
}

TEST(AirportRecordDecoding, EncodingRoundTripsEveryByte) {
    std::vector<std::string> f{"\xE9\xFC\xDF", "name with 'quote'", std::string("\x20\x7E\xFC")};
    AirportRecord a;
    DecodeRecordLine(EncodeRecordLine(f), a, false);
    EXPECT_EQ(a[0], f[0]);
    EXPECT_EQ(a[1], f[1]);
    EXPECT_EQ(a[2], f[2]);
}

class Search : public ::testing::Test {
protected:
    DbFolder db;
    AirportSearch Find(const std::string& id) const { return FirstSearch(db.Airports(), db.Runways(), id); }
};

TEST_F(Search, FirstAndLastLinesScatteredRunwaysInFileOrder) {
    db.Write("Dvbhp1.hlp", AirportLine({{2, "10"}, {3, "AAAA"}, {18, "Y"}}) +
                               AirportLine({{2, "20"}, {3, "BBBB"}, {18, "y"}}) +
                               AirportLine({{2, "30"}, {3, "CCCC"}, {8, "Last"}, {18, "N"}}));
    db.Write("Dvbhp2.hlp", RunwayLine({{1, "30"}, {5, "01"}}) + RunwayLine({{1, "10"}, {5, "02"}}) +
                               RunwayLine({{1, "30"}, {5, "03"}}) + RunwayLine({{1, "300"}, {5, "04"}}) +
                               RunwayLine({{1, "30"}, {5, "05"}}));
    const AirportSearch a = Find("AAAA");
    EXPECT_FALSE(a.AirportNotFound);
    EXPECT_EQ(a.AirportRec[17], "Yes");
    ASSERT_EQ(a.NumRunways, 1);
    EXPECT_EQ(a.RunwayTable[0][4], "02");

    const AirportSearch c = Find("CCCC");
    EXPECT_EQ(c.AirportRec[7], "Last");
    EXPECT_EQ(c.AirportRec[17], "No");
    ASSERT_EQ(c.NumRunways, 3);
    EXPECT_FALSE(c.RunwaysNotFound);
    EXPECT_EQ(c.RunwayTable[0][4], "01");
    EXPECT_EQ(c.RunwayTable[1][4], "03");
    EXPECT_EQ(c.RunwayTable[2][4], "05");  // on the file's last line

    EXPECT_EQ(Find("BBBB").AirportRec[17], "y");
}

TEST_F(Search, ExactComparisonFirstOfTwoAndAirportWithoutRunways) {
    db.Write("Dvbhp1.hlp", AirportLine({{2, "1"}, {3, "KXYZ"}, {8, "First"}}) +
                               AirportLine({{2, "2"}, {3, "KXYZ"}, {8, "Second"}}) +
                               AirportLine({{2, "3"}, {3, "KNOR"}}));
    db.Write("Dvbhp2.hlp", RunwayLine({{1, "1"}, {5, "18"}}));
    EXPECT_EQ(Find("KXYZ").AirportRec[7], "First");
    EXPECT_TRUE(Find("kxyz").AirportNotFound);
    EXPECT_TRUE(Find("KXYZ ").AirportNotFound);
    EXPECT_TRUE(Find("KXY").AirportNotFound);
    const AirportSearch n = Find("KNOR");
    EXPECT_FALSE(n.AirportNotFound);
    EXPECT_EQ(n.NumRunways, 0);
    EXPECT_TRUE(n.RunwaysNotFound);
}

TEST_F(Search, NotFoundCollectsNothing) {
    // Runway records with an empty key (malformed) must not be collected for
    // an identifier that is not there, nor for an empty identifier.
    db.Write("Dvbhp1.hlp", AirportLine({{2, "1"}, {3, "KAAA"}}) + AirportLine({{2, "2"}}));
    db.Write("Dvbhp2.hlp", RunwayLine({{5, "09"}}) + RunwayLine({{1, "1"}, {5, "18"}}));
    for (const std::string id : {"KZZZ", ""}) {
        const AirportSearch s = Find(id);
        EXPECT_TRUE(s.AirportNotFound) << id;
        EXPECT_EQ(s.NumRunways, 0);
        EXPECT_TRUE(s.RunwaysNotFound);
        for (const auto& f : s.AirportRec) EXPECT_EQ(f, "");
        EXPECT_TRUE(s.FileError.empty());
    }
}

TEST_F(Search, FinalEmptyLineAndShortLinesDoNotDuplicateRunways) {
    // The update ends the file with an extra CR LF; a short line follows a
    // matching one: neither may repeat the runway before it.
    db.Write("Dvbhp1.hlp", AirportLine({{2, "5"}, {3, "KDUP"}}) + "\r\n");
    db.Write("Dvbhp2.hlp", RunwayLine({{1, "5"}, {5, "09"}, {12, "27"}}) + Encode("9,") + "\r\n" + "\r\n" + "\r\n");
    const AirportSearch s = Find("KDUP");
    ASSERT_EQ(s.NumRunways, 1);
    EXPECT_EQ(s.RunwayTable[0][11], "27");
}

TEST_F(Search, MoreThanTenRunwaysKeepsTheFirstTen) {
    std::string runways;
    for (int i = 1; i <= 12; ++i) runways += RunwayLine({{1, "8"}, {5, "R" + std::to_string(i)}});
    db.Write("Dvbhp1.hlp", AirportLine({{2, "8"}, {3, "KBIG"}}));
    db.Write("Dvbhp2.hlp", runways);
    const AirportSearch s = Find("KBIG");
    EXPECT_EQ(s.NumRunways, 10);
    EXPECT_EQ(s.RunwaysInFile, 12);
    EXPECT_EQ(s.RunwayTable[9][4], "R10");
}

TEST_F(Search, MissingFilesAreReportedByName) {
    AirportSearch s = Find("KORD");  // neither file exists
    EXPECT_TRUE(s.AirportNotFound);
    EXPECT_EQ(s.FileError, "Airport database not found: " + db.Airports().string());

    db.Write("Dvbhp1.hlp", AirportLine({{2, "1"}, {3, "KORD"}}));
    s = Find("KORD");
    EXPECT_EQ(s.FileError, "Airport database not found: " + db.Runways().string());
    EXPECT_EQ(s.NumRunways, 0);
}

// A database file that is there but cannot be read is named with the reason:
// one far larger than memory is refused before it is read.
TEST_F(Search, UnreadableFilesAreReportedByNameAndReason) {
    ASSERT_TRUE(MakeSparseFile(db.Airports()));
    AirportSearch s = Find("KORD");
    EXPECT_TRUE(s.AirportNotFound);
    EXPECT_EQ(s.FileError,
              "Airport database not found: " + db.Airports().string() + " (too large for a file of its kind)");

    db.Write("Dvbhp1.hlp", AirportLine({{2, "1"}, {3, "KORD"}}));
    std::filesystem::create_directory(db.Runways());
    s = Find("KORD");
    EXPECT_EQ(s.FileError, "Airport database not found: " + db.Runways().string() + " (Is a directory)");
    EXPECT_EQ(s.NumRunways, 0);
}

}  // namespace
}  // namespace cv612::test
