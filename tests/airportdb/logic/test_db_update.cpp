#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "airportdb/logic/airport_search.h"
#include "airportdb/logic/db_update.h"
#include "tests/airportdb/logic/airportdb_fixture.h"

namespace cv612::test {
namespace {

std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const std::string kAirports = AirportLine({{2, "1"}, {3, "KNEW"}}) + AirportLine({{2, "2"}, {3, "KTWO"}});
const std::string kRunways = RunwayLine({{1, "1"}, {2, "2000"}, {5, "09"}, {12, "27"}});

TEST(UpdateReplies, OnlyWholeDatabasesWithStatus200AreInstalled) {
    EXPECT_EQ(CheckDatabaseReply(200, kAirports, kAirportFieldCount), UpdateReply::Usable);
    EXPECT_EQ(CheckDatabaseReply(200, kAirports + "\r\n", kAirportFieldCount), UpdateReply::Usable);
    EXPECT_EQ(CheckDatabaseReply(200, kRunways, kRunwayFieldCount), UpdateReply::Usable);
    // A runway file is no airport file and the other way round.
    EXPECT_EQ(CheckDatabaseReply(200, kRunways, kAirportFieldCount), UpdateReply::ConnectionFailed);
    EXPECT_EQ(CheckDatabaseReply(200, kAirports, kRunwayFieldCount), UpdateReply::ConnectionFailed);
    // Cut off in the middle of a record.
    EXPECT_EQ(CheckDatabaseReply(200, kAirports.substr(0, kAirports.size() - 9), kAirportFieldCount),
              UpdateReply::ConnectionFailed);
    EXPECT_EQ(CheckDatabaseReply(200, "", kAirportFieldCount), UpdateReply::ConnectionFailed);
    EXPECT_EQ(CheckDatabaseReply(200, "\r\n", kAirportFieldCount), UpdateReply::ConnectionFailed);
    const std::string page404 =
        "<!DOCTYPE HTML>\n<html><head><title>Error response</title></head>\n<body><h1>Error response</h1>"
        "<p>Error code: 404</p><p>Message: File not found.</p></body></html>\n";
    EXPECT_EQ(CheckDatabaseReply(404, page404, kAirportFieldCount), UpdateReply::FileNotFound);
    EXPECT_EQ(CheckDatabaseReply(200, page404, kAirportFieldCount), UpdateReply::ConnectionFailed);
    EXPECT_EQ(CheckDatabaseReply(500, kAirports, kAirportFieldCount), UpdateReply::ConnectionFailed);
    EXPECT_EQ(CheckDatabaseReply(0, "", kAirportFieldCount), UpdateReply::ConnectionFailed);

    EXPECT_EQ(CheckDateReply(200, "20261001\r\n"), UpdateReply::Usable);
    EXPECT_EQ(CheckDateReply(404, page404), UpdateReply::FileNotFound);
    EXPECT_EQ(CheckDateReply(200, page404), UpdateReply::ConnectionFailed);
    EXPECT_EQ(CheckDateReply(200, ""), UpdateReply::ConnectionFailed);
    EXPECT_EQ(CheckDateReply(302, "20261001"), UpdateReply::ConnectionFailed);
}

TEST(UpdateReplies, ShippedDatabaseIsWhole) {
    EXPECT_TRUE(IsWholeDatabase(Slurp(ShippedAirports()), kAirportFieldCount));
    EXPECT_TRUE(IsWholeDatabase(Slurp(ShippedRunways()), kRunwayFieldCount));
}

TEST(UpdateDates, FirstItemAndComparison) {
    EXPECT_EQ(DateFirstItem("  20261001 ,x\r\n"), "20261001");
    EXPECT_EQ(DateFirstItem("\"20261001\",1"), "20261001");
    EXPECT_EQ(DateFirstItem(""), "");
    EXPECT_TRUE(IsNewerDate("20260919", "20260920"));
    EXPECT_FALSE(IsNewerDate("20260919", "20260919"));
    EXPECT_FALSE(IsNewerDate("20260919", ""));
}

TEST(UpdateInstall, DatabaseFilesFirstDateLastNothingReplacedOnFailure) {
    DbFolder db;
    db.Write("Dvbhp1.hlp", "old airports");
    db.Write("Dvbhp2.hlp", "old runways");
    db.Write("DBdatumc.txt", "20260919\r\n");
    const DatabaseFiles files{db.Airports(), db.Runways(), db.Dir() / "DBdatumc.txt"};

    // The runway file cannot be written (its folder does not exist): nothing changes.
    DatabaseFiles broken = files;
    broken.runways = db.Dir() / "missing" / "Dvbhp2.hlp";
    InstallResult r = InstallDatabase(broken, kAirports, kRunways, "20261001");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(Slurp(db.Airports()), "old airports");
    EXPECT_EQ(Slurp(files.date), "20260919\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(db.Dir()), {}), 3);  // no staged files left

    r = InstallDatabase(files, kAirports + "\r\n", kRunways + "\r\n", "20261001");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Slurp(files.date), "20261001\r\n");
    const AirportSearch s = FirstSearch(files.airports, files.runways, "KNEW");
    EXPECT_FALSE(s.AirportNotFound);
    EXPECT_EQ(s.NumRunways, 1);  // the final CR LF adds no runway
}

}  // namespace
}  // namespace cv612::test
