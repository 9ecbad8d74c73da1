// The deep-sea turtle run through the driver: closed behind the seasonal gate, started for coins
// (or the shop when short), lost with a failed level, won a step, and claimed in full.
#include <gtest/gtest.h>

#include <string>

#include "gameplay_session.hpp"
#include "play_out.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::SaveDir;

// Every start in these tests runs on this clock, so the runs ending on 2021-11-14 are still on,
// and two starts of one save fall on the same day.
constexpr const char* kInsideDates = "--clock 2021-11-05T10:00:00Z";

// Key("IsValid") gives zvk_KeyIsValid_DeepSeaManager.
std::string Key(const char* field) { return std::string("zvk_Key") + field + "_DeepSeaManager"; }
// Hands back the whole answer, so a caller can test "exists" as well as read "value".
json Pref(PopfallSession& game, const std::string& key) { return game.Ask("pref get " + key); }
// For keys known to hold a number: get<int> throws on anything else, null included. Where a key
// may be absent, the tests ask Pref for "exists" instead.
int Int(PopfallSession& game, const std::string& key) { return Pref(game, key)["value"].get<int>(); }
std::string Top(PopfallSession& game) { return test::TopWindow(game.Ask("windows")["windows"]); }

// Closes the map's own pop-ups until the home screen is on top.
void ToHome(PopfallSession& game) {
  // The limit of 16 keeps a pop-up that will not close from hanging the test. Nothing is asserted
  // here, so such a window shows up in the caller's next checks.
  for (int i = 0; i < 16 && Top(game) != "MainWindow"; ++i) {
    const std::string top = Top(game);
    if (top == "FreeRewardWindow") game.Do("tap-node ButtonClose");
    else if (!top.empty()) game.Do("back");
    // With no window on top nothing is pressed and the second simply passes.
    game.Do("seconds 1");
  }
}

// A profile of `levels` won levels, the seasonal gate open; `prefs` written by a later start.
void Profile(const SaveDir& save, int levels, const std::string& prefs) {
  ASSERT_EQ(test::SetUpProfile(save, levels, "gate open seasonal\n"), 0);
  // A second start, because the gate was opened during the set-up's own start. The prefs go in
  // after six seconds and are there for the test's own session, which is the start after this one.
  PopfallSession game(Headless(save, kInsideDates));
  game.Do("seconds 6");
  std::size_t from = 0;
  // Sends one command per line, without its newline: "a 1\nb 2\n" is cut at 3 and at 7 into "a 1"
  // and "b 2". Text after the last newline is not sent, so each command in prefs must end in one;
  // empty prefs send nothing.
  for (std::size_t end; (end = prefs.find('\n', from)) != std::string::npos; from = end + 1)
    game.Ask(prefs.substr(from, end - from));
  EXPECT_EQ(game.Finish(), 0);
}

