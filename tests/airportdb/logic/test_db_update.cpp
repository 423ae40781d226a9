#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "airportdb/logic/db_format.h"
#include "airportdb/logic/db_update.h"

namespace cv612::dbupdate {
namespace {

namespace fs = std::filesystem;

std::string Encoded(int fields, const std::string& first) {
    std::string line;
    for (int i = 0; i < fields; ++i) {
        const std::string field = i == 0 ? first : "f" + std::to_string(i);
        for (char c : field + ",") line.push_back(static_cast<char>(static_cast<unsigned char>(c) + DBCharOffset));
    }
    return line + "\r\n";
}

std::string AirportFile(const std::string& key) { return Encoded(kAirportFieldCount, key) + Encoded(kAirportFieldCount, key + "2"); }
std::string RunwayFile(const std::string& key) { return Encoded(kRunwayFieldCount, key); }

std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Put(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class DbUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("cv612_dbupdate_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        app_ = dir_ / "app";
        Put(app_ / "Dvbhp1.hlp", AirportFile("OLD"));
        Put(app_ / "Dvbhp2.hlp", RunwayFile("OLD"));
        Put(app_ / "DBdatumc.txt", "20250101\r\n");
    }
    void TearDown() override { fs::remove_all(dir_); }

    void ExpectOldDatabase() {
        EXPECT_EQ(Contents(app_ / "Dvbhp1.hlp"), AirportFile("OLD"));
        EXPECT_EQ(Contents(app_ / "Dvbhp2.hlp"), RunwayFile("OLD"));
        EXPECT_EQ(Contents(app_ / "DBdatumc.txt"), "20250101\r\n");
        int files = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(app_)) ++files;
        EXPECT_EQ(files, 3) << "a temporary file was left behind";
    }

    fs::path dir_, app_;
};

TEST(DbUpdateDates, FirstItemAndComparison) {
    EXPECT_EQ(FirstItem("20251201\r\n"), "20251201");
    EXPECT_EQ(FirstItem("20251201,junk"), "20251201");
    EXPECT_EQ(FirstItem("\"20251201\"\r\n"), "20251201");
    EXPECT_EQ(FirstItem("  \r\n20251201"), "");
    EXPECT_EQ(FirstItem(""), "");
    EXPECT_TRUE(IsNewer("20251202", "20251201"));
    EXPECT_FALSE(IsNewer("20251201", "20251201"));
    EXPECT_FALSE(IsNewer("20251130", "20251201"));
    EXPECT_TRUE(IsNewer("1", ""));  // no installed date reads 0
}

TEST(DbUpdateReplies, OnlyAWholeReplyWithStatus200IsUsed) {
    const std::string airports = AirportFile("NEW");
    const struct {
        int status;
        std::string body;
        int fields;
        Reply want;
    } cases[] = {
        {200, airports, kAirportFieldCount, Reply::Usable},
        {200, airports + "\r\n", kAirportFieldCount, Reply::Usable},      // the final line end the update adds
        {200, RunwayFile("NEW"), kRunwayFieldCount, Reply::Usable},
        {200, airports, kRunwayFieldCount, Reply::Connection},            // airports offered as runways
        {200, "", kAirportFieldCount, Reply::Connection},                 // empty reply
        {200, airports.substr(0, airports.size() - 9), kAirportFieldCount, Reply::Connection},  // cut off
        {200, "<html><body>Error</body></html>", kAirportFieldCount, Reply::Connection},       // a proxy's page
        {404, "<html>Error response: File not found</html>", kAirportFieldCount, Reply::FileNotFound},
        {200, "<h1>Page Not Found</h1>", kAirportFieldCount, Reply::FileNotFound},
        {500, airports, kAirportFieldCount, Reply::Connection},
        {301, "", kAirportFieldCount, Reply::Connection},                  // redirects are refused
        {0, "", kAirportFieldCount, Reply::Connection},                    // no connection or time-out
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckDatabaseReply(c.status, c.body, c.fields), c.want) << c.status << " " << c.body.size();
    }
    EXPECT_EQ(CheckDateReply(200, "20260101\r\n"), Reply::Usable);
    EXPECT_EQ(CheckDateReply(404, "x"), Reply::FileNotFound);
    EXPECT_EQ(CheckDateReply(200, ""), Reply::Connection);
}

