// The anniversary staged collect event through the driver: closed behind the seasonal gate, open
// on 10 December 2023 with its window popping once, blue cubes of a won new level counted and
// flown home, and a waiting stage-3 prize claimed in the window's pop-up.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "competition_board_scenario.hpp"
#include "play_out.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::PopfallSession;
using test::SaveDir;

constexpr const char* kInside = "2023-12-10T10:00:00Z";

std::string Args(const SaveDir& save) {
  return "--headless --seed 7 --clock " + std::string(kInside) + " --save-dir '" + save.Path() + "'";
}
std::string Key(const char* field) { return std::string("vkt_Key") + field + "_Anniversary2022Manager"; }
json Events(PopfallSession& game, const std::string& name) {
  json out = json::array();
  const json all = game.Ask("events");
  for (const json& e : all["events"])
    if (e.value("name", "") == name) out.push_back(e["properties"]);
  return out;
}

void LeaveVictory(PopfallSession& game) {
  for (int i = 0; i < 60 && !test::Has(game.Ask("windows"), "VictoryWindow"); ++i) {
    if (test::Top(game) == "GiftBoxInGameToCoinWindow") game.Do("tap-node ButtonClose");
    game.Do("seconds 0.5");
  }
  game.Do("seconds 3");
  game.Do("tap-node ButtonNext");
  game.Do("seconds 0.5");
  if (test::Top(game) == "RatingWindow") {
    game.Do("tap-node ButtonClose");
    game.Do("seconds 1");
    game.Do("tap-node ButtonNext");
  }
}

TEST(AnniversaryScenario, OpensBehindTheGateCountsAWonLevelAndClaimsTheDoubleTimer) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 45, test::kGuidesSeen), 0);
  {
    // Gate closed, clock inside: the event writes nothing.
    PopfallSession game(Args(save));
    game.Do("seconds 6");
    for (const char* f : {"IsValid", "OpenStatus", "PopCount", "CurStage"})
      EXPECT_FALSE(game.Ask("pref get " + Key(f))["exists"]) << f;
    EXPECT_FALSE(test::Has(game.Ask("windows"), "Anniversary2022Window"));
    game.Ask("gate open seasonal");
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    PopfallSession game(Args(save));
    ASSERT_TRUE(test::WaitForTop(game, "Anniversary2022Window", true, 12)) << game.Ask("windows");
    EXPECT_EQ(test::IntPref(game, Key("IsValid")), 1);
    EXPECT_EQ(game.Ask("pref get " + Key("OpenStatus"))["value"], "qmr_Anniversary2023_12_8_To_12_26,");
    const json shown = Events(game, "winLevel_show");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["winLevel_stage"], 0);
    const json tree = game.Ask("tree Anniversary2022Window");
    EXPECT_TRUE(test::Active(tree, "Target_3"));  // blue cubes
    EXPECT_EQ(test::FindNode(tree, "TextProgress")->value("text", ""), "0/60");
    EXPECT_FALSE(test::Active(tree, "ButtonClaim"));
    game.Do("seconds 1");
    game.Do("tap-node ButtonClose");
    EXPECT_TRUE(test::WaitForTop(game, "Anniversary2022Window", false));
    // A won new level's blue cubes count once it is won, and fly into the home panel.
    test::BackUntil(game, "MainWindow");
    ASSERT_EQ(game.Ask("level 46")["started"], true);
    ASSERT_EQ(test::PlayOut(game, true)["result"], "win");
    LeaveVictory(game);
    bool flew = false;
    for (int i = 0; i < 60 && !flew; ++i) {
      if (test::Has(game.Ask("windows"), "MainWindow"))
        flew = test::Active(game.Ask("tree MainWindow"), "AnniversaryCollectGroup");
      game.Do("seconds 0.25");
    }
    EXPECT_TRUE(flew);
    EXPECT_GT(test::IntPref(game, Key("ProgressInCurStage")), 0);
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    // Stage 3 waiting: the chain opens the window with Claim only, and the claim starts the timer.
    PopfallSession setup(Args(save));
    setup.Do("seconds 2");
    for (const auto& [f, v] : {std::pair{"CurStage", 2}, std::pair{"ProgressInCurStage", 80}, std::pair{"CurStageCompleted", 1}})
      setup.Ask("pref set " + Key(f) + " " + std::to_string(v));
    EXPECT_EQ(setup.Finish(), 0);
  }
  PopfallSession game(Args(save));
  ASSERT_TRUE(test::WaitForTop(game, "Anniversary2022Window", true, 12)) << game.Ask("windows");
  json tree = game.Ask("tree Anniversary2022Window");
  EXPECT_TRUE(test::Active(tree, "ButtonClaim"));
  EXPECT_FALSE(test::Active(tree, "ButtonClose"));
  EXPECT_FALSE(test::Active(tree, "ButtonPlay"));
  game.Do("seconds 1");
  game.Ask("clock set 2023-12-10T12:00:00Z");
  game.Do("tap-node ButtonClaim");
  game.Do("tap-node ButtonClaim");  // a double tap pays once
  EXPECT_EQ(game.Ask("pref get qmr_KeyDoubleEndTime_Anniversary2022Manager")["value"].get<std::string>().substr(0, 16),
            "2023-12-10T12:30");
  const json rewards = Events(game, "winLevel_rewards");
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0]["winLevel_stage"], 3);
  // The back key waits for the pop-up's tap; the tap brings stage 4 in.
  game.Do("seconds 1.5");
  game.Do("back");
  EXPECT_TRUE(test::Has(game.Ask("windows"), "Anniversary2022Window"));
  game.Do("tap-node UI/GetPrizeWidget/ButtonContinue");
  game.Do("seconds 3");
  tree = game.Ask("tree Anniversary2022Window");
  EXPECT_FALSE(test::Active(tree, "GetPrizeWidget"));
  EXPECT_EQ(test::FindNode(tree, "TextPrize")->value("text", ""), "\u00D71000");
  EXPECT_TRUE(test::Active(tree, "ButtonPlay"));
  EXPECT_EQ(test::IntPref(game, Key("CurStage")), 3);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(AnniversaryScenario, TheQuitConfirmationShowsTheCubesALevelWouldLose) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 45, std::string(test::kGuidesSeen) + "gate open seasonal\n"), 0);
  PopfallSession game(Args(save));
  ASSERT_TRUE(test::WaitForTop(game, "Anniversary2022Window", true, 12)) << game.Ask("windows");
  test::BackUntil(game, "MainWindow");
  ASSERT_EQ(game.Ask("level 46")["started"], true);
  // Blue cubes cleared: leaving now would lose them, and the quit confirmation says so.
  bool tapped = false;
  for (int tries = 0; tries < 6 && !tapped; ++tries) {
    game.Do("seconds 1");
    const json board = game.Ask("board");
    for (const json& e : board["elements"]) {
      if (e.value("colour", "") != "blue" || e.value("groupSize", 0) < 2) continue;
      tapped = game.Ask("tap-cell " + std::to_string(e["x"].get<int>()) + " " + std::to_string(e["y"].get<int>()))
                   .value("move", false);
      break;
    }
  }
  ASSERT_TRUE(tapped);
  game.Do("back");
  game.Do("seconds 1");
  const json quit = game.Ask("tree QuitConfirmWindow");
  EXPECT_TRUE(test::Active(quit, "AnniversaryCollect"));
  EXPECT_FALSE(test::Active(quit, "SnowmanCollect"));
  game.Do("tap-node ButtonContinue");
  game.Do("seconds 1");
  EXPECT_TRUE(test::Has(game.Ask("windows"), "GameWindow"));
  EXPECT_EQ(game.Finish(), 0);
}

