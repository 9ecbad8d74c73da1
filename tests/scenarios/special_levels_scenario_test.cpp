// Bonus levels, reward pop-ups and the in-level gift box, driven through the built game.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "gameplay_session.hpp"
#include "play_out.hpp"
#include "popfall_run.hpp"
#include "scenario_queries.hpp"
#include "timed_level_play.hpp"

namespace pf {
namespace {

using nlohmann::json;
using test::Headless;
using test::PopfallSession;
using test::RunPopfall;
using test::SaveDir;
using test::FindText;
using test::NodeActive;
using test::WindowTree;

// Drives bonus, timed and gift box levels by commands and reads the outcome back from windows,
// node trees, preferences and the player's inventory. Most tests prepare a save with a number of
// levels passed, start a session, skip the guides and let simulated seconds go by so that
// animations and scene changes finish before a check. Coins from a bonus level take two steps: the
// victory screen stores them in preferences, with the video's share under a key of its own, and
// the map later moves both into the gold and clears them. Several tests deliver a video's answer
// twice to show that it pays once.
constexpr const char* kGoldNum = "zvk_KeyGoldNum_GoldLevelManager";
constexpr const char* kGoldNumAds = "zvk_KeyGoldNum_Ads_GoldLevelManager";
constexpr const char* kVictoryCount = "zvk_KeyVictoryCount_GoldLevelManager";
constexpr const char* kPrizeLevel = "zvk_KeyHasGetProgressPrize_PlayerDataManager";

// A key that is missing or holds no number reads as 0, so a 0 from here can mean either never
// written or reset.
int PrefInt(PopfallSession& game, const std::string& key) {
  const json v = game.Ask("pref get " + key)["value"];
  return v.is_number() ? v.get<int>() : 0;
}

int Gold(PopfallSession& game) { return game.Ask("player")["inventory"]["gold"].get<int>(); }

// The picture the gameplay scene's background shows.
std::string BackgroundPicture(PopfallSession& game) {
  // Kept in a local variable because the node found below is a pointer into it and would dangle if
  // the answer were a temporary.
  const json tree = game.Ask("tree");
  const json* n = test::FindInScenes(tree, "BackgroundPicture");
  return n ? n->value("sprite", "") : "";
}

// Whether the named node is there and active in one `tree` answer.
bool ActiveNow(PopfallSession& game, const std::string& name) {
  const json tree = game.Ask("tree");
  const json* n = test::FindInScenes(tree, name);
  return n && n->value("active", false);
}

// From the map at level 10: Play opens the bonus level's preview, whose Play starts it.
bool EnterBonusLevel(PopfallSession& game) {
  game.Do("seconds 5");
  game.Do("tap-node ButtonPlay");
  game.Do("seconds 1");
  if (!test::Has(game.Ask("windows"), "NoPetLevelPreviewWindow")) return false;
  game.Do("tap-node ButtonPlay");
  game.Do("seconds 4");
  game.SkipGuides();
  return game.Ask("board").value("level", "") == "zvkland_level_20001";
}

TEST(GoldLevelScenario, PlaysBeforeLevelTenKeepsItsCoinsAndTheMapCreditsThemOnce) {
  SaveDir save;
  // Nine levels passed makes level 10 the next one, which is where the first bonus level stands.
  ASSERT_EQ(test::SetUpProfile(save, 9), 0);
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  ASSERT_TRUE(EnterBonusLevel(game)) << "level 10 starts with its bonus level";
  EXPECT_EQ(BackgroundPicture(game), "art/app/gameplay/background.svg");
  json board = test::PlayOut(game, true, 60);
  // A bonus level ends with a result of its own, gold_done.
  ASSERT_EQ(board["result"], "gold_done");
  game.Do("seconds 1");
  ASSERT_TRUE(test::Has(game.Ask("windows"), "GoldLevelVictoryWindow"));
  // The number of coins depends on how the board was played, so it is read here and the later
  // checks are made relative to it.
  const int won = PrefInt(game, kGoldNum);
  EXPECT_GT(won, 0) << "the coins freed are kept at once";
  EXPECT_EQ(PrefInt(game, kGoldNumAds), 0);
  EXPECT_EQ(PrefInt(game, kPrizeLevel), 9) << "the bonus level counts as won";
  // The label counts upwards, so it is given time to arrive before its text is read.
  game.Do("seconds 2");
  const json tree = game.Ask("tree GoldLevelVictoryWindow");
  // The quotes are part of the search, so a win of 12 is not mistaken for a label reading 120.
  EXPECT_NE(tree.dump().find("\"text\":\"" + std::to_string(won) + "\""), std::string::npos) << "counted up to the coins";

  // Taken before leaving the victory screen, because the gold changes only once the map is
  // reached.
  const int before = Gold(game);
  game.Do("tap-node ButtonNext");
  // Back on the map the won bonus level's box still stands on its point, then jumps away and the
  // level's own button shows.
  for (int i = 0; i < 50 && game.Ask("scene")["index"] != 4; ++i) game.Do("seconds 0.1");
  // Scene 4 is the map and scene 5 the level. The loop above moves on in steps of a tenth of a
  // second, for five seconds at most, because one long wait could run past the moment when the box
  // is still standing.
  ASSERT_EQ(game.Ask("scene")["index"], 4);
  EXPECT_TRUE(ActiveNow(game, "MapChest10"));
  EXPECT_FALSE(ActiveNow(game, "MapLevel10"));
  game.Do("seconds 3");
  EXPECT_FALSE(ActiveNow(game, "MapChest10"));
  EXPECT_TRUE(ActiveNow(game, "MapLevel10"));
  EXPECT_EQ(Gold(game), before + won);
  // Cleared together with the credit; coins left here could be paid again on the next visit to the
  // map.
  EXPECT_EQ(PrefInt(game, kGoldNum), 0);
  ASSERT_TRUE(test::Has(game.Ask("windows"), "MultiItemGetWindow")) << "the map shows what it credited";
  game.Do("back");
  game.Do("seconds 1");
  EXPECT_FALSE(test::Has(game.Ask("windows"), "MultiItemGetWindow"));

  // Remembered across the restart, to show that ending the run does not charge a life for the
  // bonus level afterwards.
  const int lives = game.Ask("player")["inventory"]["lives"].get<int>();
  EXPECT_EQ(game.Finish(), 0);

  // The bonus level cost no life, even in a run that ends here; won, the normal level 10 plays
  // next, and nothing is credited twice.
  PopfallSession again(Headless(save));
  again.Do("seconds 5");
  EXPECT_EQ(again.Ask("player")["inventory"]["lives"].get<int>(), lives);
  again.Do("tap-node ButtonPlay");
  again.Do("seconds 1");
  EXPECT_TRUE(test::Has(again.Ask("windows"), "LevelPreviewWindow")) << "the normal level's own preview";
  again.Do("tap-node ButtonPlay");
  again.Do("seconds 4");
  EXPECT_EQ(again.Ask("board").value("level", ""), "zvkland_level_0010");
  EXPECT_EQ(Gold(again), before + won);
}

TEST(TimedLevelScenario, LeavingATimedLevelCostsNoLife) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 3), 0);
  int lives = 0;
  {
    PopfallSession game(Headless(save));
    game.GuidesSeen();
    game.Do("seconds 3");
    // Read before the timed level starts, since a life taken on entry would otherwise already be
    // missing from the number compared.
    lives = game.Ask("player")["inventory"]["lives"].get<int>();
    game.Ask("time-limited 2");
    game.SkipGuides();
    game.Do("seconds 2");
    ASSERT_EQ(game.Finish(), 0);  // the process ends inside the timed level
  }
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  game.Do("seconds 3");
  EXPECT_EQ(game.Ask("player")["inventory"]["lives"].get<int>(), lives);
}

