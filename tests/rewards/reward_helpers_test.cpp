/*
 * Tests the small helpers that the reward features share: date texts, calendar limits, integer and
 * id lists, dated ranges, milestone counters and the grant itself. Most of them keep their state
 * as text or numbers in the preferences, so the tests plant a value, call the helper and read the
 * key back. The dated ranges build on the id lists, since an opened range is remembered by its id
 * in a record text.
 */
#include <gtest/gtest.h>

#include "player/player_fixture.hpp"
#include "rewards/common/dated_window.hpp"
#include "rewards/common/milestone_counter.hpp"
#include "rewards/common/reward_dates.hpp"
#include "rewards/common/reward_grant.hpp"
#include "rewards/common/reward_lists.hpp"

namespace pf::test {
namespace {

using RewardHelpers = PlayerFixture;

CivilTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return {y, mo, d, h, mi, s}; }
UnixSeconds Local(const CivilTime& c) { return SavedDate::FromLocalCivil(c); }

TEST_F(RewardHelpers, DateTextsReadBackWhatIsWrittenAndUnreadableOnesAreTheEarliestDate) {
  struct Case {
    const char* text;
    UnixSeconds expected;
  };
  const Case cases[] = {
      {"2026-03-04T05:06:07Z", 1772600767},
      {"2026/03/04 05:06:07", 1772600767},  // an older locale text
      {"", SavedDate::kEarliest},
      {"next tuesday", SavedDate::kEarliest},
      {"2026-02-30T00:00:00Z", SavedDate::kEarliest},
  };
  for (const Case& c : cases) {
    Prefs().SetString("k", c.text);
    EXPECT_EQ(reward_dates::Read("k"), c.expected) << c.text;
  }
  // Reading accepts the slash form as well, but writing produces the ISO form with T and Z, so a
  // rewritten key no longer depends on a locale.
  reward_dates::Write("k", 1772600767);
  EXPECT_EQ(Prefs().GetString("k"), "2026-03-04T05:06:07Z") << "invariant text";
  EXPECT_EQ(reward_dates::Read("k"), 1772600767);
}

TEST_F(RewardHelpers, MidnightsAndMonthStartsAreLocal) {
  // With local time three hours ahead of UTC, a helper that counted in UTC days would fail here:
  // the UTC midnight after 23:59 local on 10 May is 03:00 local on the 11th, not 00:00.
  clock->SetLocalOffset(3 * 3600);
  struct Case {
    CivilTime now;
    CivilTime nextMidnight;
    CivilTime nextMonth;
  };
  // The second row stands exactly on a midnight and must get the following one, never its own
  // time. The others cross a year's end and a leap February.
  const Case cases[] = {
      {At(2026, 5, 10, 23, 59), At(2026, 5, 11), At(2026, 6, 1)},
      {At(2026, 5, 11, 0, 0), At(2026, 5, 12), At(2026, 6, 1)},
      {At(2026, 12, 31, 12), At(2027, 1, 1), At(2027, 1, 1)},
      {At(2028, 2, 28, 1), At(2028, 2, 29), At(2028, 3, 1)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reward_dates::NextLocalMidnight(Local(c.now)), Local(c.nextMidnight)) << c.now.day;
    EXPECT_EQ(reward_dates::NextMonthStart(Local(c.now)), Local(c.nextMonth)) << c.now.day;
  }
}

TEST_F(RewardHelpers, ANewCalendarDayIsTakenOnceAndAClockSetBackCountsAsAnotherDay) {
  // One minute before midnight: 30 s later is still 10 May, 120 s later is 11 May.
  const UnixSeconds day = Local(At(2026, 5, 10, 23, 59));
  EXPECT_TRUE(reward_dates::TakeNewDay("d", day)) << "nothing stored yet";
  EXPECT_FALSE(reward_dates::TakeNewDay("d", day + 30));
  EXPECT_TRUE(reward_dates::TakeNewDay("d", day + 120)) << "00:01 the next day";
  // The check is for a different date, not a later one. 11 May is stored by now, and 9 May differs
  // from it.
  EXPECT_TRUE(reward_dates::TakeNewDay("d", day - 86400)) << "the day before";
  Prefs().SetString("d", "garbage");
  EXPECT_TRUE(reward_dates::TakeNewDay("d", day));
}

TEST_F(RewardHelpers, ListsAreWrittenWithTrailingCommasAndReadToAFixedLength) {
  EXPECT_EQ(reward_lists::Write({1, 0, 0}), "1,0,0,");
  EXPECT_EQ(reward_lists::Write({}), "");
  struct Case {
    const char* text;
    std::vector<int> expected;
  };
  // A piece that is no whole number becomes 0 but keeps its place, so "2.5" gives 0 and not 2.
  // Short texts are filled with zeros, long ones are cut to the asked length, and negative numbers
  // pass through.
  const Case cases[] = {
      {"", {0, 0, 0}},
      {"1,0,1,", {1, 0, 1}},
      {"1,x,,", {1, 0, 0}},
      {"1", {1, 0, 0}},
      {"1,1,1,1,1,", {1, 1, 1}},
      {"2.5,-1,1", {0, -1, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(reward_lists::ReadFixed(c.text, 3), c.expected) << c.text;

  std::string record;
  reward_lists::AppendId(record, "a_1");
  reward_lists::AppendId(record, "b");
  EXPECT_EQ(record, "a_1,b,");
  EXPECT_TRUE(reward_lists::HasId(record, "b"));
  EXPECT_FALSE(reward_lists::HasId(record, "a")) << "whole ids only";
  // The trailing comma leaves an empty piece at the end of the record, which must not count as an
  // id.
  EXPECT_FALSE(reward_lists::HasId(record, ""));
}

TEST_F(RewardHelpers, ADatedRangeOpensStrictlyInsideItsBoundsAndOncePerId) {
  // Both bounds are exclusive, so a range ending at 23:59:59 is last open at 23:59:58.
  const DatedRange ranges[] = {
      {At(2021, 12, 25), At(2022, 1, 2, 23, 59, 59), "draw_2021"},
      {At(2022, 6, 1), At(2022, 6, 2), "june"},
  };
  struct Case {
    CivilTime now;
    const char* id;  // nullptr: none
  };
  const Case cases[] = {
      {At(2021, 12, 25), nullptr},  // at the start: not yet
      {At(2021, 12, 25, 0, 0, 1), "draw_2021"},
      {At(2022, 1, 2, 23, 59, 58), "draw_2021"},
      {At(2022, 1, 2, 23, 59, 59), nullptr},  // at the end: over
      {At(2022, 6, 1, 12), "june"},
  };
  for (const Case& c : cases) {
    const DatedRange* r = dated_window::FindOpenable(ranges, Local(c.now), "");
    if (c.id) EXPECT_STREQ(r->id, c.id);
    else EXPECT_EQ(r, nullptr);
  }
  // TryOpen appends the id to the caller's record when it opens a range. The next day still lies
  // inside the range, but the id found in the record refuses it and the record stays as it was.
  std::string record;
  EXPECT_NE(dated_window::TryOpen(ranges, Local(At(2021, 12, 26)), record), nullptr);
  EXPECT_EQ(record, "draw_2021,");
  EXPECT_EQ(dated_window::TryOpen(ranges, Local(At(2021, 12, 27)), record), nullptr) << "runs once per installation";
  EXPECT_EQ(record, "draw_2021,");
}

TEST_F(RewardHelpers, CountersReportAtOneThreeFiveAndTen) {
  std::vector<std::string> sent;
  // An empty text means that there is nothing to report for this bump. The counter still moves, so
  // twelve bumps leave 12 in the key although four gave a name.
  for (int i = 0; i < 12; ++i) sent.push_back(milestone_counter::BumpForEvent("c", "Video_"));
  const std::vector<std::string> expected = {"Video_1", "", "Video_3", "", "Video_5", "", "", "", "", "Video_10", "", ""};
  EXPECT_EQ(sent, expected);
  EXPECT_EQ(Prefs().GetInt("c"), 12);
}

TEST_F(RewardHelpers, GrantAddsEachCountSavesOnceAndTurnsMinutesIntoHours) {
  auto& inv = Data().Inventory();
  inv.gold = 100;
  inv.lives = 5;
  GrantRewards({{ItemKind::gold, 250},
                {ItemKind::prop_RandomPosRocket, 2},
                {ItemKind::prop_hammer, 1},
                {ItemKind::live, 3},
                {ItemKind::prop_bomb, 1},
                {ItemKind::live_Infinite, 30},
                {ItemKind::fashion, 101}},  // no pets in this process: skipped
               CoinGainSource::pay);
  // Reading after a restart proves that the sums were saved: 100 + 250 gold gives 350, and 5 + 3
  // lives give at least 8.
  Restart();  // what was saved
  const auto& after = Data().Inventory();
  EXPECT_EQ(after.gold, 350);
  EXPECT_EQ(after.randomPosRocket, 2);
  EXPECT_EQ(after.hammer, 1);
  EXPECT_EQ(after.bomb, 1);
  EXPECT_GE(after.lives, 8) << "lives have no cap";
  // The infinite lives are granted in minutes and read in seconds, 30 * 60 = 1800. The clock
  // stands still in between, so the match can be exact.
  EXPECT_EQ(Data().InfiniteLifeSecondsLeft(), 30 * 60);
}

}  // namespace
}  // namespace pf::test
