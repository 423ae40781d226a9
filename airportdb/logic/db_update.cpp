#include "airportdb/logic/db_update.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "airportdb/logic/db_format.h"
#include "base/files.h"
#include "base/safe_write.h"
#include "base/numtext.h"

namespace cv612::dbupdate {

namespace fs = std::filesystem;

namespace {

bool ReadWhole(const fs::path& file, std::string& out, int& err) {
    std::optional<std::string> bytes = ReadWholeFile(file, &err);
    if (bytes) out = std::move(*bytes);
    return bytes.has_value();
}

bool IsAccessError(int err) { return err == EACCES || err == EPERM || err == EROFS; }

}  // namespace

std::string FirstItem(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && text[i] == '"') {
        const std::size_t close = text.find('"', i + 1);
        const std::size_t end = close == std::string_view::npos ? text.find_first_of("\r\n", i + 1) : close;
        return std::string(text.substr(i + 1, (end == std::string_view::npos ? text.size() : end) - i - 1));
    }
    std::size_t end = text.find_first_of(",\r\n", i);
    if (end == std::string_view::npos) end = text.size();
    std::string_view item = text.substr(i, end - i);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
    return std::string(item);
}

double DateValue(std::string_view item) { return LeadingNumber(item); }

bool IsNewer(std::string_view sourceDateItem, std::string_view installedDateItem) {
    return DateValue(installedDateItem) < DateValue(sourceDateItem);
}

Reply CheckDateReply(int status, std::string_view body) {
    if (status == 404) return Reply::FileNotFound;
    if (status != 200 || body.empty()) return Reply::Connection;
    if (body.find("Page Not Found") != std::string_view::npos) return Reply::FileNotFound;
    return Reply::Usable;
}

bool IsWholeDatabaseFile(std::string_view text, int fields) {
    const unsigned char comma = static_cast<unsigned char>(',' + DBCharOffset);
    int records = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        int commas = 0;
        for (char c : line) {
            const unsigned char b = static_cast<unsigned char>(c);
            // A decoded control character (or a byte below the offset) has
            // no place in a record: the file is damaged or not a database.
            if (b < 32 + DBCharOffset) return false;
            if (b == comma) ++commas;
        }
        // Every field ends with a comma, the last one too: nothing after it.
        if (commas != fields || static_cast<unsigned char>(line.back()) != comma) return false;
        ++records;
    }
    return records > 0;
}

Reply CheckDatabaseReply(int status, std::string_view body, int fields) {
    const Reply r = CheckDateReply(status, body);
    if (r != Reply::Usable) return r;
    return IsWholeDatabaseFile(body, fields) ? Reply::Usable : Reply::Connection;
}

InstallResult InstallDatabase(const fs::path& folder, std::string_view airportFile, std::string_view runwayFile,
                              std::string_view dateFile) {
    // The date goes last: it says the database beside it is complete.
    const FileToWrite files[3] = {{FindNoCase(folder, kAirportFile), airportFile},
                                  {FindNoCase(folder, kRunwayFile), runwayFile},
                                  {FindNoCase(folder, kInstalledDateFile), dateFile}};
    const SafeWriteResult w = SafeWriteFiles(files);
    InstallResult r;
    r.ok = w.ok;
    r.accessDenied = IsAccessError(w.errnum);
    r.error = w.error;
    return r;
}

std::vector<Medium> MapMedia(const std::vector<fs::path>& mountPoints) {
    std::vector<Medium> media;
    const std::size_t letters = sizeof(kCdLetters) - 1;
    for (std::size_t i = 0; i < mountPoints.size() && i < letters; ++i) media.push_back({kCdLetters[i], mountPoints[i]});
    return media;
}

std::vector<fs::path> RemovableMountPoints() {
    std::vector<fs::path> out;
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
    roots.push_back("/media");
    for (const fs::path& root : roots) {
        std::vector<fs::path> found;
        std::error_code ec;
        for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code dirEc;
            if (it->is_directory(dirEc) && std::find(roots.begin(), roots.end(), it->path()) == roots.end())
                found.push_back(it->path());
        }
        std::sort(found.begin(), found.end());
        out.insert(out.end(), found.begin(), found.end());
    }
    return out;
}

const Medium* FindUpdateMedium(const std::vector<Medium>& media) {
    for (const Medium& m : media) {
        std::error_code ec;
        if (fs::is_regular_file(FindNoCase(m.root, kCdDateFile), ec)) return &m;
    }
    return nullptr;
}

CdCheck CheckMedia(const std::vector<Medium>& media, const fs::path& folder) {
    CdCheck c;
    c.medium = FindUpdateMedium(media);
    if (!c.medium) {
        c.outcome = CdOutcome::NoMedium;
        return c;
    }
    std::string text;
    int err = 0;
    if (!ReadWhole(FindNoCase(c.medium->root, kCdDateFile), text, err) || FirstItem(text).empty()) {
        c.outcome = CdOutcome::NoDate;
        return c;
    }
    c.newDate = FirstItem(text);
    std::string installed;
    if (!ReadWhole(FindNoCase(folder, kInstalledDateFile), installed, err)) {
        c.outcome = CdOutcome::NoDate;
        return c;
    }
    c.outcome = IsNewer(c.newDate, FirstItem(installed)) ? CdOutcome::NewAvailable : CdOutcome::NotNewer;
    return c;
}

std::string InstallFromMedium(const Medium& medium, const fs::path& folder) {
    std::string date, airports, runways;
    int err = 0;
    for (auto [name, out] : {std::pair{kCdDateFile, &date}, {kCdAirportFile, &airports}, {kCdRunwayFile, &runways}}) {
        if (!ReadWhole(FindNoCase(medium.root, name), *out, err)) {
            return err == ENOENT || err == ENOTDIR || err == EISDIR ? kMsgFileNotFound : kMsgDeviceIo;
        }
    }
    if (FirstItem(date).empty() || !IsWholeDatabaseFile(airports, kAirportFieldCount) ||
        !IsWholeDatabaseFile(runways, kRunwayFieldCount)) {
        return kMsgFileNotFound;
    }
    const InstallResult r = InstallDatabase(folder, airports, runways, date);
    if (r.ok) return "";
    return r.accessDenied ? kMsgAccess : kMsgDeviceIo;
}

}  // namespace cv612::dbupdate
