// The Father's Day copy event behind the seasonal gate: it opens by the wall clock, its entry
// leads to the level list, and the list's levels are won one after another up to the prize.
#include <gtest/gtest.h>

#include <string>

#include "gameplay_session.hpp"
#include "play_out.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Has;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

constexpr const char* kGate = "gate open seasonal\n";

std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }

json Pref(PopfallSession& game, const std::string& key) { return game.Ask("pref get " + key)["value"]; }

// Steps until `window` is on top, closing the map's other offers on the way.
bool WaitFor(PopfallSession& game, const std::string& window, double seconds = 15) {
  for (int i = 0; i < int(seconds * 2); ++i) {
    const std::string top = Top(game);
    if (top == window) return true;
    if (top != "MainWindow" && top != "GameWindow" && top.find("Copy") == std::string::npos) game.Do("back");
    game.Do("seconds 0.5");
  }
  return Top(game) == window;
}

TEST(CopyEventScenario, TheFatherDayCopyOpensInsideItsDatesOnlyAndItsEntryLeadsToTheList) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 12, kGate), 0);
  {
    // The last seconds before the event: its notice shows, the event itself writes nothing.
    PopfallSession game(Headless(save, "--clock 2020-06-13T23:59:40Z"));
    ASSERT_TRUE(WaitFor(game, "FatherDayCopyNoticeWindow")) << game.Ask("windows");
    EXPECT_EQ(Pref(game, "zvk_KeyActivityID_FatherDayCopyNoticeManager"), "zvk_FatherDayCopyNotice_ID_2020_6_10_6_13");
    EXPECT_EQ(game.Ask("pref get zvk_KeyIsValid_FatherDayCopyManager")["exists"], false);
    game.Do("back");
    EXPECT_TRUE(test::WaitForTop(game, "FatherDayCopyNoticeWindow", false));
    EXPECT_EQ(game.Finish(), 0);
  }
  PopfallSession game(Headless(save, "--clock 2020-06-15T12:00:00Z"));
  ASSERT_TRUE(WaitFor(game, "FatherDayCopyEntryWindow")) << game.Ask("windows");
  EXPECT_EQ(Pref(game, "zvk_KeyIsValid_FatherDayCopyManager"), 1);
  EXPECT_EQ(Pref(game, "zvk_KeyOpenStatus_FatherDayCopyManager"), "zvk_FatherDayCopy_2020_6_14_to_21,");
  std::string zeros;
  for (int i = 0; i < 30; ++i) zeros += "0,";
  EXPECT_EQ(Pref(game, "zvk_KeyStarNum_FatherDayCopyManager"), zeros);
  // The chain counted its one show of the day.
  EXPECT_EQ(Pref(game, "zvk_KeyPopCount_FatherDayCopyManager"), 1);
  const json entry = game.Ask("tree FatherDayCopyEntryWindow");
  const json* left = test::FindNode(entry, "TextCountDown");
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->value("text", ""), "6d 11h");
  game.Do("seconds 1");
  game.Do("tap-node ButtonPlay");
  ASSERT_TRUE(test::WaitForTop(game, "FatherDayCopyWindow"));
  EXPECT_EQ(Pref(game, "vkt_first_enter_father_day_copy"), 1);
  game.Do("seconds 1");
  // The locked tenth level's box shows what it holds; the catcher hides it again.
  game.Do("tap-node UI/CopyLevel_9/TreasureBox");
  EXPECT_TRUE(test::Active(game.Ask("tree FatherDayCopyWindow"), "PrizeDetail0"));
  game.Do("tap-node UI/Block");
  EXPECT_FALSE(test::Active(game.Ask("tree FatherDayCopyWindow"), "PrizeDetail0"));
  // A locked level opens nothing.
  game.Do("tap-node UI/CopyLevel_1/BG");
  game.Do("seconds 0.5");
  EXPECT_FALSE(Has(game.Ask("windows"), "LevelPreviewWindow"));
  EXPECT_EQ(game.Finish(), 0);

  // Set back into the used window with the run ended: nothing opens again.
  PopfallSession later(Headless(save, "--clock 2020-06-16T12:00:00Z"));
  later.Ask("pref set zvk_KeyIsValid_FatherDayCopyManager 0");
  later.Do("seconds 8");
  EXPECT_FALSE(Has(later.Ask("windows"), "FatherDayCopyEntryWindow"));
  EXPECT_EQ(Pref(later, "zvk_KeyOpenStatus_FatherDayCopyManager"), "zvk_FatherDayCopy_2020_6_14_to_21,");
  EXPECT_EQ(later.Finish(), 0);
}

