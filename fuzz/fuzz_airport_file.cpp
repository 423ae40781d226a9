// The airport file reader on any bytes: items it reads are written and read
// back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "screens/logic/airport_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace cv612;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto items = ParseAirportItems(text, kAirportFileItems);
    if (!items) return 0;
    if (static_cast<int>(items->size()) != kAirportFileItems) std::abort();
    AirportItems fixed{};
    for (int i = 0; i < kAirportFileItems; ++i) fixed[i] = (*items)[i];
    const std::string written = AirportFileText(fixed);
    const auto back = ParseAirportItems(written, kAirportFileItems);
    if (!back || *back != *items) std::abort();
    return 0;
}