TEST_F(DbUpdateTest, InstallReplacesTheFilesTheSearchReadsAndWritesTheDateLast) {
    // Installed under other spellings: the files the search finds are replaced.
    fs::rename(app_ / "Dvbhp1.hlp", app_ / "dvbhp1.hlp");
    const InstallResult r = InstallDatabase(app_, AirportFile("NEW"), RunwayFile("NEW"), "20260101\r\n");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Contents(app_ / "dvbhp1.hlp"), AirportFile("NEW"));
    EXPECT_FALSE(fs::exists(app_ / "Dvbhp1.hlp"));
    EXPECT_EQ(Contents(app_ / "Dvbhp2.hlp"), RunwayFile("NEW"));
    EXPECT_EQ(Contents(app_ / "DBdatumc.txt"), "20260101\r\n");
}

TEST_F(DbUpdateTest, AFailedInstallLeavesTheOldDatabaseWhole) {
    // A full disk, stood in for by a file-size limit that the airport file
    // fits and the runway file does not.
    const std::string airports = AirportFile("NEW");
    std::string runways;
    for (int i = 0; i < 10; ++i) runways += RunwayFile("NEW");
    ASSERT_GT(runways.size(), airports.size() + 1);
    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = airports.size() + 1;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const InstallResult r = InstallDatabase(app_, airports, runways, "20260101\r\n");
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("Dvbhp2.hlp"), std::string::npos) << r.error;
    ExpectOldDatabase();
}

TEST_F(DbUpdateTest, AKilledInstallLeavesEachFileWholeAndTheDateLast) {
    // A child installs old and new databases by turns and is killed at many
    // points: each file is always one version whole.
    std::string oldA = AirportFile("OLD"), oldR = RunwayFile("OLD"), newA, newR;
    for (int i = 0; i < 3000; ++i) newA += Encoded(kAirportFieldCount, "NEW" + std::to_string(i));
    for (int i = 0; i < 3000; ++i) newR += Encoded(kRunwayFieldCount, "NEW" + std::to_string(i));
    for (int point = 0; point < 30; ++point) {
        ASSERT_TRUE(InstallDatabase(app_, oldA, oldR, "20250101\r\n").ok);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) {
                if (i % 2 == 0) InstallDatabase(app_, newA, newR, "20260101\r\n");
                else InstallDatabase(app_, oldA, oldR, "20250101\r\n");
            }
        }
        ::usleep(static_cast<useconds_t>(point * point * 9));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string a = Contents(app_ / "Dvbhp1.hlp"), r = Contents(app_ / "Dvbhp2.hlp");
        const std::string d = Contents(app_ / "DBdatumc.txt");
        ASSERT_TRUE(a == oldA || a == newA) << point;
        ASSERT_TRUE(r == oldR || r == newR) << point;
        ASSERT_TRUE(d == "20250101\r\n" || d == "20260101\r\n") << point;
    }
}

TEST_F(DbUpdateTest, MediaMapOntoTheLettersInOrderAndTheFirstWithTheDateFileIsUsed) {
    const fs::path d = dir_ / "cdrom0", e = dir_ / "usb1";
    fs::create_directories(d);  // an empty drive
    Put(e / "dbdatumcd.TXT", "20260101\r\n");
    const std::vector<Medium> media = MapMedia({d, e});
    ASSERT_EQ(media.size(), 2u);
    EXPECT_EQ(media[0].letter, 'D');
    EXPECT_EQ(media[1].letter, 'E');
    const Medium* m = FindUpdateMedium(media);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->letter, 'E');

    std::vector<fs::path> many(14, d);
    const std::vector<Medium> all = MapMedia(many);
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all[9].letter, 'M');
    EXPECT_EQ(all[10].letter, 'B');
    EXPECT_EQ(all[11].letter, 'A');
}

