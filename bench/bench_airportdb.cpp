// Airport database search on the shipped database: the last airport of the
// airport file (the whole airport file and the whole runway file are read)
// and an identifier that is not there. Goal: under 20 ms each.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "airportdb/logic/airport_report.h"
#include "airportdb/logic/airport_search.h"

namespace {

const std::filesystem::path kAirports = std::filesystem::path(CV612_SOURCE_DIR) / "app/defaults/Dvbhp1.hlp";
const std::filesystem::path kRunways = std::filesystem::path(CV612_SOURCE_DIR) / "app/defaults/Dvbhp2.hlp";

void BM_AirportSearchLastAirport(benchmark::State& state) {
    for (auto _ : state) {
        const cv612::AirportSearch s = cv612::FirstSearch(kAirports, kRunways, "ZYYK");
        if (s.AirportNotFound) state.SkipWithError("last airport not found");
        benchmark::DoNotOptimize(cv612::ComposeAirportReport(s));
    }
}
BENCHMARK(BM_AirportSearchLastAirport)->Unit(benchmark::kMillisecond);

void BM_AirportSearchMissing(benchmark::State& state) {
    for (auto _ : state) {
        const cv612::AirportSearch s = cv612::FirstSearch(kAirports, kRunways, "QQQQ");
        if (!s.AirportNotFound || !s.FileError.empty()) state.SkipWithError("unexpected result");
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_AirportSearchMissing)->Unit(benchmark::kMillisecond);

}  // namespace
