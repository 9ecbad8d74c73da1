// The bell collect activity as a player meets it in February 2024: the notice on the first map
// entry, bells on new cubes of a new level with a "+1" where one is cleared, the commit and
// upload of a won level, the flight into the home button once, and nothing for a replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "competition_board_scenario.hpp"
#include "local_server.hpp"
#include "play_out.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::LocalServer;
using test::PopfallSession;
using test::SaveDir;

constexpr const char* kDevice = "0123456789abcdef0123456789abcdef";
constexpr int kRankId = 6161;


std::string Args(const SaveDir& save, const std::string& clock, const LocalServer& server) {
  return "--headless --seed 3 --clock " + clock + " --save-dir '" + save.Path() + "' --server " + server.Url();
}



int Bells(const json& board) {
  int n = 0;
  for (const json& e : board["elements"]) n += e.value("bell", false) ? 1 : 0;
  return n;
}

// Plays the level to its end as the test bot does; counts the bells seen and whether a cleared
// one showed its "+1" tip.
struct Played {
  std::string result;
  int bellsSeen = 0;
  bool tipShown = false;
  bool quitWarns = false;  // the quit confirmation showed the bells at stake
};
Played PlayCounting(PopfallSession& game, bool toWin) {
  Played out;
  json board = game.Ask("board");
  for (int i = 0; i < 80 && board["result"] == "playing"; ++i) {
    out.bellsSeen = std::max(out.bellsSeen, Bells(board));
    auto cell = test::PickTap(board, toWin);
    if (!cell) break;
    const int before = Bells(board);
    const json tap = game.Ask("tap-cell " + std::to_string(cell->first) + " " + std::to_string(cell->second));
    if (tap.value("result", "playing") != "playing") {
      out.result = tap["result"];
      return out;
    }
    board = game.Ask("board");
    if (Bells(board) < before && !out.tipShown) {
      const json tree = game.Ask("tree AchievementTipWindow");
      out.tipShown = test::FindNode(tree, "Bell") != nullptr;
      // Leaving now would lose them: the quit confirmation says so, and the player stays.
      game.Do("back");
      game.Do("seconds 1");
      const json quit = game.Ask("tree QuitConfirmWindow");
      const json* bells = test::FindNode(quit, "BellCollect");
      out.quitWarns = bells && bells->value("active", false);
      game.Do("tap-node ButtonContinue");
      game.Do("seconds 1");
    }
    if (board.value("level_end_pending", false)) {
      out.result = test::DeclineContinue(game, board)["result"];
      return out;
    }
  }
  out.result = board["result"];
  return out;
}

// Leaves the victory screen for the map; true when it showed the bell board's strip.
bool LeaveVictory(PopfallSession& game) {
  for (int i = 0; i < 60 && !test::Has(game.Ask("windows"), "VictoryWindow"); ++i) {
    if (test::Top(game) == "GiftBoxInGameToCoinWindow") game.Do("tap-node ButtonClose");
    game.Do("seconds 0.5");
  }
  game.Do("seconds 3");
  const json victory = game.Ask("tree VictoryWindow");
  const json* strip = test::FindNode(victory, "CollectActivityListWidget");
  const json* rows = strip ? test::FindNode(*strip, "ScrollRect") : nullptr;
  const bool stripShown = rows && rows->value("active", false);
  game.Do("tap-node ButtonNext");
  game.Do("seconds 0.5");
  // Some first wins ask for a rating before the map.
  if (test::Top(game) == "RatingWindow") {
    game.Do("tap-node ButtonClose");
    game.Do("seconds 1");
    game.Do("tap-node ButtonNext");
  }
  return stripShown;
}

// True when the bell flight opened during the map arrival (it hides itself when done).
bool ArrivalFlies(PopfallSession& game) {
  for (int i = 0; i < 40; ++i) {
    if (test::Has(game.Ask("windows"), "BellCollectWindow")) return true;
    game.Do("seconds 0.25");
  }
  return false;
}