TEST(GoldLevelScenario, TheDoubleVideoPaysOnceAndALatePayoutLowersNothing) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 9), 0);
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  ASSERT_TRUE(EnterBonusLevel(game));
  ASSERT_EQ(test::PlayOut(game, true, 60)["result"], "gold_done");
  game.Do("seconds 2");
  const int won = PrefInt(game, kGoldNum);
  EXPECT_EQ(PrefInt(game, kVictoryCount), 0) << "the double offer showed and restarts the count";
  // Holds the video's answer back, so that the test can deliver it itself, twice, through the
  // callback below.
  game.Ask("ads next pending");
  game.Do("tap-node ButtonAds");
  game.Do("seconds 2");
  game.Ask("callback PlayVideoComplete true");
  game.Ask("callback PlayVideoComplete true");  // a repeated delivery pays nothing more
  game.Do("seconds 1.5");
  EXPECT_EQ(PrefInt(game, kGoldNum), won);
  // The video's share goes under its own key and leaves the first untouched. With 40 coins won,
  // both keys hold 40, the label counts on to 80, and the map credits 80.
  EXPECT_EQ(PrefInt(game, kGoldNumAds), won);
  // Two answers were delivered but one video is counted.
  EXPECT_EQ(PrefInt(game, "zvk_KeyAdsTotalCount_GoldLevelManager"), 1);
  const std::string tree = game.Ask("tree GoldLevelVictoryWindow").dump();
  EXPECT_NE(tree.find("\"text\":\"" + std::to_string(2 * won) + "\""), std::string::npos) << "counted on to twice";
  const int before = Gold(game);
  game.Do("tap-node ButtonNext");
  game.Do("seconds 4");
  EXPECT_EQ(Gold(game), before + 2 * won) << "both parts in one credit";
  // A payout arriving after the screen has gone lowers and adds nothing.
  game.Ask("ads next paid");
  game.Ask("video gold_level_double tryagain");
  game.Do("seconds 40");
  // Both keys must still be zero after the wait, because coins written here late would be waiting
  // for the next credit on the map.
  EXPECT_EQ(PrefInt(game, kGoldNum), 0);
  EXPECT_EQ(PrefInt(game, kGoldNumAds), 0);
  EXPECT_EQ(Gold(game), before + 2 * won);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(GoldLevelScenario, TheVictoryScreenShowsTheWayToTheNextBonusLevel) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 5), 0);
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  game.Do("seconds 3");
  ASSERT_EQ(game.Ask("level 6")["started"], true);
  game.SkipGuides();
  // The window is opened by command on a level that has only been started, as the test is about
  // the progress text and not about winning.
  game.Do("open VictoryWindow");
  game.Do("seconds 2");
  const json tree = game.Ask("tree VictoryWindow");
  ASSERT_TRUE(tree.is_object()) << tree.dump().substr(0, 200);
  const json* progress = test::FindNode(tree, "TextProgress");
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->value("text", ""), "6/10") << "level index 5 of the first ten";
  EXPECT_EQ(game.Finish(), 0);
}

