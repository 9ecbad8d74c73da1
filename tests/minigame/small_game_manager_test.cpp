// The mini-game's stage progress and the pacing of its doubling video.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "minigame/small_game_manager.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/native/remote_config.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/player_fixture.hpp"

namespace pf {
namespace {

// Runs the mini-game's manager against an in-memory player, with a store, clock and headless
// platform that the tests control. ReachLevel sets the player's progress, and Reload drops the
// manager and loads a new one, so what it reports afterwards must have come from the store.
// DesignEvents and Saved show the two outward effects, logged events and written keys. Set-up
// events have to be drained before a step whose events are compared exactly.
class SmallGame : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SetPlatform(std::make_shared<PlatformBridge>(std::make_shared<HeadlessDevice>(StandInSettings{})));
    SmallGameManager::ResetForTest();
  }
  void TearDown() override {
    // Taken down in the reverse order of SetUp: the manager first, then the platform, then the
    // player data.
    SmallGameManager::ResetForTest();
    SetPlatform(nullptr);
    PlayerFixture::TearDown();
  }
  void ReachLevel(int index) {
    // Three stars on every level before `index` make `index` the level the player has reached.
    for (int i = 0; i < index; ++i) Progress().SetStars(i, 3);
  }
  // A fresh process on the same saves.
  SmallGameManager& Reload() {
    SmallGameManager::ResetForTest();
    SmallGameManager::Instance().Load();
    return SmallGameManager::Instance();
  }
  std::vector<std::string> DesignEvents() {
    std::vector<std::string> names;
    for (const auto& e : Platform().Log().Events())
      if (e.value("channel", "") == "design") names.push_back(e.value("name", ""));
    // Reading also empties the log, so each call returns only what was logged since the last one.
    // Calls that ignore the result are there to discard earlier events.
    Platform().Log().ClearMemory();
    return names;
  }
  // The fallback tells a key that was never written from one that holds an empty list.
  std::string Saved(const char* key) { return store->GetString(key, "<none>"); }
};

// Pieces that are empty, not numbers or outside the known stages (-1, 7, 9) are dropped, and a
// repeated id keeps its first place: "3,3,0,3," gives 3, 0. The last id needs no comma after it.
TEST(SmallGameIds, SavedListsReadBackCleaned) {
  struct Case {
    const char* text;
    std::vector<int> ids;
  };
  for (const Case& c : {Case{"3,0,", {3, 0}}, Case{",,4,", {4}}, Case{"", {}}, Case{"3,x,", {3}},
                        Case{"9,3,-1,7,", {3}}, Case{"3,3,0,3,", {3, 0}}, Case{"+2,2", {2}}})
    EXPECT_EQ(SmallGameManager::ParseIds(c.text), c.ids) << c.text;
  EXPECT_EQ(SmallGameManager::JoinIds({3, 0}), "3,0,");
}

// Stage 3 opens at level 3, before stage 0, which is open by level 7. When both are found at once
// the list still puts 0 ahead of 3.
TEST_F(SmallGame, StagesOpenInListOrderAndOnlyOnce) {
  SmallGameManager& m = Reload();
  EXPECT_EQ(m.GetFirstUnDone(), -1) << "a new player has nothing to play";
  EXPECT_EQ(Saved(SmallGameManager::kUnDoneKey), "") << "the list is written even when empty";
  ReachLevel(3);
  m.RefreshUnDone();
  EXPECT_EQ(m.UnDone(), std::vector<int>{3});
  EXPECT_TRUE(m.IsUnDoneAtLevel(3));
  EXPECT_FALSE(m.IsUnDoneAtLevel(4)) << "no stage opens at 4";

  // Saved progress past index 7 at the first start-up: list order, not unlock order.
  store->SetString(SmallGameManager::kUnDoneKey, "");
  ReachLevel(7);
  DesignEvents();
  // Load refreshes the list itself, so no RefreshUnDone call is needed here.
  EXPECT_EQ(Reload().UnDone(), (std::vector<int>{0, 3}));
  EXPECT_EQ(Saved(SmallGameManager::kUnDoneKey), "0,3,");
  // Two stages joined the list in this load, yet a single unlock event is logged, for stage 0.
  EXPECT_EQ(DesignEvents(), std::vector<std::string>{"t_minigame_stage0_unlock"});
  Reload().RefreshUnDone();
  EXPECT_EQ(Saved(SmallGameManager::kUnDoneKey), "0,3,");
  EXPECT_TRUE(DesignEvents().empty()) << "nothing new, no token";
}

// Level 3 is reached and the waiting list names stage 3, but the done list names it too, and done
// wins.
TEST_F(SmallGame, DamagedSavesAreCleanedAndADoneStageNeverWaitsAgain) {
  ReachLevel(3);
  store->SetString(SmallGameManager::kUnDoneKey, "3,x,3,12,");
  store->SetString(SmallGameManager::kHasDoneKey, "3,3,");
  SmallGameManager& m = Reload();
  EXPECT_TRUE(m.UnDone().empty());
  EXPECT_EQ(m.HasDone(), std::vector<int>{3});
  // The cleaned list is written back during the load, not just kept in memory.
  EXPECT_EQ(Saved(SmallGameManager::kHasDoneKey), "3,");
}

