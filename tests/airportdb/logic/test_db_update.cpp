/*
 * Checks the database update logic: reading the first date item and comparing dates, judging
 * fetched replies for the database, date and manifest files, scanning records that arrive in
 * pieces, reading limits from strings, installing files with the date written last, and finding
 * and importing from removable media. The DbUpdateTest fixture gives each run a folder named by
 * process id that holds an old airport file, runway file and date file. ExpectOldDatabase asserts
 * that a failed step left exactly those three files unchanged. Encoded, AirportFile and RunwayFile
 * build records in the stored, offset-shifted form, and FactsOf turns a body into the ReplyFacts
 * that the judging functions read.
 */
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
#include "base/safe_write.h"
#include "tests/file_limits.h"

namespace cv612::dbupdate {
namespace {

namespace fs = std::filesystem;

// Builds one stored record of `fields` comma-ended fields, the first being `first` and the rest
// "f1", "f2" and so on. For example, 3 fields with "K" give the shifted bytes of "K,f1,f2," and
// then an unshifted CR LF.
std::string Encoded(int fields, const std::string& first) {
    std::string line;
    for (int i = 0; i < fields; ++i) {
        const std::string field = i == 0 ? first : "f" + std::to_string(i);
        // The comma is shifted together with the field bytes, and the cast to unsigned char keeps
        // bytes above 127 from adding as negative values.
        for (char c : field + ",") line.push_back(static_cast<char>(static_cast<unsigned char>(c) + DBCharOffset));
    }
    return line + "\r\n";
}

// The airport file holds two records, the second keyed `key` + "2", so checks see a file of more
// than one record; the runway file holds one.
std::string AirportFile(const std::string& key) { return Encoded(kAirportFieldCount, key) + Encoded(kAirportFieldCount, key + "2"); }
std::string RunwayFile(const std::string& key) { return Encoded(kRunwayFieldCount, key); }

// Reads in binary so that CR LF bytes are compared exactly as they were written.
std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Creates the parent folders first, so paths inside the CD folder, or inside a folder that stands
// where a file is named, can be written; the unnamed stream is closed at the end of the statement.
void Put(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class DbUpdateTest : public ::testing::Test {
protected:
    // The process id in the name keeps parallel runs apart, and remove_all clears anything an
    // earlier run with the same id left behind before the three old files are written.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("cv612_dbupdate_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        app_ = dir_ / "app";
        Put(app_ / "Dvbhp1.hlp", AirportFile("OLD"));
        Put(app_ / "Dvbhp2.hlp", RunwayFile("OLD"));
        Put(app_ / "DBdatumc.txt", "20250101\r\n");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Used after a step that must fail; counting exactly three entries also catches a temporary
    // file that the step did not remove.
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

// FirstItem keeps the text before the first comma or line end and drops the surrounding quotes, so
// a line that starts with spaces and then a line end yields an empty item. IsNewer is true only
// when the first date is later: equal dates give false.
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

// What the fetcher learns of a reply of `status` (0: none came) whose body,
// as announced, came whole.
ReplyFacts FactsOf(int status, std::string_view body, int fields) {
    // The whole body is fed in one piece. Received and announced length are both the body size, so
    // only the status and the record shape decide the verdict.
    RecordScanner scan(fields);
    scan.Feed(body);
    ReplyFacts f;
    f.status = status;
    f.complete = status != 0;
    f.received = f.contentLength = static_cast<long long>(body.size());
    f.wholeRecords = scan.Whole();
    f.pageNotFound = scan.PageNotFound();
    return f;
}

// Every case is judged without a manifest entry (nullptr), so the verdict rests on status,
// completeness and whether the body is whole records of the given field count.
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
    // The streamed status and body size identify which case failed.
    for (const auto& c : cases) {
        EXPECT_EQ(JudgeDatabaseReply(FactsOf(c.status, c.body, c.fields), nullptr), c.want)
            << c.status << " " << c.body.size();
    }
    // CheckDateReply works on the status and the text alone: a missing file is FileNotFound, and
    // an empty or non-date text is Connection.
    EXPECT_EQ(CheckDateReply(200, "20260101\r\n"), Reply::Usable);
    EXPECT_EQ(CheckDateReply(404, "x"), Reply::FileNotFound);
    EXPECT_EQ(CheckDateReply(200, ""), Reply::Connection);
    // Not a date: never "no new updates".
    EXPECT_EQ(CheckDateReply(200, "<html><body>Sign in</body></html>"), Reply::Connection);
    EXPECT_EQ(CheckDateReply(200, "2026-01-01\r\n"), Reply::Connection);
    // A redirect or a partial reply is not the file, whatever it carries.
    EXPECT_EQ(CheckDateReply(302, "20260101"), Reply::Connection);
    EXPECT_EQ(CheckDateReply(206, "20260101"), Reply::Connection);
    // A whole, correctly shaped airport body is still refused when the status is 206 or 301.
    EXPECT_EQ(JudgeDatabaseReply(FactsOf(206, airports, kAirportFieldCount), nullptr), Reply::Connection);
    EXPECT_EQ(JudgeDatabaseReply(FactsOf(301, airports, kAirportFieldCount), nullptr), Reply::Connection);
}

// A control character makes the file not whole in two forms: shifted by the offset inside a field,
// so that it decodes to the control, and as a raw byte.
TEST(DbUpdateReplies, ARecordWithAControlCharacterIsNotWhole) {
    const std::string good = AirportFile("NEW");
    for (const char control : {'\t', '\0', '\x1f', '\r'}) {
        std::string bad = good;
        // The last three bytes are the shifted comma and CR LF, so five from the end lies inside
        // the last field.
        bad[bad.size() - 5] = static_cast<char>(control + DBCharOffset);  // inside the last field
        EXPECT_FALSE(IsWholeDatabaseFile(bad, kAirportFieldCount)) << int(control);
        bad = good;
        // Index 2 lies inside the first field, "NEW", of the first record.
        bad[2] = control;  // a raw one
        EXPECT_FALSE(IsWholeDatabaseFile(bad, kAirportFieldCount)) << int(control);
    }
    EXPECT_TRUE(IsWholeDatabaseFile(good, kAirportFieldCount));
}

// For each text, the first `cut` bytes are fed in one piece and the rest in steps of 1, 7 or the
// whole remainder. The scanner must agree with the one-shot check, so state such as a part record
// or a split "Page Not Found" carries across Feed calls.
TEST(DbUpdateReplies, ScanningInPiecesAgreesWithTheWholeText) {
    const std::string good = AirportFile("NEW");
    // The texts are: whole, cut inside the last record, with an extra CR LF, without its final CR
    // LF, an error page, and a whole file followed by the error phrase.
    const std::string texts[] = {good, good.substr(0, good.size() - 9), good + "\r\n", good.substr(0, good.size() - 2),
                                 "<h1>Page Not Found</h1>", good + "Page Not Found"};
    for (const std::string& text : texts) {
        const bool whole = IsWholeDatabaseFile(text, kAirportFieldCount);
        const bool notFound = text.find("Page Not Found") != std::string::npos;
        // When cut is 0, an empty string is fed first, and that must change nothing.
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            for (std::size_t step : {std::size_t{1}, std::size_t{7}, text.size() + 1}) {
                RecordScanner scan(kAirportFieldCount);
                scan.Feed(text.substr(0, cut));
                for (std::size_t i = cut; i < text.size(); i += step) scan.Feed(text.substr(i, step));
                ASSERT_EQ(scan.Whole(), whole) << text.size() << " " << cut << " " << step;
                ASSERT_EQ(scan.PageNotFound(), notFound) << cut << " " << step;
            }
        }
    }
}

// The baseline facts match the listed entry, size 100 and digest "a" repeated 64 times, and each
// case alters one fact. Without a list, a reply with no Content-Length (-1) is refused, while with
// a list the listed size and digest prove it.
TEST(DbUpdateReplies, AFetchedFileIsInstalledOnlyWhenProvenWhole) {
    const ManifestEntry entry{"Osam87.ini", 100, std::string(64, 'a')};
    ReplyFacts whole;
    whole.status = 200;
    whole.complete = true;
    whole.contentLength = 100;
    whole.received = 100;
    whole.sha256 = std::string(64, 'a');
    whole.wholeRecords = true;
    const struct {
        const char* name;
        void (*change)(ReplyFacts&);
        bool withList;
        Reply want;
    } cases[] = {
        {"whole, with the list", [](ReplyFacts&) {}, true, Reply::Usable},
        {"whole, without the list", [](ReplyFacts&) {}, false, Reply::Usable},
        {"chunked, with the list", [](ReplyFacts& f) { f.contentLength = -1; }, true, Reply::Usable},
        {"no Content-Length, without the list", [](ReplyFacts& f) { f.contentLength = -1; }, false, Reply::Connection},
        {"shorter than announced", [](ReplyFacts& f) { f.received = 60; }, false, Reply::Connection},
        {"other size than listed", [](ReplyFacts& f) { f.received = f.contentLength = 60; }, true, Reply::Connection},
        {"other digest than listed", [](ReplyFacts& f) { f.sha256 = std::string(64, 'b'); }, true, Reply::Connection},
        {"cut off", [](ReplyFacts& f) { f.complete = false; }, true, Reply::Connection},
        {"partial reply", [](ReplyFacts& f) { f.status = 206; }, true, Reply::Connection},
        {"redirect", [](ReplyFacts& f) { f.status = 302; }, false, Reply::Connection},
        {"not whole records", [](ReplyFacts& f) { f.wholeRecords = false; }, true, Reply::Connection},
        {"missing", [](ReplyFacts& f) { f.status = 404; }, true, Reply::FileNotFound},
        {"error page", [](ReplyFacts& f) { f.pageNotFound = true; f.wholeRecords = false; }, false, Reply::FileNotFound},
    };
    // Each case starts from a fresh copy of the whole baseline, so a change never leaks into the
    // next case.
    for (const auto& c : cases) {
        ReplyFacts f = whole;
        c.change(f);
        EXPECT_EQ(JudgeDatabaseReply(f, c.withList ? &entry : nullptr), c.want) << c.name;
    }
    // A date reply is judged on its facts and text: the same valid date becomes Connection once
    // the reply is not complete.
    ReplyFacts date = whole;
    date.received = date.contentLength = 8;
    EXPECT_EQ(JudgeDateReply(date, "20260101"), Reply::Usable);
    date.complete = false;
    EXPECT_EQ(JudgeDateReply(date, "20260101"), Reply::Connection);
}

// Each manifest line is name, size and a 64-character hex digest. Find ignores the case of the
// name, and the digest "B..." is kept in lower case.
TEST(DbUpdateManifest, ReadAndChecked) {
    const std::string a(64, 'a'), b(64, 'B'), c(64, '0');
    const std::string text = "Osam87.ini,2025," + a + "\r\nSesta87.ini,1389," + b + "\r\nDBdatumi.txt,10," + c + "\r\n";
    const std::optional<Manifest> m = ParseManifest(text);
    ASSERT_TRUE(m);
    ASSERT_NE(m->Find("osam87.INI"), nullptr);
    EXPECT_EQ(m->Find("Osam87.ini")->size, 2025);
    EXPECT_EQ(m->Find("Sesta87.ini")->sha256, std::string(64, 'b'));
    EXPECT_EQ(m->Find("other"), nullptr);
    // Any one fault makes the whole parse fail rather than yield part of the list, including a
    // text cut cleanly after the second line.
    const std::string bad[] = {
        "",
        text.substr(0, text.rfind("DBdatumi")),               // cut at a line end
        text.substr(0, text.size() - 10),                     // cut inside a digest
        "Osam87.ini,20x5," + a + "\n" + text,                 // not a size
        text + "Extra.ini,1," + a + ",more\n",                // a fourth field
        text + "Osam87.ini,1," + a + "\n",                    // listed twice
        "Osam87.ini,2025," + std::string(64, 'g') + "\n" + text.substr(text.find('\n') + 1),  // not hexadecimal
        "<html><body>Sign in</body></html>",
    };
    for (const std::string& t : bad) EXPECT_FALSE(ParseManifest(t)) << t;

    // JudgeManifestReply yields Present and fills `got` for a complete 200 reply, Absent for 404,
    // and Damaged for any other status or for an incomplete reply.
    ReplyFacts f;
    f.complete = true;
    f.status = 200;
    f.received = static_cast<long long>(text.size());
    Manifest got;
    EXPECT_EQ(JudgeManifestReply(f, text, got), ManifestReply::Present);
    EXPECT_EQ(got.entries.size(), 3u);
    f.status = 404;
    EXPECT_EQ(JudgeManifestReply(f, "nope", got), ManifestReply::Absent);
    for (const int status : {206, 301, 500}) {
        f.status = status;
        EXPECT_EQ(JudgeManifestReply(f, text, got), ManifestReply::Damaged) << status;
    }
    f.status = 200;
    f.complete = false;
    EXPECT_EQ(JudgeManifestReply(f, text, got), ManifestReply::Damaged);
}

// A null string means the default: 20000 ms of inactivity, a 20000 ms check deadline, a 120000 ms
// update deadline and 64 << 20 = 67108864 bytes.
TEST(DbUpdateLimits, DefaultsAndOverrides) {
    const UpdateLimits d = ReadUpdateLimits(nullptr, nullptr, nullptr);
    EXPECT_EQ(d.inactivityMs, 20000);
    EXPECT_EQ(d.checkDeadlineMs, 20000);
    EXPECT_EQ(d.updateDeadlineMs, 120000);
    EXPECT_EQ(d.maxBytes, 64LL << 20);
    // The second string sets both deadlines, so "2500" gives 2500 for the check and for the
    // update.
    const UpdateLimits o = ReadUpdateLimits("1500", "2500", "4000000");
    EXPECT_EQ(o.inactivityMs, 1500);
    EXPECT_EQ(o.checkDeadlineMs, 2500);
    EXPECT_EQ(o.updateDeadlineMs, 2500);
    EXPECT_EQ(o.maxBytes, 4000000);
    // Empty, zero, negative, suffixed, non-numeric and overflowing strings all fall back to the
    // defaults.
    for (const char* bad : {"", "0", "-5", "12ms", "x", "99999999999999999999999"}) {
        const UpdateLimits l = ReadUpdateLimits(bad, bad, bad);
        EXPECT_EQ(l.checkDeadlineMs, 20000) << bad;
        EXPECT_EQ(l.updateDeadlineMs, 120000) << bad;
        EXPECT_EQ(l.maxBytes, 64LL << 20) << bad;
    }
}

// With the airport file renamed to lower case, the install must write over the existing spelling
// and not add a second file under the usual name.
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
    // The runway text must exceed the limit set below, or the install would not fail at the runway
    // file.
    ASSERT_GT(runways.size(), airports.size() + 1);
    struct rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // SIGXFSZ is ignored so that going over the limit makes the write fail with an error instead
    // of ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // One byte more than the airport text lets the airport temporary fit while the runway one
    // cannot.
    small.rlim_cur = airports.size() + 1;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const InstallResult r = InstallDatabase(app_, airports, runways, "20260101\r\n");
    // The limit and the handler are put back before any check, so a failed expectation cannot
    // leave them in force for later tests.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("Dvbhp2.hlp"), std::string::npos) << r.error;
    ExpectOldDatabase();
}

// A non-empty folder that holds the runway file's name makes its replacement fail. In the download
// case the temporaries already exist when the folder appears.
TEST_F(DbUpdateTest, TheDateIsRenamedIntoPlaceOnlyAfterTheDatabaseFiles) {
    // The runway file cannot be replaced (a folder, not empty, holds its
    // name; for the download it came while the files were fetched): the
    // airport file may be new, but the date must stay old.
    for (const bool downloaded : {false, true}) {
        SCOPED_TRACE(downloaded ? "downloaded" : "from bytes");
        // Resets the airport file, because an earlier pass may have left the new one in place.
        Put(app_ / "Dvbhp1.hlp", AirportFile("OLD"));
        InstallResult r;
        if (downloaded) {
            int err = 0;
            // PrepareTemporary writes the text to a temporary file beside the target and returns
            // its path, which is empty on failure.
            const std::string a = PrepareTemporary(app_ / "Dvbhp1.hlp", AirportFile("NEW"), err);
            const std::string b = PrepareTemporary(app_ / "Dvbhp2.hlp", RunwayFile("NEW"), err);
            ASSERT_FALSE(a.empty());
            ASSERT_FALSE(b.empty());
            fs::remove(app_ / "Dvbhp2.hlp");
            Put(app_ / "Dvbhp2.hlp" / "keep", "x");
            r = InstallDownloadedDatabase(app_, a, app_ / "Dvbhp1.hlp", b, app_ / "Dvbhp2.hlp", "20260101\r\n");
        } else {
            fs::remove(app_ / "Dvbhp2.hlp");
            Put(app_ / "Dvbhp2.hlp" / "keep", "x");
            r = InstallDatabase(app_, AirportFile("NEW"), RunwayFile("NEW"), "20260101\r\n");
        }
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(Contents(app_ / "DBdatumc.txt"), "20250101\r\n");
        // Three entries mean that the temporaries written by PrepareTemporary were removed again
        // by the failed install.
        int files = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(app_)) ++files;
        EXPECT_EQ(files, 3) << "a temporary file was left behind";
        // The folder is cleared and the old runway file restored so that the next pass starts from
        // the fixture's state.
        fs::remove_all(app_ / "Dvbhp2.hlp");
        Put(app_ / "Dvbhp2.hlp", RunwayFile("OLD"));
    }
    // Downloaded files install whole, the date with them.
    int err = 0;
    const std::string a = PrepareTemporary(app_ / "Dvbhp1.hlp", AirportFile("NEW"), err);
    const std::string b = PrepareTemporary(app_ / "Dvbhp2.hlp", RunwayFile("NEW"), err);
    ASSERT_TRUE(InstallDownloadedDatabase(app_, a, app_ / "Dvbhp1.hlp", b, app_ / "Dvbhp2.hlp", "20260101\r\n").ok);
    EXPECT_EQ(Contents(app_ / "Dvbhp1.hlp"), AirportFile("NEW"));
    EXPECT_EQ(Contents(app_ / "Dvbhp2.hlp"), RunwayFile("NEW"));
    EXPECT_EQ(Contents(app_ / "DBdatumc.txt"), "20260101\r\n");
}

