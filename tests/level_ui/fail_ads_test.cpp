// The counters behind the fail and replay screens' video button and the extra-moves offer,
// and the quit confirmation's rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/preferences.hpp"
#include "level_ui/free_booster_after_manager.hpp"
#include "level_ui/quit_confirm_window.hpp"
#include "level_ui/replay_ads_manager.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/native/remote_config.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/player_fixture.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

class FailCounters : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SetPlatform(std::make_shared<PlatformBridge>(std::make_shared<HeadlessDevice>(StandInSettings{})));
    // Drops what the singletons remember from an earlier test; each test then calls Load to read
    // its own store.
    ReplayAdsManager::ResetForTest();
    FreeBoosterAfterManager::ResetForTest();
  }
  void TearDown() override {
    SetPlatform(nullptr);
    PlayerFixture::TearDown();
  }
  // Finishes levels 0 to index - 1. Index 30 is therefore the level that players see as 31.
  void ReachLevel(int index) {
    for (int i = 0; i < index; ++i) Progress().SetStars(i, 3);
  }
  void Remote(const char* name, const char* value) { ASSERT_TRUE(Platform().Remote().SetText(name, value)); }
  // Returns the names of the design events since the previous call, because it clears the log
  // after reading. Events of other channels are left out, but they are cleared as well.
  std::vector<std::string> DesignEvents() {
    std::vector<std::string> names;
    for (const auto& e : Platform().Log().Events())
      if (e.value("channel", "") == "design") names.push_back(e.value("name", ""));
    Platform().Log().ClearMemory();
    return names;
  }
};

TEST_F(FailCounters, VideoButtonNeedsLevel31AndFollowsTheDailyCapAndTheGap) {
  struct Case {
    int level;
    const char* maxTime;
    const char* frequency;
    // The cap is reached when the count equals it: with a cap of 2, one showing still allows
    // another and two do not.
    int shownToday;
    // The gap must be exceeded: with 300 required, 300 seconds refuse and 301 allow.
    double secondsSinceLast;
    bool shows;
  };
  const Case cases[] = {
      {29, "999", "0", 0, 10, false},  // level 30 never sees it, whatever the remote values
      {30, "999", "0", 0, 10, true},
      {30, "2", "0", 1, 10, true},
      {30, "2", "0", 2, 10, false},    // the cap counts buttons shown, not videos watched
      {30, "-1", "0", 0, 10, false},   // a negative cap never shows
      {30, "999", "300", 1, 300, false},
      {30, "999", "300", 1, 301, true},
      {30, "999", "0", 1, -60, false},  // a clock set back before the last button
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + c.maxTime + " " + c.frequency + " " + std::to_string(c.shownToday));
    // Progress is saved, so without a new store the stars of one row would carry over to the next.
    store = MakeMemoryPreferences();
    SetPrefs(store);
    Restart();
    ReachLevel(c.level);
    Remote(ReplayAdsManager::kMaxTimeName, c.maxTime);
    Remote(ReplayAdsManager::kFrequencyName, c.frequency);
    ReplayAdsManager::ResetForTest();
    auto& m = ReplayAdsManager::Instance();
    m.Load();
    // Set after Load, which would otherwise replace these values with the saved ones.
    m.SetShowCount(c.shownToday);
    // A negative number of seconds puts the last button in the future: -60 places it a minute
    // ahead of the clock.
    m.SetLastAdTime(Wall().NowUtc() - UnixSeconds(c.secondsSinceLast));
    EXPECT_EQ(m.CanShow(), c.shows);
  }
}

