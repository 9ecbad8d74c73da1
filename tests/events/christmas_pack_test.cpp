/*
 * Checks when the Christmas pack offer opens, pops and ends, with the clock set by hand and the
 * state kept in Prefs. Reload resets the manager singleton and loads it from the saved keys, as a
 * restart of the game would, and RefreshOpenState then decides whether the offer opens. The gate,
 * clock and keys must be set before Reload, because loading already ends an offer whose time is
 * over.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/preferences.hpp"
#include "events/christmas/christmas_pack_manager.hpp"
#include "frame/services/feature_gate.hpp"
#include "player/player_fixture.hpp"

namespace pf::test {
namespace {

class Pack : public PlayerFixture {
 protected:
  void TearDown() override {
    ChristmasPackManager::ResetInstanceForTest();
    PlayerFixture::TearDown();
  }
  // Returns void because ASSERT_TRUE needs it; a string that does not parse fails the test and
  // leaves the clock as it was.
  void At(const std::string& iso) {
    UnixSeconds t = 0;
    ASSERT_TRUE(ParseIso8601(iso, t));
    clock->Set(double(t));
  }
  ChristmasPackManager& Reload() {
    ChristmasPackManager::ResetInstanceForTest();
    ChristmasPackManager::Instance().LoadState();
    return ChristmasPackManager::Instance();
  }
};

TEST_F(Pack, TheOfferOpensOnlyStrictlyInsideItsDatesAndOncePerWindow) {
  SetGateOpen(FeatureGate::Seasonal, true);
  struct Case {
    const char* at;
    bool opens;
  };
  for (const Case c : {Case{"2019-12-20T00:00:00Z", false}, Case{"2019-12-20T00:00:01Z", true},
                       Case{"2020-01-01T23:59:58Z", true}, Case{"2020-01-01T23:59:59Z", false}}) {
    // Each case needs an empty save, or a window opened by an earlier case would count as used.
    Prefs().DeleteAll();
    SetGateOpen(FeatureGate::Seasonal, true);
    At(c.at);
    ChristmasPackManager& m = Reload();
    m.RefreshOpenState();
    EXPECT_EQ(m.CanPop(), c.opens) << c.at;
  }
  // Popped once, then ended: the same window never opens it again.
  Prefs().DeleteAll();
  SetGateOpen(FeatureGate::Seasonal, true);
  At("2019-12-25T10:00:00Z");
  Reload().RefreshOpenState();
  ChristmasPackManager::Instance().MarkPopped();
  EXPECT_FALSE(Reload().CanPop());
  At("2020-01-02T00:00:00Z");
  EXPECT_EQ(Reload().IsValid, 0);
  At("2019-12-30T10:00:00Z");
  ChristmasPackManager& again = Reload();
  again.RefreshOpenState();
  EXPECT_EQ(again.IsValid, 0);
}

TEST_F(Pack, AClosedGateOrADamagedEndLeavesTheOfferShut) {
  // The gate is not opened here, so the time inside the dates shows that the gate alone keeps the
  // offer shut.
  At("2019-12-25T10:00:00Z");
  ChristmasPackManager& m = Reload();
  m.RefreshOpenState();
  EXPECT_FALSE(m.CanPop());
  EXPECT_FALSE(Prefs().HasKey(ChristmasPackManager::kKeyIsValid));
  // An unreadable end date reads as long past: the offer counts as ended.
  SetGateOpen(FeatureGate::Seasonal, true);
  Prefs().SetInt(ChristmasPackManager::kKeyIsValid, 1);
  Prefs().SetString(ChristmasPackManager::kKeyEndTime, "not a date");
  EXPECT_EQ(Reload().IsValid, 0);
}

TEST_F(Pack, OnlyTheThreeChristmasProductsArePacksOfThisOffer) {
  ChristmasPackManager& m = Reload();
  // 28 and 32 are the neighbours just outside the range.
  for (int id : {28, 29, 30, 31, 32}) {
    const auto pack = m.FindPack(id);
    EXPECT_EQ(pack.has_value(), id >= 29 && id <= 31) << id;
    if (pack) {
      EXPECT_GT(pack->mGold, 0) << id;
    }
  }
}

}  // namespace
}  // namespace pf::test
