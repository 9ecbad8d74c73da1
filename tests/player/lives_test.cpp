/*
 * Follows the player's lives on a clock the tests move by hand: the timer that gives one back
 * every 900 seconds up to five, the life lost when a level is cut off, bought lives and spells of
 * unlimited ones. What has come back is worked out from saved times, so the same rules have to
 * hold across a Restart, with the clock set back and with saved times that are unreadable or far
 * ahead.
 */
#include "player_fixture.hpp"

namespace pf {
namespace {

using Lives = PlayerFixture;

TEST_F(Lives, RestoreTimerTimeline) {
  struct Step {
    const char* what;
    double advance;  // seconds, negative moves the clock back
    bool useLife;
    int lives, nextLife;
  };
  // Each row starts from the state the row before left, so their order matters. The second life is
  // used 100 s into the timer, leaving 900 - 100 = 800; when those pass, lives go from 3 to 4 and
  // a new 900 s begins. Setting the clock back restarts the wait in full, from 1 s to 900. The
  // last row covers 40 periods but stops at five lives.
  const Step steps[] = {
      {"full at start", 0, false, 5, 0},
      {"a life used starts the timer", 0, true, 4, 900},
      {"second life keeps the running timer", 100, true, 3, 800},
      {"one restore period", 800, false, 4, 900},
      {"just short of the next", 899, false, 4, 1},
      {"clock back an hour gives nothing", -3600, false, 4, 900},
      {"a long absence fills to five only", 36000, false, 5, 0},
  };
  for (const auto& s : steps) {
    clock->Advance(s.advance);
    if (s.useLife) Data().UseLife();
    EXPECT_EQ(Data().NextLifeSeconds(), s.nextLife) << s.what;
    EXPECT_EQ(Data().Inventory().lives, s.lives) << s.what;
  }
}

TEST_F(Lives, AboveMaximumNoTimerAndNeverBelowZero) {
  auto inv = Data().Inventory();
  inv.lives = 7;  // event prizes go past the cap
  Data().SetInventory(inv);
  Data().UseLife();
  EXPECT_EQ(Data().Inventory().lives, 6);
  EXPECT_EQ(Data().NextLifeSeconds(), 0);
  // More than five restore periods, which must neither add a life nor trim the count back to five.
  clock->Advance(5000);
  EXPECT_EQ(Data().Inventory().lives, 6);

  inv.lives = 0;
  Data().SetInventory(inv);
  Data().UseLife();
  EXPECT_EQ(Data().Inventory().lives, 0);
}

TEST_F(Lives, KilledInsideALevelCostsTheLifeAtNextStartThenRestores) {
  Data().UseLife();
  Data().SetPlayerInGame(true);
  clock->Advance(60);
  Restart();  // killed inside the level

  // The first use left 4 and the cut-off level takes another. The timer has run 60 s, so 900 - 60
  // = 840 remain.
  EXPECT_EQ(Data().Inventory().lives, 3);
  EXPECT_FALSE(Data().PlayerInGame());
  EXPECT_EQ(services.Count("reset", "afterKilledLevel"), 1);
  EXPECT_EQ(Data().NextLifeSeconds(), 840) << "the timer of the first life keeps running";

  Restart();
  EXPECT_EQ(Data().Inventory().lives, 3) << "the flag was cleared, no second loss";
  // Restart also begins a new record of service calls, so this counts the second load alone.
  EXPECT_EQ(services.Count("reset"), 0);

  // 840 s finish the running timer for the fourth life and 900 s more bring the fifth.
  clock->Advance(840 + 900);
  Restart();
  EXPECT_EQ(Data().Inventory().lives, 5);
  EXPECT_EQ(PlayerStateJson()["nextLifeSeconds"], 0);
}

TEST_F(Lives, UnlimitedLivesExtendFillAndEnd) {
  auto inv = Data().Inventory();
  inv.lives = 2;
  Data().SetInventory(inv);
  Data().AddInfiniteLife(2);
  clock->Advance(600);
  Data().AddInfiniteLife(1);
  // The second grant extends the end of the first instead of counting from now: 2 + 1 hours after
  // the start, although 600 s have already gone by.
  const UnixSeconds end = static_cast<UnixSeconds>(kStart) + 3 * 3600;
  EXPECT_EQ(Data().GetInfiniteLifeEnd(), end);
  EXPECT_EQ(Data().Inventory().lives, 5);
  EXPECT_EQ(services.Named("native", "infiniteLife").back().params, end);

  Data().UseLife();
  EXPECT_EQ(Data().Inventory().lives, 5) << "no life taken while unlimited";

  Data().SetPlayerInGame(true);
  Restart();
  EXPECT_EQ(Data().Inventory().lives, 5) << "a killed level costs nothing while unlimited";
  EXPECT_EQ(Data().InfiniteLifeSecondsLeft(), end - (static_cast<UnixSeconds>(kStart) + 600));

  clock->Set(static_cast<double>(end) + 10);
  EXPECT_FALSE(Data().IsInfiniteLifeRunning());
  EXPECT_EQ(Data().GetInfiniteLifeEnd(), end) << "a started period keeps its end";
  EXPECT_EQ(Data().InfiniteLifeSecondsLeft(), 0);
}

TEST_F(Lives, ClockBeforeTheUnlimitedStartMeansOff) {
  clock->Advance(7200);
  Data().AddInfiniteLife(5);
  // Puts the clock 2800 s before the period began. Unlimited life holds only from its start on, so
  // the use below costs a life, 5 to 4.
  clock->Advance(-10000);
  EXPECT_FALSE(Data().IsInfiniteLifeRunning());
  EXPECT_EQ(Data().InfiniteLifeSecondsLeft(), 0);
  Data().UseLife();
  EXPECT_EQ(Data().Inventory().lives, 4);
}

TEST_F(Lives, BuyLivesChargesClampsAndRestartsTheTimer) {
  auto inv = Data().Inventory();
  inv.gold = 600;
  inv.lives = 1;
  Data().SetInventory(inv);
  // The price exceeds the 600 held, so gold stops at 0 rather than going to -400, while the event
  // below still carries the full 1000.
  Data().BuyLives(1000, 5);
  EXPECT_EQ(Data().Inventory().gold, 0);
  EXPECT_EQ(Data().Inventory().lives, 6) << "no cap outside iOS";
  auto cost = services.Named("trackEvent", "coin_cost");
  ASSERT_EQ(cost.size(), 1u);
  EXPECT_EQ(cost[0].params["type"], "life");
  EXPECT_EQ(cost[0].params["amount"], 1000);

  services.ios = true;
  // On iOS the cap applies to the sum: 6 + 1 comes out as 5.
  Data().BuyLives(0, 1);
  EXPECT_EQ(Data().Inventory().lives, 5);
  EXPECT_EQ(services.Count("trackEvent", "coin_cost"), 1) << "a free life spends nothing";
  Restart();
  EXPECT_EQ(Data().Inventory().lives, 5);
}

TEST_F(Lives, UnlimitedLivesSavedFarAheadAreCutToWhatAPurchaseGrants) {
  const auto now = static_cast<UnixSeconds>(kStart);
  const long long cap = static_cast<long long>(PlayerDataManager::kMaxInfiniteLifeHours) * 3600;
  // The start lies a minute back so that the period counts as running. The cut is measured from
  // now, not from this start, which is why exactly the cap is left, and the shortened end is
  // written back to the store.
  store->SetString("zvk_KeyInfiniteLifeStart_PlayerDataManager", FormatIso8601(now - 60));
  store->SetString("zvk_KeyInfiniteLifeEnd_PlayerDataManager", "9999-12-31T00:00:00Z");
  Restart();
  EXPECT_EQ(Data().InfiniteLifeSecondsLeft(), cap);
  EXPECT_EQ(store->GetString("zvk_KeyInfiniteLifeEnd_PlayerDataManager"), FormatIso8601(now + cap));
  // Time a purchase really gives is kept.
  store->SetString("zvk_KeyInfiniteLifeEnd_PlayerDataManager", FormatIso8601(now + 24 * 3600));
  Restart();
  EXPECT_EQ(Data().InfiniteLifeSecondsLeft(), 24 * 3600);
}

TEST_F(Lives, UnreadableSavedTimesReadAsNow) {
  store->SetInt("zvk_KeyLiveNum_PlayerDataManager", 3);
  store->SetString("zvk_KeyLiveRestoreTime_PlayerDataManager", "31-12-2025 at eleven");
  store->SetString("zvk_KeyInfiniteLifeEnd_PlayerDataManager", "soon");
  Restart();
  // A restore time read as now means a full period still to wait. An unlimited end read as now is
  // already over.
  EXPECT_EQ(Data().NextLifeSeconds(), 900);
  EXPECT_FALSE(Data().IsInfiniteLifeRunning());
  Data().UseLife();
  EXPECT_EQ(store->GetString("zvk_KeyLiveRestoreTime_PlayerDataManager"), "2026-01-01T00:00:00Z");
}

}  // namespace
}  // namespace pf