TEST_F(FailCounters, ShowCountResetsOnANewDayNeverWhenTheClockGoesBackAndGarbageDatesReadAsTheEarliest) {
  ReachLevel(30);
  Remote(ReplayAdsManager::kMaxTimeName, "2");
  auto& m = ReplayAdsManager::Instance();
  m.Load();
  // Stores today as the day of the count, so that the reset later in the same day keeps both
  // showings.
  m.ResetDaily();
  m.CountButtonShown();
  clock->Advance(60);
  m.CountButtonShown();
  clock->Advance(60);
  EXPECT_FALSE(m.CanShow()) << "the third showing of the day";
  EXPECT_EQ(store->GetInt(ReplayAdsManager::kShowCountKey), 2);

  m.ResetDaily();
  EXPECT_EQ(m.ShowCount(), 2) << "same day";
  clock->Advance(-3 * 86400);
  m.ResetDaily();
  EXPECT_EQ(m.ShowCount(), 2) << "a clock set back resets nothing";
  EXPECT_FALSE(m.CanShow()) << "nor grants a button";

  // Three days back and four forward, together with the two minutes already passed, reach the day
  // after the first showing.
  clock->Advance(4 * 86400);
  ReplayAdsManager::ResetForTest();
  ReplayAdsManager::Instance().Load();
  EXPECT_EQ(ReplayAdsManager::Instance().ShowCount(), 2) << "kept over a restart";
  ReplayAdsManager::Instance().ResetDaily();
  EXPECT_EQ(store->GetInt(ReplayAdsManager::kShowCountKey), 0);
  EXPECT_TRUE(ReplayAdsManager::Instance().CanShow());

  // Several ways for a date to be unreadable, among them a day that does not exist and a number
  // without any date form.
  for (const char* bad : {"", "yesterday", "2026-02-30T00:00:00Z", "99999999999999"}) {
    SCOPED_TRACE(bad);
    store->SetString(ReplayAdsManager::kLastResetTimeKey, bad);
    store->SetString(ReplayAdsManager::kLastAdsTimeKey, bad);
    ReplayAdsManager::ResetForTest();
    ReplayAdsManager::Instance().Load();
    EXPECT_EQ(ReplayAdsManager::Instance().LastResetTime(), SavedDate::kEarliest);
    EXPECT_EQ(ReplayAdsManager::Instance().LastAdTime(), SavedDate::kEarliest);
    // The earliest date lies before today, so the reset treats the 2 as an old day's count and
    // clears it. A damaged date thus costs the player nothing.
    ReplayAdsManager::Instance().SetShowCount(2);
    ReplayAdsManager::Instance().ResetDaily();
    EXPECT_EQ(ReplayAdsManager::Instance().ShowCount(), 0);
  }
}

TEST_F(FailCounters, LifetimeVideoCountsSendTheirMilestonesOnceEach) {
  auto& replay = ReplayAdsManager::Instance();
  auto& extra = FreeBoosterAfterManager::Instance();
  replay.Load();
  extra.Load();
  // Throws away events from loading and setup, so the list below holds milestones alone.
  DesignEvents();
  std::vector<std::string> sent;
  for (int i = 0; i < 10; ++i) {
    // The setter itself sends the milestone. Both totals grow by one in each pass, the replay
    // count first, which is why the expected names alternate. Totals 1, 3, 5 and 10 send an event;
    // the numbers between them send none.
    replay.SetTotalCount(replay.GetTotalCount() + 1);
    extra.SetTotalCount(extra.GetTotalCount() + 1);
    for (const std::string& e : DesignEvents()) sent.push_back(e);
  }
  const std::vector<std::string> expected = {"PlayAgain_RV_1", "StartLevel_RV_1", "PlayAgain_RV_3", "StartLevel_RV_3",
                                             "PlayAgain_RV_5", "StartLevel_RV_5", "PlayAgain_RV_10", "StartLevel_RV_10"};
  EXPECT_EQ(sent, expected);
  ReplayAdsManager::ResetForTest();
  FreeBoosterAfterManager::ResetForTest();
  ReplayAdsManager::Instance().Load();
  FreeBoosterAfterManager::Instance().Load();
  // The totals survive a restart, so milestones already sent are not reached a second time.
  EXPECT_EQ(ReplayAdsManager::Instance().GetTotalCount(), 10);
  EXPECT_EQ(FreeBoosterAfterManager::Instance().GetTotalCount(), 10);
  // A damaged count reads as none.
  store->SetString(FreeBoosterAfterManager::kTotalCountKey, "lots");
  FreeBoosterAfterManager::ResetForTest();
  FreeBoosterAfterManager::Instance().Load();
  EXPECT_EQ(FreeBoosterAfterManager::Instance().GetTotalCount(), 0);
}

// The first flag stands for a crown at risk and the second for an achievement. The lost life is
// mentioned when neither is set, and both together have a text of their own.
TEST(QuitConfirmRules, WarningAndCrownFollowWhatIsAtStake) {
  EXPECT_STREQ(QuitConfirmWindow::WarningKey(false, false), "YouWillLoseOneLife");
  EXPECT_STREQ(QuitConfirmWindow::WarningKey(true, false), "loseCrown");
  EXPECT_STREQ(QuitConfirmWindow::WarningKey(true, true), "loseCrownAchievement");
  EXPECT_STREQ(QuitConfirmWindow::WarningKey(false, true), "loseAchievement");
  // The crown is the number of wins less one, held between -1 for none and 2 for the highest: 1
  // gives 0, 5 gives 2, and a negative count gives -1.
  const std::pair<int, int> crowns[] = {{-2, -1}, {0, -1}, {1, 0}, {2, 1}, {3, 2}, {5, 2}};
  for (auto [wins, crown] : crowns) EXPECT_EQ(QuitConfirmWindow::CrownFor(wins), crown) << wins;
}

}  // namespace
}  // namespace pf
