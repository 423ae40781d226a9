#include "screens/logic/airport_file.h"

namespace cv612 {

std::string AirportFileText(const AirportItems&) { return {}; }
std::optional<std::vector<std::string>> ParseAirportItems(std::string_view, int) { return std::nullopt; }
bool WriteAirportFile(const std::filesystem::path&, const AirportItems&) { return false; }
std::optional<std::vector<std::string>> ReadAirportFile(const std::filesystem::path&, int) { return std::nullopt; }

}  // namespace cv612
