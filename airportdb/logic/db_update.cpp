/*
 * Decides whether update sources (server replies, a removable medium, the installed files) can be
 * trusted, and installs new databases so the date file lands last. Server replies are first
 * summarised into ReplyFacts, with RecordScanner fed each downloaded piece; the Judge functions
 * then turn those facts into a Reply or ManifestReply. Date items from the server, a medium or the
 * installed file go through FirstItem, and IsNewer compares them. The medium path calls CheckMedia
 * and then InstallFromMedium, which ends in InstallDatabase. Read and write failures become
 * CRLF-joined messages built by MessageLines.
 */
#include "airportdb/logic/db_update.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <unistd.h>

#include "airportdb/logic/db_format.h"
#include "base/files.h"
#include "base/safe_write.h"
#include "base/numtext.h"

namespace cv612::dbupdate {

namespace fs = std::filesystem;

namespace {

// Counts as "access" both errno values for a refused or read-only write and the two base error
// codes kNotRegularFile and kStrangersLink, so every message builder and
// InstallResult::accessDenied classify them the same way.
bool IsAccessError(int err) {
    return err == EACCES || err == EPERM || err == EROFS || err == kNotRegularFile || err == kStrangersLink;
}

}  // namespace

// Skips leading spaces and tabs only, so a text starting with a line end yields an empty item.
std::string FirstItem(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    // Quoted item, e.g. ` "123",x`: i=1, close=5, substr(2, 3) gives "123"; commas inside the
    // quotes are kept.
    if (i < text.size() && text[i] == '"') {
        const std::size_t close = text.find('"', i + 1);
        // Without a closing quote the item runs to the first CR or LF, or to the end of the text.
        const std::size_t end = close == std::string_view::npos ? text.find_first_of("\r\n", i + 1) : close;
        return std::string(text.substr(i + 1, (end == std::string_view::npos ? text.size() : end) - i - 1));
    }
    // Unquoted item, e.g. `  45 ,6`: i=2, end=5, item "45 " trimmed to "45".
    std::size_t end = text.find_first_of(",\r\n", i);
    if (end == std::string_view::npos) end = text.size();
    std::string_view item = text.substr(i, end - i);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
    return std::string(item);
}

double DateValue(std::string_view item) { return LeadingNumber(item); }

// Strictly greater, so an equal date is not newer and a source with no leading number never beats
// an installed date of 0 or more.
bool IsNewer(std::string_view sourceDateItem, std::string_view installedDateItem) {
    return DateValue(installedDateItem) < DateValue(sourceDateItem);
}

namespace {

// What any reply is good for before its content is looked at.
Reply StatusReply(int status, std::string_view body) {
    // A 404 is judged before the body, so its error page is never mistaken for a date.
    if (status == 404) return Reply::FileNotFound;
    if (status != 200 || body.empty()) return Reply::Connection;
    if (body.find("Page Not Found") != std::string_view::npos) return Reply::FileNotFound;
    return Reply::Usable;
}

}  // namespace

// Example: status 200 with body "123\r\n" gives FirstItem "123", all digits, so Usable; a 200
// whose body is "<html>" gives Connection.
Reply CheckDateReply(int status, std::string_view body) {
    const Reply r = StatusReply(status, body);
    if (r != Reply::Usable) return r;
    // A captive portal's page or any other text is not a date: no connection,
    // never "no new updates".
    return IsDateItem(FirstItem(body)) ? Reply::Usable : Reply::Connection;
}

// Only ASCII digits count; a sign, a point or a blank inside makes the item no date.
bool IsDateItem(std::string_view item) {
    if (item.empty() || item.size() > 18) return false;
    return std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The "Page Not Found" search runs even after the scanner has gone bad, so PageNotFound stays
// right for the whole body.
void RecordScanner::Feed(std::string_view piece) {
    static constexpr std::string_view kPageNotFound = "Page Not Found";
    if (!pageNotFound_) {
        // keep is one less than the phrase's length, so the phrase can never lie entirely inside
        // the kept tail, and a match across the boundary needs at most that many bytes from each
        // side.
        constexpr std::size_t keep = kPageNotFound.size() - 1;
        // A match may begin in the bytes kept from the previous piece.
        const std::string joined = tail_ + std::string(piece.substr(0, keep));
        if (joined.find(kPageNotFound) != std::string::npos || piece.find(kPageNotFound) != std::string_view::npos)
            pageNotFound_ = true;
        // Keeps only the last keep bytes seen, e.g. a 13-byte tail plus a 5-byte piece gives 18
        // bytes, and the first 5 are dropped.
        tail_ += piece.substr(piece.size() > keep ? piece.size() - keep : 0);
        if (tail_.size() > keep) tail_.erase(0, tail_.size() - keep);
    }
    if (bad_) return;
    // The bytes are compared in their stored form: a separator is a comma shifted by DBCharOffset,
    // and so is the control-character limit below.
    const unsigned char comma = static_cast<unsigned char>(',' + DBCharOffset);
    for (char c : piece) {
        const unsigned char b = static_cast<unsigned char>(c);
        // A CR ends a line only when an LF follows it, possibly in the next piece, which is why
        // the flag outlives the call.
        if (pendingCr_) {
            pendingCr_ = false;
            if (b == '\n') {
                if (!EndLine()) return;
                continue;
            }
            // A CR inside a line is a control character.
            bad_ = true;
            return;
        }
        if (b == '\r') {
            pendingCr_ = true;
            continue;
        }
        if (b == '\n') {
            if (!EndLine()) return;
            continue;
        }
        // A decoded control character (or a byte below the offset) has no
        // place in a record: the file is damaged or not a database.
        if (b < 32 + DBCharOffset) {
            bad_ = true;
            return;
        }
        // Every byte at or above the limit counts toward the line's length; commas are counted for
        // EndLine to check.
        if (b == comma) ++commas_;
        last_ = b;
        ++length_;
    }
}

// Resets the per-line counters whatever the result; once bad_ is set, later Feed calls stop at the
// check above.
bool RecordScanner::EndLine() {
    const unsigned char comma = static_cast<unsigned char>(',' + DBCharOffset);
    // An empty line, for example between two CRLFs, is neither a record nor an error.
    if (length_ > 0) {
        // Every field ends with a comma, the last one too: nothing after it.
        if (commas_ != fields_ || last_ != comma) bad_ = true;
        else ++records_;
    }
    commas_ = 0;
    length_ = 0;
    last_ = 0;
    return !bad_;
}

bool RecordScanner::Whole() const {
    // Works on a copy so Whole can be asked mid-download without closing the line still being
    // scanned.
    RecordScanner end = *this;
    // The last line needs no line end (a CR alone ends it too).
    end.pendingCr_ = false;
    if (!end.bad_) end.EndLine();
    return !end.bad_ && end.records_ > 0;
}

// The single-piece use of RecordScanner; an empty text fails because it holds no record.
bool IsWholeDatabaseFile(std::string_view text, int fields) {
    RecordScanner scan(fields);
    scan.Feed(text);
    return scan.Whole();
}

namespace {

// accessDenied is derived from the error number alone, with the same classification the messages
// use.
InstallResult Result(const SafeWriteResult& w) {
    InstallResult r;
    r.ok = w.ok;
    r.accessDenied = IsAccessError(w.errnum);
    r.errnum = w.errnum;
    r.error = w.error;
    return r;
}

}  // namespace

// Lines are joined by CRLF with no line end after the last; an empty list gives "".
std::string MessageLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (const std::string_view line : lines) {
        if (!text.empty()) text += "\r\n";
        text += line;
    }
    return text;
}

// Unlike ReadErrorMessage, this never says the file was not found, because a write into a folder
// cannot fail that way here.
std::string FolderErrorMessage(int err, const fs::path& folder) {
    return MessageLines({IsAccessError(err) ? kMsgAccess : kMsgDeviceIo, folder.string()});
}

namespace {

// A file too large for its kind is no file of its kind, and says why.
std::string TooLargeMessage(const fs::path& file) {
    return MessageLines({kMsgFileNotFound, file.string(), FileErrorText(kFileTooLarge)});
}

// Nothing there to read: no such name, or a link to nothing.
bool Missing(int err) { return NothingThere(err) || err == kLinkToNothing; }

}  // namespace

// The size check comes first, so a too-large file gets the three-line form whatever else holds.
std::string ReadErrorMessage(int err, const fs::path& file) {
    if (err == kFileTooLarge) return TooLargeMessage(file);
    const bool missing = Missing(err);
    // A folder or a loop of links where the program's own file belongs is reported as an access
    // problem, not as a missing file.
    const bool access = IsAccessError(err) || err == EISDIR || err == ELOOP;
    return MessageLines({missing ? kMsgFileNotFound : access ? kMsgAccess : kMsgDeviceIo, file.string()});
}

// A CD is read-only by nature, so it has no access message: whatever is not a readable regular
// file is "not found", and the rest is I/O.
std::string CdReadErrorMessage(int err, const fs::path& file) {
    if (err == kFileTooLarge) return TooLargeMessage(file);
    // Not a file there (nothing, a folder, a pipe, a device, a loop of links).
    const bool notFile = Missing(err) || err == EISDIR || err == ELOOP || err == kNotRegularFile;
    return MessageLines({notFile ? kMsgFileNotFound : kMsgDeviceIo, file.string()});
}

// ok is set even when the file's first item is empty; it is then up to IsNewer what that date
// means.
InstalledDate ReadInstalledDate(const fs::path& folder) {
    InstalledDate d;
    const fs::path file = FindNoCase(folder, kInstalledDateFile);
    int err = 0;
    // The read is capped at kSmallFileMaxBytes, so an oversized date file fails with kFileTooLarge
    // rather than being read.
    const std::optional<std::string> text = ReadWholeFile(file, kSmallFileMaxBytes, &err);
    if (text) {
        d.ok = true;
        d.item = FirstItem(*text);
        return d;
    }
    d.message = ReadErrorMessage(err, file);
    return d;
}

// Target names are looked up without regard to case, so an existing file such as "DVBHP1.HLP" is
// replaced rather than a second file being created beside it.
InstallResult InstallDatabase(const fs::path& folder, std::string_view airportFile, std::string_view runwayFile,
                              std::string_view dateFile) {
    // The date goes last: it says the database beside it is complete.
    const FileToWrite files[3] = {{FindNoCase(folder, kAirportFile), airportFile},
                                  {FindNoCase(folder, kRunwayFile), runwayFile},
                                  {FindNoCase(folder, kInstalledDateFile), dateFile}};
    // The array order is the rename order that SafeWriteFiles follows.
    return Result(SafeWriteFiles(files));
}

InstallResult InstallDownloadedDatabase(const fs::path& folder, const std::string& airportTemp,
                                        const fs::path& airportTarget, const std::string& runwayTemp,
                                        const fs::path& runwayTarget, std::string_view dateFile) {
    // The date goes last: it says the database beside it is complete.
    const fs::path dateTarget = FindNoCase(folder, kInstalledDateFile);
    int err = 0;
    // On failure dateTemp is empty and err holds the system error number used in the message.
    const std::string dateTemp = PrepareTemporary(dateTarget, dateFile, err);
    // Neither download temporary is renamed on this path, so both are removed here to keep the
    // promise that no temporary stays behind.
    if (dateTemp.empty()) {
        ::unlink(airportTemp.c_str());
        ::unlink(runwayTemp.c_str());
        return Result(CannotWrite(dateTarget, err));
    }
    const PreparedFile files[3] = {{airportTemp, airportTarget}, {runwayTemp, runwayTarget}, {dateTemp, dateTarget}};
    return Result(RenameTemporaries(files));
}

namespace {

// A positive whole number, the whole text; `fallback` otherwise.
long long PositiveOr(const char* text, long long fallback, long long most) {
    // Null and empty texts, meaning an unset or empty variable, keep the default.
    if (!text || !*text) return fallback;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    // This rejects trailing text ("500ms"), overflow (errno ERANGE), 0 and negatives; a value
    // above most is clamped, e.g. "999999999999" for milliseconds becomes 86400000.
    if (errno != 0 || *end != '\0' || v <= 0) return fallback;
    return std::min(v, most);
}

// Any non-hex character gives "", which ParseManifest then rejects through its 64-character check.
std::string LowerHex(std::string_view s) {
    std::string out;
    for (char c : s) {
        const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (!((l >= '0' && l <= '9') || (l >= 'a' && l <= 'f'))) return {};
        out.push_back(l);
    }
    return out;
}

}  // namespace

UpdateLimits ReadUpdateLimits(const char* timeoutMs, const char* deadlineMs, const char* maxBytes) {
    UpdateLimits l;
    // One day in milliseconds (86400000), which fits in int, so the casts below cannot overflow.
    constexpr long long kMostMs = 24LL * 3600 * 1000;
    l.inactivityMs = static_cast<int>(PositiveOr(timeoutMs, l.inactivityMs, kMostMs));
    l.checkDeadlineMs = static_cast<int>(PositiveOr(deadlineMs, l.checkDeadlineMs, kMostMs));
    // A single variable sets both deadlines; without it they keep their own, different defaults.
    l.updateDeadlineMs = static_cast<int>(PositiveOr(deadlineMs, l.updateDeadlineMs, kMostMs));
    l.maxBytes = PositiveOr(maxBytes, l.maxBytes, 1LL << 40);
    return l;
}

UpdateLimits UpdateLimitsFromEnvironment() {
    return ReadUpdateLimits(std::getenv("CV612_UPDATE_TIMEOUT_MS"), std::getenv("CV612_UPDATE_DEADLINE_MS"),
                            std::getenv("CV612_UPDATE_MAX_BYTES"));
}

// A linear search with ASCII case folding, used both for lookups and for the duplicate check in
// ParseManifest.
const ManifestEntry* Manifest::Find(std::string_view name) const {
    const std::string want = LowerAscii(name);
    for (const ManifestEntry& e : entries) {
        if (LowerAscii(e.name) == want) return &e;
    }
    return nullptr;
}

// Example line "Osam87.ini,1200,<64 hex digits>": name "Osam87.ini", size 1200, digest
// lower-cased.
std::optional<Manifest> ParseManifest(std::string_view text) {
    Manifest m;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Accepts both LF and CRLF line ends; a last line without a line end is still read.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const std::size_t c1 = line.find(','), c2 = c1 == std::string_view::npos ? c1 : line.find(',', c1 + 1);
        // Exactly two commas are required, so a name containing a comma cannot be written in the
        // list.
        if (c2 == std::string_view::npos || line.find(',', c2 + 1) != std::string_view::npos) return std::nullopt;
        ManifestEntry e;
        e.name = std::string(line.substr(0, c1));
        const std::string_view size = line.substr(c1 + 1, c2 - c1 - 1);
        e.sha256 = LowerHex(line.substr(c2 + 1));
        // Fifteen digits at most keeps the accumulated size well inside long long.
        if (e.name.empty() || size.empty() || size.size() > 15 || e.sha256.size() != 64) return std::nullopt;
        for (char c : size) {
            if (c < '0' || c > '9') return std::nullopt;
            e.size = e.size * 10 + (c - '0');
        }
        for (char c : e.name) {
            if (static_cast<unsigned char>(c) < 32) return std::nullopt;
        }
        // Names that differ only in case count as duplicates, matching how Find looks them up.
        if (m.Find(e.name)) return std::nullopt;
        m.entries.push_back(std::move(e));
    }
    // A list cut off at a line end misses a file: damaged.
    for (const char* name : {kServerAirportName, kServerRunwayName, kServerDateName}) {
        if (!m.Find(name)) return std::nullopt;
    }
    return m;
}

