// Finding an airport and its runways in the airport database.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "airportdb/logic/db_format.h"

namespace cv612 {

// What a search keeps for the report and the runway hand-over, until the
// next search.
struct AirportSearch {
    AirportRecord AirportRec;          // the airport found; all fields empty when none
    bool AirportNotFound = true;
    std::array<RunwayRecord, kMaxRunways> RunwayTable;  // rows 0 .. NumRunways-1, file order
    int NumRunways = 0;
    bool RunwaysNotFound = true;
    int RunwaysInFile = 0;             // runway records of the airport; above kMaxRunways
                                       // only the first kMaxRunways are in the table
    std::string FileError;             // not empty when a database file could not be read
};

// Looks up `identifier` (exact, case-sensitive comparison with airport field
// 3; the first matching line wins) in the airport file and collects, in file
// order, the runway records whose field 1 equals the airport's field 2. An
// airport's "Y"/"N" NOTAM service (field 18) becomes "Yes"/"No".
// Nothing is collected when no airport is found (or it has no key), and an
// empty identifier finds nothing. A missing or unreadable file gives
// AirportNotFound and FileError "Airport database not found: <file>", with
// the reason after it for a file that is there (a file larger than
// kDatabaseFileMaxBytes among them).
// Each file is read once, whole, and only the fields compared are decoded on
// lines that do not match.
AirportSearch FirstSearch(const std::filesystem::path& airportFile,
                          const std::filesystem::path& runwayFile, std::string_view identifier);

// The same search on the two files' contents.
AirportSearch SearchDatabase(std::string_view airportBytes, std::string_view runwayBytes, std::string_view identifier);

// The message for a database file that cannot be read (`err` from
// ReadWholeFile).
std::string DatabaseNotFoundText(const std::filesystem::path& file, int err);

}  // namespace cv612
