/*
 * Exercises the player's counts and currency from three sides: saving and loading through the
 * key-value store, the reports sent when a value changes, and merging with a cloud copy. The
 * inventory's own setters change and report the held value but write nothing, while SetInventory
 * and MergeInventory also save. Restart tells the two apart, because afterwards only what reached
 * the store is left.
 */
#include "player_fixture.hpp"

namespace pf {
namespace {

using Inventory = PlayerFixture;

TEST_F(Inventory, EveryFieldSurvivesARestartThroughSetInventory) {
  PlayerInventory inv;
  int n = 1;
  // Each field gets a number of its own, from 11 for gold to 27 for PayCount, so two fields mixed
  // up between saving and loading would not compare equal.
  for (int* f : {&inv.gold, &inv.lives, &inv.hammer, &inv.crossRocket, &inv.ferrisWheel, &inv.randomPosRocket,
                 &inv.randomPosBomb, &inv.randomPosBall, &inv.petPower, &inv.rocketV, &inv.rocketH, &inv.bomb,
                 &inv.freeCoupon, &inv.rateTipLevel, &inv.collectStars, &inv.progressPrizeLevel, &inv.PayCount})
    *f = 10 + n++;
  inv.removeAds = inv.noviceBought = inv.hasRated = 1;
  inv.UserTotalCash = 12.5;
  Data().SetInventory(inv);
  Restart();
  EXPECT_EQ(Data().Inventory(), inv);
  EXPECT_EQ(store->GetInt("zvk_KeyHammerNum_PlayerDataManager"), inv.hammer);
  EXPECT_EQ(store->GetInt("zvkland_KeyPetPower_PlayerDataManager"), inv.petPower);
  EXPECT_EQ(store->GetString("zvk_KeyUserTotalCash_PlayerDataManager"), "12.5");
}

TEST_F(Inventory, AnOlderSavesFloatTotalLoadsAsWholeCents) {
  // The float sum is not exactly 11.98 once widened to double, so loading has to round it to cents
  // for the exact comparison below.
  store->SetFloat("zvk_KeyUserTotalCash_PlayerDataManager", 9.99f + 1.99f);
  Restart();
  EXPECT_EQ(Data().Inventory().UserTotalCash, 11.98);
  EXPECT_EQ(Data().GetPayInfo(), "0,11.98,");
}

TEST_F(Inventory, SettersReportChangesButDoNotSave) {
  auto& inv = Data().Inventory();
  inv.SetGold(500);
  inv.SetGold(500);
  inv.SetGold(200);
  inv.SetHammer(3);
  // 0 to 500 is a gain of 500, the second 500 is silent, and 500 to 200 is a spend of 300: two
  // reports from three calls.
  EXPECT_EQ(services.Count("userSet", "current_gold"), 2) << "an unchanged value reports nothing";
  EXPECT_EQ(services.Named("goldGained")[0].params, 500);
  EXPECT_EQ(services.Named("goldSpent")[0].params, 300);
  EXPECT_EQ(services.Named("userSet", "item_in_1")[0].params, 3);
  EXPECT_EQ(Strategy().Counter("coins_got"), 500);
  EXPECT_EQ(Strategy().Counter("coins_used"), 300);
  inv.SetRandomPosBall(2);
  inv.SetRandomPosBall(2);
  inv.SetFreeCoupon(4);  // coupons are no resource
  std::vector<std::pair<std::string, int>> resources;
  for (const auto& c : services.Named("resource")) resources.emplace_back(c.name, c.params.get<int>());
  EXPECT_EQ(resources, (std::vector<std::pair<std::string, int>>{{"coin", 500}, {"coin", -300}, {"hammer", 3}, {"ball", 2}}));
  EXPECT_FALSE(store->HasKey("zvk_KeyGold_PlayerDataManager"));
  Restart();
  EXPECT_EQ(Data().Inventory().gold, 0);
}

TEST_F(Inventory, BadSavedValuesReadAsDefaults) {
  store->SetString("zvk_KeyGold_PlayerDataManager", "abc");
  store->SetInt("zvk_KeyHammerNum_PlayerDataManager", -4);
  store->SetString("zvk_KeyLiveNum_PlayerDataManager", "5");
  store->SetString("zvk_KeyRateTipLevel_PlayerDataManager", "x");
  store->SetFloat("zvk_KeyUserTotalCash_PlayerDataManager", -3.f);
  Restart();
  const auto& inv = Data().Inventory();
  EXPECT_EQ(inv.gold, 0);
  EXPECT_EQ(inv.hammer, 0);
  EXPECT_EQ(inv.lives, 5);
  // The fallback is the field's own default, which is not zero here.
  EXPECT_EQ(inv.rateTipLevel, 33);
  // The negative total saved above counts as nothing paid.
  EXPECT_TRUE(Data().IsNonPayer());
}

TEST_F(Inventory, EconomyEventsCarryLevelAndGroupLabel) {
  for (int i = 0; i < 7; ++i) Progress().SetStars(i, 1);
  PlayerInventory::ReportGoldGain(CoinGainSource::ad_gamegift, 0);
  EXPECT_EQ(services.Count("trackEvent", "coin_gain"), 0) << "nothing for 0 coins";

  PlayerInventory::ReportGoldGain(RewardSource::ad, 250);
  // The level in play takes precedence over progress and is sent one higher, so 11 becomes 12. The
  // gain before it was sent with 7, from the seven levels given stars.
  services.levelInPlay = 11;
  FeatureUnlockConfig::Instance().SetGroup(2);
  PlayerInventory::ReportGoldCost(CoinCostType::props_pet_clothes, 90);

  auto gain = services.Named("trackEvent", "coin_gain").at(0).params;
  EXPECT_EQ(gain, (nlohmann::json{{"source", "ad"}, {"amount", 250}, {"current_level", 7}, {"user_label", "A"}}));
  auto cost = services.Named("trackEvent", "coin_cost").at(0).params;
  EXPECT_EQ(cost,
            (nlohmann::json{{"type", "props_pet_clothes"}, {"amount", 90}, {"current_level", 12}, {"user_label", "B"}}));
}

TEST_F(Inventory, MergeKeepsTheLargerAndUploadsLocalWins) {
  auto inv = Data().Inventory();
  inv.gold = 900;
  inv.hammer = 1;
  Data().SetInventory(inv);
  Progress().SetStars(20, 3);
  services.Clear();
  // The values go in by position: the checks below show 300 as gold, 4 as hammers and 2 as the
  // total paid.
  PlayerDataManager::CloudInventory cloud{300, 0, 0, 0, 4, 0, 0, 2.f, 0, 0, 0, 0, 0, 10};
  Data().MergeInventory(cloud);
  EXPECT_EQ(Data().Inventory().gold, 900);
  EXPECT_EQ(Data().Inventory().hammer, 4);
  EXPECT_FLOAT_EQ(Data().Inventory().UserTotalCash, 2.f);
  EXPECT_EQ(Data().Inventory().progressPrizeLevel, 11);
  // Local gold of 900 beats the cloud's 300 and is sent up. The hammers go the other way, 4 over
  // 1, so there is nothing to upload for them.
  EXPECT_EQ(services.Count("upload", "gold"), 1);
  EXPECT_EQ(services.Count("upload", "hammer"), 0);
  // Levels are indexed from zero, so stars on index 20 make a progress of 21.
  EXPECT_EQ(services.Named("upload", "progress").at(0).params, 21);
  Restart();
  EXPECT_EQ(Data().Inventory().hammer, 4);
}

}  // namespace
}  // namespace pf