TEST(BellCollectScenario, ANewLevelsBellsCountOnAWinAndFlyHomeOnce) {
  LocalServer server;
  if (server.Url().empty()) GTEST_SKIP() << "popfall-server did not start";
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 50, std::string("pref set UserUniqueID ") + kDevice + "\n" + test::kGuidesSeen), 0);
  PopfallSession game(Args(save, "2024-02-05T10:00:00Z", server));
  game.Do("seconds 6");
  EXPECT_EQ(test::IntPref(game, "qmr_KeyIsValid_CollectActivityManager"), 1);
  EXPECT_EQ(game.Ask("pref get qmr_KeyOpenStatus_CollectActivityManager_20201013")["value"],
            "vkt_CollectActivity_2024_2_5_to_2_6,");
  // Before the first bell the activity's page is its notice.
  EXPECT_TRUE(test::BackUntil(game, "CollectActivityNoticeWindow"));
  test::BackUntil(game, "MainWindow");

  ASSERT_EQ(game.Ask("level 51")["started"], true);
  const Played won = PlayCounting(game, true);
  ASSERT_EQ(won.result, "win");
  EXPECT_GT(won.bellsSeen, 0) << "one new cube in ten carries a bell";
  EXPECT_TRUE(won.tipShown) << "a cleared bell shows its +1 where it was";
  EXPECT_TRUE(won.quitWarns);
  LeaveVictory(game);
  const int bells = test::IntPref(game, "qmr_KeyProgress_CollectActivityManager");
  EXPECT_GT(bells, 0);
  EXPECT_TRUE(ArrivalFlies(game)) << "the won bells fly into the home button";
  game.Do("seconds 3");
  EXPECT_FALSE(test::Has(game.Ask("windows"), "BellCollectWindow"));
  game.Ask("cloud-wait");
  const json board = game.Ask("rankings bell");
  EXPECT_EQ(board["own"]["score"], bells) << board.dump();
  test::BackUntil(game, "MainWindow");

  // A lost new level: its bells are cleared on the board, yet nothing is counted.
  ASSERT_EQ(game.Ask("level 52")["started"], true);
  const Played lost = PlayCounting(game, false);
  EXPECT_EQ(lost.result, "lose");
  EXPECT_GT(lost.bellsSeen, 0);
  for (int i = 0; i < 10 && test::Has(game.Ask("windows"), "GameWindow"); ++i) {
    game.Do("back");
    game.Do("seconds 1");
  }
  game.Do("seconds 4");
  EXPECT_EQ(test::IntPref(game, "qmr_KeyProgress_CollectActivityManager"), bells);
  EXPECT_FALSE(ArrivalFlies(game));
  test::BackUntil(game, "MainWindow");

  // A replay of an old level: no bells on its cubes, nothing counted, nothing flies.
  ASSERT_EQ(game.Ask("level 3")["started"], true);
  const Played replay = PlayCounting(game, true);
  EXPECT_EQ(replay.bellsSeen, 0);
  EXPECT_TRUE(LeaveVictory(game)) << "every victory shows the bell board while the activity runs";
  EXPECT_FALSE(ArrivalFlies(game));
  EXPECT_EQ(test::IntPref(game, "qmr_KeyProgress_CollectActivityManager"), bells);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(BellCollectScenario, FirstOfSevenClaimsThePlacePrizeOnceAndTheRunningWindowOpens) {
  LocalServer server;
  if (server.Url().empty()) GTEST_SKIP() << "popfall-server did not start";
  ASSERT_TRUE(test::UploadStrangers(server, "collectbell", kRankId, 6, 'b'));
  SaveDir save;
  const std::string rankGroup = std::string("pref set UserUniqueID ") + kDevice + "\n" + test::kGuidesSeen +
                                "pref set ActivityRankId " + std::to_string(kRankId) + " int\n";
  ASSERT_EQ(test::SetUpProfile(save, 50, rankGroup), 0);
  {
    // On the first window's last evening the player wins a new level with bells; the map's
    // board request then brings the first place of seven home.
    PopfallSession evening(Args(save, "2024-02-06T20:00:00Z", server));
    evening.Do("seconds 6");
    test::BackUntil(evening, "MainWindow");
    ASSERT_EQ(evening.Ask("level 51")["started"], true);
    ASSERT_EQ(PlayCounting(evening, true).result, "win");
    LeaveVictory(evening);
    evening.Do("seconds 8");
    ASSERT_GT(test::IntPref(evening, "qmr_KeyProgress_CollectActivityManager"), 0);
    evening.Ask("cloud-wait");
    evening.Do("frames 2");
    const json rows = evening.Ask("rankings bell");
    EXPECT_EQ(rows["myRank"], 0) << rows.dump();
    EXPECT_EQ(rows["rows"].size(), 7u);
    EXPECT_EQ(evening.Finish(), 0);
  }
  // The next morning the ended run opens in claim mode.
  PopfallSession game(Args(save, "2024-02-07T10:00:00Z", server));
  game.Do("seconds 6");
  // The season pass's prize took this entry's pop-up.
  test::BackUntil(game, "MainWindow");
  {
    // The activity's own window, not logged in: the board's foot shows the player's bells and a
    // way to connect.
    game.Do("open CollectActivityWindow");
    game.Do("seconds 1");
    const json tree = game.Ask("tree CollectActivityWindow");
    const json* panel = test::FindNode(tree, "CollectActivityUnLogInWidget");
    ASSERT_TRUE(panel && panel->value("active", false));
    const json* num = test::FindNode(*panel, "TextBellNum");
    ASSERT_NE(num, nullptr);
    EXPECT_EQ(num->value("text", ""), std::to_string(test::IntPref(game, "qmr_KeyProgress_CollectActivityManager")));
    EXPECT_NE(test::FindNode(*panel, "ButtonLogIn"), nullptr);
    game.Do("close CollectActivityWindow");
    game.Do("seconds 1");
  }
  // The home button opens the zoo marathon board (the map's pop-up may have opened it first).
  game.Do("tap-node ButtonCollectActivity");
  game.Do("seconds 1");
  ASSERT_EQ(test::Top(game), "ChrismasZooWindow");
  game.Ask("cloud-wait");
  bool claimShown = false;
  for (int i = 0; i < 8 && !claimShown; ++i) {
    game.Do("seconds 1");
    const json tree = game.Ask("tree ChrismasZooWindow");
    const json* claim = test::FindNode(tree, "ButtonClaim");
    claimShown = claim && claim->value("active", false);
    const json* close = test::FindNode(tree, "ButtonClose");
    EXPECT_FALSE(close && close->value("active", false)) << "claim mode: the claim is the only way out";
  }
  ASSERT_TRUE(claimShown);
  // Each prize box names its threshold and pops a bubble with its prize; a tap anywhere closes it.
  const auto bubble = [&game](const char* box) {
    const json tree = game.Ask("tree ChrismasZooWindow");
    const json* b = test::FindNode(tree, box);
    const json* detail = b ? test::FindNode(*b, "DetailObj") : nullptr;
    return detail && detail->value("active", false);
  };
  {
    const json tree = game.Ask("tree ChrismasZooWindow");
    const json* last = test::FindNode(tree, "PersonalPrize2");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(test::FindNode(*last, "TextRequireNum")->value("text", ""), "600");
  }
  for (const char* box : {"PersonalPrize2", "PersonalPrize0"}) {
    game.Do(std::string("tap-node ") + box);
    game.Do("seconds 0.5");
    EXPECT_TRUE(bubble(box)) << box;
    game.Do("tap-node Block");
    game.Do("seconds 0.5");
    EXPECT_FALSE(bubble(box)) << box;
  }
  {
    // The board's opening was counted (the map's pop-up may have opened it before the button).
    json shown;
    const json acts = game.Ask("events marathon_act");
    for (const json& e : acts["events"]) shown = e["properties"];
    ASSERT_TRUE(shown.is_object());
    EXPECT_EQ(shown.value("ui_show_time_today", 0), test::IntPref(game, "qmr_KeyPopCount_CollectActivityManager"))
        << shown.dump();
  }
  game.Do("tap-node ButtonClaim");
  game.Do("seconds 1");
  EXPECT_TRUE(test::Has(game.Ask("windows"), "MultiItemGetWindow"));
  EXPECT_FALSE(test::Has(game.Ask("windows"), "ChrismasZooWindow")) << "hidden at once: no second claim";
  int paid = 0;
  json reward;
  const json events = game.Ask("events")["events"];
  for (const json& e : events) {
    if (!e.contains("properties") || !e["properties"].is_object()) continue;
    if (e.value("name", "") == "coin_gain" && e["properties"].value("amount", 0) == 10000) ++paid;
    if (e.value("name", "") == "marathon_reward") reward = e["properties"];
  }
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(reward.value("marathon_rank", 0), 1) << reward.dump();
  // The window of 7 to 8 February is running: it opens at once with a fresh count.
  EXPECT_EQ(test::IntPref(game, "qmr_KeyIsValid_CollectActivityManager"), 1);
  EXPECT_EQ(test::IntPref(game, "qmr_KeyProgress_CollectActivityManager"), 0);
  EXPECT_EQ(game.Ask("pref get qmr_KeyOpenStatus_CollectActivityManager_20201013")["value"],
            "vkt_CollectActivity_2024_2_5_to_2_6,vkt_CollectActivity_2024_2_7_to_2_8,");
  EXPECT_EQ(game.Finish(), 0);
}

