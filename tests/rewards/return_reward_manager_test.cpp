/*
 * Tests timed free use of boosters on a clock that the tests move by hand. A grant writes the
 * window's start and end into the preferences, and the remaining-time query measures the clock
 * against that window. Reload drops the singleton and loads it again, which separates what reached
 * the saves from what was held in memory. The last test sets the prize flag, claims, and expects
 * one payment of infinite lives and booster windows.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/saved_date.hpp"
#include "player/player_fixture.hpp"
#include "rewards/return_reward/return_reward_manager.hpp"

namespace pf::test {
namespace {

constexpr const char* kBombEnd = "KeyEndTime_ReturnRewardManagerprop_RandomPosBomb";
constexpr const char* kBombStart = "KeyStartTime_ReturnRewardManagerprop_RandomPosBomb";

// Free-time windows on a hand-set clock; the strategy model's load loads the manager.
class ReturnReward : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    Reload();
  }
  void TearDown() override {
    // The manager is one instance for the whole process, so a window left in it would otherwise be
    // met by the next test.
    ReturnRewardManager::ResetInstanceForTest();
    PlayerFixture::TearDown();
  }
  void Reload() {
    ReturnRewardManager::ResetInstanceForTest();
    M().Load();
  }
  ReturnRewardManager& M() { return ReturnRewardManager::Instance(); }
  static constexpr ItemKind kBomb = ItemKind::prop_RandomPosBomb;
};

TEST_F(ReturnReward, AGrantCarriesTheWholeMinutesLeftIntoANewWindowFromNow) {
  struct Case {
    int firstMinutes;
    double secondsPassed;
    int secondMinutes, expectedMinutes;
  };
  for (const Case c : {Case{30, 0, 30, 60},             // nothing passed: all 30 carry
                       Case{11, 1, 30, 40},             // 10 min 59 s left: 10 carry
                       Case{30, 0.3, 5, 34},            // same second, a fraction passed: m1 - 1
                       Case{30, 1, 5, 34},
                       Case{10, 600, 15, 15},           // ended exactly: nothing carries
                       Case{10, 3600, 20, 20}}) {       // long past
    // The cases share one key pair. Without clearing both texts and reloading, minutes from the
    // previous case would carry into this one.
    clock->Set(kStart);
    Prefs().SetString(kBombStart, "");
    Prefs().SetString(kBombEnd, "");
    Reload();
    M().SetItemFreeTime(kBomb, c.firstMinutes);
    clock->Advance(c.secondsPassed);
    M().SetItemFreeTime(kBomb, c.secondMinutes);
    // The cast drops the fraction, as the saved times are whole seconds. With 0.3 s passed the
    // window starts at kStart, yet 29 min 59.7 s are left of the first grant, so 29 minutes carry
    // and 29 + 5 gives 34.
    const auto now = static_cast<UnixSeconds>(kStart + c.secondsPassed);
    EXPECT_EQ(SavedDate::Read(kBombStart), now) << c.firstMinutes << "/" << c.secondsPassed;
    EXPECT_EQ(SavedDate::Read(kBombEnd), now + c.expectedMinutes * 60) << c.firstMinutes << "/" << c.secondsPassed;
  }
  // The saves hold it over a restart; the other kinds are untouched.
  Reload();
  // The last case granted 20 minutes with nothing carried, and the clock has not moved since.
  EXPECT_EQ(M().GetRemainingTime(kBomb), 20 * 60);
  EXPECT_EQ(M().GetRemainingTime(ItemKind::prop_RandomPosRocket), -1);
}

TEST_F(ReturnReward, TheAnswerCountsWholeSecondsInsideTheWindowOnly) {
  M().SetItemFreeTime(kBomb, 1);
  EXPECT_EQ(M().GetRemainingTime(kBomb), 60);
  clock->Advance(59);
  EXPECT_EQ(M().GetRemainingTime(kBomb), 1);
  // 0 and -1 are different answers: at 59.5 s the window is still open with no whole second left,
  // at 60 s it is closed.
  clock->Advance(0.5);
  EXPECT_EQ(M().GetRemainingTime(kBomb), 0) << "half a second left is no free time";
  clock->Advance(0.5);
  EXPECT_EQ(M().GetRemainingTime(kBomb), -1) << "at the end time";
  // Kinds without a window, a grant of no minutes, a clock set back before the start.
  EXPECT_EQ(M().GetRemainingTime(ItemKind::prop_hammer), -1);
  M().SetItemFreeTime(ItemKind::prop_hammer, 30);
  EXPECT_EQ(M().GetRemainingTime(ItemKind::prop_hammer), -1);
  M().SetItemFreeTime(ItemKind::prop_RandomPosBall, 0);
  EXPECT_EQ(M().GetRemainingTime(ItemKind::prop_RandomPosBall), -1);
  // The first window is over, so this one starts now with nothing carried. One second earlier lies
  // before its start and reads -1; back at the start the full 600 s return, so asking outside the
  // window does not erase it.
  M().SetItemFreeTime(kBomb, 10);
  clock->Advance(-1);
  EXPECT_EQ(M().GetRemainingTime(kBomb), -1);
  clock->Advance(1);
  EXPECT_EQ(M().GetRemainingTime(kBomb), 600);
}

TEST_F(ReturnReward, UnreadableSavedTimesLeaveTheBoosterIdle) {
  Prefs().SetString(kBombStart, "yesterday");
  Prefs().SetString(kBombEnd, "2099-13-45T99:00:00Z");
  Reload();
  EXPECT_EQ(M().GetRemainingTime(kBomb), -1);
  M().SetItemFreeTime(kBomb, 5);
  EXPECT_EQ(M().GetRemainingTime(kBomb), 300) << "a grant starts a clean window";
}

TEST_F(ReturnReward, TheReturningPlayersPrizePaysOnlyWhileItsFlagIsSet) {
  EXPECT_FALSE(M().ClaimPrize(2));
  EXPECT_EQ(M().GetRemainingTime(kBomb), -1);
  M().SetCanGetPrize(1);
  // The reload makes the claim depend on the saved flag instead of the one in memory.
  Reload();
  ASSERT_EQ(M().GetCanGetPrize(), 1);
  EXPECT_TRUE(M().ClaimPrize(2));
  EXPECT_NEAR(static_cast<double>(Data().InfiniteLifeSecondsLeft()), 3600, 1);
  for (ItemKind k : {ItemKind::prop_RandomPosRocket, kBomb, ItemKind::prop_RandomPosBall})
    EXPECT_EQ(M().GetRemainingTime(k), 30 * 60);
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Prefs().GetInt(ReturnRewardManager::kCanGetPrizeKey, -1), 0);
  EXPECT_FALSE(M().ClaimPrize(2));
}

}  // namespace
}  // namespace pf::test
