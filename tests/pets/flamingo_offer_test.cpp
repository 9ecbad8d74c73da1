// The flamingo's offer: when it shows, pops and hands out Get, and its daily pop count.
#include "pets/pet_fixture.hpp"

#include "engine/preferences.hpp"
#include "pets/flamingo/flamingo_manager.hpp"
#include "platform/saved_date.hpp"
#include "player/feature_and_strategy_manager.hpp"

namespace pf::test {
namespace {

constexpr const char* kLoginDays = "zvk_KeyTotalLoginDays_FeatureAndStrategyManager";
constexpr const char* kLastLoginDay = "zvk_KeyLastLoginDay_FeatureAndStrategyManager";

class FlamingoOffer : public PetFixture {
 protected:
  void TearDown() override {
    FlamingoManager::ResetForTest();
    FeatureAndStrategyManager::ResetInstanceForTest();
    PetFixture::TearDown();
  }
  // A new app start: the login day is counted, then the offer reads its keys.
  FlamingoManager& Start() {
    FeatureAndStrategyManager::ResetInstanceForTest();
    FeatureAndStrategyManager::Instance().Load();
    FlamingoManager::ResetForTest();
    FlamingoManager::Instance().LoadSaved();
    return FlamingoManager::Instance();
  }
  void NextDay() { clock->Advance(24 * 3600); }
};

TEST_F(FlamingoOffer, TheGateFollowsLevelLoginDaysFlagAndPops) {
  struct Case {
    int level, loginDays;
    bool unlocked;
    int pops;
    bool entry, autoPop, get;
  };
  const Case kCases[] = {
      {18, 3, false, 0, false, false, false},  // one level short
      {19, 1, false, 0, true, true, false},    // first login day: the count-down pops once
      {19, 1, false, 1, true, false, false},   // ... and not again that day
      {19, 2, false, 1, true, false, true},    // second day: Get, whatever the pops
      {40, 5, true, 0, false, false, false},   // taken: gone for good
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " days " + std::to_string(c.loginDays));
    // The cases climb in level; each starts the offer afresh on its count of login days.
    ReachLevel(c.level);
    for (const char* key : {FlamingoManager::kUnlockedKey, FlamingoManager::kPopCountKey, kLastLoginDay})
      Prefs().DeleteKey(key);
    Prefs().SetInt(kLoginDays, c.loginDays - 1);
    Start();
    ASSERT_EQ(FeatureAndStrategyManager::Instance().GetTotalLoginDays(), c.loginDays);
    FlamingoManager& offer = FlamingoManager::Instance();
    if (c.unlocked) offer.SetUnlocked();
    for (int i = 0; i < c.pops; ++i) offer.AddPopCount();
    EXPECT_EQ(offer.IsEntryVisible(), c.entry);
    EXPECT_EQ(offer.ShouldAutoPop(), c.autoPop);
    EXPECT_EQ(offer.CanOfferUnlock(), c.get);
  }
}

TEST_F(FlamingoOffer, TakingItUnlocksTheFlamingoForGood) {
  ReachLevel(19);
  FlamingoManager& offer = Start();
  EXPECT_FALSE(Pet(PetType::flamingo).IsUnlocked());
  offer.SetUnlocked();
  // Closing the game before the claim show keeps it.
  FlamingoManager& again = Start();
  LoadPets();
  EXPECT_TRUE(again.HasUnlocked());
  EXPECT_TRUE(Pet(PetType::flamingo).IsUnlocked());
  EXPECT_FALSE(again.IsEntryVisible());
}

TEST_F(FlamingoOffer, ThePopCountStartsAgainOnlyOnALaterDay) {
  ReachLevel(19);
  FlamingoManager& offer = Start();
  offer.ResetDailyPops();  // no day stored yet: a new count starts
  offer.AddPopCount();
  offer.ResetDailyPops();
  EXPECT_EQ(offer.mPopCount, 1) << "same day";
  clock->Advance(-2 * 24 * 3600);
  offer.ResetDailyPops();
  EXPECT_EQ(offer.mPopCount, 1) << "a clock set back hands out no second pop";
  clock->Advance(3 * 24 * 3600);
  offer.ResetDailyPops();
  EXPECT_EQ(offer.mPopCount, 0);
  EXPECT_TRUE(offer.ShouldAutoPop());

  // An unreadable day reads as the earliest: the next entry resets.
  offer.AddPopCount();
  Prefs().SetString(FlamingoManager::kResetTimeKey, "13/45/2026 junk");
  FlamingoManager& loaded = Start();
  EXPECT_EQ(loaded.mPopCount, 1);
  loaded.ResetDailyPops();
  EXPECT_EQ(loaded.mPopCount, 0);
  EXPECT_TRUE(SavedDate::Has(FlamingoManager::kResetTimeKey));
}

TEST_F(FlamingoOffer, NoResetBeforeTheOfferOrAfterItIsTaken) {
  ReachLevel(18);
  FlamingoManager& offer = Start();
  offer.AddPopCount();
  NextDay();
  offer.ResetDailyPops();
  EXPECT_EQ(offer.mPopCount, 1);
  EXPECT_FALSE(SavedDate::Has(FlamingoManager::kResetTimeKey));
}

}  // namespace
}  // namespace pf::test
