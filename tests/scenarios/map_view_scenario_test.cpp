// The level map as a player scrolls it: it opens on the player's level, runs from level 1 to the
// last one and back with a bounded set of point objects, a tap on a passed level opens that
// level's preview, and a reached bonus level's badge opens the bonus level's. Its side buttons
// fold away and open the rankings.
#include <gtest/gtest.h>

#include "gameplay_session.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::FindInScenes;
using test::FindNode;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;


std::string TopWindow(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }

// Centres the map on `level` and taps the named node there: the top window half a second later.
std::string TapOnMap(PopfallSession& game, int level, const std::string& node) {
  game.Ask("map " + std::to_string(level));
  game.Do("tap-node " + node);
  game.Do("seconds 0.5");
  return TopWindow(game);
}

// The same tap, for one that opens `window`: the text of its `label`, or "(not opened)".
std::string OpenFromMap(PopfallSession& game, int level, const std::string& node, const std::string& window,
                        const std::string& label) {
  game.Ask("map " + std::to_string(level));
  game.Do("tap-node " + node);
  if (!test::WaitForTop(game, window)) return "(not opened)";
  const json tree = game.Ask("tree " + window);
  const json* text = FindNode(tree, label);
  return text ? text->value("text", "") : "(no " + label + ")";
}

// The map state after the entry chain has ended.
json EnterMap(PopfallSession& game) {
  game.Do("seconds 5");
  test::DismissEntryPopUps(game);
  EXPECT_EQ(game.Ask("scene")["index"], 4);
  EXPECT_EQ(TopWindow(game), "MainWindow");
  return game.Ask("map");
}

TEST(MapViewScenario, TheMapOpensOnTheCurrentLevelScrollsEndToEndAndOpensAPassedLevel) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 25, "pref set zvk_KeyPlayerInGame_PlayerDataManager 0\n"), 0);
  PopfallSession game(Headless(save));
  json map = EnterMap(game);
  EXPECT_EQ(map["avatarLevel"], 26);
  // The current level's button is in view, in its current look.
  const json scene = game.Ask("tree");
  const json* current = FindInScenes(scene, "MapLevel26");
  ASSERT_NE(current, nullptr);
  EXPECT_TRUE((*current)["active"].get<bool>());
  const json* look = FindNode(*current, "CurrentBG");
  ASSERT_NE(look, nullptr);
  EXPECT_TRUE((*look)["active"].get<bool>());
  const int objects = map["pointObjects"].get<int>();

  // To the last level and back: the same point objects, a few blocks live.
  for (int level : {3649, 1800, 1, 26}) {
    map = game.Ask("map " + std::to_string(level));
    EXPECT_EQ(map["pointObjects"], objects) << level;
    EXPECT_LE(map["liveBlocks"].get<int>(), 3) << level;
    ASSERT_NE(FindInScenes(game.Ask("tree"), "MapLevel" + std::to_string(level)), nullptr) << level;
  }
  // A finger drag scrolls the map.
  const double before = game.Ask("map")["contentY"].get<double>();
  game.Do("drag 360 400 360 1000 10");
  game.Do("seconds 0.5");
  EXPECT_LT(game.Ask("map")["contentY"].get<double>(), before - 100);

  // A passed level's point opens its preview; a locked one nothing.
  EXPECT_EQ(TapOnMap(game, 32, "MapLevel32"), "MainWindow");
  const std::string title = OpenFromMap(game, 12, "MapLevel12", "LevelPreviewWindow", "TextGuanKa");
  EXPECT_NE(title.find("12"), std::string::npos) << title;
  EXPECT_EQ(game.Finish(), 0);
}

TEST(MapViewScenario, APlayerOnLevel16FoldsTheSideButtonsAndOpensTheRankingsFromThem) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 15, "pref set zvk_KeyPlayerInGame_PlayerDataManager 0\n"), 0);
  PopfallSession game(Headless(save));
  EXPECT_EQ(EnterMap(game)["sideButtons"], "open");
  const json scene = game.Ask("tree");
  auto active = [&scene](const char* name) {
    const json* n = FindInScenes(scene, name);
    return n && n->value("active", false);
  };
  EXPECT_TRUE(active("SideButtonRanking"));
  EXPECT_TRUE(active("SideButtonPushLv"));
  for (const char* state : {"folded", "open"}) {
    game.Do("tap-node SideButtonTelescopic");
    game.Do("seconds 0.3");
    EXPECT_EQ(game.Ask("map")["sideButtons"], state);
  }
  // The home screen's own rankings button has another name: this tap is the map's.
  game.Do("tap-node SideButtonRanking");
  EXPECT_TRUE(test::WaitForTop(game, "RankingWindow"));
  EXPECT_EQ(game.Finish(), 0);
}