// The checks run in a fixed order: an incomplete transfer is a connection failure even when its
// status was 404.
Reply JudgeDatabaseReply(const ReplyFacts& f, const ManifestEntry* entry) {
    // A "Page Not Found" body counts only after status 200 and a non-empty body, and it wins over
    // the record check.
    if (!f.complete) return Reply::Connection;
    if (f.status == 404) return Reply::FileNotFound;
    // A redirect, a partial reply (206) or any other status is not the file,
    // whatever its body.
    if (f.status != 200 || f.received == 0) return Reply::Connection;
    if (f.pageNotFound) return Reply::FileNotFound;
    if (!f.wholeRecords) return Reply::Connection;
    if (entry) return f.received == entry->size && f.sha256 == entry->sha256 ? Reply::Usable : Reply::Connection;
    // Without the list, only the announced length shows the file came whole
    // (a reply without one, or a chunked one, may have been cut at a line end).
    return f.contentLength >= 0 && f.contentLength == f.received ? Reply::Usable : Reply::Connection;
}

// A length mismatch is a connection failure before the status is even looked at.
Reply JudgeDateReply(const ReplyFacts& f, std::string_view body) {
    if (!f.complete) return Reply::Connection;
    if (f.contentLength >= 0 && f.contentLength != f.received) return Reply::Connection;
    return CheckDateReply(f.status, body);
}

