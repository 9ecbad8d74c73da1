// The map's gift-box pop-up gate: switched off by its claim limit, whatever its other conditions.
#include <gtest/gtest.h>

#include "engine/preferences.hpp"
#include "home_fixture.hpp"
#include "map/gift_box_lv_pop_manager.hpp"

namespace pf {
namespace {

class GiftBoxGate : public test::HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    GiftBoxLvPopManager::ResetForTest();
  }
  void TearDown() override {
    GiftBoxLvPopManager::ResetForTest();
    HomeTest::TearDown();
  }
  GiftBoxLvPopManager& Gate() {
    GiftBoxLvPopManager::ResetForTest();
    GiftBoxLvPopManager::Instance().Load();
    return GiftBoxLvPopManager::Instance();
  }
};

TEST_F(GiftBoxGate, NeverPopsEvenWithEveryOtherConditionMetOrADamagedCount) {
  SetLevelIndex(40);  // past the free-reward level, a non-payer, no pop for years
  for (const char* count : {"0", "-3", "x"}) {
    Prefs().SetString(GiftBoxLvPopManager::kCountKey, count);
    EXPECT_FALSE(Gate().ShouldPop()) << count;
    EXPECT_GE(Gate().ClaimCount(), 0) << count;
  }
}

TEST_F(GiftBoxGate, TheDailyResetIgnoresAClockSetBackAndWritesAnInvariantDate) {
  // A reset a day ahead of the clock, as after the clock was set back.
  auto& clock = static_cast<ManualWallClock&>(Wall());
  const UnixSeconds now = clock.NowUtc();
  Prefs().SetString(GiftBoxLvPopManager::kLastResetTimeKey, FormatIso8601(now + 86400));
  Prefs().SetInt(GiftBoxLvPopManager::kCountKey, 1);
  GiftBoxLvPopManager& gate = Gate();
  gate.ResetDaily();
  EXPECT_EQ(gate.ClaimCount(), 1) << "the clock is behind the last reset";
  clock.Set(static_cast<double>(now + 2 * 86400));
  gate.ResetDaily();
  EXPECT_EQ(gate.ClaimCount(), 0);
  EXPECT_EQ(Prefs().GetString(GiftBoxLvPopManager::kLastResetTimeKey), FormatIso8601(now + 2 * 86400));
}

}  // namespace
}  // namespace pf