// The largest group of the first goal's colour, else the largest group.
TEST(GoldLevelScenario, ThePreviewBuysAMissingBoosterAndReplayRestartsTheSameBonusLevel) {
  SaveDir save;
  // Sets up a player who owns no rockets but can afford some, so the preview has to offer the
  // price instead of a count.
  ASSERT_EQ(test::SetUpProfile(save, 9, "pref set zvk_KeyGold_PlayerDataManager 2000\npref set zvk_KeyRandomPosRocketNum_PlayerDataManager 0\n"), 0);
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  game.Do("seconds 5");
  game.Do("tap-node ButtonPlay");
  game.Do("seconds 1");
  json tree = game.Ask("tree NoPetLevelPreviewWindow");
  ASSERT_TRUE(NodeActive(tree, "NumBG_Red")) << "no rockets: the price shows";
  game.Do("tap-node Prop0");
  game.Do("seconds 1");
  const json player = game.Ask("player")["inventory"];
  // Neither the price nor the number of rockets is fixed here, only that gold went down and
  // rockets came in.
  EXPECT_LT(player["gold"].get<int>(), 2000) << "bought for coins";
  EXPECT_GT(player["randomPosRocket"].get<int>(), 0);
  EXPECT_TRUE(NodeActive(game.Ask("tree NoPetLevelPreviewWindow"), "Tick")) << "and chosen";
  game.Do("tap-node ButtonPlay");
  game.Do("seconds 8");
  game.SkipGuides();
  json board = game.Ask("board");
  ASSERT_EQ(board.value("level", ""), "zvkland_level_20001");
  auto cell = test::PickTap(board, false);
  ASSERT_TRUE(cell);
  game.Ask("tap-cell " + std::to_string(cell->first) + " " + std::to_string(cell->second));
  // A move must have been spent first, or the zero moves after the replay would prove nothing.
  EXPECT_GT(game.Ask("board")["moves_used"].get<int>(), 0);

  game.Do("open NoPetReplayWindow");
  game.Do("seconds 1");
  ASSERT_TRUE(test::Has(game.Ask("windows"), "NoPetReplayWindow"));
  game.Do("tap-node ButtonReplay");
  game.Do("seconds 5");
  board = game.Ask("board");
  EXPECT_EQ(board.value("level", ""), "zvkland_level_20001") << "the same bonus level again";
  EXPECT_EQ(board["moves_used"], 0);
  EXPECT_EQ(game.Ask("scene")["index"], 5) << "without leaving the level scene";
  EXPECT_FALSE(test::Has(game.Ask("windows"), "NoPetReplayWindow"));
  // The second way out is tried on the replayed level: closing the fail window leaves the level
  // scene, where Replay stayed in it.
  game.Do("open NoPetFailWindow");
  game.Do("seconds 1");
  game.Do("tap-node ButtonClose");
  game.Do("seconds 3");
  EXPECT_EQ(game.Ask("scene")["index"], 4) << "close goes to the map";
  EXPECT_EQ(game.Finish(), 0);
}

