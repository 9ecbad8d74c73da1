// The seasonal periods as a player's device meets them: each start of the game is a map entry
// at the date the device clock shows, and the periods open and end by those dates alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "gameplay_session.hpp"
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

// The home screen carries the seasonal panels hidden while their events are not in the game, and
// a level opens the overlay its "+N" tips appear on, under the level's own screens.
TEST(MapEventsScenario, HomePanelsWaitForTheirEventsAndALevelOpensItsTipOverlay) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 10), 0);
  test::PopfallSession game(Headless(save));
  game.Do("seconds 5");
  ASSERT_TRUE(test::WaitForTop(game, "MainWindow"));
  const nlohmann::json tree = game.Ask("tree MainWindow");
  for (const char* panel : {"MainAnniversary2022", "MainAnniversary2022_NewYear_2023", "MainNewYear2023"}) {
    const nlohmann::json* node = test::FindNode(tree, panel);
    ASSERT_NE(node, nullptr) << panel;
    EXPECT_FALSE((*node)["active"].get<bool>()) << panel;
  }
  game.Do("tap-node ButtonPlay");
  ASSERT_TRUE(test::WaitForTop(game, "LevelPreviewWindow"));
  game.Do("seconds 0.5");
  game.Do("tap-node ButtonPlay");
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) {
    game.Do("seconds 0.5");
    names = test::Names(game.Ask("windows"));
    if (game.Ask("scene")["scene"] == "level_GamePlay" && test::Has(game.Ask("windows"), "GameWindow")) break;
  }
  const auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
  ASSERT_LT(at("AchievementTipWindow"), std::ptrdiff_t(names.size()));
  EXPECT_LT(at("GameWindow"), at("AchievementTipWindow")) << "the tips lie under the HUD";
}

}  // namespace
}  // namespace pf