TEST_F(DbUpdateTest, AKilledInstallLeavesEachFileWholeAndTheDateLast) {
    // A child installs old and new databases by turns and is killed at many
    // points: each file is always one version whole.
    std::string oldA = AirportFile("OLD"), oldR = RunwayFile("OLD"), newA, newR;
    // 3000 records make the new files large, so writing them takes long enough for a kill to land
    // part way.
    for (int i = 0; i < 3000; ++i) newA += Encoded(kAirportFieldCount, "NEW" + std::to_string(i));
    for (int i = 0; i < 3000; ++i) newR += Encoded(kRunwayFieldCount, "NEW" + std::to_string(i));
    for (int point = 0; point < 30; ++point) {
        // Each point starts from the old database, installed by the parent.
        ASSERT_TRUE(InstallDatabase(app_, oldA, oldR, "20250101\r\n").ok);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop; only the SIGKILL below ends it.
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
        // Each file must equal one version byte for byte; a file written in place and killed
        // midway would match neither.
        ASSERT_TRUE(a == oldA || a == newA) << point;
        ASSERT_TRUE(r == oldR || r == newR) << point;
        ASSERT_TRUE(d == "20250101\r\n" || d == "20260101\r\n") << point;
    }
}

// MapMedia gives letters from D onward in the given order. FindUpdateMedium skips the empty D and
// picks E, whose date file matches even in other letter case.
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

    // Of 14 paths only 12 are mapped: D through M for the first ten, then B and A.
    std::vector<fs::path> many(14, d);
    const std::vector<Medium> all = MapMedia(many);
    ASSERT_EQ(all.size(), 12u);
    EXPECT_EQ(all[9].letter, 'M');
    EXPECT_EQ(all[10].letter, 'B');
    EXPECT_EQ(all[11].letter, 'A');
}