// Giving up at the out-of-moves offer loses the level's cubes too: the offer warns of them and
// its first close shows them before the level is lost. Level 25 is hard enough that five more
// moves of small groups never win it.
TEST(AnniversaryScenario, TheOutOfMovesOfferWarnsOfTheCubesALevelWouldLose) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 24, std::string(test::kGuidesSeen) + "gate open seasonal\n"), 0);
  PopfallSession game(Args(save));
  ASSERT_TRUE(test::WaitForTop(game, "Anniversary2022Window", true, 12)) << game.Ask("windows");
  test::BackUntil(game, "MainWindow");
  ASSERT_EQ(game.Ask("level 25")["started"], true);
  json board = game.Ask("board");
  bool blue = false;
  for (int i = 0; i < 80 && board["result"] == "playing" && !board.value("level_end_pending", false); ++i) {
    std::optional<std::pair<int, int>> cell;
    if (!blue)
      for (const json& e : board["elements"])
        if (e.value("colour", "") == "blue" && e.value("groupSize", 0) >= 2) {
          cell = std::pair{e["x"].get<int>(), e["y"].get<int>()};
          break;
        }
    if (!cell) cell = test::PickTap(board, false);
    if (!cell) break;
    const bool moved = game.Ask("tap-cell " + std::to_string(cell->first) + " " + std::to_string(cell->second)).value("move", false);
    blue = blue || moved;
    board = game.Ask("board");
  }
  ASSERT_TRUE(blue);
  ASSERT_TRUE(board.value("level_end_pending", false)) << board["result"];
  game.Do("seconds 1.2");
  json offer = game.Ask("tree MovesUseOutWindow");
  EXPECT_EQ(test::FindNode(offer, "Text_2")->value("text", ""), "If you quit you will lose a life and the progress of this level!");
  game.Do("tap-node ButtonClose");
  game.Do("seconds 1.2");
  offer = game.Ask("tree MovesUseOutWindow");
  EXPECT_TRUE(test::Active(offer, "PushLvObj"));
  EXPECT_TRUE(test::Active(offer, "AnniversaryCollect"));
  EXPECT_FALSE(test::Active(offer, "CrownBadge"));
  EXPECT_EQ(game.Ask("board")["result"], "playing");
  game.Do("tap-node ButtonClose");
  game.Do("seconds 1.2");
  EXPECT_EQ(game.Ask("board")["result"], "lose");
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