// Every text of the nodes of that name below `node`.
void TextsOf(const json& node, const std::string& name, std::vector<std::string>& out) {
  if (!node.is_object()) return;
  if (node.value("name", "") == name && node.value("active", false)) out.push_back(node.value("text", ""));
  if (node.contains("children"))
    for (const json& c : node["children"]) TextsOf(c, name, out);
}

TEST(BellCollectScenario, TheNewYearZooWindowRacesTheLeadersAndShowsItsOwnPrizes) {
  LocalServer server;
  if (server.Url().empty()) GTEST_SKIP() << "popfall-server did not start";
  ASSERT_TRUE(test::UploadStrangers(server, "collectbell", kRankId, 6, 'n'));
  SaveDir save;
  const std::string rankGroup = std::string("pref set UserUniqueID ") + kDevice + "\n" + test::kGuidesSeen +
                                "pref set ActivityRankId " + std::to_string(kRankId) + " int\n";
  ASSERT_EQ(test::SetUpProfile(save, 50, rankGroup), 0);
  PopfallSession game(Args(save, "2023-12-28T10:00:00Z", server));
  game.Do("seconds 6");
  ASSERT_EQ(test::IntPref(game, "wispMap_KeyIsValid_CollectActivity_NewYear2023"), 1);
  test::BackUntil(game, "MainWindow");
  ASSERT_EQ(game.Ask("level 51")["started"], true);
  ASSERT_EQ(PlayCounting(game, true).result, "win");
  LeaveVictory(game);
  game.Do("seconds 8");
  ASSERT_GT(test::IntPref(game, "wispMap_KeyProgress_CollectActivity_NewYear2023"), 0);
  game.Ask("cloud-wait");
  test::BackUntil(game, "MainWindow");

  game.Do("tap-node ButtonCollect_NewYear_2023");
  game.Do("seconds 1");
  ASSERT_EQ(test::Top(game), "NewYear2023ZooWindow");
  game.Ask("cloud-wait");
  game.Do("seconds 1");
  const json tree = game.Ask("tree NewYear2023ZooWindow");
  // Seven rows with the player first: six lanes of leaders, the finish line, no page buttons.
  for (int i = 0; i < 6; ++i)
    EXPECT_TRUE(test::Active(tree, "Lane_" + std::to_string(i))) << i;
  EXPECT_TRUE(test::Active(tree, "EndLine"));
  EXPECT_FALSE(test::Active(tree, "ButtonNext"));
  std::vector<std::string> names;
  TextsOf(tree, "TextName", names);
  EXPECT_NE(std::find(names.begin(), names.end(), "Me"), names.end());
  // The places pay from the copy's own ten-row table: with seven rows place 1 gets 3 hammers.
  std::vector<std::string> prizes;
  TextsOf(tree, "TextPrizeNum_1", prizes);
  EXPECT_NE(std::find(prizes.begin(), prizes.end(), "×3"), prizes.end());
  EXPECT_EQ(std::find(prizes.begin(), prizes.end(), "×10000"), prizes.end());
  // The player's row leads the list in view, so the window pins no copy of it.
  const json board = game.Ask("rankings bell");
  EXPECT_EQ(board["myRank"], 0);
  EXPECT_EQ(board["own"]["pinned"], false) << board.dump();
  bool shown = false;
  const json acts = game.Ask("events marathon_act");
  for (const json& e : acts["events"]) {
    shown = true;
    EXPECT_FALSE(e["properties"].contains("ui_show_time_today")) << e.dump();
  }
  EXPECT_TRUE(shown);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
