// The free reward's video ladder over scripted days: the map's pop-up once a run from level
// index 30, a tier paid once per video and only when open, the locks, the next day's ladder,
// and the home button playing the first video at once.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/sqlite_preferences.hpp"
#include "gameplay_session.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

constexpr const char* kWindow = "FreeRewardWindow";
constexpr const char* kProgress = "zvk_KeyProgress_FreeRewardManager";

std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }
int Int(PopfallSession& game, const std::string& key) {
  const json v = game.Ask("pref get " + key)["value"];
  return v.is_number() ? v.get<int>() : 0;
}
int Gold(PopfallSession& game) {
  const json v = game.Ask("player")["inventory"]["gold"];
  return v.is_number() ? v.get<int>() : -1;
}

void Profile(const SaveDir& save) {
  ASSERT_EQ(test::SetUpProfile(save, 30), 0);
  auto prefs = OpenSqlitePreferences(save.Path() + "/" + SqlitePreferences::kFileName);
  prefs->SetInt("zvk_KeyPlayerInGame_PlayerDataManager", 0);
  // The flamingo was taken: on the later login days here its offer would end every map entry.
  prefs->SetInt("zvk_KeyHasUnlock_FlamingoManager", 1);
}

TEST(FreeRewardScenario, TheMapOffersTheLadderOnceARunAndEachVideoPaysItsTierOnce) {
  SaveDir save;
  Profile(save);
  {
    PopfallSession game(Headless(save));
    game.Ask("clock set 2027-03-01T10:00:00");
    game.Do("seconds 7");
    ASSERT_EQ(Top(game), kWindow);
    const int gold = Gold(game);
    game.Ask("ads next paid");
    game.Do("tap-node ButtonGet");  // only the open tier has one
    game.Do("seconds 1");
    EXPECT_EQ(Gold(game), gold + 250);
    EXPECT_EQ(Int(game, kProgress), 1);
    EXPECT_EQ(game.Ask("pref get zvk_KeyLockEndTime_FreeRewardManager")["value"], "2027-03-01T10:01:07Z");
    EXPECT_EQ(Top(game), "MultiItemGetWindow");
    // Another completion inside the lock pays nothing.
    game.Ask("ads next paid");
    game.Ask("video free_reward");
    game.Do("seconds 1");
    EXPECT_EQ(Gold(game), gold + 250);
    EXPECT_EQ(Int(game, kProgress), 1);
    // The home button now opens the window, showing the second tier's count-down.
    for (int i = 0; i < 3 && Top(game) != "MainWindow"; ++i) {
      game.Do("back");
      game.Do("seconds 1");
    }
    game.Do("tap-node ButtonFreeReward");
    game.Do("seconds 1");
    ASSERT_EQ(Top(game), kWindow);
    const json tree = game.Ask(std::string("tree ") + kWindow);
    const json* second = test::FindNode(tree, "Element1");
    ASSERT_NE(second, nullptr);
    const json* cd = test::FindNode(*second, "TextCountDown");
    ASSERT_NE(cd, nullptr);
    EXPECT_EQ(cd->value("text", "").substr(0, 4), "00:5") << "under a minute left";
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    // The same day, another run: the map's pop-up waits for the lock.
    PopfallSession game(Headless(save));
    game.Ask("clock set 2027-03-01T10:00:30");
    game.Do("seconds 7");
    EXPECT_NE(Top(game), kWindow);
    EXPECT_EQ(game.Finish(), 0);
  }
  // The next day after 00:00:09 the ladder starts again; the home button plays the first video at once.
  PopfallSession game(Headless(save));
  game.Ask("clock set 2027-03-02T00:00:10");
  game.Do("seconds 7");
  EXPECT_EQ(Int(game, kProgress), 0);
  game.Do("back");  // the window's own close lets the map's checks go on
  game.Do("seconds 2");
  const int gold = Gold(game);
  game.Ask("ads next paid");
  game.Do("tap-node ButtonFreeReward");
  game.Do("seconds 1");
  EXPECT_EQ(Gold(game), gold + 250);
  EXPECT_EQ(Top(game), "MultiItemGetWindow");
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
