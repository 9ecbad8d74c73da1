// The seasonal periods as a player's device meets them: each start of the game is a map entry
// at the date the device clock shows, and the periods open and end by those dates alone.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using test::Headless;
using test::RunPopfall;
using test::SaveDir;

constexpr const char* kChristmasValid = "qmr_KeyIsValid_Chrismas2023";
constexpr const char* kNewYearValid = "qmr_KeyIsValid_NewYear2024";
constexpr const char* kNewYearRecord = "qmr_KeyOpenRecord_NewYear2024";
constexpr const char* kNewYearEnd = "qmr_KeyEndTime_NewYear2024";

// Starts the game at `date`, waits until the map is up and reads the period saves.
std::map<std::string, nlohmann::json> EnterMapAt(const SaveDir& save, const std::string& date) {
  std::string script = "clock set " + date + "\nseconds 6\nscene\n";
  for (const char* key : {kChristmasValid, kNewYearValid, kNewYearRecord, kNewYearEnd})
    script += std::string("pref get ") + key + "\n";
  auto run = RunPopfall(Headless(save), script);
  EXPECT_EQ(run.status, 0) << run.err;
  std::map<std::string, nlohmann::json> out;
  for (const auto& line : run.Json()) {
    if (line.contains("scene")) out["scene"] = line["scene"];
    if (line.contains("key")) out[line["key"].get<std::string>()] = line["value"];
  }
  return out;
}

TEST(MapEventsScenario, ThePeriodsOpenAndEndByTheDeviceDateAndNeverReopen) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 40), 0);

  auto saves = EnterMapAt(save, "2023-12-26T23:50:00Z");
  ASSERT_EQ(saves["scene"], "level_Main");
  EXPECT_EQ(saves[kChristmasValid], 1);
  EXPECT_EQ(saves[kNewYearValid], nullptr);

  // Past Christmas: the start-up closes it, and the map entry opens New Year.
  saves = EnterMapAt(save, "2023-12-27T10:00:00Z");
  EXPECT_EQ(saves[kChristmasValid], 0);
  EXPECT_EQ(saves[kNewYearValid], 1);
  EXPECT_EQ(saves[kNewYearRecord], "qmr_NewYear2024_2023_12_27_to_1_2,");
  EXPECT_EQ(saves[kNewYearEnd], "2024-01-02T23:59:59Z");

  saves = EnterMapAt(save, "2024-01-03T10:00:00Z");
  EXPECT_EQ(saves[kNewYearValid], 0);

  // The device clock set back into both windows: neither period comes back.
  saves = EnterMapAt(save, "2023-12-30T10:00:00Z");
  EXPECT_EQ(saves[kNewYearValid], 0);
  saves = EnterMapAt(save, "2023-12-20T10:00:00Z");
  EXPECT_EQ(saves[kChristmasValid], 0);
  EXPECT_EQ(saves[kNewYearRecord], "qmr_NewYear2024_2023_12_27_to_1_2,");
}

TEST(MapEventsScenario, APlayerBelowLevelThirtyGetsNoPeriod) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 29), 0);
  auto saves = EnterMapAt(save, "2023-12-10T10:00:00Z");
  ASSERT_EQ(saves["scene"], "level_Main");
  EXPECT_EQ(saves[kChristmasValid], nullptr);
}

}  // namespace
}  // namespace pf
