// Pet work on a hand-set clock: starting, cancelling, the video's ten minutes, claiming, and
// time measured on the server's clock with and without a server time this run.
#include "pets/pet_fixture.hpp"

#include "frame/services/sdk_time_manager.hpp"
#include "pets/work/pet_work_manager.hpp"
#include "pets/work/pet_work_window.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "platform/native/rewarded_video_placement.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"

namespace pf::test {
namespace {

// Keeps two time sources: clock is the phone's wall clock, which a player can change, and realTime
// is the running time handed to SDKTimeManager. Tests move them together with Pass, or move clock
// alone to imitate a changed phone clock.
class PetWork : public PetFixture {
 protected:
  void SetUp() override {
    PetFixture::SetUp();
    SDKTimeManager::ResetForTest();
    // Installed before LoadWork, so the works are first refreshed with the test's time already in
    // place. The lambda reads the member on each call, so later changes to realTime show at once.
    SDKTimeManager::Instance().SetRealTimeSource([this] { return realTime; });
    LoadWork();
  }
  // The singletons are reset while the fixture still exists, because the time source captures
  // this.
  void TearDown() override {
    PetWorkManager::ResetForTest();
    SDKTimeManager::ResetForTest();
    PetFixture::TearDown();
  }
  // Imitates a new run for the works: the manager is dropped and what it knows comes back from the
  // saved values. Tests call Work again afterwards instead of holding a reference across it.
  void LoadWork() {
    PetWorkManager::ResetForTest();
    PetWorkManager::Instance().RefreshWork();
  }
  // Dereferences the lookup unchecked, so the type must be one that has a work.
  PetWorkInfo& Work(PetType type) { return *PetWorkManager::Instance().FindWorkByPetType(type); }
  int Gold() { return PlayerDataManager::Instance().Inventory().gold; }
  void Pass(double seconds) {
    clock->Advance(seconds);
    realTime += seconds;
  }
  double realTime = 0;
};

TEST_F(PetWork, StartAndCancelActOnlyFromTheirStateAndOnce) {
  ReachLevel(300);
  PetWorkInfo& tortoise = Work(PetType::tortoise);
  Pet(PetType::tortoise).SetHappyNum(25);
  ASSERT_TRUE(tortoise.Start());
  // Starting the tortoise costs 20 happiness, 25 to 5, and the cancel below gives the same 20
  // back. The dirt it causes is not undone.
  EXPECT_EQ(Pet(PetType::tortoise).mHappyNum, 5);
  EXPECT_EQ(Pet(PetType::tortoise).mDirtyStatus, 1);
  EXPECT_FALSE(tortoise.Start()) << "a second tap charges nothing more";
  EXPECT_EQ(Pet(PetType::tortoise).mHappyNum, 5);
  ASSERT_TRUE(tortoise.Cancel());
  EXPECT_EQ(Pet(PetType::tortoise).mHappyNum, 25);
  EXPECT_EQ(Pet(PetType::tortoise).mDirtyStatus, 1) << "still dirty";
  EXPECT_FALSE(tortoise.Cancel()) << "a free pet gets nothing back";
  EXPECT_EQ(Pet(PetType::tortoise).mHappyNum, 25);

  // The level is high enough for the cat, so it is the happiness of 9 that refuses the start, and
  // the work stays free, not locked.
  Pet(PetType::cat).SetHappyNum(9);
  EXPECT_FALSE(Work(PetType::cat).Start()) << "happiness below the cost";
  EXPECT_EQ(Work(PetType::cat).GetState(), PetWorkState::isFree);
  EXPECT_EQ(Work(PetType::flamingo).GetState(), PetWorkState::isLock);
  EXPECT_FALSE(Work(PetType::flamingo).Start());
}

TEST_F(PetWork, AWorkFinishesOnTimeAndPaysOnceAndTheVideoSkipsItsLastTenMinutes) {
  ReachLevel(25);
  PetWorkInfo& cat = Work(PetType::cat);
  ASSERT_TRUE(cat.Start());
  // The reward arrives as a placement number and is matched to a pet; one for a pet that is not
  // working returns false and leaves the cat's work alone.
  EXPECT_FALSE(PetWorkManager::Instance().OnSpeedUpVideoRewarded(int(RewardedVideoPlacement::petWork_dog)))
      << "the dog is not working";
  Pass(19 * 60);
  EXPECT_EQ(cat.GetState(), PetWorkState::canCancel);
  // The cat's work lasts 30 minutes, so 11 remain after 19.
  EXPECT_EQ(cat.GetRemainingSeconds() / 60, 11);
  EXPECT_EQ(cat.ClaimReward(), 0);
  // Holds the happiness left after the start was charged, not the price; the claim must leave it
  // there, unlike a cancel.
  const int cost = Pet(PetType::cat).mHappyNum;
  ASSERT_TRUE(PetWorkManager::Instance().OnSpeedUpVideoRewarded(int(RewardedVideoPlacement::petWork_cat)));
  EXPECT_FALSE(PetWorkManager::Instance().OnSpeedUpVideoRewarded(int(RewardedVideoPlacement::petWork_cat)))
      << "once per work";
  EXPECT_EQ(cat.GetState(), PetWorkState::canCancel) << "ten minutes earlier is 20 of 30";
  // The video brought the work from 19 to 29 of its 30 minutes; this last minute finishes it.
  Pass(60);
  EXPECT_EQ(cat.GetState(), PetWorkState::canGetPrize);
  EXPECT_TRUE(PetWorkManager::Instance().HasFinishedWork());
  EXPECT_FALSE(cat.Cancel()) << "a finished work is claimed, not cancelled";
  const int before = Gold();
  EXPECT_EQ(cat.ClaimReward(), 200);
  EXPECT_EQ(cat.ClaimReward(), 0);
  EXPECT_EQ(Gold(), before + 200);
  EXPECT_EQ(Pet(PetType::cat).mHappyNum, cost) << "the happiness spent stays spent";
  EXPECT_EQ(cat.GetState(), PetWorkState::isFree);
  // The claim has set the pet free, so a late video reward finds no work to shorten.
  EXPECT_FALSE(PetWorkManager::Instance().OnSpeedUpVideoRewarded(int(RewardedVideoPlacement::petWork_cat)));
}

// Goes through the real dispatcher instead of calling the manager, so it also covers the
// registration that links each placement to its handler.
TEST_F(PetWork, TheSpeedUpVideosArePaidFromStartUpToTheWorkingPetOnly) {
  PlatformBridge bridge(nullptr);
  RegisterPetWorkVideos(bridge.Dispatch());
  int rows = 0;
  for (const auto& row : RewardedVideoDispatch::RegisteredByFeatures()) {
    if (std::string(row.feature) != "pets: pet work") continue;
    ++rows;
    EXPECT_TRUE(bridge.Dispatch().HasHandler(row.placement)) << PlacementName(row.placement);
  }
  // The count guards the loop above, which would pass unnoticed if no row carried this feature
  // name. A new working pet changes it.
  EXPECT_EQ(rows, 8);
  ReachLevel(60);
  ASSERT_TRUE(Work(PetType::pig).Start());
  Pass(5 * 60);
  EXPECT_TRUE(bridge.Dispatch().Dispatch(RewardedVideoPlacement::petWork_pig));
  EXPECT_EQ(Work(PetType::pig).GetState(), PetWorkState::canGetPrize) << "15 minutes less 10 is behind it";
  // Dispatch returns true because the placement has a handler; that says nothing about whether a
  // work was shortened, so the flag is checked as well.
  EXPECT_TRUE(bridge.Dispatch().Dispatch(RewardedVideoPlacement::petWork_cat));
  EXPECT_EQ(Work(PetType::cat).mHasSpeedUp, 0) << "the cat is not working";
}

// The level gate sits in the manager's HasFinishedWork and not in the work itself: at level index
// 24 the cat can start and finish, yet the manager reports nothing to claim. Raising the level is
// enough to reveal it, with no reload.
TEST_F(PetWork, TheClaimAllButtonWaitsForLevelIndexTwentyFive) {
  ReachLevel(24);
  ASSERT_TRUE(Work(PetType::cat).Start());
  Pass(31 * 60);
  EXPECT_TRUE(Work(PetType::cat).IsFinished());
  EXPECT_FALSE(PetWorkManager::Instance().HasFinishedWork());
  ReachLevel(25);
  EXPECT_TRUE(PetWorkManager::Instance().HasFinishedWork());
  EXPECT_EQ(PetWorkManager::Instance().ClaimAllRewards(), 200);
}

TEST_F(PetWork, TimeRunsOnTheServersClock) {
  // With a server time this run, a phone clock set an hour ahead finishes nothing.
  SDKTimeManager::Instance().OnServerTime(FormatIso8601(clock->NowUtc()));
  ASSERT_TRUE(Work(PetType::cat).Start());
  // Moves the phone clock alone. It is now past the cat's 30 minutes, but realTime is still 0, so
  // the work goes on.
  clock->Advance(3600);
  EXPECT_EQ(Work(PetType::cat).GetState(), PetWorkState::canCancel);
  // The next run has no server time yet: the offset saved last reads until one comes.
  Pass(31 * 60 - 3600 + 3600);
  LoadPets();
  SDKTimeManager::ResetForTest();
  SDKTimeManager::Instance().SetRealTimeSource([this] { return realTime; });
  // The time source had to be installed again after the reset and before this load. The phone
  // clock now stands 91 minutes after the start, and with a saved offset of 0 the work counts as
  // finished.
  LoadWork();
  EXPECT_EQ(SDKTimeManager::Instance().GetTimeOffsetMinutes(), 0) << "the saved offset";
  EXPECT_EQ(Work(PetType::cat).GetState(), PetWorkState::canGetPrize);
}

TEST_F(PetWork, AnUnreadableStartLeavesThePetFreeNeverFinished) {
  // The flag says working but the start time cannot be parsed. Reading that as a very early start
  // would hand out a reward, so the work has to come back free.
  Prefs().SetInt("zvk_KeyPetIsWorking_cat", 1);
  Prefs().SetString("zvk_KeyPetWorkStartTime_cat", "31/31/31 junk");
  LoadWork();
  EXPECT_EQ(Work(PetType::cat).GetState(), PetWorkState::isFree);
  EXPECT_EQ(Work(PetType::cat).ClaimReward(), 0);
  // A start saved by this game reads back in any locale.
  ASSERT_TRUE(Work(PetType::cat).Start());
  // Copied by value before the reload, so the comparison is with what was saved and not with the
  // reloaded work itself.
  const UnixSeconds start = Work(PetType::cat).mStartTime;
  LoadWork();
  EXPECT_EQ(Work(PetType::cat).mStartTime, start);
  EXPECT_EQ(Work(PetType::cat).GetState(), PetWorkState::canCancel);
}

}  // namespace
}  // namespace pf::test
