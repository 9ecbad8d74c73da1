/*
 * Checks the rules of the pass: how stars complete rows, when a pass starts and ends, what may be
 * claimed, and when the map offers it. The tests drive the manager through the shared fixture,
 * whose LoadPass rebuilds the managers from the same saves, and compare both the returned prize
 * and the stored flags. Rows are counted from 0 in the code, while some messages count them from
 * 1. A claim needs a running pass, a high enough level and a completed row, and paid prizes also
 * need the purchase.
 */
#include "pass_fixture.hpp"

#include "platform/saved_date.hpp"

namespace pf::test {
namespace {

using PassRules = PassFixture;

// Builds the saved form of the claim flags: one entry per row with a comma after each, the last
// included. Flags(1) is "1," followed by "0," for the remaining rows.
std::string Flags(int claimedFirst) {
  std::string s;
  for (int k = 0; k < PassManager::kRowCount; ++k) s += k < claimedFirst ? "1," : "0,";
  return s;
}

TEST_F(PassRules, RowProgressWalksTheRowCosts) {
  struct Case {
    int stars;
    PassManager::RowProgress expected;
  };
  // The three numbers are completed rows, stars into the current row and that row's cost. With 8
  // stars, 3 pay for the first row and 5 of the next 6 remain. The first 27 rows cost 1134, so
  // after the last one the count keeps running against its cost: 1300 gives 166 of 84.
  const Case cases[] = {
      {0, {0, 0, 3}},        {2, {0, 2, 3}},          {3, {1, 0, 6}},          {8, {1, 5, 6}},
      {1217, {27, 83, 84}},  {1218, {28, 84, 84}},    {1300, {28, 166, 84}},
  };
  for (const Case& c : cases) EXPECT_EQ(Pass().GetRowProgress(c.stars), c.expected) << c.stars;
  int total = 0;
  for (int cost : Pass().RowCosts()) total += cost;
  EXPECT_EQ(total, 1218);
}

TEST_F(PassRules, APassStartsFromLevelIndexEightForThirtyDaysKeepingItsStars) {
  ReachLevel(7);
  Pass().SetStars(5);
  Pass().Activate();
  EXPECT_EQ(Prefs().GetInt(PassManager::kIsValidKey), 0);
  EXPECT_EQ(Pass().GetRemainingSeconds(), -1);
  // A single star on level 7 is enough to move the player to level index 8, where a pass may
  // start.
  Progress().SetStars(7, 1);
  Pass().Activate();
  EXPECT_EQ(Prefs().GetInt(PassManager::kIsValidKey), 1);
  EXPECT_EQ(SavedDate::Read(PassManager::kEndTimeKey), static_cast<UnixSeconds>(kStart) + 30 * 86400);
  EXPECT_EQ(Pass().GetRemainingSeconds(), 30 * 86400);
  EXPECT_EQ(Pass().Stars(), 5) << "stars won while no pass ran count in the new one";
  // The reload shows that the running pass and its stars come from the saves and not from memory.
  LoadPass();
  EXPECT_EQ(Pass().IsValid(), 1);
  EXPECT_EQ(Pass().Stars(), 5);
}

TEST_F(PassRules, AFreeRowIsClaimedOnceAndItsPaidPrizeWaitsForThePurchase) {
  RunningPass(3);
  const int rockets = Data().Inventory().randomPosRocket;
  EXPECT_FALSE(Pass().ClaimPaid(0).infiniteMinutes) << "not bought";
  const PassPrize got = Pass().ClaimFree(0);
  EXPECT_EQ(got.rocket, 1);
  EXPECT_EQ(Data().Inventory().randomPosRocket, rockets + 1);
  EXPECT_EQ(Prefs().GetString(PassManager::kFreeClaimedKey), Flags(1));
  EXPECT_TRUE(Pass().ClaimFree(0).IsEmpty()) << "claimed already";
  EXPECT_EQ(Data().Inventory().randomPosRocket, rockets + 1);
  // Three stars complete just the first row. Its free prize is taken and its paid one is still
  // locked, so nothing is left to claim.
  EXPECT_FALSE(Pass().HasClaimable());

  EXPECT_TRUE(Pass().MarkBought());
  EXPECT_TRUE(Pass().HasClaimable()) << "buying opens the paid prizes of completed rows";
  EXPECT_EQ(Pass().ClaimPaid(0).infiniteMinutes, 30);
  EXPECT_EQ(Data().InfiniteLifeSecondsLeft(), 30 * 60);
  EXPECT_EQ(Prefs().GetString(PassManager::kPaidClaimedKey), Flags(1));
}

TEST_F(PassRules, ClaimsThatAreNotAllowedGrantNothing) {
  struct Case {
    const char* what;
    int level, stars, row;
    bool activate;
  };
  // Each case breaks one condition and meets the others. 1218 stars complete all 28 rows, so a
  // refusal there cannot come from missing stars.
  const Case cases[] = {
      {"below level 8", 7, 1218, 0, true},  {"no running pass", 8, 1218, 0, false},
      {"row not completed", 8, 2, 0, true}, {"row below 0", 8, 1218, -1, true},
      {"row past 27", 8, 1218, 28, true},
  };
  for (const Case& c : cases) {
    // A new store alone is not enough: Restart and LoadPass also drop what the managers remember
    // from the previous case.
    store = MakeMemoryPreferences();  // a fresh profile
    SetPrefs(store);
    Restart();
    LoadPass();
    ReachLevel(c.level);
    // The flag is written directly because Activate would refuse below level 8. The second
    // LoadPass makes the manager pick it up.
    if (c.activate) Prefs().SetInt(PassManager::kIsValidKey, 1);
    LoadPass();
    Pass().SetStars(c.stars);
    const PlayerInventory before = Data().Inventory();
    EXPECT_TRUE(Pass().ClaimFree(c.row).IsEmpty()) << c.what;
    EXPECT_EQ(Data().Inventory(), before) << c.what;
    // A refused claim must not write the flags at all, so the key still reads as empty.
    EXPECT_EQ(Prefs().GetString(PassManager::kFreeClaimedKey), "") << c.what;
  }
}

TEST_F(PassRules, CompletedRowsAreIndependentAndClaimAllAddsEverythingUp) {
  RunningPass(1218);
  EXPECT_EQ(Pass().ClaimFree(27).lives, 4) << "the last row before the one before it";
  EXPECT_EQ(Pass().ClaimFree(26).bomb, 3);
  Pass().MarkBought();
  const PassPrize total = Pass().ClaimAll();
  // Free: rockets 1+1+2+2+3+3, and so on; row 27 and 28 are gone already.
  EXPECT_EQ(total.rocket, 12);
  // ClaimAll adds up just what it grants itself, so the 3 bombs and 4 lives claimed singly above
  // are missing from its totals.
  EXPECT_EQ(total.bomb, 12 - 3);
  EXPECT_EQ(total.lives, 18 - 4);
  EXPECT_EQ(total.coins, 1000 + 1000 + 2000 + 2000 + 3000 + 3000) << "no pets: fashion rows give their coins";
  EXPECT_EQ(total.infiniteMinutes, 30 + 30 + 60 + 60 + 180);
  EXPECT_TRUE(Pass().AreAllPrizesClaimed());
  EXPECT_TRUE(Pass().ClaimAll().IsEmpty());
}

TEST_F(PassRules, AFashionRowGivesTheFashionWhileNotOwnedAndItsCoinsOnceItIs) {
  bool owned = false;
  std::vector<int> unlocked;
  // Stands in for the pets' side, which here knows fashion 101 and no other. Ownership is captured
  // by reference, so unlocking it changes what the next lookup reports.
  GrantLinks().findFashion = [&owned](int id) -> std::optional<FashionPrizeLook> {
    if (id != 101) return std::nullopt;
    return FashionPrizeLook{owned, "fashion_cat_2", "FashionCat2"};
  };
  GrantLinks().unlockFashion = [&](int id) {
    unlocked.push_back(id);
    owned = true;
  };
  RunningPass(1218);
  Pass().MarkBought();
  // The rows take their fashion state from the links at this call, so it has to follow any change
  // of ownership before a claim is made.
  Pass().RefreshFashionRows();
  const int gold = Data().Inventory().gold;
  const PassPrize cat = Pass().ClaimPaid(19);
  EXPECT_TRUE(cat.fashionPending);
  EXPECT_EQ(unlocked, std::vector<int>{101});
  EXPECT_EQ(Data().Inventory().gold, gold) << "the fashion instead of the coins";

  // Owned already (and fashion 1 unknown): their coins, gathered as counts.
  Prefs().SetString(PassManager::kPaidClaimedKey, "");
  LoadPass();
  Pass().RefreshFashionRows();
  const PassPrize total = Pass().ClaimAll();
  EXPECT_TRUE(total.fashionIds.empty());
  EXPECT_EQ(Data().Inventory().gold - gold, total.coins);
  // Still the one unlock from the single claim: an owned fashion is paid in coins and not unlocked
  // again.
  EXPECT_EQ(unlocked.size(), 1u);

  owned = false;
  Prefs().SetString(PassManager::kPaidClaimedKey, "");
  LoadPass();
  Pass().RefreshFashionRows();
  EXPECT_EQ(Pass().ClaimAll().fashionIds, std::vector<int>{101}) << "claimed together, listed by id";
}

TEST_F(PassRules, TheLastClaimEndsThePassAtTheNextMidnight) {
  // The start time is a midnight, so one day after it is the next one, and the 120 seconds added
  // later cross it.
  clock->Set(kStart + 23 * 3600 + 59 * 60);  // 23:59
  RunningPass(1218);
  Pass().MarkBought();
  Pass().ClaimAll();
  EXPECT_EQ(SavedDate::Read(PassManager::kResetTimeKey), static_cast<UnixSeconds>(kStart) + 86400);
  Pass().CheckExpire();
  EXPECT_EQ(Pass().IsValid(), 1) << "until midnight";
  clock->Advance(120);  // 00:01
  Pass().CheckExpire();
  EXPECT_EQ(Pass().IsValid(), 0);
  EXPECT_EQ(Prefs().GetInt(PassManager::kStarsKey), 0);
  EXPECT_EQ(Pass().HasBought(), 1) << "kept until the next pass starts";
  Pass().Activate();
  EXPECT_EQ(Pass().IsValid(), 1);
  EXPECT_EQ(Pass().Stars(), 0);
  // Expiry clears the stars but leaves the purchase flag; it is the next Activate that clears the
  // flag along with the claims.
  EXPECT_EQ(Pass().HasBought(), 0) << "a bought pass lasts one period";
  EXPECT_EQ(Prefs().GetString(PassManager::kFreeClaimedKey), "");
  EXPECT_FALSE(Pass().AreAllPrizesClaimed());
}

TEST_F(PassRules, APassPastItsEndRunsUntilItsUnlockedPrizesAreClaimed) {
  RunningPass(3);
  // Exactly 30 days counts as past the end. The remaining time reads -1 although the pass is still
  // valid, so the two must not be taken for each other.
  clock->Advance(30 * 86400);
  EXPECT_TRUE(Pass().IsPastEnd());
  EXPECT_EQ(Pass().GetRemainingSeconds(), -1);
  Pass().CheckExpire();
  EXPECT_EQ(Pass().IsValid(), 1) << "row 1's free prize is still there";
  Pass().ClaimFree(0);
  Pass().CheckExpire();
  EXPECT_EQ(Pass().IsValid(), 0);
}

TEST_F(PassRules, DamagedSavesReadAsTheirDefaults) {
  RunningPass(3);
  Prefs().SetString(PassManager::kEndTimeKey, "not a date");
  Prefs().SetString(PassManager::kResetTimeKey, "31/31/2026");
  // Entries that are not numbers read as 0, and the result has 28 entries whatever the length of
  // the text.
  Prefs().SetString(PassManager::kFreeClaimedKey, "1,x,,7,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,1,1");
  Prefs().SetString(PassManager::kPaidClaimedKey, "1");
  LoadPass();
  EXPECT_TRUE(Pass().IsPastEnd()) << "an unreadable end counts as past";
  EXPECT_EQ(Pass().ResetTime(), SavedDate::kEarliest);
  const std::vector<int> free = Pass().FreeClaimed();
  ASSERT_EQ(free.size(), 28u);
  EXPECT_EQ(free[0], 1);
  EXPECT_EQ(free[1], 0);
  EXPECT_EQ(free[2], 0);
  EXPECT_EQ(free[3], 7) << "any number other than 0 is claimed";
  EXPECT_EQ(Pass().PaidClaimed()[0], 1);
  // The saved list held a single entry; the rows it does not mention count as unclaimed.
  EXPECT_EQ(Pass().PaidClaimed()[27], 0);
  Pass().CheckExpire();
  EXPECT_EQ(Pass().IsValid(), 0) << "past its end with nothing to claim";
}

TEST_F(PassRules, BuyingTwiceInOnePeriodCountsOnce) {
  RunningPass(0);
  EXPECT_TRUE(Pass().MarkBought());
  EXPECT_FALSE(Pass().MarkBought()) << "a restored or repeated purchase grants nothing again";
  EXPECT_EQ(Prefs().GetInt(PassManager::kHasBoughtKey), 1);
}

TEST_F(PassRules, TheMapOffersThePassToARegularPayerAfterTenStarts) {
  auto& pop = TravelPassPopManager::Instance();
  EXPECT_EQ(pop.GetAppOpenCount(), 1) << "this start counted";
  // SetUp has counted one start, and nine more loads make ten.
  for (int i = 0; i < 9; ++i) LoadPass();
  EXPECT_EQ(Prefs().GetInt(TravelPassPopManager::kAppOpenCountKey), 10);
  // The offer needs 10 app starts, a total open count of 4 and 2 payments. Each refusal below
  // lowers one of them by one and restores the others.
  Strategy().SetTotalOpenCount(4);
  Data().Inventory().PayCount = 2;
  EXPECT_TRUE(TravelPassPopManager::Instance().ShouldPop());
  Data().Inventory().PayCount = 1;
  EXPECT_FALSE(TravelPassPopManager::Instance().ShouldPop());
  Data().Inventory().PayCount = 2;
  Strategy().SetTotalOpenCount(3);
  EXPECT_FALSE(TravelPassPopManager::Instance().ShouldPop());
  Strategy().SetTotalOpenCount(4);
  TravelPassPopManager::Instance().SetAppOpenCount(9);
  EXPECT_FALSE(TravelPassPopManager::Instance().ShouldPop());
}

}  // namespace
}  // namespace pf::test
