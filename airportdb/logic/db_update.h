// The airport database update, without the window: which replies and CD
// files may be installed, and installing them so that a failure at any point
// leaves a usable database (the old one, or the new one whole).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/files.h"

namespace cv612::dbupdate {

// Files of the installed database in the program folder (found there without
// regard to case).
inline constexpr const char* kInstalledDateFile = "DBdatumc.txt";
inline constexpr const char* kAirportFile = "Dvbhp1.hlp";
inline constexpr const char* kRunwayFile = "Dvbhp2.hlp";

// Files on the update server, below the base address.
inline constexpr const char* kServerDatePath = "/podatci/DBdatumi.txt";
inline constexpr const char* kServerAirportPath = "/podatci/Osam87.ini";
inline constexpr const char* kServerRunwayPath = "/podatci/Sesta87.ini";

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
// body is not empty; 404, or a body saying "Page Not Found", is a missing file.
Reply CheckDateReply(int status, std::string_view body);

// As CheckDateReply, and every line of the body must decode to one whole
// record of `fields` fields (empty lines aside, at least one record): an error
// page or a cut-off transfer is never installed.
Reply CheckDatabaseReply(int status, std::string_view body, int fields);

// True when every non-empty line of `text` decodes to exactly `fields`
// comma-ended fields, nothing after its last comma and no control character,
// and there is at least one such line.
bool IsWholeDatabaseFile(std::string_view text, int fields);

// The result of installing a database.
struct InstallResult {
    bool ok = false;
    bool accessDenied = false;  // the program folder could not be written
    std::string error;          // what failed, naming the file
};

// Installs a new database into `folder`: the airport and runway files and
// the date file text. Everything is first written to temporary files beside
// the targets; only when all three are whole are they renamed into place,
// the database files first and the date last, so a failure leaves the old
// database with its old date (and the next check offers the update again).
// Each target replaces the installed file of that name found without regard
// to case.
InstallResult InstallDatabase(const std::filesystem::path& folder, std::string_view airportFile,
                              std::string_view runwayFile, std::string_view dateFile);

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
    NoDate,         // "File Not Found!": the date item is empty or a file is missing
    NotNewer,       // "There are no new updates available on this CD"
    NewAvailable,   // newer: ask, then InstallFromMedium
};

struct CdCheck {
    CdOutcome outcome = CdOutcome::NoMedium;
    const Medium* medium = nullptr;
    std::string newDate;  // the medium's date item
};

// Steps before the copy: finds the medium and compares its date with the
// installed one in `folder` (a missing installed date file is "File Not Found!").
CdCheck CheckMedia(const std::vector<Medium>& media, const std::filesystem::path& folder);

// The copy: reads the medium's three files, checks both database files are
// whole and installs them as InstallDatabase does. The message for a failure
// ("" when it succeeded): kMsgFileNotFound when a file is missing or damaged,
// kMsgDeviceIo when reading fails, kMsgAccess when the program folder cannot
// be written.
std::string InstallFromMedium(const Medium& medium, const std::filesystem::path& folder);

}  // namespace cv612::dbupdate
