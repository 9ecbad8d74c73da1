// Free start-booster time as a player meets it: the preview and the retry screen show the
// booster unlimited with its count-down and chosen, the level start places it without taking
// one from stock, and once the time is up the screens count the stock again.
#include <gtest/gtest.h>

#include <string>

#include "gameplay_session.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Active;
using test::FindNode;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;
using test::WaitForTop;

std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }

std::string TextOf(const json& tree, const std::string& name) {
  const json* n = FindNode(tree, name);
  return n ? n->value("text", "") : "";
}

TEST(ReturnRewardScenario, FreeBombTimeShowsUnlimitedOnTheScreensAndSpendsNoStock) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 20,
                              "pref set zvk_KeyRandomPosBombNum_PlayerDataManager 2\n"
                              "pref set KeyStartTime_ReturnRewardManagerprop_RandomPosBomb 2027-03-01T09:59:00Z string\n"
                              "pref set KeyEndTime_ReturnRewardManagerprop_RandomPosBomb 2027-03-01T10:10:00Z string\n"
                              "pref set zvk_KeyPlayerInGame_PlayerDataManager 0\n" + std::string(test::kFlamingoTaken)),
            0);
  PopfallSession game(Headless(save));
  game.Ask("clock set 2027-03-01T10:00:00");
  game.Do("seconds 6");
  game.Ask("ads next unavailable");
  test::DismissEntryPopUps(game);
  game.Do("tap-node ButtonPlay");
  ASSERT_TRUE(WaitForTop(game, "LevelPreviewWindow"));
  game.Do("seconds 1");
  json tree = game.Ask("tree LevelPreviewWindow");
  const json* bomb = FindNode(tree, "Prop_1");
  ASSERT_NE(bomb, nullptr);
  EXPECT_TRUE(Active(*bomb, "NumBG_Infinite"));
  EXPECT_EQ(TextOf(*bomb, "TextInfiniteTime").substr(0, 4), "09:5") << "about ten minutes left";
  EXPECT_TRUE(Active(*bomb, "Tick")) << "chosen by itself";
  EXPECT_FALSE(Active(*bomb, "NumBG_Yellow"));
  EXPECT_FALSE(Active(*FindNode(tree, "Prop_0"), "Tick")) << "the rocket has no free time";
  game.Do("tap-node ButtonPlay");
  for (int i = 0; i < 3; ++i) {
    game.Do("seconds 1");
    const std::string top = Top(game);
    if (top == "ShopPackWindow_Item_1" || top == "FreeBoosterBeforeWindow") game.Do("back");
  }
  for (int i = 0; i < 20 && test::Has(game.Ask("windows"), "StartPropWindow") == false &&
                  game.Ask("scene")["scene"] != "level_GamePlay";
       ++i)
    game.Do("seconds 0.5");
  game.Do("seconds 6");
  game.SkipGuides();
  EXPECT_EQ(test::Count(game.Ask("board"), "bomb"), 1) << "the free bomb is placed";
  EXPECT_EQ(game.Ask("player")["inventory"]["randomPosBomb"], 2) << "and none is taken from stock";
  // Quit: the retry screen offers the bomb unlimited and chosen again.
  game.Do("back");
  game.Do("frames 2");
  game.Do("tap-node ButtonQuit");
  ASSERT_TRUE(WaitForTop(game, "ReplayWindow"));
  game.Do("seconds 1");
  tree = game.Ask("tree ReplayWindow");
  const json* cell = FindNode(tree, "Prop1");
  ASSERT_NE(cell, nullptr) << tree.dump().substr(0, 2000);
  EXPECT_TRUE(Active(*cell, "NumBG_Infinite"));
  EXPECT_TRUE(Active(*cell, "Tick"));
  // Past its end the cell counts the stock again.
  game.Ask("clock set 2027-03-01T10:10:00");
  game.Do("seconds 1.5");
  cell = FindNode(tree = game.Ask("tree ReplayWindow"), "Prop1");
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(Active(*cell, "NumBG_Infinite"));
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
