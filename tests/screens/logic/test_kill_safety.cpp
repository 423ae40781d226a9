// Kill safety of the settings file and the airport file (the other saves
// have theirs beside their own tests).
#include <gtest/gtest.h>

#include "base/safe_write.h"
#include "settingsfile/settings_file.h"
#include "screens/logic/airport_file.h"
#include "tests/kill_safety.h"

namespace cv612 {
namespace {

using test::KillPadding;

// Builds settings that differ by version: version 0 is the Takeoff module and any other is
// Landing, and TOInfo carries KillPadding(version).
settings::SettingsItems SettingsVersion(int version) {
    settings::SettingsItems it;
    it.CurrentModule = version ? "Landing" : "Takeoff";
    it.TOInfo = KillPadding(version);
    return it;
}

// Builds airport items per version: item 0 is padding and each later item i is i times (version +
// 1), so version 0 gives "1", "2"… and version 1 gives "2", "4"…
AirportItems AirportVersion(int version) {
    AirportItems items{};
    items[0] = KillPadding(version);
    for (int i = 1; i < kAirportFileItems; ++i) items[i] = std::to_string(i * (version + 1));
    return items;
}

TEST(KillSafety, AKilledSaveLeavesTheOldFileOrTheNewOneWhole) {
    // Each call gives a label, a writer that saves version v to a path and reports its ok flag,
    // and the text that version v is expected to have.
    test::ExpectKillSafe(
        {"settings",
         [](const std::filesystem::path& p, int v) {
             // The settings save goes through SafeWriteFile, and its ok flag is the writer's
             // result.
             return SafeWriteFile(p, settings::WriteSettingsText(SettingsVersion(v))).ok;
         },
         [](int v) { return settings::WriteSettingsText(SettingsVersion(v)); }});
    test::ExpectKillSafe({"airport file",
                          [](const std::filesystem::path& p, int v) { return WriteAirportFile(p, AirportVersion(v)).ok; },
                          [](int v) { return AirportFileText(AirportVersion(v)); }});
}

}  // namespace
}  // namespace cv612
