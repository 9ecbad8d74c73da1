// A level started from the map as a player starts it: the free booster prompt, the goal dialog,
// the start boosters and the goal dialog's video.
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
using test::FindNode;
using test::Has;
using test::Names;
using test::WaitForTop;

// A profile that has passed `levels` map levels and owns the given start boosters.
void MakeProfile(const SaveDir& save, int levels, int rockets = 0, int bombs = 0) {
  ASSERT_EQ(test::SetUpProfile(save, levels,
                              "pref set zvk_KeyRandomPosRocketNum_PlayerDataManager " + std::to_string(rockets) +
                                  "\npref set zvk_KeyRandomPosBombNum_PlayerDataManager " + std::to_string(bombs) + "\n"),
            0);
}

// Play on the map opens the level preview; its own Play starts the level.
void OpenPreview(PopfallSession& game) {
  test::DismissEntryPopUps(game);
  game.Do("tap-node ButtonPlay");
  ASSERT_TRUE(WaitForTop(game, "LevelPreviewWindow"));
  game.Do("seconds 0.5");
}

void PlayFromPreview(PopfallSession& game) {
  OpenPreview(game);
  game.Do("tap-node ButtonPlay");
}

TEST(LevelStartScenario, GoalDialogFirstThenTheChosenBoostersArePlacedAndPaidAndTheLevelPlays) {
  SaveDir save;
  MakeProfile(save, 20, 1, 2);
  PopfallSession game(Headless(save));
  game.Do("seconds 6");
  game.Ask("ads next unavailable");  // no video: no prompt and no offer in the dialog
  OpenPreview(game);
  game.Do("tap-node UI/PropGroup/Prop_0/BG");  // the preview's rocket and bomb slots
  game.Do("tap-node UI/PropGroup/Prop_1/BG");
  game.Do("tap-node ButtonPlay");
  ASSERT_TRUE(WaitForTop(game, "MissionTargetWindow"));
  game.Do("back");  // does nothing while the goals show
  EXPECT_EQ(Names(game.Ask("windows"))[0], "MissionTargetWindow");
  // The goals and no video offer (no video is ready).
  const json tree = game.Ask("tree MissionTargetWindow");
  const json* entry = FindNode(tree, "Entry0");
  ASSERT_NE(entry, nullptr) << tree;
  EXPECT_TRUE((*entry)["active"].get<bool>());
  const json* offer = FindNode(tree, "AdsGroup");
  ASSERT_NE(offer, nullptr);
  EXPECT_FALSE((*offer)["active"].get<bool>()) << "no video offer";
  // It leaves by itself (0.8 + 0.5 + 0.3 + 1.2 + 0.3 s), and the start sequence follows.
  ASSERT_TRUE(WaitForTop(game, "MissionTargetWindow", false, 4));
  EXPECT_TRUE(Has(game.Ask("windows"), "StartPropWindow"));
  game.Do("seconds 3");
  EXPECT_FALSE(Has(game.Ask("windows"), "StartPropWindow"));
  json board = game.Ask("board");
  EXPECT_EQ(Count(board, "rocket"), 1);
  EXPECT_EQ(Count(board, "bomb"), 1);
  json player = game.Ask("player");
  EXPECT_EQ(player["inventory"]["randomPosRocket"], 0);
  EXPECT_EQ(player["inventory"]["randomPosBomb"], 1);
  // The HUD plays: a tap on a cube is a move.
  int x = -1, y = -1;
  for (const json& e : board["elements"])
    if (e["kind"] == "cube") {
      x = e["x"];
      y = e["y"];
      break;
    }
  ASSERT_GE(x, 0) << board;
  json tap = game.Ask("tap-cell " + std::to_string(x) + " " + std::to_string(y));
  EXPECT_TRUE(tap.contains("move")) << tap;
  EXPECT_EQ(game.Finish(), 0);
}

TEST(LevelStartScenario, ATapShortensTheGoalDialogExceptOnTheFirstLevel) {
  struct Case {
    int levels;
    bool shortened;
  };
  for (const Case c : {Case{0, false}, Case{3, true}}) {
    SCOPED_TRACE(c.levels);
    SaveDir save;
    MakeProfile(save, c.levels);
    PopfallSession game(Headless(save));
    game.Do("seconds 6");
    PlayFromPreview(game);
    ASSERT_TRUE(WaitForTop(game, "MissionTargetWindow"));
    // Tappable once it has dropped in.
    for (int i = 0; i < 30; ++i) {
      const json tree = game.Ask("tree MissionTargetWindow");
      const json* speedUp = FindNode(tree, "ButtonSpeedUp");
      if (speedUp && (*speedUp)["active"].get<bool>()) break;
      game.Do("seconds 0.1");
    }
    game.Do("tap-node ButtonSpeedUp");
    game.Do("seconds 0.5");
    EXPECT_EQ(Has(game.Ask("windows"), "MissionTargetWindow"), !c.shortened);
    EXPECT_EQ(game.Finish(), 0);
  }
}

