/*
 * Plays the holiday gift runs, mostly Father's Day, and checks what each draw gives and saves.
 * Enter rebuilds the manager from the saves and then refreshes it as a map entry does. A run
 * allows two calls that pay: the first draws one prize, the second draws two different ones and
 * ends the run. Drawn indexes are saved as a comma-terminated list, which keeps the second draw
 * from repeating the first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/preferences.hpp"
#include "events/holiday/holiday_entry.hpp"
#include "events/holiday/holiday_gift_manager.hpp"
#include "events/holiday/holiday_gift_window.hpp"
#include "frame/app_random.hpp"
#include "frame/services/feature_gate.hpp"
#include "player/player_fixture.hpp"

namespace pf::test {
namespace {

class HolidayGifts : public PlayerFixture {
 protected:
  void TearDown() override {
    FatherDayGiftManager::ResetForTest();
    MotherDayGiftManager::ResetForTest();
    PlayerFixture::TearDown();
  }
  void At(const std::string& iso) {
    UnixSeconds t = 0;
    ASSERT_TRUE(ParseIso8601(iso, t));
    clock->Set(double(t));
  }
  FatherDayGiftManager& Enter() {
    FatherDayGiftManager::ResetForTest();
    FatherDayGiftManager::Instance().LoadState();
    RefreshFatherDayGiftOnMap();
    return FatherDayGiftManager::Instance();
  }
};

TEST_F(HolidayGifts, ARunGivesOnePrizeThenTwoOthersAndEnds) {
  At("2024-02-10T10:00:00Z");
  // Several seeds give different draws, so three distinct prizes are not the luck of one sequence.
  for (std::uint64_t seed : {1u, 2u, 3u, 7u, 42u}) {
    Prefs().DeleteAll();
    SeedAppRandom(seed);
    FatherDayGiftManager& m = Enter();
    ASSERT_EQ(m.IsOpen(), 1);
    const auto first = m.GetPrize();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(Prefs().GetInt(FatherDayGiftManager::kKeyGetPrizeCount, 0), 1);
    EXPECT_EQ(Prefs().GetString(FatherDayGiftManager::kKeyHasGetPrizeIndex), std::to_string(first[0].Index) + ",");
    const auto rest = m.GetPrize();
    ASSERT_EQ(rest.size(), 2u);
    const std::set<int> all{first[0].Index, rest[0].Index, rest[1].Index};
    EXPECT_EQ(all.size(), 3u) << "seed " << seed;
    // The default of 1 differs from the expected 0, so a missing key would fail the check.
    EXPECT_EQ(Prefs().GetInt(FatherDayGiftManager::kKeyIsValid, 1), 0);
    const int gold = Data().Inventory().gold;
    EXPECT_TRUE(m.GetPrize().empty());
    EXPECT_EQ(Data().Inventory().gold, gold);
  }
  // The next day opens a fresh run.
  At("2024-02-11T09:00:00Z");
  // The saves of the last seed are kept, so this entry meets a finished run and has to reset its
  // count and its record.
  FatherDayGiftManager& next = Enter();
  EXPECT_EQ(next.IsOpen(), 1);
  EXPECT_EQ(Prefs().GetInt(FatherDayGiftManager::kKeyGetPrizeCount, -1), 0);
  EXPECT_EQ(Prefs().GetString(FatherDayGiftManager::kKeyHasGetPrizeIndex), "");
}

TEST_F(HolidayGifts, EachPrizeIsGrantedAsItIsDrawn) {
  At("2024-02-10T10:00:00Z");
  struct Case {
    int index;
    int gold, hammers;
    long long lifeSeconds;
    const char* shown;
  };
  // The literals are split because a hex escape takes in all hex digits that follow: written in
  // one piece, the digits of 250 would become part of \x97.
  for (const Case c : {Case{2, 250, 0, 0, "\xC3\x97" "250"}, Case{6, 0, 1, 0, "\xC3\x97" "1"},
                       Case{9, 0, 0, 1800, "\xC3\x97" "30m"}}) {
    Prefs().DeleteAll();
    Enter();
    FatherDayGiftManager& run = FatherDayGiftManager::Instance();
    // A copy, not a reference, because the table it comes from is replaced below.
    const HolidayGiftPrize p = run.PrizeTable[std::size_t(c.index)];
    EXPECT_EQ(HolidayGiftElement::AmountText(p), c.shown);
    // A table of this prize alone: the draw cannot miss it.
    run.PrizeTable = {p};
    const int gold = Data().Inventory().gold, hammers = Data().Inventory().hammer;
    const long long life = Data().InfiniteLifeSecondsLeft();
    ASSERT_EQ(run.GetPrize().at(0).Index, c.index);
    EXPECT_EQ(Data().Inventory().gold - gold, c.gold);
    EXPECT_EQ(Data().Inventory().hammer - hammers, c.hammers);
    EXPECT_NEAR(double(Data().InfiniteLifeSecondsLeft() - life), double(c.lifeSeconds), 1.0);
  }
}

TEST_F(HolidayGifts, TheLivesPrizeTakesHalfTheFatherDayDrawsAndADamagedRecordReadsAsEmpty) {
  At("2024-02-10T10:00:00Z");
  SeedAppRandom(11);
  int lives = 0;
  constexpr int kRuns = 2000;
  // Saves are wiped each round, so only first draws are counted. With 2000 draws the standard
  // deviation of the share is about 0.011, which leaves the 0.05 tolerance wide, and the fixed
  // seed makes the result repeatable.
  for (int i = 0; i < kRuns; ++i) {
    Prefs().DeleteAll();
    if (Enter().GetPrize().at(0).Index == 9) ++lives;
  }
  EXPECT_NEAR(double(lives) / kRuns, 0.5, 0.05);
  Prefs().DeleteAll();
  FatherDayGiftManager& m = Enter();
  // One unreadable entry voids the whole record, the valid 3 included, and the next draw then
  // writes a new list with just its own index.
  m.HasGetPrizeIndex = "3,x,";
  EXPECT_TRUE(m.DrawnIndexes().empty());
  const auto got = m.GetPrize();
  EXPECT_EQ(Prefs().GetString(FatherDayGiftManager::kKeyHasGetPrizeIndex), std::to_string(got.at(0).Index) + ",");
}

TEST_F(HolidayGifts, TheMotherDayGiftStaysBehindItsGate) {
  At("2020-05-06T10:00:00Z");
  MotherDayGiftManager::Instance().LoadState();
  RefreshMotherDayGiftOnMap();
  EXPECT_EQ(MotherDayGiftManager::Instance().IsOpen(), 0);
  EXPECT_TRUE(MotherDayGiftManager::Instance().GetPrize().empty());
  SetGateOpen(FeatureGate::Seasonal, true);
  // The same instance and date as before; opening the gate alone lets this refresh start the run.
  RefreshMotherDayGiftOnMap();
  ASSERT_EQ(MotherDayGiftManager::Instance().IsOpen(), 1);
  EXPECT_EQ(Prefs().GetString(MotherDayGiftManager::kKeyOpenStatus), "zvk_MotherDayGift_2020_5_6,");
  EXPECT_EQ(MotherDayGiftManager::Instance().GetPrize().size(), 1u);
}

}  // namespace
}  // namespace pf::test
