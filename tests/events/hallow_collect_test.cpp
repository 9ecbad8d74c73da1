/*
 * Runs the Halloween collecting event over chosen dates and checks when it opens, how wins turn
 * into stage prizes and when it closes. A test sets the clock, the player's level and the seasonal
 * gate, then calls Start, which rebuilds the manager from the saves and lets it close or open.
 * Wins raise the progress, and each claim pays one reached stage. Start replaces the singleton, so
 * references taken before it should not be used afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/preferences.hpp"
#include "events/halloween/hallow_collect_manager.hpp"
#include "frame/services/feature_gate.hpp"
#include "player/player_data_manager.hpp"
#include "player/player_fixture.hpp"
#include "player/progress_manager.hpp"

namespace pf::test {
namespace {

class HallowCollect : public PlayerFixture {
 protected:
  void TearDown() override {
    HallowCollectManager::ResetInstanceForTest();
    PlayerFixture::TearDown();
  }
  void At(const std::string& iso) {
    UnixSeconds t = 0;
    // A failed ASSERT leaves only this helper; the calling test goes on with the clock unchanged.
    ASSERT_TRUE(ParseIso8601(iso, t));
    clock->Set(double(t));
  }
  void Levels(int levels) {
    std::string stars;
    for (int i = 0; i < levels; ++i) stars += i ? ",3" : "3";
    Prefs().SetString("zvkland_KeyGameProgress_ProgressManager", stars);
    ProgressManager::Instance().Load();
  }
  // An app start, then the map's refresh.
  HallowCollectManager& Start() {
    HallowCollectManager::ResetInstanceForTest();
    HallowCollectManager& m = HallowCollectManager::Instance();
    m.LoadState();
    m.CloseIfDone();
    m.RefreshOpenState();
    return m;
  }
  void Win(int n) {
    for (int i = 0; i < n; ++i) HallowCollectManager::Instance().AddProgress();
  }
};

TEST_F(HallowCollect, OpensAtHalloweenCountsWinsAndPaysEachStageInTurn) {
  At("2026-10-31T10:00:00Z");
  Levels(150);
  Win(3);  // counted while closed, dropped when it opens
  EXPECT_EQ(Start().IsValid, 0);
  SetGateOpen(FeatureGate::Seasonal, true);
  HallowCollectManager& m = Start();
  ASSERT_EQ(m.IsValid, 1);
  // The player's level picks the type: 150 finished levels give type 1, while the 20 in the next
  // test give type 0.
  EXPECT_EQ(m.Type, 1);
  EXPECT_EQ(m.Progress, 0);
  EXPECT_EQ(m.GetTargets(), (std::vector<int>{10, 20, 30, 50}));
  EXPECT_TRUE(m.CanPop());
  m.MarkPopped();
  EXPECT_FALSE(m.CanPop());
  EXPECT_FALSE(m.HasPrizeToClaim());

  // Two stages reached: one claim pays only the first; the second still waits.
  Win(20);
  const int gold = PlayerDataManager::Instance().Inventory().gold;
  const HallowStageGrant first = m.ClaimPrize();
  EXPECT_EQ(first.Gold, 100);
  EXPECT_EQ(first.Rocket, 1);
  EXPECT_EQ(first.Bomb, 1);
  EXPECT_EQ(PlayerDataManager::Instance().Inventory().gold, gold + 100);
  // The year is on record after the first claim already, yet the second stage can still be
  // claimed, so the record alone does not end the running event.
  EXPECT_EQ(Prefs().GetString(HallowCollectManager::kKeyPrizeStatus, ""), "2026,");
  EXPECT_TRUE(m.HasPrizeToClaim());
  EXPECT_EQ(m.ClaimPrize().Gold, 200);
  EXPECT_FALSE(m.HasPrizeToClaim());
  EXPECT_EQ(m.ClaimPrize().Gold, 0);  // a second tap grants nothing

  // Progress goes from 20 to 50 and reaches the targets 30 and 50 together, which takes two
  // claims.
  Win(30);
  m.ClaimPrize();
  const HallowStageGrant last = m.ClaimPrize();
  EXPECT_EQ(last.Gold, 1000);
  EXPECT_EQ(last.Hammer, 1);
  // All four claimed: closed, and this year never opens again.
  EXPECT_EQ(m.IsValid, 0);
  EXPECT_EQ(Start().IsValid, 0);
  At("2027-10-31T10:00:00Z");
  EXPECT_EQ(Start().IsValid, 1);
}

TEST_F(HallowCollect, AReachedStageKeepsTheEventOpenPastItsEndUntilClaimed) {
  SetGateOpen(FeatureGate::Seasonal, true);
  Levels(20);
  At("2026-11-01T10:00:00Z");
  HallowCollectManager& m = Start();
  EXPECT_EQ(m.Type, 0);
  // One win short of the first target, 10, so no prize is waiting and the event closes once its
  // end has passed.
  Win(9);
  At("2026-11-02T23:59:59Z");  // the end itself still counts as before it
  EXPECT_EQ(Start().IsValid, 1);
  At("2026-11-03T00:00:00Z");
  EXPECT_EQ(Start().IsValid, 0);
  EXPECT_EQ(HallowCollectManager::Instance().GetRemainingSeconds(), -1);

  At("2027-10-31T10:00:00Z");
  Start();
  Win(10);
  At("2027-11-03T00:00:00Z");
  HallowCollectManager& late = Start();
  ASSERT_EQ(late.IsValid, 1);
  EXPECT_TRUE(late.HasPrizeToClaim());
  // Ten wins left one prize due, which kept the event open. Claiming it closes the event at once,
  // without another Start, since the end has passed.
  EXPECT_EQ(late.ClaimPrize().Gold, 100);
  EXPECT_EQ(late.IsValid, 0);
}

TEST_F(HallowCollect, OutOfRangeSavesGiveNoPrize) {
  SetGateOpen(FeatureGate::Seasonal, true);
  // The clock lies before the saved end, so expiry cannot be the reason that no prize is due.
  At("2026-10-31T10:00:00Z");
  // Stages are numbered 0 to 3, so a claimed count of 4, 5 or -1 names no next stage, and even
  // progress 500 earns nothing.
  struct Case {
    int type, progress, claimed;
  };
  // Type 1 at 25 with two claims: the next target is 30.
  for (const Case c : {Case{1, 25, 2}, Case{0, 500, 4}, Case{0, 500, 5}, Case{1, 500, -1}}) {
    Prefs().SetInt(HallowCollectManager::kKeyIsValid, 1);
    Prefs().SetString(HallowCollectManager::kKeyEndTime, "2026-11-02T23:59:59Z");
    Prefs().SetInt(HallowCollectManager::kKeyType, c.type);
    Prefs().SetInt(HallowCollectManager::kKeyProgress, c.progress);
    Prefs().SetInt(HallowCollectManager::kKeyHasGetPrizeCount, c.claimed);
    HallowCollectManager::ResetInstanceForTest();
    HallowCollectManager::Instance().LoadState();
    EXPECT_FALSE(HallowCollectManager::Instance().HasPrizeToClaim()) << c.progress << " " << c.claimed;
    EXPECT_EQ(HallowCollectManager::Instance().ClaimPrize().Gold, 0);
  }
  EXPECT_TRUE(HallowCollectManager::GetStagePrizes(4).empty());
}

}  // namespace
}  // namespace pf::test
