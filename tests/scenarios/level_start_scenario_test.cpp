// A level started from the map as a player starts it: the free booster prompt, the goal dialog,
// the start boosters and the goal dialog's video.
#include <gtest/gtest.h>

#include "gameplay_session.hpp"
#include "popfall_run.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::FindNode;
using test::Headless;
using test::PopfallSession;
using test::RunPopfall;
using test::SaveDir;

// A profile that has passed `levels` map levels and owns the given start boosters.
void MakeProfile(const SaveDir& save, int levels, int rockets = 0, int bombs = 0) {
  std::string stars;
  for (int i = 0; i < levels; ++i) stars += i ? ",3" : "3";
  std::string script = "seconds 2\n";
  if (levels > 0) script += "pref set zvkland_KeyGameProgress_ProgressManager " + stars + "\n";
  script += "pref set zvk_KeyRandomPosRocketNum_PlayerDataManager " + std::to_string(rockets) + "\n";
  script += "pref set zvk_KeyRandomPosBombNum_PlayerDataManager " + std::to_string(bombs) + "\n";
  ASSERT_EQ(RunPopfall(Headless(save), script).status, 0);
}

std::vector<std::string> Names(const json& windows) {
  std::vector<std::string> out;
  for (const json& w : windows["windows"]) out.push_back(w["name"]);
  return out;
}

bool Has(const json& windows, const std::string& name) {
  const auto names = Names(windows);
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Steps a tenth of a second at a time until the window is the topmost one (or until it is gone),
// at most `seconds`; false when that never happened.
bool WaitForTop(PopfallSession& game, const std::string& name, bool top = true, double seconds = 10) {
  for (int i = 0; i < int(seconds * 10); ++i) {
    const auto names = Names(game.Ask("windows"));
    const bool isTop = !names.empty() && names[0] == name;
    if (isTop == top && (top || !Has(game.Ask("windows"), name))) return true;
    game.Do("seconds 0.1");
  }
  return false;
}

int Count(const json& board, const std::string& kind) {
  int n = 0;
  for (const json& e : board["elements"]) n += e["kind"] == kind;
  return n;
}

TEST(LevelStartScenario, GoalDialogFirstThenTheStreakBombsArePlacedFreeAndTheLevelPlays) {
  SaveDir save;
  MakeProfile(save, 20, 1, 2);
  ASSERT_EQ(RunPopfall(Headless(save), "pref set zvk_KeyWinStreak_FeatureAndStrategyManager 2\n").status, 0);
  PopfallSession game(Headless(save));
  game.Do("seconds 6");
  game.Ask("ads next unavailable");  // no video: no prompt and no offer in the dialog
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
  for (int i = 0; i < 80 && Has(game.Ask("windows"), "StartPropWindow"); ++i) game.Do("seconds 0.1");
  EXPECT_FALSE(Has(game.Ask("windows"), "StartPropWindow"));
  json board = game.Ask("board");
  EXPECT_EQ(Count(board, "bomb"), 2) << "one bomb per won level in a row";
  // They come out of the streak box, not out of the stock.
  json player = game.Ask("player");
  EXPECT_EQ(player["inventory"]["randomPosRocket"], 1);
  EXPECT_EQ(player["inventory"]["randomPosBomb"], 2);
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
    game.Do("tap-node ButtonPlay");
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
  game.Do("tap-node ButtonPlay");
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

TEST(LevelStartScenario, TheMapOffersAFreeBoosterForAVideoFromLevelFifteenOnce) {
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
    game.Do("tap-node ButtonPlay");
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
    json board = game.Ask("board");
    EXPECT_EQ(Count(board, "rocket") + Count(board, "bomb") + Count(board, "colorBall"), 1) << board;
    EXPECT_EQ(game.Finish(), 0);
  }
}

}  // namespace
}  // namespace pf