// The checks run in order: no medium, an empty date item (NoDate), the same date (NotNewer), then
// a newer date (NewAvailable), which carries the date text.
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
    // The message is kMsgFileNotFound, CR LF, then the missing path.
    const std::string runwaysNotFound = std::string(kMsgFileNotFound) + "\r\n" + (cd / "Sesta87.ini").string();
    EXPECT_EQ(InstallFromMedium(*c.medium, app_), runwaysNotFound);
    ExpectOldDatabase();
    // A damaged runway file (cut off half way): nothing is installed.
    const std::string runways = RunwayFile("NEW");
    // A half-length runway file gets the same message as a missing one, and nothing is installed.
    Put(cd / "Sesta87.ini", runways.substr(0, runways.size() / 2));
    EXPECT_EQ(InstallFromMedium(*c.medium, app_), runwaysNotFound);
    ExpectOldDatabase();
    // Whole: installed, the date last.
    Put(cd / "Sesta87.ini", runways);
    // An empty message means the install succeeded.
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
    // The temp folder stays readable and searchable by others, so the unprivileged child can still
    // reach the program folder, which is made read-only.
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec |
                              fs::perms::group_read | fs::perms::group_exec);
    fs::permissions(app_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // The import runs as a user who may not write the program folder (root
    // may write anywhere, so a child gives up root first).
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Exit 3 means dropping root failed, 0 means the access message named the airport file,
        // and 1 means any other message.
        if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(3);
        const std::vector<Medium> media = MapMedia({cd});
        const std::string m = InstallFromMedium(media[0], app_);
        ::_exit(m.starts_with(std::string(kMsgAccess) + "\r\ncannot write " + (app_ / "Dvbhp1.hlp").string()) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Write access is restored before the checks so that TearDown can remove the folder even if
    // they fail.
    fs::permissions(app_, fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ExpectOldDatabase();
}

// With no installed date file, a CD date alone gives NoDate.
TEST_F(DbUpdateTest, CdImportWithoutAnInstalledDateIsFileNotFound) {
    const fs::path cd = dir_ / "cd";
    Put(cd / "DBdatumCD.txt", "20260101\r\n");
    fs::remove(app_ / "DBdatumc.txt");
    EXPECT_EQ(CheckMedia(MapMedia({cd}), app_).outcome, CdOutcome::NoDate);
}

// A file far larger than memory in place of the installed date file or of
// one of the CD's files is named with why, without being read; nothing is
// installed.
TEST_F(DbUpdateTest, AFileFarLargerThanMemoryIsNamedAndNotRead) {
    const fs::path cd = dir_ / "cd";
    // The date files are reported by CheckMedia and the database files by InstallFromMedium, so
    // the message is taken from whichever step ran last.
    for (const fs::path& huge : {app_ / "DBdatumc.txt", cd / "DBdatumCD.txt", cd / "Osam87.ini", cd / "Sesta87.ini"}) {
        SCOPED_TRACE(huge.string());
        // The CD files are rewritten on each pass because a pass before may have made one of them
        // huge.
        Put(cd / "DBdatumCD.txt", "20260101\r\n");
        Put(cd / "Osam87.ini", AirportFile("NEW"));
        Put(cd / "Sesta87.ini", RunwayFile("NEW"));
        ASSERT_TRUE(test::MakeSparseFile(huge));
        const std::vector<Medium> media = MapMedia({cd});
        const CdCheck c = CheckMedia(media, app_);
        const std::string message = c.outcome == CdOutcome::NewAvailable ? InstallFromMedium(*c.medium, app_) : c.message;
        EXPECT_EQ(message, std::string(kMsgFileNotFound) + "\r\n" + huge.string() + "\r\ntoo large for a file of its kind");
        // The installed date is restored because ExpectOldDatabase checks its contents.
        if (huge == app_ / "DBdatumc.txt") Put(huge, "20250101\r\n");
        ExpectOldDatabase();
    }
}

// The colon-separated list gives three points; the empty entry between the double colon is
// skipped.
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
