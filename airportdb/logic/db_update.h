// The airport database update, without the window: which replies and CD
// files may be installed, and installing them so that a failure at any point
// leaves a usable database (the old one, or the new one whole).
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "airportdb/logic/db_format.h"
#include "base/files.h"

namespace cv612::dbupdate {

// Files of the installed database in the program folder (found there without
// regard to case).
inline constexpr const char* kInstalledDateFile = "DBdatumc.txt";
inline constexpr const char* kAirportFile = "Dvbhp1.hlp";
inline constexpr const char* kRunwayFile = "Dvbhp2.hlp";
// The user's choice of update server, in the program folder (optional).
inline constexpr const char* kServerSettingFile = "UpdateServer.txt";

// Files on the update server, below the base address.
inline constexpr const char* kServerDatePath = "/podatci/DBdatumi.txt";
inline constexpr const char* kServerAirportPath = "/podatci/Osam87.ini";
inline constexpr const char* kServerRunwayPath = "/podatci/Sesta87.ini";
// The list of the server's files with their sizes and SHA-256 digests,
// written by the converter beside them; fetched first by the update.
inline constexpr const char* kServerManifestPath = "/podatci/manifest.txt";
inline constexpr const char* kServerDateName = "DBdatumi.txt";
inline constexpr const char* kServerAirportName = "Osam87.ini";
inline constexpr const char* kServerRunwayName = "Sesta87.ini";

// Files in the root of an update CD (or other removable medium).
inline constexpr const char* kCdDateFile = "DBdatumCD.txt";
inline constexpr const char* kCdAirportFile = "Osam87.ini";
inline constexpr const char* kCdRunwayFile = "Sesta87.ini";

// The window's texts.
inline constexpr const char* kCaption = "Database Update";
inline constexpr const char* kUpdatingLabel = "Updating, please wait...";
inline constexpr const char* kMsgFileNotFound = "File Not Found!";
inline constexpr const char* kMsgCheckConnection = "Error! Could not establish Internet connection";
inline constexpr const char* kMsgUpdateConnection = "Error! Could not establish internet connection";
inline constexpr const char* kMsgNoUpdates = "There are no new updates available";
inline constexpr const char* kMsgNoUpdatesOnCd = "There are no new updates available on this CD";
inline constexpr const char* kMsgNewAvailable = "A new database is available for update";
inline constexpr const char* kMsgUpdated = "Your Database has been updated!";
inline constexpr const char* kMsgCdNotFound = "CD Not Found!";
inline constexpr const char* kMsgDeviceIo = "Device I/O Error!";
inline constexpr const char* kMsgAccess = "Path or File Access Error!\r\nYour drive may be set to Read Only!";
// Why a server setting cannot be used, after kMsgFileNotFound and the file.
inline constexpr const char* kNotAnAddress = "not an HTTP or HTTPS address";
// The longest item taken for a server address; a longer one is no address.
inline constexpr std::size_t kMaxAddressLength = 2048;

// The first item of a date file: up to the first comma or line end, blanks
// around it removed, a quoted item without its quotes.
std::string FirstItem(std::string_view text);

// The date number of a date item (its leading number; 0 when it has none).
double DateValue(std::string_view item);

// True when the source's date is newer than the installed one.
bool IsNewer(std::string_view sourceDateItem, std::string_view installedDateItem);

// What a server reply is good for.
enum class Reply {
    Usable,        // may be used (a date) or installed (a database file)
    FileNotFound,  // the server answered that the file is not there
    Connection,    // no usable answer: no connection, time-out, an error, an empty or damaged reply
};

// `status` is the HTTP status of the reply, 0 when there was none (refused,
// timed out, cut off). A reply is used only when its status is 200 and its
// body is not empty and reads as a date (its first item a number of digits);
// 404, or a body saying "Page Not Found", is a missing file. Anything else (a
// redirect, a partial reply, a captive portal's page) is no connection.
Reply CheckDateReply(int status, std::string_view body);

// True when a date file's first item reads as a date: 1 to 18 digits.
bool IsDateItem(std::string_view item);

// True when every non-empty line of `text` decodes to exactly `fields`
// comma-ended fields, nothing after its last comma and no control character,
// and there is at least one such line.
bool IsWholeDatabaseFile(std::string_view text, int fields);

// IsWholeDatabaseFile for a text that arrives in pieces (a download), in
// constant memory; also notices a "Page Not Found" anywhere in it.
class RecordScanner {
public:
    explicit RecordScanner(int fields) : fields_(fields) {}
    void Feed(std::string_view piece);
    bool Whole() const;          // the text fed so far is a whole database file
    bool PageNotFound() const { return pageNotFound_; }

private:
    bool EndLine();  // false when the line is not a whole record
    int fields_;
    int commas_ = 0;
    std::size_t length_ = 0;
    unsigned char last_ = 0;
    bool pendingCr_ = false;
    bool bad_ = false;
    long long records_ = 0;
    bool pageNotFound_ = false;
    std::string tail_;  // the last bytes, for a "Page Not Found" split between pieces
};

// The limits of an online check or update.
struct UpdateLimits {
    int inactivityMs = 20000;        // longest wait for the next piece of data
    int checkDeadlineMs = 20000;     // a whole check
    int updateDeadlineMs = 120000;   // a whole update (all its files)
    long long maxBytes = kDatabaseFileMaxBytes; // one database file
};
// Small files (a date file, the list of files, the server setting) are never
// longer than this, read or received.
inline constexpr std::size_t kSmallFileMaxBytes = 64 * 1024;
inline constexpr long long kSmallReplyMaxBytes = kSmallFileMaxBytes;

// The limits from the texts of CV612_UPDATE_TIMEOUT_MS, CV612_UPDATE_DEADLINE_MS
// (both the check's and the update's deadline) and CV612_UPDATE_MAX_BYTES; a
// missing, malformed or non-positive text keeps the default.
UpdateLimits ReadUpdateLimits(const char* timeoutMs, const char* deadlineMs, const char* maxBytes);
// The same from the environment.
UpdateLimits UpdateLimitsFromEnvironment();

// One line of the server's list of files: "name,size,sha256" (the digest in
// hexadecimal).
struct ManifestEntry {
    std::string name;
    long long size = 0;
    std::string sha256;  // 64 lower-case hexadecimal digits
};
struct Manifest {
    std::vector<ManifestEntry> entries;
    // The entry of `name` (compared without regard to case); null when none.
    const ManifestEntry* Find(std::string_view name) const;
};
// The list read from its text; nothing when a line is malformed or one of the
// server's three files is missing from it (a damaged or cut-off list).
std::optional<Manifest> ParseManifest(std::string_view text);

// What is known of one fetched reply when it has ended.
struct ReplyFacts {
    int status = 0;               // HTTP status; 0 when none came
    bool complete = false;        // ended normally: not refused, cut off, aborted, timed out or over the cap
    long long contentLength = -1; // the announced length; -1 when none (or a chunked reply)
    long long received = 0;       // body bytes received
    std::string sha256;           // of the body, lower-case hexadecimal
    bool wholeRecords = false;    // RecordScanner::Whole of the body
    bool pageNotFound = false;    // RecordScanner::PageNotFound of the body
};

// Whether a fetched database file may be installed. Only a complete reply with
// status 200 whose every line is a whole record; with `entry` (the server's
// list of files) its size and digest must match it, without one it must have
// announced a Content-Length equal to the bytes received.
Reply JudgeDatabaseReply(const ReplyFacts& facts, const ManifestEntry* entry);

// Whether the fetched date file may be used (CheckDateReply of a complete reply).
Reply JudgeDateReply(const ReplyFacts& facts, std::string_view body);

// What the reply to the list of files means.
enum class ManifestReply {
    Present,  // a whole list: every file must match it
    Absent,   // an older server without one: the files are checked without it
    Damaged,  // anything else: no connection
};
ManifestReply JudgeManifestReply(const ReplyFacts& facts, std::string_view body, Manifest& manifest);

// The result of installing a database.
struct InstallResult {
    bool ok = false;
    bool accessDenied = false;  // the program folder could not be written
    int errnum = 0;             // the system's error number of the failure
    std::string error;          // what failed, naming the file
};

// A message of the update and what it names (a file, a folder, a reason),
// each on a line of its own.
std::string MessageLines(std::initializer_list<std::string_view> lines);

// The message for a file of the update that cannot be written into `folder`
// (the system's error number `err`): kMsgAccess for a folder or file the user
// may not write, kMsgDeviceIo for anything else (a full disk), with the
// folder named on a line of its own.
std::string FolderErrorMessage(int err, const std::filesystem::path& folder);

// The message for a file of the program folder that the update reads
// (`err` from ReadWholeFile), naming it on a line of its own: kMsgFileNotFound
// when there is no such file (or no data folder, or a link to nothing), and
// with the reason on a third line when it is too large for its kind;
// kMsgAccess when it may not be read or is no regular file (a folder, a pipe,
// a device, a loop of links), kMsgDeviceIo for anything else.
std::string ReadErrorMessage(int err, const std::filesystem::path& file);

// The message for a file of a CD that cannot be read (`err` from
// ReadWholeFile), naming it on a line of its own: kMsgFileNotFound when it is
// missing or no regular file (a folder, a pipe, a device, a loop of links, a
// link to nothing), and with the reason on a third line when it is too large
// for its kind; kMsgDeviceIo for anything else.
std::string CdReadErrorMessage(int err, const std::filesystem::path& file);

// The installed database date: its first item, or, when the date file cannot
// be read, its ReadErrorMessage.
struct InstalledDate {
    bool ok = false;
    std::string item;
    std::string message;  // when not ok
};
InstalledDate ReadInstalledDate(const std::filesystem::path& folder);

// Installs a new database into `folder`: the airport and runway files and
// the date file text. Everything is first written to temporary files beside
// the targets; only when all three are whole are they renamed into place,
// the database files first and the date last, so a failure leaves the old
// database with its old date (and the next check offers the update again).
// Each target replaces the installed file of that name found without regard
// to case.
InstallResult InstallDatabase(const std::filesystem::path& folder, std::string_view airportFile,
                              std::string_view runwayFile, std::string_view dateFile);

// Installs downloaded database files: `airportTemp` and `runwayTemp` are
// closed temporary files (safe_write's OpenTemporary) beside `airportTarget`
// and `runwayTarget`; the date text is written beside the installed date file.
// Renamed into place the database files first and the date last. Every
// temporary file is gone afterwards, installed or removed.
InstallResult InstallDownloadedDatabase(const std::filesystem::path& folder, const std::string& airportTemp,
                                        const std::filesystem::path& airportTarget, const std::string& runwayTemp,
                                        const std::filesystem::path& runwayTarget, std::string_view dateFile);

// The file of `name` in `folder`, found without regard to case (base/files.h).
using ::cv612::FindNoCase;

// Removable media as drive letters: the letters tried, in order.
inline constexpr const char kCdLetters[] = "DEFGHIJKLMBA";

// One medium the search may use.
struct Medium {
    char letter = 0;
    std::filesystem::path root;
};

// Maps the mount points of removable media, in the order given, onto the
// letters D to M, B and A (at most twelve are used).
std::vector<Medium> MapMedia(const std::vector<std::filesystem::path>& mountPoints);

// The mount points of removable media: the folders listed in the
// environment variable CV612_MEDIA_DIRS (separated by ':') when it is set,
// otherwise the folders below /media/<user>, /run/media/<user> and /media,
// in name order.
std::vector<std::filesystem::path> RemovableMountPoints();

// The first medium, in letter order, whose root holds the CD date file; null
// when none does.
const Medium* FindUpdateMedium(const std::vector<Medium>& media);

// What the CD import found and did.
enum class CdOutcome {
    NoMedium,       // "CD Not Found!"
    NoDate,         // a date cannot be read or is empty: CdCheck::message says which
    NotNewer,       // "There are no new updates available on this CD"
    NewAvailable,   // newer: ask, then InstallFromMedium
};

struct CdCheck {
    CdOutcome outcome = CdOutcome::NoMedium;
    const Medium* medium = nullptr;
    std::string newDate;  // the medium's date item
    std::string message;  // NoDate: the message naming the file whose date is missing
};

// Steps before the copy: finds the medium and compares its date with the
// installed one in `folder`. NoDate names the file: the medium's date file
// when its date item is empty, or when no medium holds a regular date file
// but one holds something else by that name (a pipe, a device, a loop of
// links: CdReadErrorMessage); the installed date file when it cannot be
// read (ReadInstalledDate's message).
CdCheck CheckMedia(const std::vector<Medium>& media, const std::filesystem::path& folder);

// The copy: reads the medium's three files, checks both database files are
// whole and installs them as InstallDatabase does. The message for a failure
// ("" when it succeeded), naming the file: CdReadErrorMessage when a file
// cannot be read, kMsgFileNotFound when it is damaged; when the program
// folder refuses a file, kMsgAccess (kMsgDeviceIo when the disk fails)
// followed by the safe write's "cannot write <file>: <reason>".
std::string InstallFromMedium(const Medium& medium, const std::filesystem::path& folder);

}  // namespace cv612::dbupdate
