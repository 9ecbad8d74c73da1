// The home screen's entry routines: which entries show for the level reached and for what their
// features answer, what their count-downs read, and that a closed feature hides its entry.
#include <gtest/gtest.h>

#include <functional>

#include "engine/clock.hpp"
#include "home_fixture.hpp"
#include "map/entry_status_routines.hpp"
#include "platform/native/rewarded_video_availability.hpp"
#include "player/player_data_manager.hpp"

namespace pf {
namespace {

using test::HomeTest;

class EntryRoutines : public HomeTest {};

// Each row is one home screen built from scratch: a level index, at most one feature's answers,
// and whether the named entry must show. Neighbouring rows often sit on both sides of a limit,
// such as the wheel at index 19 (hidden) and 20 (shown), or the no-ads entry at 9 and 10 with a
// start level of 10.
TEST_F(EntryRoutines, EachEntryShowsForItsLevelAndItsFeaturesAnswer) {
  struct Case {
    const char* name;
    int index;
    std::function<void(HomeEntryLinks&)> feature;  // empty: the feature is not in the game
    const char* entry;
    bool shown;
  };
  auto spin = [](HomeEntryLinks& l) { l.turnTableCanSpinFree = [] { return true; }; };
  // Makes a link that answers a fixed number. It serves any link returning an int, so some rows
  // use it for a level or a validity flag and not for seconds.
  auto secs = [](int s) { return [s] { return s; }; };
  const Case cases[] = {
      {"no wheel", 30, {}, "TurnTable", false},
      {"wheel before its level", 19, spin, "TurnTable", false},
      {"wheel at its level", 20, spin, "TurnTable", true},
      {"streak locked", 20, [](HomeEntryLinks& l) { l.pushLevelStreakCap = [] { return -1; }; }, "PushLv", false},
      {"streak open", 20, [](HomeEntryLinks& l) { l.pushLevelStreakCap = [] { return 100; }; }, "PushLv", true},
      {"no sign-in", 20, {}, "Sign", false},
      {"sign-in due", 20, [](HomeEntryLinks& l) { l.sevenDayShouldPop = [] { return true; }; }, "Sign", true},
      {"day task over", 40, [&](HomeEntryLinks& l) { l.everyDaySecondsLeft = secs(0); }, "EveryDay", false},
      {"day task on", 40, [&](HomeEntryLinks& l) { l.everyDaySecondsLeft = secs(1); }, "EveryDay", true},
      {"no keys", 40, {}, "Key", false},
      {"free reward over", 40, [&](HomeEntryLinks& l) { l.freeRewardSecondsToEnd = secs(-1); }, "FreeReward", false},
      {"collect finished, still valid", 60,
       [&](HomeEntryLinks& l) {
         // Validity alone decides here: the entry stays up with 0 seconds left. The piggy bank
         // below differs, as it hides at 0 seconds even while its feature says it is valid.
         l.collectActivityValid = [] { return true; };
         l.collectActivitySecondsLeft = secs(0);
       },
       "CollectActivity", true},
      {"no New Year collect", 60, {}, "Collect_NewYear_2023", false},
      {"piggy valid but over", 40,
       [&](HomeEntryLinks& l) {
         l.piggyBankValid = [] { return true; };
         l.piggyBankSecondsLeft = secs(0);
       },
       "PiggyBank", false},
      {"star competition valid", 60, [&](HomeEntryLinks& l) { l.starCollectValid = secs(1); }, "StarCollect", true},
      {"no mini-game story", 60, {}, "SmallGame", false},
      {"mini-game story", 60, [&](HomeEntryLinks& l) { l.smallGameFirstUnDone = secs(0); }, "SmallGame", true},
      {"no jigsaw", 60, {}, "ButtonPuzzle", false},
      {"flamingo offer", 19, [](HomeEntryLinks& l) { l.flamingoShouldShowEntry = [] { return true; }; },
       "FirstChargeGift", true},
      {"pet work never", 60, [](HomeEntryLinks& l) { l.puzzleValid = [] { return true; }; }, "ButtonPetWork", false},
      {"holiday never", 60, {}, "Christmas", false},
      {"endless treasure closed", 60, [&](HomeEntryLinks& l) { l.endlessTreasureSecondsLeft = secs(500); },
       "EndlessTreasurePro", false},
      {"endless treasure open", 60,
       [&](HomeEntryLinks& l) {
         // Both links are needed for this entry. The row before gives 500 seconds but no open
         // answer, and the entry stays hidden.
         l.endlessTreasureEntryOpen = [] { return true; };
         l.endlessTreasureSecondsLeft = secs(86401);
       },
       "EndlessTreasurePro", true},
      {"no-ads before interstitials", 9, [&](HomeEntryLinks& l) { l.interstitialStartLevel = secs(10); }, "NoAds",
       false},
      {"no-ads with interstitials", 10, [&](HomeEntryLinks& l) { l.interstitialStartLevel = secs(10); }, "NoAds",
       true},
  };
  for (const Case& c : cases) {
    // Clearing every link first keeps one row's feature from showing in the next. The row's own
    // links and level are then set before the window opens.
    EntryLinks() = HomeEntryLinks{};
    if (c.feature) c.feature(EntryLinks());
    SetLevelIndex(c.index);
    // Destroying the window and running a frame makes OpenHome() build a new one, so no entry or
    // text left by the row before can satisfy this row's check.
    PanelHelper::Instance().DestroyWindow(MainWindow::kType);
    Frames(1);
    OpenHome();
    Frames(1);
    EXPECT_EQ(Shown(MainWindow::kType, c.entry), c.shown) << c.name;
  }
  // The last row sets no endless treasure links, so the count-down text of the earlier row must be
  // gone. TextOf() also returns an empty string when the node is missing.
  EXPECT_EQ(TextOf(MainWindow::kType, "TextEndlessTreasurePro"), "");
}

TEST_F(EntryRoutines, CountDownsFollowTheWallClockAndAnEndedFeatureHidesWithinASecond) {
  // The clock is shared between the game and the key link's lambda, so one Advance() moves both.
  // The key starts at 3602 seconds, falls to 3599 after the first advance and to 0 after the
  // second (3602 - 3 - 3599), which is where its entry must hide.
  auto clock = std::make_shared<ManualWallClock>(1'800'000'000);
  SetWall(clock);
  const double end = clock->NowUtc() + 3602;
  EntryLinks().keySecondsLeft = [clock, end] { return static_cast<int>(end - clock->NowUtc()); };
  EntryLinks().piggyBankValid = [] { return true; };
  // 90061 seconds is one day, one hour, one minute and one second. From a full day on, the text
  // gives whole days and drops the rest.
  EntryLinks().piggyBankSecondsLeft = [] { return 90061; };
  EntryLinks().piggyBankCoins = [] { return 1250; };
  EntryLinks().piggyBankReady = [] { return true; };
  EntryLinks().starCollectValid = [] { return 1; };
  // A valid competition with no time left keeps its entry and reads "Finished". Its rank link
  // counts from zero, so 99 shows as 100.
  EntryLinks().starCollectSecondsLeft = [] { return 0; };
  EntryLinks().starCollectProgress = [] { return 3; };
  EntryLinks().starCollectMyRank = [] { return 99; };
  EntryLinks().freeRewardSecondsToEnd = [] { return 500; };
  EntryLinks().freeRewardLockSecondsLeft = [] { return 0; };
  SetLevelIndex(40);
  OpenHome();
  EXPECT_EQ(TextOf(MainWindow::kType, "TextKeyCountDown"), "01:00:02");
  EXPECT_EQ(TextOf(MainWindow::kType, "TextPiggyBank_CountDown"), "1 days");
  EXPECT_EQ(TextOf(MainWindow::kType, "TextPiggyBank_GoldNum"), "1250");
  EXPECT_TRUE(Shown(MainWindow::kType, "ImageNormal"));
  EXPECT_FALSE(Shown(MainWindow::kType, "ImageDark"));
  EXPECT_EQ(TextOf(MainWindow::kType, "TextStarCollect_CountDown"), "Finished");
  EXPECT_EQ(TextOf(MainWindow::kType, "TextStarCollect_Ranking"), "100");
  EXPECT_EQ(TextOf(MainWindow::kType, "TextFreeReward_CountDown"), "Free");
  clock->Advance(3);
  // Advancing the clock does not redraw anything by itself. The game has to run for a second so
  // that the entry's once-a-second update reads the new time.
  Seconds(1);
  EXPECT_EQ(TextOf(MainWindow::kType, "TextKeyCountDown"), "59:59");
  clock->Advance(3599);
  Seconds(1);
  EXPECT_FALSE(Shown(MainWindow::kType, "Key")) << "the activity ended while the screen was open";
}

// The limits of each form: 86399 seconds still reads as a clock and 3599 loses its hour part.
// DaysHoursText rounds down, so the 7 seconds over 2 days and 5 hours vanish.
TEST_F(EntryRoutines, TextsOfDaysHoursAndRanks) {
  EXPECT_EQ(entry_status::ActivityCountDown(90061), "1 days");
  EXPECT_EQ(entry_status::ActivityCountDown(86399), "23:59:59");
  EXPECT_EQ(entry_status::ActivityCountDown(3599), "59:59");
  EXPECT_EQ(entry_status::DaysHoursText(86401), "1d 0h");
  EXPECT_EQ(entry_status::DaysHoursText(2 * 86400 + 5 * 3600 + 7), "2d 5h");
  struct Rank {
    int progress, rank;
    const char* text;
  };
  // A rank is shown as its zero-based value plus one. It is blank for a rank of 100, for a
  // negative rank and for a player without progress, even if a valid rank comes with it.
  for (const Rank r : {Rank{1, 0, "1"}, Rank{1, 99, "100"}, Rank{1, 100, ""}, Rank{1, -1, ""}, Rank{0, 5, ""}})
    EXPECT_EQ(entry_status::RankText(r.progress, r.rank), r.text) << r.rank;
}

TEST_F(EntryRoutines, TheWheelTurnsOnItsTenSecondBeatOnlyWithAFreeSpinAndAVideo) {
  bool free = false;
  EntryLinks().turnTableCanSpinFree = [&] { return free; };
  SetLevelIndex(20);
  MainWindow& home = OpenHome();
  EXPECT_EQ(TextOf(MainWindow::kType, "TextTurnTableCountDown"), "Spin");
  EXPECT_FALSE(Shown(MainWindow::kType, "ImageFree"));
  free = true;
  Platform().Availability().Refresh("spin");
  Seconds(1);
  // Whether a video is ready comes from the platform layer, so the test reads the answer and
  // expects the free marker and the turn to agree with it, instead of fixing one outcome.
  const bool video = Platform().Availability().IsAvailable("spin");
  EXPECT_EQ(Shown(MainWindow::kType, "ImageFree"), video);
  // Opened on tick 6: the tenth tick, four seconds on, starts one two-second turn.
  Seconds(6.5);
  // Of the 7.5 seconds run since opening, seven whole ones count, taking the tick from 6 to 13. A
  // turn begun at tick 10 is over by tick 12, so the rotation is read at rest: -1440 is four full
  // circles, and 0 means that no turn started.
  EXPECT_EQ(home.turnTableTick, 13);
  EXPECT_FLOAT_EQ(Find(MainWindow::kType, "ImageTurn")->Rotation(), video ? -1440.f : 0.f);
}

}  // namespace
}  // namespace pf
