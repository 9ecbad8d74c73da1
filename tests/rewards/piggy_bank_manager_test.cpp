/*
 * Checks the piggy bank: its table of levels, the seven-day saving period, and the two ways to
 * empty it, a break or a purchase. The fixture brings the player to the required level before
 * loading and activating the bank, since it stays closed below that level. Progress, purchase
 * count and period live in the preferences, so Reload shows what survives a restart. CheckExpire
 * ends a period that has run out and Activate starts the next, in that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/preferences.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/player_fixture.hpp"
#include "rewards/piggy/piggy_bank_manager.hpp"

namespace pf::test {
namespace {

constexpr UnixSeconds kWeek = 7 * 86400;

// The bank on a hand-set clock with a headless phone for its milestones, from level index 34.
class PiggyBank : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SetPlatform(std::make_shared<PlatformBridge>(std::make_shared<HeadlessDevice>(StandInSettings{})));
    ReachLevel(34);
    Reload();
    M().Activate();
  }
  void TearDown() override {
    PiggyBankManager::ResetInstanceForTest();
    SetPlatform(nullptr);
    PlayerFixture::TearDown();
  }
  void ReachLevel(int index) {
    for (int i = 0; i < index; ++i) Progress().SetStars(i, 3);
  }
  // Rebuilds the manager from the saves without activating it, so a test can look at the stored
  // state or change it first.
  void Reload() {
    PiggyBankManager::ResetInstanceForTest();
    M().Load();
  }
  PiggyBankManager& M() { return PiggyBankManager::Instance(); }
  int Gold() { return Data().Inventory().gold; }
  // The bank's milestones sent so far, by readable name.
  std::vector<std::string> Milestones() {
    std::vector<std::string> names;
    for (const auto& e : Platform().Log().Events()) {
      const std::string name = e.value("name", "");
      if (e.value("channel", "") == "design" && name.find("piggybank") != std::string::npos) names.push_back(name);
    }
    return names;
  }
};

TEST(PiggyBankTable, BankLevelsAndOutOfTableCountsUseTheLastRow) {
  // This test runs without the fixture, so it drops the singleton itself, before and after, to
  // keep its counts away from other tests.
  PiggyBankManager::ResetInstanceForTest();
  auto& m = PiggyBankManager::Instance();
  m.Load();
  struct Case {
    int buyCount, index, cap, threshold;
    bool free, levelUp;
  };
  // The table has 18 rows, so counts run from 0 to 17; -1, 18 and 99 all read the last row. Rows 5
  // and 11 are marked as level-ups, and there the cap changes from 8000 to 1000 and from 1000 to
  // 1200.
  const Case cases[] = {
      {0, 0, 8000, 5000, false, false}, {4, 4, 8000, 5000, true, false},   {5, 5, 1000, 500, false, true},
      {6, 6, 1000, 500, false, false},  {10, 10, 1000, 500, true, false},  {11, 11, 1200, 500, false, true},
      {16, 16, 1200, 500, true, false}, {17, 17, 1200, 500, false, false}, {-1, 17, 1200, 500, false, false},
      {18, 17, 1200, 500, false, false}, {99, 17, 1200, 500, false, false},
  };
  for (const Case& c : cases) {
    // The count is written to the store and loaded again, which takes the same path as a real
    // save, out-of-table values included.
    Prefs().SetInt(PiggyBankManager::kBuyCountKey, c.buyCount);
    m.Load();
    const PiggyBankLevel& level = m.GetCurrentPiggyLevel();
    EXPECT_EQ(level.index, c.index) << c.buyCount;
    EXPECT_EQ(m.GetMilestones(), (std::vector<int>{0, c.threshold, c.cap})) << c.buyCount;
    EXPECT_EQ(level.price < 0.01f, c.free) << c.buyCount;
    EXPECT_EQ(level.levelUp, c.levelUp) << c.buyCount;
  }
  EXPECT_EQ(m.GetLevels().size(), 18u);
  PiggyBankManager::ResetInstanceForTest();
}

TEST_F(PiggyBank, APeriodRunsSevenDaysFillsToTheCapAndLosesItsSavingWhenItEnds) {
  EXPECT_TRUE(M().IsValid());
  EXPECT_EQ(SavedDate::Read(PiggyBankManager::kEndTimeKey), static_cast<UnixSeconds>(kStart) + kWeek);
  EXPECT_EQ(Prefs().GetInt(PiggyBankManager::kFirstRoundKey, 0), 1);
  EXPECT_EQ(M().GetRemainingSeconds(), kWeek);
  // The first row opens for buying at 5000: 4900 is too little, and another 150 makes 5050.
  M().AddProgress(4900);
  EXPECT_FALSE(M().CanBuy());
  M().AddProgress(150);
  EXPECT_TRUE(M().CanBuy());
  EXPECT_EQ(Prefs().GetInt(PiggyBankManager::kCanBuyKey, 0), 1);
  M().AddProgress(99999);
  EXPECT_EQ(M().Progress(), 8000) << "never above the cap";
  EXPECT_TRUE(M().IsFull());
  // The shown value is kept apart from the real one and does not follow AddProgress, so the saving
  // is 8000 while 0 is still displayed.
  EXPECT_EQ(M().ShownProgress(), 0) << "the victory screen counts it up";
  // Each mark is sent once a period, however often the cap is reached again.
  M().AddProgress(150);
  EXPECT_EQ(Milestones(), (std::vector<std::string>{"t_1_at_piggybanking1_act", "t_1_at_piggybanking2_act",
                                                    "t_1_at_piggybanking3_act"}));
  // The period ends unbroken: the next map entry starts a new one on the same level, empty.
  clock->Advance(static_cast<double>(kWeek));
  EXPECT_EQ(M().GetRemainingSeconds(), -1);
  M().CheckExpire();
  M().Activate();
  EXPECT_TRUE(M().IsValid());
  EXPECT_EQ(M().Progress(), 0);
  EXPECT_EQ(M().BuyCount(), 0);
  EXPECT_EQ(Prefs().GetInt(PiggyBankManager::kIsFullKey, 1), 0);
}

TEST_F(PiggyBank, ABreakPaysTheSavingAndStartsTheNextLevelAndLevelsRepeatAfterTheLast) {
  M().AddProgress(6000);
  EXPECT_EQ(M().Break(), 6000);
  // The player starts with no coins, so the balance equals the saving paid out.
  EXPECT_EQ(Gold(), 6000);
  EXPECT_EQ(M().BuyCount(), 1);
  EXPECT_TRUE(M().IsValid()) << "the next period starts at once";
  EXPECT_EQ(M().Progress(), 0);
  EXPECT_EQ(M().GetRemainingSeconds(), kWeek);
  EXPECT_EQ(M().Break(), 0) << "an empty bank is never broken";
  EXPECT_EQ(M().BuyCount(), 1);
  // 17 is the last row. Breaking there goes back to count 12 and not to 0, so a player at the end
  // of the table keeps cycling through rows 12 to 17 with their cap of 1200. The 600 saved is
  // above that row's threshold of 500.
  Prefs().SetInt(PiggyBankManager::kBuyCountKey, 17);
  Reload();
  M().AddProgress(600);
  M().Break();
  EXPECT_EQ(M().BuyCount(), 12);
  EXPECT_EQ(Prefs().GetInt(PiggyBankManager::kBuyCountKey, 0), 12);
  EXPECT_EQ(M().GetMilestones(), (std::vector<int>{0, 500, 1200}));
}

TEST_F(PiggyBank, APurchasePaysTheSavingKeptAtItsStartOnceEvenAfterThePeriodEnded) {
  M().AddProgress(5200);
  // Beginning the purchase stores the 5200 separately from the progress, which is why the later
  // expiry and restart cannot lose it.
  ASSERT_TRUE(M().BeginPurchase());
  EXPECT_FALSE(M().PurchaseHeld());
  // The period runs out before the store answers: the saving is gone, the purchase still pays it.
  clock->Advance(static_cast<double>(kWeek) + 1);
  M().CheckExpire();
  M().Activate();
  ASSERT_EQ(M().Progress(), 0);
  Reload();  // and the game was restarted meanwhile
  EXPECT_EQ(M().OnPurchased(), 5200);
  EXPECT_EQ(Gold(), 5200);
  EXPECT_EQ(M().BuyCount(), 1);
  // A repeated completion of the same order finds nothing due and changes nothing.
  EXPECT_TRUE(M().PurchaseHeld());
  // The first completion used up the stored amount, so a second one pays 0 and must not advance
  // the level either.
  EXPECT_EQ(M().OnPurchased(), 0);
  EXPECT_EQ(M().BuyCount(), 1);
  EXPECT_EQ(Gold(), 5200);
}

TEST_F(PiggyBank, TheBankIsClosedBelowItsLevelEvenWithAPeriodStored) {
  M().AddProgress(6000);
  // Leaves saved stars for two levels only, which puts the player far below the bank's level while
  // the period and its 6000 remain stored.
  Prefs().SetString("zvkland_KeyGameProgress_ProgressManager", "3,3");
  Progress().Load();
  EXPECT_EQ(M().GetRemainingSeconds(), -1);
  EXPECT_FALSE(M().CanBuy());
  EXPECT_FALSE(M().ShouldAutoPop());
  EXPECT_FALSE(M().BeginPurchase());
}

TEST_F(PiggyBank, AnUnreadableEndTimeStartsANewPeriod) {
  // With the valid flag cleared, Activate has to decide from the stored end time, and text that is
  // no date must not block a new period.
  Prefs().SetInt(PiggyBankManager::kIsValidKey, 0);
  Prefs().SetString(PiggyBankManager::kEndTimeKey, "not a date");
  Reload();
  M().Activate();
  EXPECT_TRUE(M().IsValid());
  EXPECT_EQ(M().EndTime(), static_cast<UnixSeconds>(kStart) + kWeek);
}

}  // namespace
}  // namespace pf::test
