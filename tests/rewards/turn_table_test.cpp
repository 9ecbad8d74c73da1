/*
 * Tests the prize wheel in three layers: the spinner that turns it, the draw that picks a slot,
 * and the manager that decides price, video offers and payment. The spinner and the draw are pure
 * calculations and are run through whole ranges of inputs. The manager tests use a hand-set clock
 * and remote values; the strategy is taken over when LoadStrategy runs, while daily counts come
 * from the saves and are zeroed on a later day.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/analytics/analytics_log.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/native/remote_config.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_fixture.hpp"
#include "rewards/wheels/turn_table_manager.hpp"
#include "rewards/wheels/wheel_spin_state.hpp"

namespace pf::test {
namespace {

// Brings an angle into 0 up to 360. fmod keeps the sign, so -90 stays -90, becomes 270 with 360
// added, and the outer fmod takes the extra turn off positive angles.
float Within(float angle) { return std::fmod(std::fmod(angle, 360.f) + 360.f, 360.f); }

TEST(WheelSpinner, EveryTargetEndsExactlyUnderThePointerWhateverTheFrameTimes) {
  struct Case {
    int slots;
    float perSlot, offset;  // goal = (s + offset) * perSlot
  };
  for (const Case c : {Case{8, 45, 1.5f}, Case{10, 36, 0}})
    for (const float dt : {1 / 60.f, 1 / 30.f, 0.1f, 0.37f})
      for (const float top : {600.f, 799.f})
        for (int s = 0; s < c.slots; ++s) {
          WheelSpinner spin;
          // A wheel already turned by an earlier spin starts from where it stopped.
          spin.Start(0, 100, 700);
          while (spin.Spinning()) spin.Step(1 / 60.f);
          // For eight slots, slot 0 aims at 1.5 * 45 = 67.5 degrees and slot 7 at 382.5, which is
          // the same place as 22.5.
          const float goal = (float(s) + c.offset) * c.perSlot;
          spin.Start(s, goal, top);
          int frames = 0;
          bool sawEachPhase[5] = {};
          // The frame limit turns a spin that never ends into a failed check instead of a hanging
          // test.
          while (spin.Spinning() && frames < 100000) {
            sawEachPhase[int(spin.State())] = true;
            // Every third frame is half as long, so a stop that relied on even steps would miss
            // its goal.
            spin.Step(frames % 3 == 2 ? dt * 0.5f : dt);
            ++frames;
          }
          ASSERT_FALSE(spin.Spinning()) << s;
          EXPECT_TRUE(spin.JustStopped());
          // Measured the short way round the circle: 359.995 and 0 are 0.005 apart, not 359.995.
          EXPECT_NEAR(std::min(std::abs(Within(spin.TotalAngle()) - Within(goal)),
                               360.f - std::abs(Within(spin.TotalAngle()) - Within(goal))),
                      0.f, 0.01f)
              << "slot " << s << " dt " << dt;
          // State 0 is the wheel at rest. Phases 1 to 4 must all be seen, even with frames of 0.37
          // s, so no long frame may jump over one.
          for (int phase = 1; phase <= 4; ++phase) EXPECT_TRUE(sawEachPhase[phase]) << phase;
          EXPECT_EQ(spin.Step(dt), 0.f) << "idle after the stop";
        }
}

TEST(TurnTableDraw, EveryRollMapsToItsSlotByWeight) {
  std::vector<int> counts(TurnTableManager::kSlotCount, 0);
  // Trying every roll once gives the exact weights without any chance. They add up to 100, so slot
  // 0 comes up for one roll in a hundred and slot 4 for twenty.
  for (int r = 0; r < TurnTableManager::kTotalWeight; ++r) ++counts[std::size_t(TurnTableManager::SlotForRoll(r))];
  EXPECT_EQ(counts, (std::vector<int>{1, 16, 16, 16, 20, 16, 12, 3}));
}

TEST(TurnTableStrategy, OnlyExactAOrBPickThoseStrategies) {
  struct Case {
    const char* text;
    ETurnTableStrategy expected;
  };
  for (const Case c : {Case{"A", ETurnTableStrategy::A}, Case{"B", ETurnTableStrategy::B}, Case{"C", ETurnTableStrategy::C},
                       Case{"b", ETurnTableStrategy::C}, Case{"", ETurnTableStrategy::C}, Case{"A ", ETurnTableStrategy::C}})
    EXPECT_EQ(TurnTableManager::ParseStrategy(c.text), c.expected) << '"' << c.text << '"';
}

// The wheel on a hand-set clock (local time = UTC) with a headless phone and its remote values.
class TurnTable : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SetPlatform(std::make_shared<PlatformBridge>(std::make_shared<HeadlessDevice>(StandInSettings{})));
    Reload();
  }
  void TearDown() override {
    TurnTableManager::ResetInstanceForTest();
    SetPlatform(nullptr);
    PlayerFixture::TearDown();
  }
  void Reload() {
    TurnTableManager::ResetInstanceForTest();
    // The saved counts must be loaded before the daily reset can judge them; a reset done first
    // would be overwritten by the load.
    M().Load();
    M().ResetDailyCounts();
    M().LoadStrategy();
  }
  void Remote(const char* name, const char* value) { ASSERT_TRUE(Platform().Remote().SetText(name, value)); }
  TurnTableManager& M() { return TurnTableManager::Instance(); }
  std::vector<std::string> DesignEvents() {
    std::vector<std::string> names;
    for (const auto& e : Platform().Log().Events())
      if (e.value("channel", "") == "design") names.push_back(e.value("name", ""));
    Platform().Log().ClearMemory();
    return names;
  }
};

TEST_F(TurnTable, StrategyBPricesRiseWithTheDaysCoinSpinsAndStartOverNextDay) {
  Remote(TurnTableManager::kStrategyName, "B");
  Reload();
  std::vector<int> prices;
  for (int i = 0; i < 7; ++i) {
    prices.push_back(M().GetSpinPrice());
    // Asking for the price does not count as a spin, so the test raises the count itself. Counts 0
    // to 3 have their own prices, and from 4 on it stays at 5000.
    M().SetDailyCoinSpinCount(M().DailyCoinSpinCount() + 1);
  }
  EXPECT_EQ(prices, (std::vector<int>{300, 500, 1000, 1500, 5000, 5000, 5000}));
  clock->Advance(86400);
  M().ResetDailyCounts();
  EXPECT_EQ(M().GetSpinPrice(), 300);
  Remote(TurnTableManager::kStrategyName, "A");
  M().LoadStrategy();
  EXPECT_EQ(M().GetSpinPrice(), 1000);
}

TEST_F(TurnTable, StrategyCVideoFollowsTheRemoteCapAndGap) {
  struct Case {
    const char *maxTime, *frequency;
    int shownToday;
    double secondsSinceOffer;
    bool offered;
  };
  // The cap is exclusive, so 998 of 999 still offers and 999 does not, and a cap of 0 or below
  // offers nothing. The gap must be exceeded: 600 s is too early, 601 s is enough. A negative gap
  // lets the offer through even with the clock set back.
  for (const Case c : {Case{"999", "0", 998, 1, true}, Case{"999", "0", 999, 1, false}, Case{"999", "600", 0, 600, false},
                       Case{"999", "600", 0, 601, true}, Case{"0", "0", 0, 1000, false}, Case{"-3", "0", 0, 1000, false},
                       Case{"999", "-1", 0, -50, true}}) {
    Remote(TurnTableManager::kMaxTimeName, c.maxTime);
    Remote(TurnTableManager::kFrequencyName, c.frequency);
    // Marking restarts the gap for this case, so time added by earlier cases does not count. The
    // shown count is set after it, so the case's own number stands.
    M().MarkAdShown();
    M().SetDailyShowCount(c.shownToday);
    clock->Advance(c.secondsSinceOffer);
    EXPECT_EQ(M().IsAdSpinAvailable(), c.offered) << c.maxTime << " " << c.frequency << " " << c.secondsSinceOffer;
  }
  // A or B offer the video whatever the counts say.
  Remote(TurnTableManager::kStrategyName, "A");
  M().LoadStrategy();
  EXPECT_TRUE(M().IsAdSpinAvailable());
}

TEST_F(TurnTable, DailyCountsResetOnANewDayButNotWhenTheClockGoesBack) {
  M().SetDailyShowCount(4);
  M().SetDailyCoinSpinCount(2);
  // Two days back is another date but not a later one, so the counts stay. Three days forward from
  // there is one day past the start, and they fall to 0.
  clock->Advance(-86400 * 2);
  M().ResetDailyCounts();
  EXPECT_EQ(M().DailyShowCount(), 4);
  EXPECT_EQ(M().DailyCoinSpinCount(), 2);
  clock->Advance(86400 * 3);
  Reload();  // the counts come back from their keys, and the new day zeroes them
  EXPECT_EQ(M().DailyShowCount(), 0);
  EXPECT_EQ(M().DailyCoinSpinCount(), 0);
}

TEST_F(TurnTable, VideoSpinCountsReportOnlyAtOneThreeFiveAndTen) {
  std::vector<std::string> sent;
  for (int n = 1; n <= 11; ++n) {
    // Setting the count is what sends the report, so no video has to be played.
    M().SetTotalAdsCount(n);
    for (const std::string& e : DesignEvents())
      if (e.rfind("Roulette_Video_RV_", 0) == 0) sent.push_back(e);
  }
  EXPECT_EQ(sent, (std::vector<std::string>{"Roulette_Video_RV_1", "Roulette_Video_RV_3", "Roulette_Video_RV_5",
                                            "Roulette_Video_RV_10"}));
}

TEST_F(TurnTable, InfiniteLivesSlotGrantsHalfAnHourAndAnUnknownSlotNothing) {
  // A copy taken before the grants. Slot 99 must leave the gold at this value, and slot 0 adds
  // 5000 to it.
  const PlayerInventory before = PlayerDataManager::Instance().Inventory();
  M().GrantPrize(99, TurnTableSpinKind::gold);
  EXPECT_EQ(PlayerDataManager::Instance().Inventory().gold, before.gold);
  M().GrantPrize(0, TurnTableSpinKind::ads);
  EXPECT_EQ(PlayerDataManager::Instance().Inventory().gold, before.gold + 5000);
  M().GrantPrize(6, TurnTableSpinKind::gold);
  // Half an hour in seconds, with a little room for rounding.
  EXPECT_NEAR(double(PlayerDataManager::Instance().InfiniteLifeSecondsLeft()), 1800, 2);
}

}  // namespace
}  // namespace pf::test