// manifest is assigned only on Present and left untouched otherwise.
ManifestReply JudgeManifestReply(const ReplyFacts& f, std::string_view body, Manifest& manifest) {
    if (!f.complete) return ManifestReply::Damaged;
    if (f.status == 404) return ManifestReply::Absent;
    if (f.status != 200) return ManifestReply::Damaged;
    // The phrase is checked before length and parsing, so an error page sent with 200 means no
    // list exists, not a damaged one.
    if (body.find("Page Not Found") != std::string_view::npos) return ManifestReply::Absent;
    if (f.contentLength >= 0 && f.contentLength != f.received) return ManifestReply::Damaged;
    std::optional<Manifest> m = ParseManifest(body);
    if (!m) return ManifestReply::Damaged;
    manifest = std::move(*m);
    return ManifestReply::Present;
}

std::vector<Medium> MapMedia(const std::vector<fs::path>& mountPoints) {
    std::vector<Medium> media;
    // Twelve letters, with the terminating zero left out; mount points beyond the twelfth get no
    // medium.
    const std::size_t letters = sizeof(kCdLetters) - 1;
    for (std::size_t i = 0; i < mountPoints.size() && i < letters; ++i) media.push_back({kCdLetters[i], mountPoints[i]});
    return media;
}

std::vector<fs::path> RemovableMountPoints() {
    std::vector<fs::path> out;
    // A set variable replaces the default search entirely, even when it lists nothing; empty parts
    // such as in "a::b" are skipped.
    if (const char* list = std::getenv("CV612_MEDIA_DIRS")) {
        std::string_view s(list);
        while (!s.empty()) {
            const std::size_t colon = s.find(':');
            const std::string_view part = s.substr(0, colon);
            if (!part.empty()) out.emplace_back(std::string(part));
            if (colon == std::string_view::npos) break;
            s.remove_prefix(colon + 1);
        }
        return out;
    }
    std::vector<fs::path> roots;
    if (const char* user = std::getenv("USER")) {
        roots.push_back(fs::path("/media") / user);
        roots.push_back(fs::path("/run/media") / user);
    }
    // /media comes last; its listing skips /media/<user>, which is already a root, so that folder
    // itself is not taken as a medium.
    roots.push_back("/media");
    for (const fs::path& root : roots) {
        std::vector<fs::path> found;
        std::error_code ec;
        for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code dirEc;
            // An unreadable root or entry is skipped silently: the error codes only stop or filter
            // the iteration.
            if (it->is_directory(dirEc) && std::find(roots.begin(), roots.end(), it->path()) == roots.end())
                found.push_back(it->path());
        }
        // Sorted within each root only, so all media under /media/<user> come before those under
        // /run/media/<user> and /media.
        std::sort(found.begin(), found.end());
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

// Returns a pointer into media, valid only while that vector is unchanged.
const Medium* FindUpdateMedium(const std::vector<Medium>& media) {
    for (const Medium& m : media) {
        std::error_code ec;
        if (fs::is_regular_file(FindNoCase(m.root, kCdDateFile), ec)) return &m;
    }
    return nullptr;
}

namespace {

// A medium holding something other than a regular file by the date file's
// name (a pipe, a device, a loop of links), for a search that found none
// holding a regular one; null when none does.
const Medium* MediumWithUnusableDate(const std::vector<Medium>& media) {
    // A successful read, or any error other than "nothing there", marks this medium as holding
    // something by the date file's name.
    for (const Medium& m : media) {
        int err = 0;
        if (ReadWholeFile(FindNoCase(m.root, kCdDateFile), kSmallFileMaxBytes, &err) || !NothingThere(err)) return &m;
    }
    return nullptr;
}

}  // namespace

// A medium with no usable date file is still chosen, so the user is told about its file rather
// than that no CD was found.
CdCheck CheckMedia(const std::vector<Medium>& media, const fs::path& folder) {
    CdCheck c;
    c.medium = FindUpdateMedium(media);
    if (!c.medium) c.medium = MediumWithUnusableDate(media);
    if (!c.medium) {
        c.outcome = CdOutcome::NoMedium;
        return c;
    }
    const fs::path dateFile = FindNoCase(c.medium->root, kCdDateFile);
    int err = 0;
    const std::optional<std::string> text = ReadWholeFile(dateFile, kSmallFileMaxBytes, &err);
    // A readable file whose first item is empty is reported as "not found", naming the medium's
    // date file.
    if (!text || FirstItem(*text).empty()) {
        c.outcome = CdOutcome::NoDate;
        c.message = text ? MessageLines({kMsgFileNotFound, dateFile.string()}) : CdReadErrorMessage(err, dateFile);
        return c;
    }
    c.newDate = FirstItem(*text);
    const InstalledDate installed = ReadInstalledDate(folder);
    if (!installed.ok) {
        c.outcome = CdOutcome::NoDate;
        c.message = installed.message;
        return c;
    }
    // The installed date is read only after the medium's date, so a medium problem is reported
    // first.
    c.outcome = IsNewer(c.newDate, installed.item) ? CdOutcome::NewAvailable : CdOutcome::NotNewer;
    return c;
}

// The files are read in the order date, airport, runway, and the first failure is returned, naming
// that file.
std::string InstallFromMedium(const Medium& medium, const fs::path& folder) {
    std::string date, airports, runways;
    fs::path files[3];
    int k = 0;
    // Each file has its own size cap: the date file the small-file limit, the database files the
    // database limit.
    for (auto [name, out, most] : {std::tuple{kCdDateFile, &date, kSmallFileMaxBytes},
                                   {kCdAirportFile, &airports, kDatabaseFileMaxBytes},
                                   {kCdRunwayFile, &runways, kDatabaseFileMaxBytes}}) {
        const fs::path& file = files[k++] = FindNoCase(medium.root, name);
        int err = 0;
        std::optional<std::string> bytes = ReadWholeFile(file, most, &err);
        if (!bytes) return CdReadErrorMessage(err, file);
        *out = std::move(*bytes);
    }
    // A damaged file is as good as none.
    const fs::path* damaged = FirstItem(date).empty()                               ? &files[0]
                              : !IsWholeDatabaseFile(airports, kAirportFieldCount) ? &files[1]
                              : !IsWholeDatabaseFile(runways, kRunwayFieldCount)   ? &files[2]
                                                                                    : nullptr;
    // The checks stop at the first damaged file, in the order date, airport, runway, so only one
    // file is named.
    if (damaged) return MessageLines({kMsgFileNotFound, damaged->string()});
    const InstallResult r = InstallDatabase(folder, airports, runways, date);
    // An empty string means success, as the callers of this function expect.
    if (r.ok) return "";
    return MessageLines({r.accessDenied ? kMsgAccess : kMsgDeviceIo, r.error});
}

}  // namespace cv612::dbupdate