TEST(LevelStartScenario, GoalDialogVideoHoldsTheDialogPaysOnceAndGivesThreeMovesTheFirstTime) {
  SaveDir save;
  MakeProfile(save, 20);
  PopfallSession game(Headless(save));
  game.Do("seconds 6");
  PlayFromPreview(game);
  game.Do("tap-node ButtonNoThanks");  // the map's offer comes first
  ASSERT_TRUE(WaitForTop(game, "MissionTargetWindow"));
  game.Do("seconds 1.2");
  const int fileMoves = game.Ask("board")["moves_allowed"];
  game.Ask("ads next pending");
  game.Do("tap-node ButtonAds");
  game.Do("seconds 5");
  EXPECT_TRUE(Has(game.Ask("windows"), "MissionTargetWindow")) << "the dialog waits for its video";
  game.Ask("events");
  game.Ask("callback PlayVideoComplete true");
  game.Ask("callback PlayVideoComplete true");  // a repeated delivery pays nothing
  game.Do("seconds 0.1");
  json events = game.Ask("events GoalTips_RV_");
  EXPECT_EQ(events["events"].size(), 2u) << events;  // attribution and design, once
  EXPECT_EQ(game.Ask("pref get zvk_KeyAdsTotalCount_GoalTipsManager")["value"], 1);
  game.Do("seconds 6");
  json board = game.Ask("board");
  EXPECT_FALSE(Has(game.Ask("windows"), "MissionTargetWindow"));
  EXPECT_EQ(board["moves_allowed"], fileMoves + 3) << "the first prize of a life";
  auto boosters = [&](const json& b) { return Count(b, "rocket") + Count(b, "bomb") + Count(b, "colorBall"); };
  const int boostersBefore = boosters(board);
  // A payout that comes after the dialog has gone is kept for the level: played at once.
  game.Ask("ads next paid");
  game.Ask("video missionTarget_ads");
  game.Do("seconds 4");
  board = game.Ask("board");
  const bool moves = board["moves_allowed"] == fileMoves + 6 && boosters(board) == boostersBefore;
  const bool booster = board["moves_allowed"] == fileMoves + 3 && boosters(board) == boostersBefore + 1;
  EXPECT_TRUE(moves || booster) << board["moves_allowed"] << " " << boosters(board);
  EXPECT_EQ(game.Ask("pref get zvk_KeyAdsTotalCount_GoalTipsManager")["value"], 2);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(LevelStartScenario, ThePreviewOffersAFreeBoosterForAVideoFromLevelFifteenOnceAndTheFirstGivesMoves) {
  struct Case {
    int levels;
    bool offered;
  };
  for (const Case c : {Case{14, false}, Case{15, true}}) {
    SCOPED_TRACE(c.levels);
    SaveDir save;
    MakeProfile(save, c.levels);
    PopfallSession game(Headless(save));
    game.Do("seconds 6");
    PlayFromPreview(game);
    json w = game.Ask("windows");
    EXPECT_EQ(Has(w, "FreeBoosterBeforeWindow"), c.offered) << w;
    if (!c.offered) {
      EXPECT_EQ(game.Finish(), 0);
      continue;
    }
    EXPECT_EQ(game.Ask("pref get zvk_KeyAdsShowCount_FreeBoosterBeforeManager")["value"], 1);
    game.Ask("events");
    game.Do("tap-node ButtonAds");
    game.Do("seconds 9");  // the video pays, the level starts with its goal dialog and the booster
    json events = game.Ask("events StartLevel_RV_");
    EXPECT_EQ(events["events"].size(), 2u) << events;
    EXPECT_EQ(game.Ask("pref get zvk_KeyAdsTotalCount_FreeBoosterBeforeManager")["value"], 1);
    // The first start-bonus prize of a player's life is three extra moves, not a booster.
    EXPECT_EQ(game.Ask("pref get key_FirstAdsPrize")["value"], 1);
    json board = game.Ask("board");
    EXPECT_EQ(Count(board, "rocket") + Count(board, "bomb") + Count(board, "colorBall"), 0) << board;
    EXPECT_EQ(game.Finish(), 0);
  }
}

}  // namespace
}  // namespace pf