// No profile is prepared here, as the timed level is started by command on a new save and does not
// depend on levels passed.
TEST(TimedLevelScenario, GoalsMetFreezeTheClockAndStopWinsOnceTheTrailsHaveLanded) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  game.Do("seconds 3");
  ASSERT_EQ(game.Ask("time-limited 1")["file"], "zvkland_level_21001");
  game.SkipGuides();
  EXPECT_TRUE(test::Has(game.Ask("windows"), "TimeLimitedLevelGamingWindow"));
  EXPECT_FALSE(test::Has(game.Ask("windows"), "GameWindow")) << "the clock window stands in for the HUD";
  EXPECT_EQ(FindText(WindowTree(game), "TextCountDownLabel"), "01:00");
  // Stop before the goal is met only says what to do.
  game.Do("tap-node ButtonStop");
  game.Do("seconds 0.5");
  // The game's floating tip, or the window's own line where there is none.
  EXPECT_TRUE(test::Has(game.Ask("windows"), "SimpleInfoTipWindow") || NodeActive(WindowTree(game), "TipStop"));
  // Rules out an early win: with the goal still open, Stop must leave the level running.
  EXPECT_FALSE(test::Has(game.Ask("windows"), "SmallGameWinWindow"));

  ASSERT_TRUE(test::CollectFirstGoal(game));
  game.Do("seconds 1.5");
  const json tree = WindowTree(game);
  // Taken from the same tree as the goal text, then compared with a second reading three seconds
  // later; a running clock would have changed by then.
  const std::string frozen = FindText(tree, "TextCountDownLabel");
  EXPECT_EQ(FindText(tree, "TextTargetNumLabel"), "30/30") << "every trail has landed";
  EXPECT_FALSE(NodeActive(tree, "ButtonClose")) << "no way out but Stop";
  game.Do("seconds 3");
  EXPECT_EQ(FindText(WindowTree(game), "TextCountDownLabel"), frozen) << "the clock stands still";
  game.Do("tap-node ButtonStop");
  game.Do("seconds 2.5");
  ASSERT_TRUE(test::Has(game.Ask("windows"), "SmallGameWinWindow"));
  game.Do("seconds 1");  // Get pops in last
  game.Do("tap-node ButtonGet");
  game.Do("seconds 3");
  EXPECT_EQ(game.Ask("scene")["index"], 4);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(TimedLevelScenario, TheClockFailsTheLevelASecondAfterZeroUnlessTheRemoteSwitchesItOff) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  game.Do("seconds 3");
  game.Ask("time-limited 1");
  game.SkipGuides();
  EXPECT_EQ(BackgroundPicture(game), "art/ui/background_black.svg") << "timed levels play on black";
  // The clock starts at 01:00. After 60.5 seconds it shows 00:00 but the fail window is not there
  // yet; one more second makes 61.5, past the extra second the level allows.
  game.Do("seconds 60.5");
  EXPECT_EQ(FindText(WindowTree(game), "TextCountDownLabel"), "00:00");
  EXPECT_FALSE(test::Has(game.Ask("windows"), "SmallGameFailWindow"));
  game.Do("seconds 1");
  ASSERT_TRUE(test::Has(game.Ask("windows"), "SmallGameFailWindow"));
  game.Do("tap-node ButtonQuit");
  game.Do("seconds 3");
  // Switched off, the map reads it on the way in: the clock hides and stops at five seconds.
  game.Ask("remote set minigame_enableTimeLimit 1");
  // Value 1 turns the limit off, in spite of the setting's name. This round serves only to get
  // back to the map: closing the level makes the map load again and read the new value, so the
  // level started after that is the one without a clock.
  game.Ask("time-limited 1");
  game.SkipGuides();
  game.Do("tap-node ButtonClose");
  game.Do("seconds 3");
  ASSERT_EQ(game.Ask("scene")["index"], 4);
  game.Ask("time-limited 3");
  game.SkipGuides();
  // Longer than the 61.5 seconds after which the first level had failed.
  game.Do("seconds 70");
  const json tree = WindowTree(game);
  EXPECT_FALSE(NodeActive(tree, "ClockPanel"));
  EXPECT_EQ(FindText(tree, "TextCountDownLabel"), "00:05");
  EXPECT_FALSE(test::Has(game.Ask("windows"), "SmallGameFailWindow"));
  EXPECT_EQ(game.Finish(), 0);
}