TEST_F(DbUpdateTest, CdImport) {
    const fs::path cd = dir_ / "cd";
    // No medium at all.
    EXPECT_EQ(CheckMedia(MapMedia({dir_ / "none"}), app_).outcome, CdOutcome::NoMedium);
    // An empty date item.
    Put(cd / "DBdatumCD.txt", "\r\n");
    EXPECT_EQ(CheckMedia(MapMedia({cd}), app_).outcome, CdOutcome::NoDate);
    // Not newer.
    Put(cd / "DBdatumCD.txt", "20250101\r\n");
    EXPECT_EQ(CheckMedia(MapMedia({cd}), app_).outcome, CdOutcome::NotNewer);
    // Newer, but the runway file is missing: nothing is installed.
    Put(cd / "DBdatumCD.txt", "20260101\r\n");
    Put(cd / "Osam87.ini", AirportFile("NEW"));
    const std::vector<Medium> media = MapMedia({cd});
    const CdCheck c = CheckMedia(media, app_);
    ASSERT_EQ(c.outcome, CdOutcome::NewAvailable);
    EXPECT_EQ(c.newDate, "20260101");
    EXPECT_EQ(InstallFromMedium(*c.medium, app_), kMsgFileNotFound);
    ExpectOldDatabase();
    // A damaged runway file (cut off half way): nothing is installed.
    const std::string runways = RunwayFile("NEW");
    Put(cd / "Sesta87.ini", runways.substr(0, runways.size() / 2));
    EXPECT_EQ(InstallFromMedium(*c.medium, app_), kMsgFileNotFound);
    ExpectOldDatabase();
    // Whole: installed, the date last.
    Put(cd / "Sesta87.ini", runways);
    EXPECT_EQ(InstallFromMedium(*c.medium, app_), "");
    EXPECT_EQ(Contents(app_ / "Dvbhp1.hlp"), AirportFile("NEW"));
    EXPECT_EQ(Contents(app_ / "Dvbhp2.hlp"), runways);
    EXPECT_EQ(Contents(app_ / "DBdatumc.txt"), "20260101\r\n");
}

TEST_F(DbUpdateTest, CdImportIntoAFolderThatCannotBeWrittenIsTheAccessMessage) {
    const fs::path cd = dir_ / "cd";
    Put(cd / "DBdatumCD.txt", "20260101\r\n");
    Put(cd / "Osam87.ini", AirportFile("NEW"));
    Put(cd / "Sesta87.ini", RunwayFile("NEW"));
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec |
                              fs::perms::group_read | fs::perms::group_exec);
    fs::permissions(app_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // The import runs as a user who may not write the program folder (root
    // may write anywhere, so a child gives up root first).
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(3);
        const std::vector<Medium> media = MapMedia({cd});
        const std::string m = InstallFromMedium(media[0], app_);
        ::_exit(m == kMsgAccess ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    fs::permissions(app_, fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ExpectOldDatabase();
}

TEST_F(DbUpdateTest, CdImportWithoutAnInstalledDateIsFileNotFound) {
    const fs::path cd = dir_ / "cd";
    Put(cd / "DBdatumCD.txt", "20260101\r\n");
    fs::remove(app_ / "DBdatumc.txt");
    EXPECT_EQ(CheckMedia(MapMedia({cd}), app_).outcome, CdOutcome::NoDate);
}

TEST(DbUpdateMedia, TheOverrideListsTheMountPoints) {
    ::setenv("CV612_MEDIA_DIRS", "/a:/b::/c", 1);
    const auto points = RemovableMountPoints();
    ::unsetenv("CV612_MEDIA_DIRS");
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], fs::path("/a"));
    EXPECT_EQ(points[2], fs::path("/c"));
}

}  // namespace
}  // namespace cv612::dbupdate