TEST(MapViewScenario, AReachedBonusLevelsBadgeOpensItsPreviewAndGoesOnceWon) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 9, "pref set zvk_KeyPlayerInGame_PlayerDataManager 0\n"), 0);
  {
    PopfallSession game(Headless(save));
    EnterMap(game);
    // The next bonus level's badge is there but ahead of the player: a tap does nothing.
    EXPECT_EQ(TapOnMap(game, 30, "MapGold30"), "MainWindow");
    ASSERT_NE(FindInScenes(game.Ask("tree"), "MapGold30"), nullptr);
    EXPECT_EQ(OpenFromMap(game, 10, "MapGold10", "NoPetLevelPreviewWindow", "TextTitleLabel"), "Bonus Level");
    EXPECT_EQ(game.Finish(), 0);
  }
  // Won, the bonus level leaves no badge to tap.
  ASSERT_EQ(test::RunPopfall(Headless(save), "seconds 2\npref set zvk_KeyHasGetProgressPrize_PlayerDataManager 9\n").status, 0);
  PopfallSession game(Headless(save));
  EnterMap(game);
  game.Ask("map 10");
  const json tree = game.Ask("tree");
  const json* badge = FindInScenes(tree, "MapGold10");
  ASSERT_NE(badge, nullptr);
  EXPECT_FALSE((*badge)["active"].get<bool>());
  EXPECT_EQ(game.Finish(), 0);
}

TEST(MapViewScenario, AnEarlyPlayersMapShowsTheFirstLevels) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 3, "pref set zvk_KeyPlayerInGame_PlayerDataManager 0\n"), 0);
  PopfallSession game(Headless(save));
  const json map = EnterMap(game);
  EXPECT_EQ(map["avatarLevel"], 4);
  EXPECT_NE(FindInScenes(game.Ask("tree"), "MapLevel1"), nullptr);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

// The avatar pin stands on the current level and reaches over the next point: a tap on that
// point lands on the point (locked, so nothing opens), a tap on the pin's head plays the current
// level, and a tap on a passed point below opens that point's level.
TEST(MapViewScenario, TapsBesideTheAvatarLandOnThePointDrawnThere) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 24, "pref set zvk_KeyPlayerInGame_PlayerDataManager 0\n"), 0);
  PopfallSession game(test::Headless(save));
  game.Do("seconds 5");
  test::DismissEntryPopUps(game);
  ASSERT_EQ(game.Ask("map 26")["avatarLevel"], 25);
  game.Do("tap-node MapLevel26");
  game.Do("seconds 1");
  if (TopWindow(game) != "MainWindow") {
    ADD_FAILURE() << "the tap on level 26 opened " << TopWindow(game);
    game.Do("back");
    game.Do("seconds 1");
  }
  auto previewTitle = [&game](const std::string& node) {
    game.Do("tap-node " + node);
    if (!test::WaitForTop(game, "LevelPreviewWindow")) return std::string("(not opened)");
    const nlohmann::json tree = game.Ask("tree LevelPreviewWindow");
    const nlohmann::json* title = test::FindNode(tree, "TextGuanKa");
    std::string text = title ? title->value("text", "") : "(no title)";
    game.Do("back");
    game.Do("seconds 1");
    return text;
  };
  game.Ask("map 26");
  EXPECT_NE(previewTitle("AinIconHit").find("25"), std::string::npos);
  game.Ask("map 24");
  EXPECT_NE(previewTitle("MapLevel24").find("24"), std::string::npos);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf

namespace pf {
namespace {

// Screen rectangle {x, y, w, h} of a node.
std::vector<float> Bounds(PopfallSession& game, const std::string& node) {
  return game.Ask("bounds " + node)["bounds"].get<std::vector<float>>();
}

// The pin's tip stands on the current level's point, nearer to it than to the locked points the
// path climbs to next, through the whole of its bob.
TEST(MapViewScenario, TheAvatarPinStandsOnTheCurrentLevelsPoint) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 2, "pref set zvk_KeyPlayerInGame_PlayerDataManager 0\n"), 0);
  PopfallSession game(Headless(save));
  ASSERT_EQ(EnterMap(game)["avatarLevel"], 3);
  for (int sample = 0; sample < 4; ++sample) {
    game.Do("seconds 0.25");
    const auto pin = Bounds(game, "LongMap/ScrollRect/Content/AinIcon/Image");
    const float tipX = pin[0] + pin[2] / 2, tipY = pin[1] + pin[3] * 126 / 130;
    int nearest = 0;
    float best = 1e9f;
    for (int level = 2; level <= 5; ++level) {
      const auto p = Bounds(game, "MapLevel" + std::to_string(level));
      const float dx = p[0] + p[2] / 2 - tipX, dy = p[1] + p[3] / 2 - tipY;
      if (dx * dx + dy * dy < best) {
        best = dx * dx + dy * dy;
        nearest = level;
      }
      if (level == 3) {
        EXPECT_LT(std::abs(dy), p[3] * 0.6f) << "the tip is off its point's edge, sample " << sample;
      }
    }
    EXPECT_EQ(nearest, 3) << "sample " << sample;
  }
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