TEST_F(SmallGame, ACompletedStagePaysItsCoinsOnce) {
  ReachLevel(15);
  SmallGameManager& m = Reload();
  ASSERT_EQ(m.UnDone(), (std::vector<int>{0, 3, 4}));
  const int gold = Data().Inventory().gold;
  EXPECT_FALSE(m.CompleteCurrentStage()) << "no stage chosen";
  EXPECT_EQ(Data().Inventory().gold, gold);
  m.CurrentStageId = 3;
  DesignEvents();
  EXPECT_TRUE(m.CompleteCurrentStage());
  EXPECT_EQ(Data().Inventory().gold, gold + 100);
  EXPECT_EQ(Saved(SmallGameManager::kUnDoneKey), "0,4,");
  EXPECT_EQ(Saved(SmallGameManager::kHasDoneKey), "3,");
  EXPECT_EQ(DesignEvents(), std::vector<std::string>{"t_minigame_stage3_complete"});
  // The id stays set after completion, so a second call reaches the same stage and has to be
  // refused by the done list.
  EXPECT_EQ(m.CurrentStageId, 3);
  // The win window shown again for the same stage: nothing more.
  EXPECT_FALSE(m.CompleteCurrentStage());
  EXPECT_EQ(Data().Inventory().gold, gold + 100);
  EXPECT_EQ(Saved(SmallGameManager::kHasDoneKey), "3,");
  // Level 15 still meets stage 3's opening condition, so only the done list keeps it out of the
  // refresh.
  m.RefreshUnDone();
  EXPECT_EQ(m.UnDone(), (std::vector<int>{0, 4})) << "a done stage is not offered again";
}

// What counts is the calendar date, not the hours passed: 10:00 to 00:00:01 next day is about 14
// hours and resets. A clock moved back 23 hours keeps the count, while a stored reset almost seven
// days ahead is treated as wrong and replaced; otherwise the count could not reset until the clock
// caught up.
TEST_F(SmallGame, TheDailyOfferCountResetsOnANewDayButNotWhenTheClockGoesBack) {
  struct Case {
    const char* name;
    double from, to;  // seconds after 2026-01-01T00:00:00Z (local time is UTC here)
    bool reset;
  };
  const Case cases[] = {
      {"same day", 10 * 3600, 23 * 3600, false},
      {"next day, first second", 10 * 3600, 86400 + 1, true},
      {"clock set back a day", 86400 + 10 * 3600, 11 * 3600, false},
      {"reset dated a week ahead is healed", 7 * 86400, 3600, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store->SetString(SmallGameManager::kLastResetTimeKey, "");
    clock->Set(kStart + c.from);
    SmallGameManager& m = Reload();
    // This first call stamps the reset time at `from`. The count is set after it, or the stamp's
    // own reset would wipe it.
    m.ResetDailyIfNewDay();
    m.SetAdsShowCount(4);
    clock->Set(kStart + c.to);
    m.ResetDailyIfNewDay();
    EXPECT_EQ(m.AdsShowCount(), c.reset ? 0 : 4);
    EXPECT_EQ(Reload().AdsShowCount(), c.reset ? 0 : 4) << "saved";
  }
}

// The cap is exclusive: with 999, the offer stands at 998 shown and ends at 999, and -1 allows
// none. With frequency 1, one victory is too few and two are enough; 0 or a negative value asks
// for no victories at all.
TEST_F(SmallGame, TheDoubleOfferFollowsTheRemoteCapAndFrequency) {
  struct Case {
    const char *maxTime, *frequency;
    int shown, victories;
    bool offered;
  };
  const Case cases[] = {
      {"999", "0", 998, 0, true}, {"999", "0", 999, 0, false}, {"-1", "0", 0, 5, false},
      {"999", "1", 0, 1, false},  {"999", "1", 0, 2, true},    {"999", "-3", 0, 0, true},
  };
  // One manager serves all the cases, so remote values changed after loading must take effect
  // without a reload.
  SmallGameManager& m = Reload();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.maxTime) + "/" + c.frequency + "/" + std::to_string(c.victories));
    ASSERT_TRUE(Platform().Remote().SetText(SmallGameManager::kMaxTimeName, c.maxTime));
    ASSERT_TRUE(Platform().Remote().SetText(SmallGameManager::kFrequencyName, c.frequency));
    m.SetAdsShowCount(c.shown);
    m.SetVictoryCount(c.victories);
    EXPECT_EQ(m.CanOfferDoubleAd(), c.offered);
  }
}

TEST_F(SmallGame, WatchedVideosReportTheirMilestoneCounts) {
  SmallGameManager& m = Reload();
  DesignEvents();
  // Counts go up one at a time, as watched videos would raise them; 2, 4 and 6 to 9 log nothing.
  for (int n = 1; n <= 10; ++n) m.SetAdsTotalCount(n);
  EXPECT_EQ(DesignEvents(), (std::vector<std::string>{"MiniGame_RV_1", "MiniGame_RV_3", "MiniGame_RV_5", "MiniGame_RV_10"}));
  EXPECT_EQ(Reload().AdsTotalCount(), 10);
}

TEST_F(SmallGame, EachStickPuzzleHasItsOwnPictureAndTheTimedStagesShareOne) {
  Reload();
  const std::string timed = "art/app/minigame/stage_timed.svg";
  EXPECT_EQ(SmallGameStageArt(0), std::string("art/app/minigame/stage_stick.svg"));
  EXPECT_EQ(SmallGameStageArt(1), std::string("art/app/minigame/stage_fire.svg"));
  EXPECT_EQ(SmallGameStageArt(2), std::string("art/app/minigame/stage_wolf.svg"));
  // 3 and 6 are timed stages. -1 and 7 lie outside the stage list and fall back to the same
  // picture, so a caller never gets an empty path for them.
  for (int id : {3, 6, -1, 7}) EXPECT_EQ(SmallGameStageArt(id), timed) << id;
}

}  // namespace
}  // namespace pf
