/*
 * Takes the deep sea event through its runs: one is started, gains a point per win, and ends by a
 * claim of the summed prizes or by closing without one. Reload rebuilds the manager from Prefs,
 * and Enter adds the refreshes of a map entry, which record the window, expire a run that is over
 * and renew the free try. The player's level count picks the prize table at the start, and a claim
 * pays into PlayerDataManager. A separate notice manager covers the week before, with its own
 * window and pop count.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/preferences.hpp"
#include "events/deep_sea/deep_sea_manager.hpp"
#include "frame/services/feature_gate.hpp"
#include "player/player_data_manager.hpp"
#include "player/player_fixture.hpp"
#include "player/progress_manager.hpp"

namespace pf::test {
namespace {

class DeepSea : public PlayerFixture {
 protected:
  void TearDown() override {
    DeepSeaManager::ResetInstanceForTest();
    DeepSeaNoticeManager::ResetInstanceForTest();
    PlayerFixture::TearDown();
  }
  void At(const std::string& iso) {
    UnixSeconds t = 0;
    ASSERT_TRUE(ParseIso8601(iso, t));
    clock->Set(double(t));
  }
  DeepSeaManager& Reload() {
    DeepSeaManager::ResetInstanceForTest();
    DeepSeaManager::Instance().LoadState();
    return DeepSeaManager::Instance();
  }
  // A player with `levels` levels won.
  void Levels(int levels) {
    // Builds a list with one "3" per level, so three levels give "3,3,3".
    std::string stars;
    for (int i = 0; i < levels; ++i) stars += i ? ",3" : "3";
    Prefs().SetString("zvkland_KeyGameProgress_ProgressManager", stars);
    // ProgressManager is a singleton with its own loaded state, so the new list takes effect only
    // after Load.
    ProgressManager::Instance().Load();
  }
  // The map's refresh of a new entry.
  DeepSeaManager& Enter() {
    DeepSeaManager& m = Reload();
    m.RecordOpenStatus();
    m.ExpireIfOver();
    m.RefreshDailyFreeCount();
    return m;
  }
};

TEST_F(DeepSea, ARunStartsWinsClaimsItsSumAndMayStartAgain) {
  SetGateOpen(FeatureGate::Seasonal, true);
  At("2021-11-05T10:00:00Z");
  // The table follows the level at the start: below 200, below 1000, then the top one.
  for (const auto& [levels, type] : {std::pair{199, 1}, std::pair{200, 2}, std::pair{999, 2}, std::pair{1000, 3}}) {
    Levels(levels);
    Enter().StartEvent();
    EXPECT_EQ(Prefs().GetInt(DeepSeaManager::kKeyPrizeType, 0), type) << levels;
    // The table is chosen when a run starts, so the run must be closed before the next level count
    // can choose another.
    DeepSeaManager::Instance().CloseEvent();
  }
  // The player still has the 1000 levels of the last pass, so this run uses table 3.
  DeepSeaManager& m = Enter();
  EXPECT_EQ(m.FreeCount, 1);
  ASSERT_TRUE(m.CanStart());
  m.StartEvent();
  EXPECT_EQ(m.IsValid, 1);
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(m.AddProgress());
  EXPECT_EQ(m.ShownProgress, 0);  // left for the window to animate
  // The gap between real and shown progress does not outlast a reload: the shown value starts
  // level with the saved 12.
  EXPECT_EQ(Reload().ShownProgress, 12);
  const int gold = PlayerDataManager::Instance().Inventory().gold;
  // Fetched through Instance() again, since Reload has reset the singleton since m was taken.
  const DeepSeaPrize total = DeepSeaManager::Instance().ClaimPrize();
  // The sum of the first twelve rows of table 3, the same figures as in the table test below.
  EXPECT_EQ(total.Gold, 15500);
  EXPECT_EQ(total.Hammer, 6);
  EXPECT_EQ(total.CrossRocket, 6);
  EXPECT_EQ(total.FerrisWheel, 6);
  const PlayerInventory& inv = PlayerDataManager::Instance().Inventory();
  EXPECT_EQ(inv.gold, gold + 15500);
  EXPECT_EQ(inv.hammer, 6);
  DeepSeaManager& after = Reload();
  EXPECT_EQ(after.IsValid, 0);
  EXPECT_EQ(after.Progress, 0);
  EXPECT_FALSE(after.AddProgress());
  EXPECT_TRUE(after.CanStart());
}

TEST_F(DeepSea, TheTablesSumByPointAndTheTrackStopsAtThirty) {
  struct Case {
    int type, count, gold, rockets, bombs, hammers, lifeMinutes;
  };
  // Type 9 has no table of its own and gives the rows of type 1, and a count of 0 adds up to an
  // empty prize.
  for (const Case c : {Case{1, 3, 0, 2, 2, 0, 15}, Case{3, 12, 15500, 0, 0, 6, 0}, Case{2, 0, 0, 0, 0, 0, 0},
                       Case{9, 3, 0, 2, 2, 0, 15}}) {
    DeepSeaPrize sum;
    const auto table = DeepSeaManager::PrizeTable(c.type);
    ASSERT_EQ(table.size(), 30u);
    for (int i = 0; i < c.count; ++i) sum.Add(table[std::size_t(i)]);
    EXPECT_EQ(sum.Gold, c.gold) << c.type;
    EXPECT_EQ(sum.Rocket, c.rockets) << c.type;
    EXPECT_EQ(sum.Bomb, c.bombs) << c.type;
    EXPECT_EQ(sum.Hammer, c.hammers) << c.type;
    EXPECT_EQ(sum.InfiniteLifeMinutes, c.lifeMinutes) << c.type;
  }
  // Whole-column sums catch a slipped row anywhere in the tables.
  auto total = [](int type) {
    DeepSeaPrize s;
    for (const DeepSeaPrize& p : DeepSeaManager::PrizeTable(type)) s.Add(p);
    return s;
  };
  // The three columns come to 31500, 33000 and 69500 gold; the sums are spelled out by amount so
  // that a changed row can be traced.
  EXPECT_EQ(total(1).Gold, 1000 + 1500 + 2000 + 2500 + 500 + 3000 * 8);
  EXPECT_EQ(total(2).Gold, 500 + 500 + 1000 + 1000 + 1500 + 2000 + 2500 + 3000 * 8);
  EXPECT_EQ(total(3).Gold, 500 + 1000 + 2000 + 3000 + 4000 + 5000 + 6000 * 9);
  EXPECT_EQ(total(3).FerrisWheel, 2 + 4 + 6 + 6 + 6);
  // Only fields above zero give a line, so one set field gives one line, with minutes written as
  // "15m" and amounts with a times sign.
  const auto lines = DeepSeaPrize(0, 0, 0, 0, 0, 0, 0, 15).GetPrizeText();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].CountText, "15m");
  EXPECT_EQ(DeepSeaPrize(500, 0, 0, 0, 0, 0, 0, 0).GetPrizeText()[0].CountText, "\u00D7500");

  SetGateOpen(FeatureGate::Seasonal, true);
  At("2021-11-05T10:00:00Z");
  DeepSeaManager& m = Enter();
  m.StartEvent();
  // One win more than the track has points: the last adds nothing, and a full track must be
  // claimed.
  for (int i = 0; i < 31; ++i) m.AddProgress();
  EXPECT_EQ(m.Progress, 30);
  EXPECT_TRUE(m.MustClaim());
}

TEST_F(DeepSea, ALostLevelEndsTheRunAndTheDatesCloseItForGood) {
  SetGateOpen(FeatureGate::Seasonal, true);
  At("2021-11-05T10:00:00Z");
  DeepSeaManager& m = Enter();
  m.StartEvent();
  m.AddProgress();
  m.CloseEvent();
  EXPECT_EQ(Reload().IsValid, 0);
  // The default of -1 shows that closing stored a 0 and did not merely leave the key out. The
  // point won is lost without a payout.
  EXPECT_EQ(Prefs().GetInt(DeepSeaManager::kKeyProgress, -1), 0);
  // A run ended by the dates with progress waits for its claim; without progress it closes.
  DeepSeaManager::Instance().StartEvent();
  DeepSeaManager::Instance().AddProgress();
  // The day after the last date. One point is enough to keep the run valid until it is claimed.
  At("2021-11-15T10:00:00Z");
  DeepSeaManager& late = Enter();
  EXPECT_EQ(late.IsValid, 1);
  EXPECT_TRUE(late.MustClaim());
  // The window id stands in the record once, although the map was entered twice.
  EXPECT_EQ(late.OpenStatus, std::string(DeepSeaManager::kWindowId) + ",");
  late.ClaimPrize();
  // Back inside the dates, but the window is used up. In the first test a claim made during the
  // event still allowed another start.
  At("2021-11-10T10:00:00Z");
  EXPECT_FALSE(Enter().CanStart());
}

TEST_F(DeepSea, TheFreeTryComesOncePerDistinctDayAndBoundsAreOutside) {
  SetGateOpen(FeatureGate::Seasonal, true);
  At("2021-11-05T10:00:00Z");
  Enter().SetFreeCount(0);
  // Eight hours later on the same date, so the used try stays used.
  At("2021-11-05T18:00:00Z");
  EXPECT_EQ(Enter().FreeCount, 0);
  At("2021-11-04T10:00:00Z");  // the clock went back a day
  EXPECT_EQ(Enter().FreeCount, 1);
  DeepSeaManager::Instance().SetFreeCount(0);
  EXPECT_EQ(Enter().FreeCount, 0);
  for (const char* bound : {"2021-11-01T00:00:00Z", "2021-11-14T23:59:59Z"}) {
    At(bound);
    EXPECT_FALSE(Enter().IsInEventDates()) << bound;
  }
  // The start pop-up needs the Father's Day pack offer and a try left.
  At("2021-11-06T10:00:00Z");
  DeepSeaManager& m = Enter();
  EXPECT_FALSE(m.CanAutoPopStart(false));
  EXPECT_TRUE(m.CanAutoPopStart(true));
  m.SetFreeCount(0);
  EXPECT_FALSE(m.CanAutoPopStart(true));
}

TEST_F(DeepSea, AClosedGateOrADamagedSaveStartsAndOpensNothing) {
  // The gate stays closed throughout. Both dates lie inside the windows, this one of the event and
  // the later one of the notice, so only the gate can keep the keys from being written.
  At("2021-11-05T10:00:00Z");
  DeepSeaManager& m = Enter();
  m.StartEvent();
  At("2021-10-28T10:00:00Z");
  DeepSeaNoticeManager::Instance().LoadState();
  DeepSeaNoticeManager::Instance().RefreshOpenState();
  for (const char* key : {DeepSeaManager::kKeyIsValid, DeepSeaManager::kKeyFreeCount, DeepSeaManager::kKeyLastResetTime,
                          DeepSeaNoticeManager::kKeyIsValid, DeepSeaNoticeManager::kKeyOpenRecord})
    EXPECT_FALSE(Prefs().HasKey(key)) << key;
  // An unreadable end reads as long past: the run counts as ended and, without progress, closes.
  Prefs().SetInt(DeepSeaManager::kKeyIsValid, 1);
  Prefs().SetString(DeepSeaManager::kKeyEndTime, "garbage");
  // A stored type without a table falls back to column 1, so the track still has its 30 points.
  Prefs().SetInt(DeepSeaManager::kKeyPrizeType, 9);
  DeepSeaManager& bad = Enter();
  EXPECT_EQ(bad.IsValid, 0);
  EXPECT_EQ(bad.TrackPoints().size(), 30u);
  EXPECT_EQ(bad.TrackPoints()[0].Kind, ItemKind::prop_RandomPosRocket);  // column 1
}

TEST_F(DeepSea, TheNoticeOpensInItsWeekAndPopsOnce) {
  SetGateOpen(FeatureGate::Seasonal, true);
  At("2021-10-28T10:00:00Z");
  DeepSeaNoticeManager& n = DeepSeaNoticeManager::Instance();
  n.LoadState();
  n.RefreshOpenState();
  ASSERT_TRUE(n.CanPop());
  n.AddPopCount();
  EXPECT_FALSE(n.CanPop());
  At("2021-11-01T00:00:00Z");
  DeepSeaNoticeManager::ResetInstanceForTest();
  DeepSeaNoticeManager::Instance().LoadState();
  // The first second of November is the notice's end, and loading alone closes it, without a
  // refresh.
  EXPECT_EQ(DeepSeaNoticeManager::Instance().IsValid, 0);
}

}  // namespace
}  // namespace pf::test