TEST(GiftBoxScenario, TheInLevelBoxComesFromLevelTwentyOneAndNotAfterFiveVideosADay) {
  // One row of the table: levels already passed, videos already counted today, and whether the box
  // should appear. The level played is passed + 1, so 19 means level 20 without a box and 20 means
  // level 21 with one, unless five videos are already used up.
  struct Case {
    int passed;
    int videosToday;
    bool box;
  };
  for (const Case c : {Case{19, 0, false}, Case{20, 0, true}, Case{20, 5, false}}) {
    SCOPED_TRACE(std::to_string(c.passed) + " / " + std::to_string(c.videosToday));
    SaveDir save;
    // Today's count, as the level start's daily reset finds it on the same day.
    ASSERT_EQ(test::SetUpProfile(save, c.passed,
                                 std::string("pref set zvk_KeyLastResetTime_GiftBoxInGame 2026-12-30T11:00:00Z\n") +
                                     "pref set zvk_KeyCount_GiftBoxInGame " + std::to_string(c.videosToday) + "\n"),
              0);
    PopfallSession game(Headless(save));
    game.GuidesSeen();
    game.Do("seconds 2");
    ASSERT_EQ(game.Ask("level " + std::to_string(c.passed + 1))["started"], true);
    game.SkipGuides();
    bool shown = false;
    // Stops at the first tap that brings the box. Where none is expected all six taps are spent,
    // so its absence is checked after each of them. The board is asked for again every time
    // because a tap changes which cells can be tapped.
    for (int tap = 0; tap < 6 && !shown; ++tap) {
      json board = game.Ask("board");
      auto cell = test::PickTap(board, false);
      ASSERT_TRUE(cell);
      game.Ask("tap-cell " + std::to_string(cell->first) + " " + std::to_string(cell->second));
      shown = NodeActive(game.Ask("tree GameWindow"), "GiftObj");
    }
    EXPECT_EQ(shown, c.box);
    EXPECT_EQ(game.Finish(), 0);
  }
}

