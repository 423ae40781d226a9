// Kill safety of the weight-and-balance configuration file.
#include <gtest/gtest.h>

#include "base/safe_write.h"
#include "tests/kill_safety.h"
#include "wb/logic/wb_config.h"

namespace cv612 {
namespace {

// A two-line configuration that differs by version: the seat 1 name is padded by KillPadding, and
// the seat 1 arm is 4.5 for version 0 and 5.5 otherwise.
wb::ConfigItems ConfigVersion(int version) {
    wb::ConfigItems it;
    it[wb::SeatNameLine(1)] = {test::KillPadding(version), true};
    it[wb::SeatArmLine(1)] = {version ? "5.5" : "4.5", false};
    return it;
}

TEST(WBKillSafety, AKilledConfigurationSaveLeavesTheOldFileOrTheNewOneWhole) {
    test::ExpectKillSafe({"configuration",
                          [](const std::filesystem::path& p, int v) {
                              // Writes a version through SafeWriteFile; the lambda after it gives
                              // the text expected back for that version.
                              return SafeWriteFile(p, wb::ConfigFileText(ConfigVersion(v))).ok;
                          },
                          [](int v) { return wb::ConfigFileText(ConfigVersion(v)); }});
}

}  // namespace
}  // namespace cv612
