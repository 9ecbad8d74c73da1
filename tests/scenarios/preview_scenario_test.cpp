// The level preview and the lives window as a player meets them: Play on the map, the preview
// of the level with its goals, a start booster chosen there, and, with no lives left, the lives window.
#include <gtest/gtest.h>

#include "gameplay_session.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::RunPopfall;
using test::SaveDir;
using test::Count;
using test::Active;
using test::FindNode;
using test::Names;

std::string Top(PopfallSession& game) {
  const auto names = Names(game.Ask("windows"));
  return names.empty() ? "" : names[0];
}

// Play on the map; the preview is up and has dropped in.
void OpenPreview(PopfallSession& game) {
  test::DismissEntryPopUps(game);
  game.Do("tap-node ButtonPlay");
  game.Do("seconds 0.5");
  // The twentieth level's preview introduces the pet-power booster first.
  if (Top(game) == "GuideWindow_PropUnlock") {
    game.Do("seconds 1");
    game.Do("tap-node ButtonContinue");
    game.Do("seconds 0.5");
  }
  ASSERT_EQ(Top(game), "LevelPreviewWindow");
}

TEST(PreviewScenario, PlayOnTheMapShowsThePreviewAndTheStartBoosterChosenThereGoesIntoTheLevel) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 20, "pref set zvk_KeyRandomPosRocketNum_PlayerDataManager 1\n"), 0);
  PopfallSession game(Headless(save));
  game.Do("seconds 6");
  game.Ask("ads next unavailable");  // no free-booster offer on the way
  OpenPreview(game);
  json tree = game.Ask("tree LevelPreviewWindow");
  // One title banner, the one of the level's difficulty, naming level 21.
  int banners = 0;
  for (const char* b : {"Hard_0", "Hard_1", "Hard_2"}) banners += Active(tree, b);
  EXPECT_EQ(banners, 1);
  EXPECT_NE(tree.dump().find("\"text\":\"Level 21\""), std::string::npos) << tree;
  EXPECT_TRUE(Active(tree, "Girl_Normal"));
  EXPECT_TRUE(Active(tree, "Target_0")) << "the level's goals";
  game.Do("tap-node UI/PropGroup/Prop_0/BG");
  tree = game.Ask("tree LevelPreviewWindow");
  EXPECT_TRUE(Active(*FindNode(tree, "Prop_0"), "Tick")) << "the rocket is chosen";
  game.Do("tap-node ButtonPlay");
  game.Do("seconds 3");
  EXPECT_EQ(game.Ask("scene")["index"], 5);
  game.Do("seconds 6");  // the goal dialog and the start boosters
  EXPECT_EQ(Count(game.Ask("board"), "rocket"), 1);
  EXPECT_EQ(game.Ask("player")["inventory"]["randomPosRocket"], 0);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(PreviewScenario, WithNoLivesTheLivesWindowGivesOneLifeForAVideoOnceAndFiveForAThousandCoins) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 19,
                              "pref set zvk_KeyLiveNum_PlayerDataManager 0\npref set zvk_KeyGold_PlayerDataManager 1000\n"),
            0);
  PopfallSession game(Headless(save));
  game.Do("seconds 6");
  OpenPreview(game);
  game.Do("tap-node ButtonPlay");
  game.Do("seconds 0.5");
  EXPECT_EQ(Names(game.Ask("windows")), (std::vector<std::string>{"BuyLiveWindow", "LevelPreviewWindow", "MainWindow"}));
  EXPECT_EQ(game.Ask("scene")["index"], 4) << "no lives: the map stays";
  json tree = game.Ask("tree BuyLiveWindow");
  EXPECT_TRUE(Active(tree, "Item_0"));
  EXPECT_TRUE(Active(tree, "Item_1"));
  EXPECT_EQ(game.Ask("pref get zvk_KeyAdsShowCount_BuyLiveAdsManager")["value"], 1);
  game.Ask("events");
  game.Ask("ads next pending");
  game.Do("tap-node ButtonAds");
  game.Ask("callback PlayVideoComplete true");
  game.Ask("callback PlayVideoComplete true");  // delivered twice: one life
  game.Do("seconds 0.2");
  EXPECT_EQ(game.Ask("player")["inventory"]["lives"], 1);
  EXPECT_EQ(game.Ask("pref get zvk_KeyAdsTotalCount_BuyLiveAdsManager")["value"], 1);
  EXPECT_EQ(game.Ask("events AddLive_RV_")["events"].size(), 2u) << "attribution and design, once";
  EXPECT_FALSE(Active(game.Ask("tree BuyLiveWindow"), "Item_0")) << "the video offer goes once it paid";
  game.Do("tap-node ButtonReFill");
  game.Do("tap-node ButtonContinue");  // lives are full now: the refill has made way for Continue
  game.Do("seconds 0.5");
  json player = game.Ask("player");
  EXPECT_EQ(player["inventory"]["gold"], 0);
  EXPECT_EQ(player["inventory"]["lives"], 6);
  EXPECT_EQ(Top(game), "LevelPreviewWindow");
  game.Ask("ads next unavailable");
  game.Do("tap-node ButtonPlay");
  game.Do("seconds 3");
  EXPECT_EQ(game.Ask("scene")["index"], 5);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(PreviewScenario, BackClosesThePreviewAndTheBannerComesBackFromTheEleventhLevel) {
  struct Case {
    int levels;
    bool banner;
  };
  for (const Case c : {Case{5, false}, Case{12, true}}) {
    SCOPED_TRACE(c.levels);
    SaveDir save;
    ASSERT_EQ(test::SetUpProfile(save, c.levels), 0);
    PopfallSession game(Headless(save));
    game.Do("seconds 6");
    OpenPreview(game);
    const std::string opened = game.Ask("native").dump();
    EXPECT_NE(opened.find("HideBanner"), std::string::npos) << opened;
    game.Do("back");
    game.Do("seconds 0.3");
    EXPECT_EQ(Top(game), "LevelPreviewWindow") << "still closing";
    game.Do("seconds 0.4");
    EXPECT_EQ(Top(game), "MainWindow");
    EXPECT_EQ(game.Ask("native").dump().find("ShowBanner") != std::string::npos, c.banner);
    EXPECT_EQ(game.Finish(), 0);
  }
}

TEST(PreviewScenario, TheTwentiethLevelsPreviewGivesOnePetPower) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 19), 0);
  PopfallSession game(Headless(save));
  game.Do("seconds 6");
  OpenPreview(game);
  EXPECT_EQ(game.Ask("pref get zvkland_KeyPetPower_PlayerDataManager")["value"], 1);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