// Leaves the box alone, plays the level to its end and takes the coin offer that comes instead.
// The windows follow in a fixed order: the offer, the coins received, the level's fail window,
// then the map.
TEST(GiftBoxScenario, ABoxLeftUnopenedOffersTwoHundredFiftyCoinsOnceAtTheLevelsEnd) {
  SaveDir save;
  ASSERT_EQ(test::SetUpProfile(save, 20), 0);
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  game.Do("seconds 2");
  ASSERT_EQ(game.Ask("level 21")["started"], true);
  game.SkipGuides();
  bool shown = false;
  json board;
  for (int tap = 0; tap < 6 && !shown; ++tap) {
    board = game.Ask("board");
    auto cell = test::PickTap(board, false);
    ASSERT_TRUE(cell);
    game.Ask("tap-cell " + std::to_string(cell->first) + " " + std::to_string(cell->second));
    shown = NodeActive(game.Ask("tree GameWindow"), "GiftObj");
  }
  // The rest needs a box that appeared and was not opened, so the test stops here if six taps
  // brought none.
  ASSERT_TRUE(shown);
  board = test::PlayOut(game, false, 80);
  // Only that the level is over matters at this point; the fail window further down shows how it
  // ended.
  ASSERT_NE(board["result"], "playing");
  game.Do("seconds 3");
  ASSERT_TRUE(test::Has(game.Ask("windows"), "GiftBoxInGameToCoinWindow")) << "the box was never opened";
  const int before = Gold(game);
  game.Ask("events");
  // Here the video pays by itself, so the callback sent afterwards is already the second answer.
  game.Ask("ads next paid");
  game.Do("tap-node ButtonGet");
  game.Do("seconds 1");
  game.Ask("callback PlayVideoComplete true");  // a repeated delivery pays nothing
  game.Do("seconds 1");
  // Two answers paid separately would have made it 500.
  EXPECT_EQ(Gold(game), before + 250);
  EXPECT_EQ(PrefInt(game, "zvk_KeyCountAfterGame_GiftBoxInGameManager"), 1);
  EXPECT_TRUE(test::HasEvent(game.Ask("events Gift_After_Game_RV_")["events"], "Gift_After_Game_RV_1"));
  ASSERT_TRUE(test::Has(game.Ask("windows"), "ItemGetWindow")) << "the coins are shown";
  EXPECT_FALSE(test::Has(game.Ask("windows"), "GiftBoxInGameToCoinWindow"));
  // The coins' window has to be closed first; the level's end screen comes up behind it.
  game.Do("tap-node BG");
  game.Do("seconds 1");
  ASSERT_TRUE(test::WaitForTop(game, "FailWindow")) << "on to the level's end";
  game.Do("tap-node ButtonClose");
  game.Do("seconds 4");
  EXPECT_EQ(game.Ask("scene")["index"], 4) << "and the map";
  // Checked once more on the map, as passing through the fail window must not pay the offer again.
  EXPECT_EQ(Gold(game), before + 250);
  EXPECT_EQ(game.Finish(), 0);
}

TEST(RewardPopUpScenario, EachPopUpOpensByNameAndClosesOnceByTapOrBackKey) {
  SaveDir save;
  PopfallSession game(Headless(save));
  game.GuidesSeen();
  game.Do("seconds 3");
  // Each window is opened twice in the same session, once for each way of closing it, so the
  // second round also shows that it can be reopened.
  for (const char* type : {"MultiItemGetWindow", "ItemGetWindow"}) {
    game.Do(std::string("open ") + type);
    game.Do("seconds 1");
    ASSERT_TRUE(test::Has(game.Ask("windows"), type)) << type;
    game.Do("tap-node BG");
    game.Do("seconds 1");
    EXPECT_FALSE(test::Has(game.Ask("windows"), type)) << type << " closes on a tap";
    game.Do(std::string("open ") + type);
    // Sent with no time in between, so the key arrives while the window has only just been opened,
    // unlike the tap above, which waits a second.
    game.Do("back");
    game.Do("seconds 1");
    EXPECT_FALSE(test::Has(game.Ask("windows"), type)) << type << " closes on the back key";
  }
}

}  // namespace
}  // namespace pf
