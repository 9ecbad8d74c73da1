// Interstitial pacing and the continue offer's saved counters.
#include <gtest/gtest.h>

#include <climits>

#include "level_ui/add_moves_counter.hpp"
#include "level_ui/insert_screen_ads_manager.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/remote_config.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/player_fixture.hpp"

namespace pf {
namespace {

// A headless phone whose interstitials ask the pacing, as the game wires them.
class PacingFixture : public PlayerFixture {
 protected:
  // The managers are singletons and keep their values between tests, so both are reset before the
  // phone is connected.
  void SetUp() override {
    PlayerFixture::SetUp();
    InsertScreenAdsManager::ResetForTest();
    AddMovesCounter::ResetForTest();
    Connect("DE");
  }
  void TearDown() override {
    // The bridge's callbacks reach into the pacing manager, so the bridge is removed before the
    // managers are reset.
    SetPlatform(nullptr);
    InsertScreenAdsManager::ResetForTest();
    AddMovesCounter::ResetForTest();
    PlayerFixture::TearDown();
  }
  // Replaces both the device and the bridge. Remote values are set through the current bridge, so
  // a test that changes the country calls Connect first and Remote after it.
  void Connect(const char* country) {
    StandInSettings settings;
    settings.country = country;
    device = std::make_shared<HeadlessDevice>(settings);
    PlatformHost host;
    // The two callbacks close the circle: the bridge asks ShouldShow before an interstitial and
    // reports back through RecordShow once it has appeared.
    host.interstitialAllowed = [] { return InsertScreenAdsManager::Instance().ShouldShow(); };
    host.interstitialShown = [] { InsertScreenAdsManager::Instance().RecordShow(); };
    SetPlatform(std::make_shared<PlatformBridge>(device, host));
  }
  // A failed ASSERT leaves this helper but not the test that called it.
  void Remote(const char* name, const char* value) { ASSERT_TRUE(Platform().Remote().SetText(name, value)); }
  void ReachLevel(int index) {
    for (int i = 0; i < index; ++i) Progress().SetStars(i, 3);
  }
  // Taking the calls also empties the record, so the result covers the time since the previous
  // count and not the whole test.
  int InterstitialsShown() {
    int n = 0;
    for (const auto& c : device->TakeRecordedCalls()) n += c.value("call", "") == "ShowInterstitial";
    return n;
  }
  InsertScreenAdsManager& Pacing() { return InsertScreenAdsManager::Instance(); }
  std::shared_ptr<HeadlessDevice> device;
};

using InterstitialPacing = PacingFixture;
using AddMovesCounting = PacingFixture;

// The text is triggers, a slash and seconds, and a bad part does not spoil the other: "x/90" gives
// 2 and 90, "4/abc" gives 4 and 180. Spaces are ignored and so is a third part. Negative,
// fractional and overflowing numbers count as unreadable.
TEST(InterstitialFrequency, PartsThatDoNotParseTakeTheirDefaults) {
  struct Case {
    const char* text;
    int triggers, seconds;
  };
  const Case cases[] = {
      {"", 2, 180},       {"5/60", 5, 60},      {"x/90", 2, 90},   {"5", 5, 180},     {"5/60/7", 5, 60},
      {" 5 / 60 ", 5, 60}, {"-3/-1", 2, 180},   {"/", 2, 180},     {"4/abc", 4, 180}, {"3.5/20", 2, 20},
      {"99999999999/1", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    const auto f = InsertScreenAdsManager::ParseFrequency(c.text);
    EXPECT_EQ(f.minTriggers, c.triggers);
    EXPECT_EQ(f.minSeconds, c.seconds);
  }
}

// The codes are given in lower case. A listed country has to wait until level 15, any other until
// 2.
TEST(InterstitialFrequency, CountryListDecidesTheThresholdWithoutARemoteValue) {
  EXPECT_EQ(InsertScreenAdsManager::CountryThreshold("de"), 15);
  EXPECT_EQ(InsertScreenAdsManager::CountryThreshold("kr"), 15);
  EXPECT_EQ(InsertScreenAdsManager::CountryThreshold(""), 15) << "an empty code is contained in the list";
  EXPECT_EQ(InsertScreenAdsManager::CountryThreshold("br"), 2);
}

TEST_F(InterstitialPacing, DefaultsShowAfterTheThirdTriggerOnceThreeMinutesHavePassed) {
  // A level control of 0 leaves the threshold to the country, and the empty frequency below gives
  // the defaults of 2 triggers and 180 seconds.
  Remote(InsertScreenAdsManager::kLevelControlName, "0");
  Remote(InsertScreenAdsManager::kFrequencyName, "");
  // Above the threshold of 15, so that triggers and time alone decide.
  ReachLevel(20);
  Pacing().Load();
  EXPECT_EQ(Pacing().LastAdsTime(), SavedDate::kEarliest) << "never shown: the wait has always passed";
  for (int i = 0; i < 2; ++i) {
    Pacing().CountTrigger();
    Platform().Native().ShowFailInterstitial();
  }
  EXPECT_EQ(InterstitialsShown(), 0) << "two triggers are not more than two";
  EXPECT_EQ(Pacing().LevelThreshold(), 15) << "de is a listed country";
  // The third trigger makes 3, which is more than 2; the time since the last interstitial is no
  // obstacle because there has been none.
  Pacing().CountTrigger();
  Platform().Native().ShowFailInterstitial();
  EXPECT_EQ(InterstitialsShown(), 1);
  // Showing one starts the trigger count again from 0 and adds one to the day's count.
  EXPECT_EQ(store->GetInt(InsertScreenAdsManager::kTriggerCountKey), 0);
  EXPECT_EQ(store->GetInt(InsertScreenAdsManager::kShowCountKey), 1);
  EXPECT_TRUE(SavedDate::Has(InsertScreenAdsManager::kLastAdsTimeKey));

  // Three more triggers, but only 180 s: the gap must be exceeded.
  for (int i = 0; i < 3; ++i) Pacing().CountTrigger();
  clock->Advance(180);
  Platform().Native().ShowPauseInterstitial();
  EXPECT_EQ(InterstitialsShown(), 0);
  clock->Advance(1);
  // No trigger was added since the refusal at 180 seconds, so a refused attempt does not use up
  // the three that were counted.
  Platform().Native().ShowPauseInterstitial();
  EXPECT_EQ(InterstitialsShown(), 1);
}

// A positive remote value replaces the country's threshold, while 0 and negative values leave it
// in force. The threshold itself is enough: 30 passes at level 30 and 29 does not.
TEST_F(InterstitialPacing, LevelThresholdByRemoteValueOrCountry) {
  struct Case {
    const char* country;
    const char* levelControl;
    int level;
    bool shows;
  };
  const Case cases[] = {
      {"DE", "0", 10, false}, {"DE", "0", 15, true}, {"BR", "0", 1, false},
      {"BR", "0", 2, true},   {"", "-4", 14, false}, {"DE", "30", 29, false}, {"DE", "30", 30, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " " + c.levelControl + " at " + std::to_string(c.level));
    // Every row gets a new store, because stars saved by an earlier row would let a lower level
    // pass. The restart then makes the player state read from it.
    store = MakeMemoryPreferences();
    SetPrefs(store);
    Restart();
    InsertScreenAdsManager::ResetForTest();
    Connect(c.country);
    Remote(InsertScreenAdsManager::kLevelControlName, c.levelControl);
    ReachLevel(c.level);
    Pacing().Load();
    // Three triggers and no earlier interstitial satisfy the frequency rule, which leaves the
    // level to decide.
    Pacing().SetTriggerCount(3);
    EXPECT_EQ(Pacing().ShouldShow(), c.shows);
  }
}

TEST_F(InterstitialPacing, RemoteFrequencyAndAClockSetBack) {
  Remote(InsertScreenAdsManager::kLevelControlName, "0");
  Remote(InsertScreenAdsManager::kFrequencyName, "5/60");
  ReachLevel(20);
  Pacing().Load();
  Pacing().SaveLastAdTime();
  Pacing().SetTriggerCount(5);
  // One second more than the 60 required, so the refusal that follows is due to the triggers.
  clock->Advance(61);
  EXPECT_FALSE(Pacing().ShouldShow()) << "five triggers are not more than five";
  Pacing().CountTrigger();
  EXPECT_TRUE(Pacing().ShouldShow());
  // The clock now stands 3539 seconds before the last interstitial.
  clock->Advance(-3600);
  EXPECT_FALSE(Pacing().ShouldShow()) << "the last interstitial lies ahead of the clock";
  // The largest daily count stops interstitials; nothing lower does.
  clock->Advance(7200);
  Pacing().SetDailyShowCount(INT_MAX);
  EXPECT_FALSE(Pacing().ShouldShow());
  Pacing().SetDailyShowCount(INT_MAX - 1);
  EXPECT_TRUE(Pacing().ShouldShow());
  // Removed ads: no interstitial at all, no counter touched.
  PlayerInventory inv = Data().Inventory();
  inv.SetRemoveAds(1);
  Data().SetInventory(inv);
  // This host has no interstitialAllowed callback, so the pacing is not what refuses. RecordShow
  // stays connected, so that a shown interstitial would reset the triggers.
  PlatformHost host;
  host.hasRemovedAds = [] { return true; };
  host.interstitialShown = [] { InsertScreenAdsManager::Instance().RecordShow(); };
  SetPlatform(std::make_shared<PlatformBridge>(device, host));
  Platform().Native().ShowFailInterstitial();
  EXPECT_EQ(InterstitialsShown(), 0);
  // Five that were set and one that was counted; a recorded show would have left 0.
  EXPECT_EQ(Pacing().TriggerCount(), 6);
}

// Both managers keep a day the same way: a new calendar day resets, the same day or a clock set
// back does not, and a saved date that does not read counts as the earliest one.
TEST_F(InterstitialPacing, DailyResetOfTheShowCount) {
  Pacing().Load();
  // The first reset stores today as the day of the count. Without it the call a minute later would
  // find the earliest date and clear the 4.
  Pacing().ResetDaily();
  Pacing().SetDailyShowCount(4);
  clock->Advance(60);
  Pacing().ResetDaily();
  EXPECT_EQ(Pacing().DailyShowCount(), 4) << "same day";
  clock->Advance(-2 * 86400);
  Pacing().ResetDaily();
  EXPECT_EQ(Pacing().DailyShowCount(), 4) << "clock set back";
  // Two days back and three forward make one day after the start.
  clock->Advance(3 * 86400);
  InsertScreenAdsManager::ResetForTest();
  Pacing().Load();
  EXPECT_EQ(Pacing().DailyShowCount(), 4) << "kept across a restart";
  Pacing().ResetDaily();
  EXPECT_EQ(store->GetInt(InsertScreenAdsManager::kShowCountKey), 0);
  // One of these has the right form but names February 30, so the form alone is not enough for a
  // date to be accepted.
  for (const char* garbage : {"yesterday-ish", "2026-02-30T00:00:00Z", "\xff\xfe"}) {
    store->SetString(InsertScreenAdsManager::kLastResetTimeKey, garbage);
    // A count above 0, set before Load, so that the reset afterwards has something to clear.
    Pacing().SetDailyShowCount(3);
    Pacing().Load();
    EXPECT_EQ(Pacing().LastResetTime(), SavedDate::kEarliest) << garbage;
    Pacing().ResetDaily();
    EXPECT_EQ(Pacing().DailyShowCount(), 0) << garbage;
  }
}

TEST_F(AddMovesCounting, CountsAreSavedAndTheVideoCountResetsByDay) {
  auto& c = AddMovesCounter::Instance();
  c.Load();
  EXPECT_EQ(c.lastResetTime, SavedDate::kEarliest);
  c.IncrementTriggerCount();
  c.IncrementTriggerCount();
  // Stores today before the day's videos are counted, so that a later reset on the same day would
  // keep them.
  c.ResetDaily();
  c.IncrementDailyCount();
  c.IncrementDailyCount();
  AddMovesCounter::ResetForTest();
  AddMovesCounter::Instance().Load();
  // Fetched again after the reset and the load; the reference `c` belongs to the time before it.
  auto& again = AddMovesCounter::Instance();
  EXPECT_EQ(again.GetTriggerCount(), 2);
  EXPECT_EQ(again.countInDay, 2);
  clock->Advance(-86400);
  again.ResetDaily();
  EXPECT_EQ(again.countInDay, 2) << "clock set back";
  // A day back and two forward land on the day after the counting began, which clears the day's
  // count.
  clock->Advance(2 * 86400);
  again.ResetDaily();
  EXPECT_EQ(store->GetInt(AddMovesCounter::kCountInDayKey), 0);
  store->SetString(AddMovesCounter::kLastResetTimeKey, "not a date");
  again.Load();
  EXPECT_EQ(again.lastResetTime, SavedDate::kEarliest);
  store->SetInt(AddMovesCounter::kTriggerCountKey, -5);
  again.Load();
  EXPECT_EQ(again.GetTriggerCount(), 0) << "a damaged count reads as 0";
}

// Null means that there is nothing to report. Videos 1 to 4 have a name each, and from 5 on the
// name stays the same, so 5 and 40 give the same text.
TEST(AddMovesCounterMilestones, OneForEachOfTheFirstFourVideosADayThenOneForTheRest) {
  EXPECT_EQ(AddMovesCounter::DailyMilestone(0), nullptr);
  EXPECT_STREQ(AddMovesCounter::DailyMilestone(1), "2_relive_video_day_1");
  EXPECT_STREQ(AddMovesCounter::DailyMilestone(4), "2_relive_video_day_4");
  EXPECT_STREQ(AddMovesCounter::DailyMilestone(5), "2_relive_video_day_5_plus");
  EXPECT_STREQ(AddMovesCounter::DailyMilestone(40), "2_relive_video_day_5_plus");
}

}  // namespace
}  // namespace pf
