// The star competitions as players meet them, against popfall-server on loopback: a newcomer
// reaching level 20 plays the novice competition over two days to its claim, and a player from
// level 50 plays a tournament to its claim, keeps the cups through a kill and browses both boards.
#include <gtest/gtest.h>
#include <functional>
#include <string>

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

constexpr int kRankId = 5151;
constexpr const char* kDevice = "0123456789abcdef0123456789abcdef";


std::string Args(const SaveDir& save, const std::string& clock, const LocalServer& server) {
  return "--headless --seed 7 --clock " + clock + " --save-dir '" + save.Path() + "' --server " + server.Url();
}

int MakePlayer(const SaveDir& save, int levels, const std::string& extra = "") {
  return test::SetUpProfile(save, levels,
                            "pref set StarRankId " + std::to_string(kRankId) + " int\npref set UserUniqueID " + kDevice +
                                "\npref set zvk_KeyOpenStatus_NoviceStarCompetitionManager \"\" string\n" + test::kGuidesSeen + extra);
}

json Pref(PopfallSession& game, const std::string& key) { return game.Ask("pref get " + key)["value"]; }
bool Active(PopfallSession& game, const std::string& window, const std::string& node) {
  const json tree = game.Ask("tree " + window);
  const json* n = test::FindNode(tree, node);
  return n && n->value("active", false);
}


// `atOffer` answers the more-stars offer when a win shows it (else it is declined).
bool WinLevel(PopfallSession& game, int level, const std::function<void()>& atVictory = {},
              const std::function<void()>& atOffer = {}) {
  if (game.Ask("level " + std::to_string(level))["started"] != true) return false;
  if (test::PlayOut(game, true)["result"] != "win") return false;
  for (int i = 0; i < 60 && !test::Has(game.Ask("windows"), "VictoryWindow"); ++i) {
    // A level's gift box is offered before the victory screen: left unopened.
    const std::string top = test::Top(game);
    if (top == "GiftBoxInGameToCoinWindow") game.Do("tap-node ButtonClose");
    // Some novice wins offer their stars five times over first.
    if (top == "NoviceStarMoreStarWindow") {
      if (atOffer) atOffer();
      else game.Do("tap-node ButtonNo");
    }
    game.Do("seconds 0.5");
  }
  game.Do("seconds 3");
  if (atVictory) atVictory();
  game.Do("tap-node ButtonNext");
  game.Do("seconds 8");
  return true;
}

int CoinGains(const json& events, const std::string& source, int amount) {
  int n = 0;
  for (const json& e : events)
    if (e.value("name", "") == "coin_gain" && e.contains("properties") && e["properties"].value("source", "") == source &&
        e["properties"].value("amount", 0) == amount)
      ++n;
  return n;
}

// The board's answer to the request a competition window (or the map entry) sent.
void AwaitBoard(PopfallSession& game) {
  game.Ask("cloud-wait");
  game.Do("frames 2");
}

