#include "airportdb/logic/airport_search.h"

#include <cstring>
#include <optional>

#include "base/files.h"

namespace cv612 {

namespace {

// Calls f(line) for every line that is not empty (a line ends at LF; the
// CR before it is a control character and decodes to nothing).
template <class F>
bool ForEachLine(std::string_view bytes, F&& f) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const void* lf = std::memchr(bytes.data() + pos, '\n', bytes.size() - pos);
        const std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - bytes.data())
                                   : bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        if (!f(line)) return false;  // stop early
    }
    return true;
}

// Field `number` (from 1, below the record's last field) of a stored line,
// decoded the way DecodeRecordLine decodes it.
void DecodeOneField(std::string_view line, int number, bool dropApostrophe, std::string& out) {
    out.clear();
    int n = 1;
    for (const char c : line) {
        const int code = static_cast<unsigned char>(c) - DBCharOffset;
        if (code < 32) continue;
        if (code == ',') {
            if (n == number) return;
            ++n;
            continue;
        }
        if (n == number && !(dropApostrophe && code == '\'')) out += static_cast<char>(code);
    }
    out.clear();  // the field's closing comma never came: the field is empty
}

}  // namespace

std::string DatabaseNotFoundText(const std::filesystem::path& file, int err) {
    std::string text = "Airport database not found: " + file.string();
    if (!NothingThere(err)) text += " (" + FileErrorText(err) + ")";
    return text;
}

namespace {

// The airport line of `identifier`, empty when there is none.
std::string_view FindAirportLine(std::string_view airportBytes, std::string_view identifier) {
    std::string field;
    std::string_view match;
    ForEachLine(airportBytes, [&](std::string_view line) {
        DecodeOneField(line, 3, false, field);
        if (field != identifier) return true;
        match = line;
        return false;
    });
    return match;
}

// Fills the airport record from its line; the key, or empty.
std::string TakeAirport(AirportSearch& s, std::string_view line) {
    s.AirportNotFound = false;
    DecodeRecordLine(line, s.AirportRec, false);
    std::string& notam = s.AirportRec[17];
    if (notam == "Y") notam = "Yes";
    else if (notam == "N") notam = "No";
    return s.AirportRec[1];
}

void CollectRunways(AirportSearch& s, std::string_view runwayBytes, const std::string& key) {
    std::string field;
    ForEachLine(runwayBytes, [&](std::string_view line) {
        DecodeOneField(line, 1, true, field);
        if (field != key) return true;
        if (s.RunwaysInFile < kMaxRunways) DecodeRecordLine(line, s.RunwayTable[s.RunwaysInFile], true);
        ++s.RunwaysInFile;
        return true;
    });
    s.NumRunways = s.RunwaysInFile < kMaxRunways ? s.RunwaysInFile : kMaxRunways;
    s.RunwaysNotFound = s.NumRunways == 0;
}

}  // namespace

AirportSearch SearchDatabase(std::string_view airportBytes, std::string_view runwayBytes,
                             std::string_view identifier) {
    AirportSearch s;
    if (identifier.empty()) return s;
    const std::string_view line = FindAirportLine(airportBytes, identifier);
    if (line.empty()) return s;
    const std::string key = TakeAirport(s, line);
    if (!key.empty()) CollectRunways(s, runwayBytes, key);
    return s;
}

AirportSearch FirstSearch(const std::filesystem::path& airportFile,
                          const std::filesystem::path& runwayFile, std::string_view identifier) {
    AirportSearch s;
    if (identifier.empty()) return s;
    int err = 0;
    const std::optional<std::string> airports = ReadWholeFile(airportFile, kDatabaseFileMaxBytes, &err);
    if (!airports) {
        s.FileError = DatabaseNotFoundText(airportFile, err);
        return s;
    }
    const std::string_view line = FindAirportLine(*airports, identifier);
    if (line.empty()) return s;
    const std::string key = TakeAirport(s, line);
    if (key.empty()) return s;  // a record without a key has no runways
    const std::optional<std::string> runways = ReadWholeFile(runwayFile, kDatabaseFileMaxBytes, &err);
    if (!runways) {
        s.FileError = DatabaseNotFoundText(runwayFile, err);
        return s;
    }
    CollectRunways(s, *runways, key);
    return s;
}

}  // namespace cv612