TEST(DeepSeaScenario, ClosedGateThenCoinsStartARunOfTheTopTableThatAFailedLevelLoses) {
  SaveDir save;
  // One coin short of the 2000 that the last start spends, so the first try to pay has to end in
  // the shop.
  ASSERT_EQ(test::SetUpProfile(save, 1000, "pref set zvk_KeyGold_PlayerDataManager 1999\n"), 0);
  {
    PopfallSession game(Headless(save, kInsideDates));
    game.Do("seconds 6");
    // Six seconds on the map with the gate closed must leave no trace of the event in the save,
    // not even a zero.
    for (const char* f : {"IsValid", "FreeCount", "LastResetTime", "OpenStatus"})
      EXPECT_FALSE(Pref(game, Key(f))["exists"]) << f;
    EXPECT_FALSE(Pref(game, "zvk_KeyIsValid_DeepSeaNoticeManager")["exists"]);
    game.Ask("gate open seasonal");
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    // The day's free try is granted on the map and taken here: the next start has none.
    PopfallSession game(Headless(save, kInsideDates));
    game.Do("seconds 6");
    EXPECT_EQ(Int(game, Key("FreeCount")), 1);
    // The clock does not move on between starts, so no new day grants the try again.
    game.Ask("pref set " + Key("FreeCount") + " 0");
    EXPECT_EQ(game.Finish(), 0);
  }
  {
    PopfallSession game(Headless(save, kInsideDates));
    game.Do("seconds 6");
    ToHome(game);
    game.Do("open DeepSeaStartWindow");
    game.Do("seconds 1");
    const json start = game.Ask("tree DeepSeaStartWindow");
    // The two buttons stand for each other: without a free try the coin button takes the place of
    // the free one.
    EXPECT_FALSE(test::Active(start, "ButtonFreeToPlay"));
    ASSERT_TRUE(test::Active(start, "ButtonGoldToPlay"));
    game.Do("tap-node ButtonGoldToPlay");
    game.Do("seconds 1");
    EXPECT_EQ(Top(game), "ShopWindow");
    // The key is still absent, not 0, since no run has been started on this save; once a run has
    // been lost it stays behind as 0.
    EXPECT_FALSE(Pref(game, Key("IsValid"))["exists"]);
    EXPECT_EQ(game.Ask("player")["inventory"]["gold"], 1999);
    // Written for the next start: exactly the price, so paying must leave 0.
    game.Ask("pref set zvk_KeyGold_PlayerDataManager 2000");
    EXPECT_EQ(game.Finish(), 0);
  }
  PopfallSession game(Headless(save, kInsideDates));
  game.Do("seconds 6");
  ToHome(game);
  game.Do("open DeepSeaStartWindow");
  game.Do("seconds 1");
  game.Do("tap-node ButtonGoldToPlay");
  game.Do("seconds 1");
  EXPECT_EQ(game.Ask("player")["inventory"]["gold"], 0);
  EXPECT_EQ(Int(game, Key("IsValid")), 1);
  // A profile of 1000 levels gets table 3; the one of 45 levels in the next test gets table 1.
  EXPECT_EQ(Int(game, Key("PrizeType")), 3);
  EXPECT_EQ(Top(game), "MainWindow");
  // The first level not yet won, after the 1000 of the profile.
  ASSERT_EQ(game.Ask("level 1001")["started"], true);
  EXPECT_EQ(test::PlayOut(game, false)["result"], "lose");
  game.Do("seconds 1");
  EXPECT_EQ(Int(game, Key("Progress")), 0);
  // The loss shows in IsValid going from 1 to 0; Progress had not left 0.
  EXPECT_EQ(Int(game, Key("IsValid")), 0);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(DeepSeaScenario, AWonNewLevelMovesTheTurtleOnePointAndTicksItsRow) {
  SaveDir save;
  // Level 46 is then the new level whose win counts as a step. The gate is open, so the day's free
  // try is there to start the run.
  Profile(save, 45, "");
  PopfallSession game(Headless(save, kInsideDates));
  game.Do("seconds 6");
  ToHome(game);
  game.Do("open DeepSeaStartWindow");
  game.Do("seconds 1");
  game.Do("tap-node ButtonFreeToPlay");
  game.Do("seconds 1");
  EXPECT_EQ(Int(game, Key("FreeCount")), 0);
  ASSERT_EQ(Int(game, Key("IsValid")), 1);
  EXPECT_EQ(Int(game, Key("PrizeType")), 1);
  ASSERT_EQ(game.Ask("level 46")["started"], true);
  ASSERT_EQ(test::PlayOut(game, true)["result"], "win");
  // The victory screen counts the win once the end bonus and its gifts have gone.
  for (int i = 0; i < 20 && Int(game, Key("Progress")) == 0; ++i) {
    const std::string top = Top(game);
    if (top != "VictoryWindow" && top != "GameWindow" && !top.empty()) game.Do("back");
    game.Do("seconds 1");
  }
  ASSERT_EQ(Int(game, Key("Progress")), 1) << game.Ask("windows").dump();
  game.Do("open DeepSeaWindow");
  // Short enough to catch the turtle still swimming: no tick yet and input held. The 3 seconds
  // further down let it arrive.
  game.Do("seconds 0.2");
  json track = game.Ask("tree DeepSeaWindow");
  EXPECT_FALSE(test::Active(*test::FindNode(track, "Row0"), "Tick"));
  EXPECT_TRUE(test::Active(track, "Block"));  // the swim holds input
  game.Do("seconds 3");
  track = game.Ask("tree DeepSeaWindow");
  EXPECT_TRUE(test::Active(*test::FindNode(track, "Row0"), "Tick"));
  EXPECT_FALSE(test::Active(track, "Block"));
  // Point 1 of the first table: two rockets, flown into their slot.
  const json* slot = test::FindNode(track, "Slot1");
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(test::FindNode(*slot, "TextDesc")->value("text", ""), "\u00D72");

  // Quitting the next level shows the prizes at stake, and the quit loses them.
  game.Do("tap-node ButtonClaim");  // the early claim asks first; declined
  game.Do("seconds 1");
  // The first back declines the question, the second leaves the track.
  game.Do("back");
  game.Do("seconds 1");
  game.Do("back");
  game.Do("seconds 1");
  ASSERT_EQ(game.Ask("level 47")["started"], true);
  game.SkipGuides();
  game.Do("back");
  game.Do("frames 2");
  ASSERT_EQ(Top(game), "QuitConfirmWindow");
  const json quit = game.Ask("tree QuitConfirmWindow");
  EXPECT_TRUE(test::Active(quit, "DeepSeaPage"));
  EXPECT_FALSE(test::Active(quit, "ImageLiveLose"));
  EXPECT_EQ(test::FindNode(*test::FindNode(quit, "Prize0"), "TextDesc")->value("text", ""), "\u00D72");
  // One point won means one prize at stake, so the second place stays hidden.
  EXPECT_FALSE(test::Active(quit, "Prize1"));
  game.Do("tap-node ButtonQuit");
  game.Do("seconds 1");
  EXPECT_EQ(Int(game, Key("IsValid")), 0);
  EXPECT_EQ(Int(game, Key("Progress")), 0);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(DeepSeaScenario, TwelvePointsOfTheTopTableClaimFifteenThousandFiveHundredCoinsAndTheBoosters) {
  SaveDir save;
  // Writes a run straight into the save: on, ending after the test's clock, on table 3 with all 12
  // points made. EndTime carries the word "string" so that the date is stored as text.
  Profile(save, 1000,
          "pref set " + Key("IsValid") + " 1\npref set " + Key("EndTime") + " 2021-11-14T23:59:59Z string\npref set " +
              Key("PrizeType") + " 3\npref set " + Key("Progress") + " 12\n");
  PopfallSession game(Headless(save, kInsideDates));
  game.Do("seconds 6");
  ToHome(game);
  // Read after the start's pop-ups are gone, so that the difference at the end is the claim alone.
  const json before = game.Ask("player")["inventory"];
  game.Do("open DeepSeaWindow");
  game.Do("seconds 1");
  game.Do("tap-node ButtonClaim");
  game.Do("seconds 1");
  // Asked first; closing the question claims nothing.
  ASSERT_EQ(Top(game), "DeepSeaGetPrizeWindow");
  game.Do("back");
  game.Do("seconds 1");
  EXPECT_EQ(Int(game, Key("Progress")), 12);
  game.Do("tap-node ButtonClaim");
  game.Do("seconds 1");
  ASSERT_EQ(Top(game), "DeepSeaGetPrizeWindow");
  // The same node name as on the track, but the question is on top now, so this tap is the yes.
  game.Do("tap-node ButtonClaim");
  game.Do("seconds 2");
  const json after = game.Ask("player")["inventory"];
  EXPECT_EQ(after["gold"].get<int>(), before["gold"].get<int>() + 15500);
  for (const char* kind : {"hammer", "crossRocket", "ferrisWheel"})
    EXPECT_EQ(after[kind].get<int>(), before[kind].get<int>() + 6) << kind;
  EXPECT_EQ(Int(game, Key("IsValid")), 0);
  EXPECT_EQ(Int(game, Key("Progress")), 0);
  // The track goes with the reward pop-up.
  EXPECT_NE(Top(game), "DeepSeaWindow");
  EXPECT_EQ(game.Finish(), 0);
}

TEST(DeepSeaScenario, OutOfMovesTheOfferShowsThePrizesAtStakeBeforeGivingUpLosesThem) {
  SaveDir save;
  // Three points of table 1, so three prizes are at stake when the moves run out.
  Profile(save, 45,
          "pref set " + Key("IsValid") + " 1\npref set " + Key("EndTime") + " 2021-11-14T23:59:59Z string\npref set " +
              Key("PrizeType") + " 1\npref set " + Key("Progress") + " 3\n");
  PopfallSession game(Headless(save, kInsideDates));
  game.Do("seconds 6");
  ToHome(game);
  ASSERT_EQ(game.Ask("level 46")["started"], true);
  game.SkipGuides();
  json board = game.Ask("board");
  // While the offer is open the level is not lost yet, so the loop also stops on level_end_pending
  // and not just on the result. The limit of 80 taps ends a level that never gets there.
  for (int i = 0; i < 80 && board["result"] == "playing" && !board.value("level_end_pending", false); ++i) {
    auto cell = test::PickTap(board, false);
    if (!cell) break;
    game.Ask("tap-cell " + std::to_string(cell->first) + " " + std::to_string(cell->second));
    board = game.Ask("board");
  }
  game.Do("seconds 1.2");
  ASSERT_EQ(Top(game), "MovesUseOutWindow");
  // Each close shows the next thing at stake (a loss warning may come first), the run's prizes last.
  json offer = game.Ask("tree MovesUseOutWindow");
  EXPECT_FALSE(test::Active(offer, "DeepSeaObj"));
  // At most two closes. The loop must stop as soon as the prizes show, because one more close
  // gives the level up.
  for (int i = 0; i < 2 && !test::Active(offer, "DeepSeaObj"); ++i) {
    game.Do("tap-node ButtonClose");
    game.Do("seconds 1.2");
    offer = game.Ask("tree MovesUseOutWindow");
  }
  ASSERT_TRUE(test::Active(offer, "DeepSeaObj"));
  EXPECT_FALSE(test::Active(offer, "Normal"));
  EXPECT_TRUE(test::Active(offer, "DeepSeaTip"));
  // Points 1 to 3 of the first table: rockets, bombs and a quarter of an hour of lives.
  const json& panel = *test::FindNode(offer, "DeepSeaObj");
  const char* texts[] = {"\u00D72", "\u00D72", "15m"};
  for (int i = 0; i < 3; ++i) {
    const json* row = test::FindNode(panel, "Prize" + std::to_string(i));
    ASSERT_NE(row, nullptr) << i;
    EXPECT_EQ(test::FindNode(*row, "TextDesc")->value("text", ""), texts[i]);
  }
  EXPECT_FALSE(test::Active(panel, "Prize3"));
  // Seeing the prizes costs nothing yet; the run ends with the close that follows.
  EXPECT_EQ(Int(game, Key("IsValid")), 1);
  game.Do("tap-node ButtonClose");
  game.Do("seconds 1.5");
  EXPECT_EQ(game.Ask("board")["result"], "lose");
  EXPECT_EQ(Int(game, Key("IsValid")), 0);
  EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
}  // namespace pf