TEST(StarCompetitionsScenario, ANewcomerPlaysTheNoviceCompetitionOverTwoDaysToItsClaim) {
  LocalServer server;
  if (server.Url().empty()) GTEST_SKIP() << "popfall-server did not start";
  ASSERT_TRUE(test::UploadStrangers(server, "collectstar", kRankId, 11, 'a'));
  SaveDir save;
  ASSERT_EQ(MakePlayer(save, 20), 0);
  {
    // Monday 10:00:30 at level 20: the run opens to Tuesday's last minute and announces itself.
    PopfallSession game(Args(save, "2026-12-28T10:00:30Z", server));
    game.Do("seconds 6");
    EXPECT_EQ(test::IntPref(game, "zvk_KeyIsValid_NoviceStarCompetitionManager"), 1);
    EXPECT_EQ(Pref(game, "zvk_KeyOpenStatus_NoviceStarCompetitionManager"), "NoviceStarCompetition_ID_2021_7_19,");
    EXPECT_EQ(Pref(game, "zvk_KeyEndTime_NoviceStarCompetitionManager").get<std::string>().substr(0, 17),
              "2026-12-29T23:59:");
    EXPECT_TRUE(test::BackUntil(game, "StarCollectNoticeWindow"));
    EXPECT_TRUE(test::BackUntil(game, "MainWindow"));
    // The preview's entry drops in; before the first star it opens the notice.
    game.Do("tap-node ButtonPlay");
    game.Do("seconds 1.5");
    ASSERT_EQ(test::Top(game), "LevelPreviewWindow");
    EXPECT_TRUE(Active(game, "LevelPreviewWindow", "NoviceStarEntryWidget"));
    game.Do("tap-node ButtonNoviceStar");
    game.Do("seconds 1");
    EXPECT_EQ(test::Top(game), "StarCollectNoticeWindow");
    EXPECT_TRUE(test::BackUntil(game, "MainWindow"));
    // The tournament stays shut while the novice run is on, whatever the level.
    EXPECT_EQ(test::IntPref(game, "zvk_KeyIsValid_StarCollectActivityManager"), 0);
    ASSERT_TRUE(WinLevel(game, 21));
    EXPECT_GE(test::IntPref(game, "zvk_KeyProgress_NoviceStarCompetitionManager"), 1);
    // Back on the map the board asks the server; the next victory (an old level replayed, no new
    // stars) shows it as a strip.
    AwaitBoard(game);
    test::BackUntil(game, "MainWindow");
    ASSERT_TRUE(WinLevel(game, 3, [&] {
      const json tree = game.Ask("tree VictoryWindow");
      const json* strip = test::FindNode(tree, "NoviceStarListWidget");
      EXPECT_TRUE(strip && strip->value("active", false)) << "the victory screen shows the star board";
      const json* last = test::FindNode(tree, "11");
      EXPECT_TRUE(last && last->value("active", false)) << "one portrait a row";
    }));
    game.Ask("cloud-wait");
    // A good run: every personal prize is due too when the run ends.
    game.Ask("pref set zvk_KeyProgress_NoviceStarCompetitionManager 100");
    EXPECT_EQ(game.Finish(), 0);
  }
  // Wednesday just after midnight: the run has ended with the player first of twelve, so the
  // map shows the competition in claim mode.
  PopfallSession game(Args(save, "2026-12-30T00:00:10Z", server));
  game.Do("seconds 6");
  AwaitBoard(game);
  const json board = game.Ask("rankings star");
  ASSERT_EQ(board["rows"].size(), 12u) << board.dump();
  EXPECT_EQ(board["myRank"], 0);
  ASSERT_TRUE(test::BackUntil(game, "NoviceStarCompetitionWindow"));
  EXPECT_FALSE(Active(game, "NoviceStarCompetitionWindow", "ButtonClose"));
  game.Do("back");
  game.Do("seconds 5.5");
  EXPECT_EQ(test::Top(game), "NoviceStarCompetitionWindow") << "the back key does nothing while a prize is due";
  ASSERT_TRUE(Active(game, "NoviceStarCompetitionWindow", "ButtonClaim"));
  game.Ask("events");
  game.Do("tap-node ButtonClaim");
  game.Do("seconds 1");
  EXPECT_TRUE(test::Has(game.Ask("windows"), "MultiItemGetWindow"));
  EXPECT_FALSE(test::Has(game.Ask("windows"), "NoviceStarCompetitionWindow")) << "hidden at once: no second claim";
  // The personal prizes and the place are paid together.
  const json gains = game.Ask("events")["events"];
  EXPECT_EQ(CoinGains(gains, "activity", 100), 1);
  EXPECT_EQ(CoinGains(gains, "activity", 10000), 1);
  const json player = game.Ask("player");
  // The place is paid last, so its gain carries the gold the player ends with.
  for (const json& e : gains) {
    if (e.value("name", "") == "coin_gain" && e["properties"].value("amount", 0) == 10000) {
      EXPECT_EQ(e["properties"]["current_gold"], player["inventory"]["gold"]) << player.dump();
    }
  }
  EXPECT_EQ(test::IntPref(game, "zvk_KeyGetPersonalPrizeCount_NoviceStarCompetitionManager"), 3);
  EXPECT_EQ(player["inventory"]["hammer"], 1);
  EXPECT_GT(player["infiniteLifeSeconds"].get<int>(), 0);
  EXPECT_EQ(test::IntPref(game, "zvk_KeyIsValid_NoviceStarCompetitionManager"), 0);
  EXPECT_EQ(test::IntPref(game, "zvk_KeyProgress_NoviceStarCompetitionManager"), 0);
  EXPECT_TRUE(game.Ask("rankings star")["rows"].empty()) << "a settled run leaves its board";
  EXPECT_EQ(game.Finish(), 0);
}