// Plays copy level `index` from the list until it is won; false when it never was.
bool WinFromList(PopfallSession& game, int index) {
  for (int attempt = 0; attempt < 6; ++attempt) {
    if (!WaitFor(game, "FatherDayCopyWindow", 20)) return false;
    game.Do("seconds 1");
    const std::string node = "UI/CopyLevel_" + std::to_string(index) + (index == 9 ? "/TreasureBox" : "/BG");
    game.Do("tap-node " + node);
    if (!WaitFor(game, "LevelPreviewWindow", 5)) return false;
    game.Do("seconds 1");
    game.Do("tap-node ButtonPlay");
    if (!WaitFor(game, "GameWindow", 20)) return false;
    game.Do("seconds 4");
    const json board = test::PlayOut(game, true, 120);
    const bool won = board.value("result", "") == "win";
    if (won) {
      if (!test::WaitForTop(game, "VictoryWindow", true, 40)) return false;
      game.Do("seconds 3");
      game.Do("tap-node ButtonNext");
    } else {
      // The fail screen leads back to the map.
      for (int i = 0; i < 10 && game.Ask("scene")["scene"] != "level_Main"; ++i) {
        game.Do("back");
        game.Do("seconds 1");
      }
    }
    game.Do("seconds 4");
    if (won) return true;
  }
  return false;
}

TEST(CopyEventScenario, TheListsLevelsAreWonInTurnAndTheTenthOpensItsPrize) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 12, kGate), 0);
  PopfallSession game(Headless(save, "--clock 2020-06-15T12:00:00Z"));
  ASSERT_TRUE(WaitFor(game, "FatherDayCopyEntryWindow")) << game.Ask("windows");
  game.Do("seconds 1");
  game.Do("tap-node ButtonPlay");
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(WinFromList(game, i)) << "level " << i + 1 << " " << game.Ask("windows");
    const std::string stars = Pref(game, "zvk_KeyStarNum_FatherDayCopyManager");
    EXPECT_NE(stars.substr(2 * std::size_t(i), 1), "0") << stars;
  }
  // Back on the list the prize box drops in and waits for its tap.
  ASSERT_TRUE(WaitFor(game, "FatherDayCopyGetPrizeWindow", 20)) << game.Ask("windows");
  const int gold = game.Ask("player")["inventory"]["gold"].get<int>();
  game.Do("back");  // the box waits for its tap
  EXPECT_EQ(Top(game), "FatherDayCopyGetPrizeWindow");
  game.Do("seconds 1");
  game.Do("tap-node ButtonOpen");
  game.Do("seconds 1");
  EXPECT_EQ(Pref(game, "zvk_KeyGetPrizeCount_FatherDayCopyManager"), 1);
  EXPECT_EQ(Pref(game, "zvk_KeyIsValid_FatherDayCopyManager"), 0);
  EXPECT_EQ(game.Ask("player")["inventory"]["gold"].get<int>(), gold + 500);
  EXPECT_TRUE(Has(game.Ask("windows"), "MultiItemGetWindow"));
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

TEST(CopyEventScenario, TheSummerDayCopyOpensInItsOwnDatesDressedForTheUSRegionWithItsOwnLevels) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 12, kGate), 0);
  PopfallSession game(Headless(save, "--clock 2020-07-05T12:00:00Z"));
  // The desktop stand-in reports the U.S.: the Summer Day event wears its Independence Day look.
  ASSERT_TRUE(WaitFor(game, "IndependenceCopyEntryWindow")) << game.Ask("windows");
  EXPECT_EQ(Pref(game, "zvk_KeyOpenStatus_SummerDayCopyManager"), "zvk_SummerDayCopy_2020_7_3_to_7_12,");
  EXPECT_EQ(game.Ask("pref get zvk_KeyIsValid_FatherDayCopyManager")["exists"], false);
  game.Do("seconds 1");
  game.Do("tap-node ButtonPlay");
  ASSERT_TRUE(test::WaitForTop(game, "IndependenceCopyWindow"));
  game.Do("seconds 1");
  game.Do("tap-node UI/CopyLevel_0/BG");
  ASSERT_TRUE(WaitFor(game, "LevelPreviewWindow", 5));
  game.Do("seconds 1");
  game.Do("tap-node ButtonPlay");
  ASSERT_TRUE(WaitFor(game, "GameWindow", 20));
  game.Do("seconds 4");
  EXPECT_NE(game.Ask("board").value("level", "").find("zvk_level_11001"), std::string::npos);
  game.Do("back");
  EXPECT_EQ(game.Finish(), 0);

  PopfallSession look(Headless(save, "--clock 2020-07-06T12:00:00Z"));
  look.Do("seconds 6");
  look.Do("open SummerDayCopyWindow");
  look.Do("seconds 1");
  const json tree = look.Ask("tree SummerDayCopyWindow");
  const json* title = test::FindNode(tree, "TextTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->value("text", ""), "Summer Day");
  EXPECT_EQ(look.Finish(), 0);
}

}  // namespace
}  // namespace pf
