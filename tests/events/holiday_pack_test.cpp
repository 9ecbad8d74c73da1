/*
 * Checks the Mother's Day, Father's Day and summer pack offers: which product a player is offered,
 * what a purchase grants, when an offer opens and pops up, and how times and amounts are written.
 * Enter drops the three managers, loads them from the same saves and refreshes them as a map entry
 * does. The offers affect one another, since a run still standing in one can keep another shut.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/preferences.hpp"
#include "events/holiday/holiday_entry.hpp"
#include "events/holiday/holiday_pack_manager.hpp"
#include "events/holiday/holiday_ui.hpp"
#include "frame/services/feature_gate.hpp"
#include "player/commodities/commodity_catalog.hpp"
#include "player/commodities/pack_table.hpp"
#include "player/commodities/shop_wiring.hpp"
#include "player/player_fixture.hpp"

namespace pf::test {
namespace {

class HolidayPacks : public PlayerFixture {
 protected:
  void TearDown() override {
    DropPacks();
    CommodityCatalog::ResetInstanceForTest();
    PackTable::ResetInstanceForTest();
    PlayerFixture::TearDown();
  }
  static void DropPacks() {
    MotherDayPackManager::ResetForTest();
    FatherDayPackManager::ResetForTest();
    SummerDayPackManager::ResetForTest();
  }
  void At(const std::string& iso) {
    UnixSeconds t = 0;
    ASSERT_TRUE(ParseIso8601(iso, t));
    clock->Set(double(t));
  }
  void AtLevel(int levels) {
    std::string stars;
    for (int i = 0; i < levels; ++i) stars += i ? ",3" : "3";
    Prefs().SetString("zvkland_KeyGameProgress_ProgressManager", stars);
    Restart();
  }
  void Paid(double dollars) {
    // Works on a copy of the inventory, so the new total takes effect only through SetInventory.
    PlayerInventory inv = Data().Inventory();
    inv.SetTotalCash(dollars);
    Data().SetInventory(inv);
  }
  // A fresh start of the three offers on the same saves, then a map entry.
  void Enter() {
    DropPacks();
    // All three offers are loaded before the first refresh, because whether one may open can
    // depend on another's saved run.
    for (HolidayPackManager* m : Managers()) m->LoadState();
    RefreshMotherDayPackOnMap();
    RefreshFatherDayPackOnMap();
    RefreshSummerDayPackOnMap();
  }
  // Fetches the instances anew on each call, so the pointers are valid after DropPacks.
  static std::vector<HolidayPackManager*> Managers() {
    return {&MotherDayPackManager::Instance(), &FatherDayPackManager::Instance(), &SummerDayPackManager::Instance()};
  }
};

TEST_F(HolidayPacks, TheOfferFollowsWhatThePlayerHasPaid) {
  struct Case {
    double paid;
    int mother, father, summer;
  };
  SetGateOpen(FeatureGate::Seasonal, true);
  // The first step up comes at exactly 0.1: 0.09 still gets the cheapest product. The summer offer
  // has a further step at 20, where it moves from 33 to 39. For Mother's Day only the first of the
  // three offers changes; 39 and 40 stay.
  for (const Case c : {Case{0, 37, 32, 32}, Case{0.09, 37, 32, 32}, Case{0.1, 38, 33, 33}, Case{19.99, 38, 33, 33},
                       Case{20, 38, 33, 39}}) {
    Paid(c.paid);
    Enter();
    const auto offers = MotherDayPackManager::Instance().GetOffers();
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0].mCommodityId, c.mother) << c.paid;
    EXPECT_EQ(offers[1].mCommodityId, 39);
    EXPECT_EQ(offers[2].mCommodityId, 40);
    EXPECT_EQ(FatherDayPackManager::Instance().GetPack()->mCommodityId, c.father) << c.paid;
    EXPECT_EQ(SummerDayPackManager::Instance().GetPack()->mCommodityId, c.summer) << c.paid;
  }
  // A short list is no offer, never an index past its end.
  SummerDayPackManager::Instance().Packs.resize(2);
  // The last case left the total at 20, which selects the third summer pack, and the list now
  // holds only two.
  EXPECT_FALSE(SummerDayPackManager::Instance().GetPack());
}

TEST_F(HolidayPacks, EachProductBelongsToOneOfferAndGrantsItsPackOnce) {
  Enter();
  CommodityCatalog::Instance().Init();
  PackTable::Instance().Init();
  // The catalogue and the pack table are filled and the shop is connected before the first
  // purchase, which relies on them for price and content.
  ConnectShopToPlayer();
  ConnectHolidayPacks();
  struct Case {
    int product;
    int gold;
    double paid;  // what the catalogue says the product costs
  };
  // Products 32, 33 and 39 are shown by the summer offer as well as by another one, so a purchase
  // could be granted twice. Product 32 must add 2000 gold, not 4000, and raise the total paid by
  // its price once.
  for (const Case c : {Case{32, 2000, 1.99}, Case{33, 5000, 4.99}, Case{37, 2400, 2.99}, Case{38, 6400, 7.99},
                       Case{39, 12000, 14.99}, Case{40, 24000, 29.99}}) {
    const int gold = Data().Inventory().gold;
    const double cash = Data().Inventory().UserTotalCash;
    Data().BuyShopItem(c.product);
    EXPECT_EQ(Data().Inventory().gold - gold, c.gold) << c.product;
    EXPECT_NEAR(Data().Inventory().UserTotalCash - cash, c.paid, 1e-6) << c.product;
  }
  EXPECT_FALSE(FatherDayPackManager::Instance().FindPack(37));
  EXPECT_EQ(FatherDayPackManager::Instance().FindPack(32)->mGold, 2000);
  EXPECT_FALSE(MotherDayPackManager::Instance().FindPack(33));
}

TEST_F(HolidayPacks, TheTimeLeftReadsInDaysFromADayOn) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Below an hour the text is minutes and seconds, below a day it has hours too, and from 86400
  // seconds on it is days and hours. 90000 is one day plus 3600 seconds, hence 1d 1h; at exactly
  // one day the zero hours are dropped. A negative time reads as 00:00.
  for (const Case c : {Case{-1, "00:00"}, Case{59, "00:59"}, Case{3600, "01:00:00"}, Case{86399, "23:59:59"},
                       Case{86400, "1d"}, Case{90000, "1d 1h"}})
    EXPECT_EQ(HolidayPackManager::LeftTimeText(c.seconds), c.text) << c.seconds;
  AtLevel(30);
  At("2024-02-24T00:00:00Z");
  Enter();
  // One day and 23 hours from 24 February 00:00 puts the end in the last hour of 25 February.
  EXPECT_EQ(FatherDayPackManager::Instance().GetLeftTimeText(), "1d 23h");
  EXPECT_EQ(MotherDayPackManager::Instance().GetLeftTimeText(), "00:00");
}

TEST_F(HolidayPacks, AmountsReadAsThePackWindowsShowThem) {
  struct Case {
    float hours;
    bool minutes;
    const char* text;
  };
  // The flag decides how less than an hour is written: 0.5 becomes 30m with it and 0.5h without
  // it. 48 hours turn into 2d.
  for (const Case c : {Case{0.5f, true, "\xC3\x97" "30m"}, Case{1, true, "\xC3\x97" "1h"}, Case{1.5f, true, "\xC3\x97" "1.5h"},
                       Case{48, true, "\xC3\x97" "2d"}, Case{0.5f, false, "\xC3\x97" "0.5h"}})
    EXPECT_EQ(holiday_ui::LifeText(c.hours, c.minutes), c.text) << c.hours;
  EXPECT_EQ(holiday_ui::FreeMinutesText(240), "\xC3\x97" "4h");
  // Free minutes are cut to whole hours from an hour on, so 90 reads as 1h.
  EXPECT_EQ(holiday_ui::FreeMinutesText(90), "\xC3\x97" "1h");
  EXPECT_EQ(holiday_ui::FreeMinutesText(59), "\xC3\x97" "59m");
}

TEST_F(HolidayPacks, TheTwoOffersOpenFromLevel30AndShutEachOtherOut) {
  At("2024-02-10T10:00:00Z");
  AtLevel(29);
  Enter();
  EXPECT_EQ(FatherDayPackManager::Instance().IsOpen(), 0);
  AtLevel(30);
  Enter();
  FatherDayPackManager& father = FatherDayPackManager::Instance();
  EXPECT_EQ(father.IsOpen(), 1);
  EXPECT_TRUE(father.CanPopToday());
  EXPECT_EQ(Prefs().GetString(FatherDayPackManager::kKeyOpenRecord), "qmr_FatherDayPack_2024_2_5_to_2_25,");
  // The Father's Day run still stands on the saves: the Mother's Day offer stays shut.
  Prefs().SetString(FatherDayPackManager::kKeyEndTime, "2030-01-01T00:00:00Z");
  // On this date the Mother's Day offer can open, as the next test shows; here only the Father's
  // Day end moved to 2030 holds it back.
  At("2023-12-28T10:00:00Z");
  Enter();
  EXPECT_EQ(MotherDayPackManager::Instance().IsOpen(), 0);
  // The summer offer stays behind its gate.
  At("2020-08-01T10:00:00Z");
  Enter();
  EXPECT_EQ(SummerDayPackManager::Instance().IsOpen(), 0);
}

TEST_F(HolidayPacks, ABoughtRunPopsNoMoreAndTheNextRunForgetsIt) {
  AtLevel(30);
  At("2023-12-28T10:00:00Z");
  Enter();
  MotherDayPackManager& m = MotherDayPackManager::Instance();
  ASSERT_TRUE(m.CanPopToday());
  m.SetHasBuy(1);
  // Two days later, still within the same run: the purchase is read back from the saves and
  // suppresses the pop-up on a new day as well.
  At("2023-12-30T10:00:00Z");
  Enter();
  EXPECT_FALSE(MotherDayPackManager::Instance().CanPopToday());
  EXPECT_EQ(Prefs().GetInt(MotherDayPackManager::kKeyHasBuy, 0), 1);
  // Not bought: a pop a day.
  At("2024-02-10T10:00:00Z");
  Enter();
  FatherDayPackManager& f = FatherDayPackManager::Instance();
  ASSERT_TRUE(f.CanPopToday());
  // One pop-up uses up the day's allowance, and the next date brings it back although the run is
  // the same.
  f.IncPopCount();
  EXPECT_FALSE(f.CanPopToday());
  At("2024-02-11T10:00:00Z");
  Enter();
  EXPECT_TRUE(FatherDayPackManager::Instance().CanPopToday());
}

}  // namespace
}  // namespace pf::test