TEST(StarCompetitionsScenario, ATournamentPaysItsPlaceWithCupsThatSurviveAKillAndShowOnTheCupBoard) {
  LocalServer server;
  if (server.Url().empty()) GTEST_SKIP() << "popfall-server did not start";
  ASSERT_TRUE(test::UploadStrangers(server, "collectstar", kRankId, 11, 'a'));
  SaveDir save;
  ASSERT_EQ(MakePlayer(save, 50, test::kFlamingoTaken), 0);
  {
    // Friday 10:00:30 at level 50: the run lasts to Sunday's last minute.
    PopfallSession game(Args(save, "2027-01-01T10:00:30Z", server));
    game.Do("seconds 6");
    EXPECT_EQ(test::IntPref(game, "zvk_KeyIsValid_NoviceStarCompetitionManager"), 0);
    EXPECT_EQ(test::IntPref(game, "zvk_KeyIsValid_StarCollectActivityManager"), 1);
    EXPECT_EQ(Pref(game, "zvk_KeyEndTime_StarCollectActivityManager").get<std::string>().substr(0, 17),
              "2027-01-03T23:59:");
    test::BackUntil(game, "MainWindow");
    ASSERT_TRUE(WinLevel(game, 51));
    EXPECT_GE(test::IntPref(game, "zvk_KeyProgress_StarCollectActivityManager"), 1);
    // With stars on the board, each map entry sets the one reminder three hours before the end.
    int reminders = 0;
    for (const json& n : game.Ask("notifications")) {
      if (n.value("kind", "") != "ranking" || n.value("cancelled", false)) continue;
      ++reminders;
      EXPECT_EQ(n.value("time", "").substr(0, 17), "2027-01-03T20:59:");
    }
    EXPECT_EQ(reminders, 1);
    // With stars, the home button opens both boards.
    test::BackUntil(game, "MainWindow");
    game.Do("tap-node ButtonStarCollect");
    game.Do("seconds 1");
    EXPECT_EQ(test::Top(game), "StarRankingWindow");
    game.Ask("cloud-wait");
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    // Monday: the run has ended; the claim pays the first place and its cups, and the next run
    // opens at once.
    PopfallSession game(Args(save, "2027-01-04T00:00:30Z", server));
    game.Do("seconds 6");
    AwaitBoard(game);
    ASSERT_TRUE(test::BackUntil(game, "StarCollectActivityWindow"));
    game.Do("seconds 5.5");
    ASSERT_TRUE(Active(game, "StarCollectActivityWindow", "ButtonClaim"));
    // Not logged in: the board's foot offers to connect.
    EXPECT_TRUE(Active(game, "StarCollectActivityWindow", "CollectActivityLoginPanel"));
    game.Ask("events");
    game.Do("tap-node ButtonClaim");
    game.Do("seconds 1");
    const json events = game.Ask("events")["events"];
    EXPECT_EQ(CoinGains(events, "activity", 10000), 1) << events.dump();
    EXPECT_TRUE(test::HasEvent(events, "t_1_get_starranking1_act"));
    EXPECT_EQ(test::IntPref(game, "zvk_KeyCupNum_StarCollectActivityManager"), 3);
    EXPECT_EQ(test::IntPref(game, "zvk_KeyIsValid_StarCollectActivityManager"), 1);
    EXPECT_EQ(test::IntPref(game, "zvk_KeyProgress_StarCollectActivityManager"), 0);
    game.Ask("cloud-wait");
    game.Kill();
  }
  // After the kill the cups are there; the cup board lists them, and its tab survives a reopen.
  PopfallSession game(Args(save, "2027-01-04T00:10:00Z", server));
  game.Do("seconds 6");
  EXPECT_EQ(test::IntPref(game, "zvk_KeyCupNum_StarCollectActivityManager"), 3);
  test::BackUntil(game, "MainWindow");
  game.Do("open StarRankingWindow");
  game.Do("seconds 1");
  EXPECT_TRUE(Active(game, "StarRankingWindow", "CountDownBar"));
  game.Do("tap-node ButtonCup");
  AwaitBoard(game);
  EXPECT_FALSE(Active(game, "StarRankingWindow", "CountDownBar"));
  const json cups = game.Ask("rankings cup");
  ASSERT_FALSE(cups["own"].is_null()) << cups.dump();
  EXPECT_EQ(cups["own"]["score"], 3);
  game.Do("back");
  game.Do("seconds 1");
  game.Do("open StarRankingWindow");
  game.Do("seconds 1");
  EXPECT_TRUE(Active(game, "StarRankingWindow", "CupWidget"));
  EXPECT_FALSE(Active(game, "StarRankingWindow", "StarWidget"));
  // Past the new run's end the star tab's count-down reads "Finished".
  game.Do("tap-node ButtonStar");
  game.Ask("clock set 2027-01-06T00:00:00Z");
  game.Do("seconds 1.5");
  const json tree = game.Ask("tree StarRankingWindow");
  const json* clock = test::FindNode(tree, "TextCountDown");
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->value("text", ""), "Finished");
  EXPECT_EQ(game.Finish(), 0);
}

