/*
 * Drives the weekend key event through its manager with a hand-set clock and saved preferences:
 * when a run may start, how long it lasts, what ten keys pay and which saved states are thrown
 * away. Most tests follow one path: AtLevel sets the player's level, Fresh sets the time and wipes
 * the saved run, TryStart opens a run and OnLevelWin adds keys. Reload stands for an app restart,
 * so what it shows has come from the preferences and not from memory.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/preferences.hpp"
#include "events/key/key_activity_manager.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/player_fixture.hpp"

namespace pf::test {
namespace {

constexpr UnixSeconds kDay = 86400;
// Local time is UTC here: 2026-01-02 is a Friday, 01-03 a Saturday, 01-04 a Sunday.
constexpr UnixSeconds kFriday = 1767225600 + kDay;
constexpr UnixSeconds kSaturday = kFriday + kDay, kSunday = kSaturday + kDay;

class Keys : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SetPlatform(std::make_shared<PlatformBridge>(std::make_shared<HeadlessDevice>(StandInSettings{})));
  }
  // Undone in the reverse order of SetUp: the manager goes first, then the platform, then the
  // player state.
  void TearDown() override {
    KeyActivityManager::ResetInstanceForTest();
    SetPlatform(nullptr);
    PlayerFixture::TearDown();
  }
  // Writes one "3" per level, so AtLevel(3) saves "3,3,3", and Restart then loads the player from
  // it.
  void AtLevel(int index) {
    std::string stars = "3";
    for (int i = 1; i < index; ++i) stars += ",3";
    Prefs().SetString("zvkland_KeyGameProgress_ProgressManager", stars);
    Restart();
  }
  // The clock is set before Reload, because loading judges a saved run against the current time.
  void Fresh(UnixSeconds at) {
    clock->Set(double(at));
    for (const char* k : {KeyActivityManager::kKeyStartTime, KeyActivityManager::kKeyDuration,
                          KeyActivityManager::kKeyProgress, KeyActivityManager::kKeyIsValid})
      Prefs().DeleteKey(k);
    Reload();
  }
  void Reload() {
    KeyActivityManager::ResetInstanceForTest();
    M().LoadState();
  }
  KeyActivityManager& M() { return KeyActivityManager::Instance(); }
};

TEST_F(Keys, TheWeekendAndItsLengthFollowTheLevel) {
  struct Case {
    int level;
    UnixSeconds at;
    int duration;  // -1: no start
  };
  const UnixSeconds tenAm = 10 * 3600, eightAm = 8 * 3600;
  // Durations are whole minutes up to 23:59:59 of the last open day, rounded down. Saturday 10:00
  // leaves 13:59:59 of that day, so 839, and Sunday adds 1440. Level 80 gets Saturday alone, 150
  // Saturday and Sunday, 600 Friday as well, and 39 no day. At 23:30:30 there are 29 minutes and
  // 29 seconds left, so 29.
  for (const Case c : {Case{80, kFriday + tenAm, -1}, Case{80, kSaturday + 23 * 3600 + 30 * 60 + 30, 29},
                       Case{80, kSunday + tenAm, -1}, Case{150, kFriday + tenAm, -1},
                       Case{150, kSaturday + tenAm, 839 + 1440}, Case{150, kSunday + tenAm, 839},
                       Case{600, kFriday + eightAm, 959 + 2880}, Case{600, kSaturday + tenAm, 839 + 1440},
                       Case{600, kSunday + tenAm, 839}, Case{39, kSaturday + tenAm, -1}}) {
    AtLevel(c.level);
    Fresh(c.at);
    M().TryStart();
    const std::string label = std::to_string(c.level) + " @" + std::to_string(c.at);
    EXPECT_EQ(M().IsValid, c.duration >= 0 ? 1 : 0) << label;
    if (c.duration >= 0) {
      EXPECT_EQ(Prefs().GetInt(KeyActivityManager::kKeyDuration), c.duration) << label;
    }
  }
  // Each run ends within a minute before the weekend's last second.
  AtLevel(600);
  Fresh(kFriday + eightAm);
  M().TryStart();
  const int left = M().GetSecondsLeft();
  // Friday 08:00 plus 959 + 2880 = 3839 minutes is Sunday 23:59:00, just inside the lower bound of
  // 23:58:59.
  EXPECT_GT(kFriday + eightAm + left, kSunday + kDay - 1 - 60);
  EXPECT_LE(kFriday + eightAm + left, kSunday + kDay - 1);
}

TEST_F(Keys, TheChristmasWeekendsOf2019StayClosedBetweenTheirBounds) {
  AtLevel(150);
  struct Case {
    std::string at;
    bool starts;
  };
  // All four dates fall on a Saturday or Sunday, when level 150 could otherwise start, so a
  // refusal comes from the closed dates. The last second of 22 December is already open again.
  for (const Case& c : {Case{"2019-12-21T12:00:00Z", false}, Case{"2019-12-22T23:59:59Z", true},
                        Case{"2019-12-28T12:00:00Z", false}, Case{"2019-12-14T12:00:00Z", true}}) {
    UnixSeconds t = 0;
    ASSERT_TRUE(ParseIso8601(c.at, t));
    Fresh(t);
    M().TryStart();
    EXPECT_EQ(M().IsValid == 1, c.starts) << c.at;
  }
}

TEST_F(Keys, TenKeysPayOnceAndOutliveTheRunWhileFewerEndWithIt) {
  AtLevel(150);
  Fresh(kSaturday + 10 * 3600);
  M().TryStart();
  // One win more than the ten needed, to show that the extra key neither pays nor carries over.
  for (int i = 0; i < 11; ++i) M().OnLevelWin();
  EXPECT_TRUE(M().HasUnshownProgress());
  clock->Set(double(kSunday + kDay + 60));  // after the run's end
  Reload();
  EXPECT_EQ(M().IsValid, 1) << "ten keys wait for their claim";
  EXPECT_EQ(M().GetSecondsLeft(), -1) << "the home button hides";
  ASSERT_TRUE(M().HasPrizeToClaim());
  const int gold = Data().Inventory().gold;
  ASSERT_EQ(M().Claim().size(), 1u);
  EXPECT_EQ(Data().Inventory().gold, gold + 5000);
  EXPECT_EQ(M().IsValid, 0);
  EXPECT_EQ(M().Progress, 0) << "the eleventh key is lost";
  EXPECT_TRUE(M().Claim().empty());
  EXPECT_EQ(Data().Inventory().gold, gold + 5000);

  Fresh(kSaturday + 10 * 3600);
  M().TryStart();
  for (int i = 0; i < 9; ++i) M().OnLevelWin();
  clock->Set(double(kSunday + kDay + 60));
  // Nine keys are no prize, so the end of the time closes the run and zeroes it, here without a
  // reload.
  M().ExpireIfDone();
  EXPECT_EQ(M().IsValid, 0);
  EXPECT_EQ(M().Progress, 0);
}

TEST_F(Keys, ARunClaimedOnSaturdayHoldsTheWeekend) {
  AtLevel(150);
  Fresh(kSaturday + 10 * 3600);
  M().TryStart();
  for (int i = 0; i < 10; ++i) M().OnLevelWin();
  ASSERT_FALSE(M().Claim().empty());
  clock->Set(double(kSunday + 10 * 3600));
  // Sunday 10:00 starts a run at level 150 when nothing came before, so what blocks it here is the
  // run claimed on Saturday.
  M().TryStart();
  EXPECT_EQ(M().IsValid, 0);
}

TEST_F(Keys, SavedTimesNoRunCanHaveCountAsOver) {
  AtLevel(150);
  struct Case {
    std::string start;
    int duration;
  };
  // A start two days ahead of the clock, a length far above the longest run of 3839 minutes, and a
  // start that does not parse. Loading drops each despite the saved valid flag, and none of them
  // holds the weekend as a claimed run does.
  for (const Case& c : {Case{"2026-01-05T10:00:00Z", 30}, Case{"2026-01-03T09:00:00Z", 99999}, Case{"garbage", 600}}) {
    clock->Set(double(kSaturday + 10 * 3600));
    Prefs().SetString(KeyActivityManager::kKeyStartTime, c.start);
    Prefs().SetInt(KeyActivityManager::kKeyDuration, c.duration);
    Prefs().SetInt(KeyActivityManager::kKeyProgress, 3);
    Prefs().SetInt(KeyActivityManager::kKeyIsValid, 1);
    Reload();
    EXPECT_EQ(M().IsValid, 0) << c.start;
    M().TryStart();
    EXPECT_EQ(M().IsValid, 1) << "a new run starts: " << c.start;
    EXPECT_EQ(M().Progress, 0);
  }
}

}  // namespace
}  // namespace pf::test
