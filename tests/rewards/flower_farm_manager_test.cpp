/*
 * Tests how flowers unlock, grow, pay and are replanted, with FlowerFarmManager reading finished
 * levels, saved ready times and a hand-set clock. Load builds a new manager from the saves, so
 * levels and keys are set before it is called. The ready time is saved as a date, which is why
 * growth goes on across loads.
 */
#include <gtest/gtest.h>

#include "rewards/flower_farm/flower_farm_manager.hpp"
#include "periphery_fixture.hpp"

namespace pf::test {
namespace {

class FlowerFarm : public PeripheryFixture {
 protected:
  void TearDown() override {
    FlowerFarmManager::ResetInstanceForTest();
    PeripheryFixture::TearDown();
  }
  // Gives three stars to levels 0 to index - 1, so ReachLevel(10) finishes ten levels.
  void ReachLevel(int index) {
    for (int i = 0; i < index; ++i) Progress().SetStars(i, 3);
  }
  void Load() {
    FlowerFarmManager::ResetInstanceForTest();
    M().Load();
  }
  FlowerFarmManager& M() { return FlowerFarmManager::Instance(); }
};

TEST_F(FlowerFarm, ANewPlayerHasNoFlowerAndWritesNoKey) {
  Load();
  EXPECT_FALSE(M().AnyUnlocked());
  for (int id = 0; id < 6; ++id)
    EXPECT_EQ(Prefs().GetString("zvk_key_flower_end_time_" + std::to_string(id)), "") << id;
  EXPECT_TRUE(M().Receive(0).IsEmpty());
}

TEST_F(FlowerFarm, FlowersUnlockByLevelAndGrowFromTheFirstRefresh) {
  ReachLevel(10);
  Load();
  EXPECT_TRUE(M().FindFlower(0)->unlocked);
  EXPECT_TRUE(M().FindFlower(1)->unlocked);
  EXPECT_FALSE(M().FindFlower(2)->unlocked);
  EXPECT_EQ(Prefs().GetString("zvk_key_flower_end_time_0"), FormatIso8601(clock->NowUtc() + 600));
  EXPECT_EQ(Prefs().GetString("zvk_key_flower_end_time_1"), FormatIso8601(clock->NowUtc() + 1200));
  EXPECT_EQ(M().FindFlower(1)->GetSecondsLeft(), 1200);
  clock->Advance(300);
  // The new manager reads the saved date, 600 - 300 = 300 seconds away; a restarted timer would
  // show 600.
  Load();
  EXPECT_EQ(M().FindFlower(0)->GetSecondsLeft(), 300) << "a saved timer is kept";
}

TEST_F(FlowerFarm, AGrownFlowerPaysOnceAndIsPlantedAgain) {
  ReachLevel(50);
  Load();
  EXPECT_TRUE(M().Receive(3).IsEmpty()) << "still growing";
  // Exactly 40 minutes is not enough: the ready time must lie in the past, hence the extra second
  // below.
  clock->Advance(40 * 60);
  EXPECT_FALSE(M().FindFlower(3)->IsReady()) << "ready only once the time has passed";
  clock->Advance(1);
  EXPECT_TRUE(M().HasReadyFlower());
  const int gold = Inv().gold;
  services.Clear();
  EXPECT_EQ(M().Receive(3).coins, 2000);
  EXPECT_EQ(Inv().gold, gold + 2000);
  EXPECT_EQ(CoinGain(), 2000);
  // Paying starts a full 40 minutes again, so the next Receive finds a growing flower and adds no
  // gold.
  EXPECT_EQ(M().FindFlower(3)->GetSecondsLeft(), 40 * 60);
  EXPECT_TRUE(M().Receive(3).IsEmpty());
  EXPECT_EQ(Inv().gold, gold + 2000);
  EXPECT_TRUE(M().Receive(9).IsEmpty());
}

TEST_F(FlowerFarm, TheLastFlowerOpensOnlyByItsCashKey) {
  ReachLevel(120);
  Load();
  EXPECT_FALSE(M().FindFlower(5)->unlocked);
  Prefs().SetInt("zvk_key_flower_unlock_by_cash_5", 1);
  // The cash key is read again on a refresh, so a purchase shows without a new Load.
  M().RefreshAll();
  EXPECT_TRUE(M().FindFlower(5)->unlocked);
}

// An unreadable ready time is replaced and saved, so the flower does not restart every refresh.
TEST_F(FlowerFarm, AnUnreadableReadyTimeIsWrittenBack) {
  ReachLevel(1);
  Prefs().SetString("zvk_key_flower_end_time_0", "soon");
  Load();
  EXPECT_EQ(Prefs().GetString("zvk_key_flower_end_time_0"), FormatIso8601(clock->NowUtc() + 600));
  clock->Advance(601);
  M().RefreshAll();
  EXPECT_TRUE(M().FindFlower(0)->IsReady());
}

}  // namespace
}  // namespace pf::test