int CoinCosts(const json& events, int amount) {
  int n = 0;
  for (const json& e : events)
    if (e.value("name", "") == "coin_cost" && e.contains("properties") && e["properties"].value("amount", 0) == amount) ++n;
  return n;
}

TEST(StarCompetitionsScenario, TheMoreStarsOfferSendsAShortPlayerToTheShopAndChargesEightHundredOnce) {
  SaveDir save;
  ASSERT_EQ(MakePlayer(save, 25), 0);
  for (int gold : {799, 800}) {
    ASSERT_EQ(test::RunPopfall(test::Headless(save), "pref set zvk_KeyGold_PlayerDataManager " + std::to_string(gold)).status, 0);
    PopfallSession game(test::Headless(save));
    game.Do("seconds 6");
    ASSERT_EQ(test::IntPref(game, "zvk_KeyIsValid_NoviceStarCompetitionManager"), 1);
    test::BackUntil(game, "MainWindow");
    game.Ask("events");
    game.Do("open NoviceStarMoreStarWindow");
    game.Do("seconds 1");
    game.Do("tap-node ButtonBuy");
    game.Do("seconds 1");
    const json events = game.Ask("events")["events"];
    if (gold == 799) {
      EXPECT_EQ(test::Top(game), "ShopWindow");
      EXPECT_EQ(game.Ask("player")["inventory"]["gold"], 799);
      EXPECT_EQ(CoinCosts(events, 800), 0);
      game.Do("back");
      game.Do("seconds 1");
      EXPECT_EQ(test::Top(game), "NoviceStarMoreStarWindow") << "the offer stays open";
    } else {
      EXPECT_FALSE(test::Has(game.Ask("windows"), "NoviceStarMoreStarWindow"));
      EXPECT_EQ(game.Ask("player")["inventory"]["gold"], 0);
      EXPECT_EQ(CoinCosts(events, 800), 1);
    }
    EXPECT_EQ(game.Finish(), 0);
  }
}

// Bought on a win that adds stars, the offer counts exactly five times those stars, and the
// win after it never offers again.
TEST(StarCompetitionsScenario, ABoughtOfferCountsTheWinsNewStarsFiveTimesAndSkipsTheNextWin) {
  SaveDir save;
  ASSERT_EQ(MakePlayer(save, 20), 0);
  ASSERT_EQ(test::RunPopfall(test::Headless(save), "pref set zvk_KeyGold_PlayerDataManager 5000").status, 0);
  PopfallSession game(test::Headless(save));
  game.Do("seconds 6");
  ASSERT_EQ(test::IntPref(game, "zvk_KeyIsValid_NoviceStarCompetitionManager"), 1);
  test::BackUntil(game, "MainWindow");
  int offered = 0, promised = -1, before = -1, after = -1;
  bool offeredRightAfter = false;
  // New levels one after another until a win offers (three in ten do), then one more win; a
  // level the bot loses is played again.
  for (int level = 21, tries = 0; tries < 40 && (offered == 0 || after < 0); ++tries) {
    const bool justBought = offered > 0;
    const int progress = test::IntPref(game, "zvk_KeyProgress_NoviceStarCompetitionManager");
    bool shown = false;
    const bool won = WinLevel(game, level, {}, [&] {
      shown = true;
      if (justBought) {
        game.Do("tap-node ButtonNo");
        return;
      }
      const json tree = game.Ask("tree NoviceStarMoreStarWindow");
      const json* num = test::FindNode(tree, "TextStarNum");
      promised = num ? std::stoi(num->value("text", "-1")) : -1;
      game.Do("tap-node ButtonBuy");
      game.Do("seconds 1");
    });
    test::BackUntil(game, "MainWindow");
    if (!won) continue;
    ++level;
    if (justBought) {
      offeredRightAfter = shown;
      after = progress;
    } else if (shown) {
      ++offered;
      before = progress;
    }
  }
  ASSERT_EQ(offered, 1) << "no win offered the stars again";
  EXPECT_GT(promised, 0);
  EXPECT_EQ(promised % 5, 0);
  EXPECT_EQ(after - before, promised) << "the bought win counts what the offer showed";
  EXPECT_FALSE(offeredRightAfter);
  EXPECT_EQ(CoinCosts(game.Ask("events")["events"], 800), 1);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
