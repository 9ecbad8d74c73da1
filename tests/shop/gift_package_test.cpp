/*
 * Drives the limited-time gift offer through simulated app starts and clock jumps, and checks
 * which gift is on, for how long, and when it may pop up. The offer's state lives in preferences,
 * so a test writes a key first and then calls LoadShop, which makes a fresh manager read it. SetUp
 * has already spent the day's first start, so one LoadShop after ReachLevel(20) is enough to bring
 * a gift.
 */
#include "shop_fixture.hpp"

#include "platform/saved_date.hpp"

namespace pf::test {
namespace {

using GiftRotation = ShopFixture;

TEST_F(GiftRotation, FirstStartOfADayHidesTheGiftAndTheSecondOffersItForADay) {
  ReachLevel(20);  // the fixture made the first start of the day
  EXPECT_EQ(Gifts().GetRemainingSeconds(), -1);
  LoadShop();
  EXPECT_EQ(Gifts().GetRemainingSeconds(), GiftPackageManager::kOfferSeconds) << "a fresh install starts gift 0 at once";
  EXPECT_EQ(Gifts().CurrentGiftIndex(), 0);
  clock->Advance(3600);
  EXPECT_EQ(Gifts().GetRemainingSeconds(), GiftPackageManager::kOfferSeconds - 3600);
  // Dates are stored as ISO text, whatever the device language.
  EXPECT_EQ(Prefs().GetString(GiftPackageManager::kAppearKey), FormatIso8601(static_cast<UnixSeconds>(kStart)));
  // An hour has gone already, so this lands exactly on the end of the 86400 seconds, and there the
  // answer is -1, not 0.
  clock->Advance(GiftPackageManager::kOfferSeconds - 3600);
  EXPECT_EQ(Gifts().GetRemainingSeconds(), -1) << "ended after 24 hours";
  clock->Advance(3 * 3600);
  EXPECT_EQ(Gifts().GetRemainingSeconds(), -1) << "the next comes three hours after the end, not at it";
  // No LoadShop is needed here: asking for the time left is enough to see the next gift once the
  // gap exceeds 10800 seconds.
  clock->Advance(1);
  EXPECT_GT(Gifts().GetRemainingSeconds(), 0);
  EXPECT_EQ(Gifts().CurrentGiftIndex(), 0) << "an unbought gift comes again";
}

TEST_F(GiftRotation, BelowTheUnlockLevelNothingIsOffered) {
  ReachLevel(19);
  LoadShop();
  LoadShop();
  EXPECT_EQ(Gifts().GetRemainingSeconds(), -1);
  EXPECT_FALSE(Gifts().ShouldPop());
}

TEST_F(GiftRotation, BuyingMovesTheSequenceOnAndAfterTheSixthGiftsAreRandomButNeverTheFirst) {
  ReachLevel(20);
  Prefs().SetInt(GiftPackageManager::kProgressKey, 3);
  LoadShop();
  LoadShop();
  ASSERT_GT(Gifts().GetRemainingSeconds(), 0);
  // Progress 3 gives commodity 16 and progress 4 gives 17, so in sequence the id is progress + 13.
  EXPECT_EQ(Gifts().GetCurrentGift()->mCommodityId, 16);
  Data().BuyShopItem(16);
  Gifts().OnGiftBought();  // the player state's grant hook
  EXPECT_EQ(Gifts().Progress(), 4);
  EXPECT_EQ(Gifts().CurrentGiftIndex(), -1);
  clock->Advance(3 * 3600 + 1);
  ASSERT_GT(Gifts().GetRemainingSeconds(), 0);
  EXPECT_EQ(Gifts().GetCurrentGift()->mCommodityId, 17);
  Prefs().SetInt(GiftPackageManager::kProgressKey, 6);
  Prefs().SetInt(GiftPackageManager::kCurrentGiftKey, -1);
  LoadShop();
  // The pick is random, so one round proves little: were index 0 one of six equal picks, 20 rounds
  // would still miss it about 3 times in 100.
  for (int i = 0; i < 20; ++i) {
    Gifts().OnGiftBought();
    EXPECT_EQ(Gifts().Progress(), 6) << "stays at six";
    clock->Advance(3 * 3600 + 1);
    ASSERT_GT(Gifts().GetRemainingSeconds(), 0);
    EXPECT_GE(Gifts().CurrentGiftIndex(), 1);
  }
}

TEST_F(GiftRotation, AClockSetBackNeverLengthensTheGift) {
  ReachLevel(20);
  LoadShop();
  LoadShop();
  ASSERT_EQ(Gifts().GetRemainingSeconds(), GiftPackageManager::kOfferSeconds);
  clock->Advance(10 * 3600);
  // The clock now stands ten hours before the gift began, where start plus 24 hours minus now
  // would give 34 hours.
  clock->Advance(-20 * 3600);
  EXPECT_LE(Gifts().GetRemainingSeconds(), GiftPackageManager::kOfferSeconds);
  // A reset day in the future waits until the clock passes it again.
  const int opens = Gifts().OpensToday();
  Gifts().ResetDaily(1);
  EXPECT_EQ(Gifts().OpensToday(), opens);
}

TEST_F(GiftRotation, PopsAtMostThreeADayTenMinutesApart) {
  ReachLevel(20);
  LoadShop();
  LoadShop();
  EXPECT_TRUE(Gifts().ShouldPop());
  Gifts().RecordPop();
  clock->Advance(600);
  EXPECT_FALSE(Gifts().ShouldPop()) << "ten minutes are not more than ten minutes";
  clock->Advance(1);
  EXPECT_TRUE(Gifts().ShouldPop());
  Gifts().RecordPop();
  clock->Advance(601);
  Gifts().RecordPop();
  clock->Advance(601);
  // The last pop is 601 seconds old, so the gap is satisfied and the daily count alone refuses.
  EXPECT_FALSE(Gifts().ShouldPop()) << "three today";
}

TEST_F(GiftRotation, UnreadableSavedDatesReadAsLongAgo) {
  ReachLevel(20);
  Prefs().SetString(GiftPackageManager::kAppearKey, "31/12/2025 10:00:00 garbage");
  // Six gifts have indexes 0 to 5, so 9 names none of them.
  Prefs().SetInt(GiftPackageManager::kCurrentGiftKey, 9);
  LoadShop();
  LoadShop();
  EXPECT_EQ(Gifts().GetRemainingSeconds(), GiftPackageManager::kOfferSeconds) << "a damaged gift index offers the next at once";
}

}  // namespace
}  // namespace pf::test
