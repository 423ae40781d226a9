// The airport database search, report and hand-over on any bytes (an update
// may bring anything): input = identifier (up to the first LF), then the
// airport file and the runway file, split at the first NUL byte. Whatever the
// bytes, the table is never overrun, every chosen end hands over, the report
// holds only finite slopes and headings, and the update's record check never accepts a
// line that does not decode to a whole record.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "airportdb/logic/airport_report.h"
#include "airportdb/logic/airport_search.h"
#include "airportdb/logic/db_update.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace cv612;
    std::string_view in(reinterpret_cast<const char*>(data), size);
    const std::size_t lf = in.find('\n');
    const std::string_view id = in.substr(0, lf == std::string_view::npos ? in.size() : lf);
    in.remove_prefix(lf == std::string_view::npos ? in.size() : lf + 1);
    const std::size_t nul = in.find('\0');
    const std::string_view airports = in.substr(0, nul == std::string_view::npos ? in.size() : nul);
    const std::string_view runways = nul == std::string_view::npos ? std::string_view() : in.substr(nul + 1);

    const AirportSearch s = SearchDatabase(airports, runways, id);
    if (s.NumRunways < 0 || s.NumRunways > kMaxRunways || s.RunwaysInFile < s.NumRunways) std::abort();
    if (s.AirportNotFound && s.NumRunways != 0) std::abort();
    const AirportReport rep = ComposeAirportReport(s);
    for (int k = 0; k < 2 * s.NumRunways; ++k) {
        if (!std::isfinite(rep.RwyEndSlope[k]) || !std::isfinite(rep.RwyEndMagHdg[k])) std::abort();
    }
    if (rep.runwayEnds.size() != static_cast<std::size_t>(2 * s.NumRunways)) std::abort();
    for (int k = 0; k <= 2 * s.NumRunways + 1; ++k) {
        const auto h = DoThisRunway(s, rep, k);
        if (static_cast<bool>(h) != (k >= 1 && k <= 2 * s.NumRunways)) std::abort();
    }
    if (rep.idLength > 0 && rep.text.compare(rep.idOffset, rep.idLength, std::string(id)) != 0) std::abort();

    if (dbupdate::IsWholeDatabaseFile(airports, kAirportFieldCount)) {
        // Every line a whole record: decoding and encoding give the line back.
        std::size_t pos = 0;
        while (pos < airports.size()) {
            std::size_t end = airports.find('\n', pos);
            if (end == std::string_view::npos) end = airports.size();
            std::string_view line = airports.substr(pos, end - pos);
            pos = end + 1;
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (line.empty()) continue;
            AirportRecord a;
            DecodeRecordLine(line, a, false);
            const std::string back = EncodeRecordLine(a);
            if (back.substr(0, back.size() - 2) != line) std::abort();
        }
    }
    return 0;
}
