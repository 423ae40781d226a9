// What a database update brings (the update server's replies or the files of
// an update CD) is checked whole before anything is installed, and is then
// installed so that a failure at any point leaves a usable database: both
// database files are staged beside their targets first, renamed into place
// only when both are written, and the date is written last.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace cv612 {

enum class UpdateReply {
    Usable,            // install it
    FileNotFound,      // "File Not Found!"
    ConnectionFailed,  // the connection message
};

// True when every line of `bytes` (empty lines aside) decodes to a whole
// record of exactly `fieldsPerRecord` fields (23 an airport, 26 a runway),
// nothing after its last comma and no control character in it, and there is
// at least one record.
bool IsWholeDatabase(std::string_view bytes, int fieldsPerRecord);

// The update server's reply to a database file: usable only with HTTP status
// 200, a body that is not empty and whole records; status 404 is a missing
// file; anything else (no reply: status 0, an error page, a cut-off
// transfer, something that is not a database) is a failed connection.
UpdateReply CheckDatabaseReply(int httpStatus, std::string_view body, int fieldsPerRecord);

// The reply to the date file: status 200 and a first item that is a number.
UpdateReply CheckDateReply(int httpStatus, std::string_view body);

// The first item of a date file as a sequential read takes it: leading
// blanks skipped, then up to the first comma or line end (a quoted item up
// to its closing quote), trailing blanks dropped.
std::string DateFirstItem(std::string_view fileText);

// A source is newer when its date's leading number is greater.
bool IsNewerDate(std::string_view installedItem, std::string_view offeredItem);

struct DatabaseFiles {
    std::filesystem::path airports;  // the file the search reads (found without regard to case)
    std::filesystem::path runways;
    std::filesystem::path date;
};

struct InstallResult {
    bool ok = false;
    std::string error;  // for the message, empty when ok
};

// Installs the two database files and then the date (`dateText` followed by
// CR LF). When writing either database file fails, nothing is replaced.
InstallResult InstallDatabase(const DatabaseFiles& files, std::string_view airports, std::string_view runways,
                              std::string_view dateText);

}  // namespace cv612
