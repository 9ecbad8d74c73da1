/*
 * Checks the Halloween pack offer: the dates on which it opens, when it may pop up, and what a
 * purchase or the end time does to it. Start plays one app launch on the current saves, and the
 * launch count, end time and purchase record carry over from one call to the next. The pop-up mark
 * lasts only for the launch that set it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/preferences.hpp"
#include "events/halloween/halloween_pack_manager.hpp"
#include "frame/services/feature_gate.hpp"
#include "player/player_fixture.hpp"

namespace pf::test {
namespace {

class HalloweenPack : public PlayerFixture {
 protected:
  void TearDown() override {
    HalloweenPackManager::ResetInstanceForTest();
    PlayerFixture::TearDown();
  }
  void At(const std::string& iso) {
    UnixSeconds t = 0;
    ASSERT_TRUE(ParseIso8601(iso, t));
    clock->Set(double(t));
  }
  // An app start, then the map's refresh.
  HalloweenPackManager& Start() {
    HalloweenPackManager::ResetInstanceForTest();
    HalloweenPackManager& m = HalloweenPackManager::Instance();
    m.LoadState();
    m.ExpireIfOver();
    m.RefreshOpenState();
    return m;
  }
};

TEST_F(HalloweenPack, OpensStrictlyInsideTheDatesOfEveryYear) {
  struct Case {
    const char* at;
    bool open;
  };
  // Both limits are exclusive: the offer is shut at exactly 30 October 00:00:00 and at 2 November
  // 23:59:59, but open one second inside either.
  for (const Case c : {Case{"2026-10-30T00:00:00Z", false}, Case{"2026-10-30T00:00:01Z", true},
                       Case{"2026-11-02T23:59:58Z", true}, Case{"2026-11-02T23:59:59Z", false},
                       Case{"2031-10-31T12:00:00Z", true}, Case{"2026-12-25T12:00:00Z", false}}) {
    // Wiping the saves keeps an offer opened by one case from carrying over into the next.
    Prefs().DeleteAll();
    SetGateOpen(FeatureGate::Seasonal, true);
    At(c.at);
    EXPECT_EQ(Start().IsValid, c.open ? 1 : 0) << c.at;
  }
}

TEST_F(HalloweenPack, PopsOnceAStartFromTheSecondStartAndABuyClosesItForGood) {
  At("2026-10-31T12:00:00Z");
  Start();
  // The gate shut: no key of the offer is written, the start count neither.
  EXPECT_FALSE(Prefs().HasKey(HalloweenPackManager::kKeyIsValid));
  EXPECT_FALSE(Prefs().HasKey(HalloweenPackManager::kKeyAppOpenCount));
  SetGateOpen(FeatureGate::Seasonal, true);
  // Counting starts from a known 0, so the two launches below bring it to 1 and then 2, and 2 is
  // enough for a pop-up.
  Prefs().SetInt(HalloweenPackManager::kKeyAppOpenCount, 0);
  // The very first start: open, but it does not pop.
  HalloweenPackManager& first = Start();
  EXPECT_EQ(first.IsValid, 1);
  EXPECT_FALSE(first.CanPop());
  HalloweenPackManager& second = Start();
  EXPECT_EQ(second.AppOpenCount, 2);
  ASSERT_TRUE(second.CanPop());
  second.MarkPopped();
  EXPECT_FALSE(second.CanPop());
  // From 31 October 12:00:00 to the end on 2 November 23:59:59.
  EXPECT_EQ(second.GetRemainingSeconds(), 2 * 86400 + 11 * 3600 + 59 * 60 + 59);
  EXPECT_TRUE(Start().CanPop());  // the next start pops again

  // Goes through Instance() because the Start just above has replaced the manager behind `second`.
  // Although the record names only 2026, the purchase keeps the offer shut in 2027 too.
  HalloweenPackManager::Instance().OnPackBought();
  EXPECT_EQ(Prefs().GetString(HalloweenPackManager::kKeyBuyStatus, ""), "2026,");
  EXPECT_FALSE(Start().CanPop());
  At("2027-10-31T12:00:00Z");
  EXPECT_EQ(Start().IsValid, 0);
}

TEST_F(HalloweenPack, EndsAfterItsEndTimeAndCountsDownToMinusOne) {
  SetGateOpen(FeatureGate::Seasonal, true);
  At("2026-11-01T12:00:00Z");
  Start();
  At("2026-11-03T00:00:00Z");
  HalloweenPackManager& m = Start();
  EXPECT_EQ(m.IsValid, 0);
  EXPECT_EQ(m.GetRemainingSeconds(), -1);
  // An unreadable end reads as long past.
  Prefs().SetInt(HalloweenPackManager::kKeyIsValid, 1);
  Prefs().SetString(HalloweenPackManager::kKeyEndTime, "not a date");
  HalloweenPackManager::ResetInstanceForTest();
  // Only LoadState runs here, without ExpireIfOver, so an offer with an unreadable end is already
  // closed while it is being read.
  HalloweenPackManager::Instance().LoadState();
  EXPECT_EQ(HalloweenPackManager::Instance().IsValid, 0);
}

TEST_F(HalloweenPack, OwnsOnlyTheTwoHalloweenProductsItSells) {
  HalloweenPackManager& m = HalloweenPackManager::Instance();
  // The ids on both sides of 26 and 27 must yield no pack, so that another offer's product is not
  // claimed here.
  for (int id : {19, 20, 25, 26, 27, 28, 29}) {
    const auto pack = m.GetPack(id);
    EXPECT_EQ(pack.has_value(), id == 26 || id == 27) << id;
    if (pack) {
      EXPECT_GT(pack->mGold, 0) << id;
      EXPECT_GT(pack->mPrice, 0) << id;
    }
  }
}

}  // namespace
}  // namespace pf::test
