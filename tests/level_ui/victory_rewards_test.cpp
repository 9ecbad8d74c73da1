// The coins a win pays, the level chest's milestones, coin tiers, draws and item places, and the
// victory's stars.
#include <gtest/gtest.h>

#include <limits>

#include "board/core/game_status.hpp"
#include "level_ui/gold_get_widget.hpp"
#include "level_ui/level_chest_milestones.hpp"
#include "level_ui/level_chest_window.hpp"
#include "level_ui/victory_window.hpp"

namespace pf {
namespace {

// Runs the arithmetic behind a win's rewards through plain static functions, so no window, scene
// or player data is set up and the tests can run in any order. Tables of cases sit close to the
// points where a result changes: star shares, milestones, coin tiers. Chest draws take their
// random source as a function, which lets a test fix each outcome. LevelChestMilestones is the one
// shared object, and it is only read here.
TEST(VictoryCoins, NewStarsPayTwentyEachAndTheCurrentLevelFollowsItsGoldBase) {
  struct Case {
    int score, target, starsBefore, current;
    LevelKind kind;
    float factor;
    int base, coins;
  };
  // levelIndex is 0 in every row, so current 5 makes the win a replay and current 0 makes it the
  // current level. A score of 20000 against 1000 would give a score part of 200; held at 100 it
  // pays ((60 + 100) / 160 * 2 + 1) * 8 = 24.
  const Case cases[] = {
      {1000, 1000, 1, 5, LevelKind::normal, 0, 0, 40},            // a replay: two new stars
      {1000, 1000, 3, 5, LevelKind::normal, 0, 0, 0},             // already three stars
      {1000, 1000, 0, 0, LevelKind::normal, 0, 0, 0},             // the current level: base 0 pays 0
      {1000, 1000, 0, 0, LevelKind::normal, 2, 8, 15},             // ((60 + 10) / 160 * 2 + 1) * 8
      {1030, 1000, 0, 0, LevelKind::normal, 2, 8, 16},             // 15.03 rounds up
      {20000, 1000, 0, 0, LevelKind::normal, 2, 8, 24},            // the score part stops at 100
      {1000, 1000, 0, 0, LevelKind::thief_copy_level, 2, 8, 60},   // thief copies pay the plain amount
      {50, 0, 0, 5, LevelKind::normal, 0, 0, 60},                 // no score target: full marks
  };
  for (const Case& c : cases) {
    LevelInfo info;
    info.levelIndex = 0;
    info.kind = c.kind;
    info.goldFactor = c.factor;
    info.goldBase = c.base;
    GameStatus s;
    s.score = c.score;
    s.scoreTarget = c.target;
    s.starsBefore = c.starsBefore;
    EXPECT_EQ(GoldGetWidget::ComputeGoldGain(info, s, c.current), c.coins) << c.score << " " << c.starsBefore;
  }
}

// The next milestone is strictly above the prize level: 8 gives 9, but 9 already gives 29. Levels
// count from 0, so the first span is 10 and the later ones 20. The thousandth milestone is 9 + 999
// * 20 = 19989; from there on both functions return 0.
TEST(VictoryChest, NextMilestoneAndSpanFollowThePrizeLevel) {
  struct Case {
    int prizeLevel, next, span;
  };
  for (const Case& c : {Case{0, 9, 10}, Case{8, 9, 10}, Case{9, 29, 20}, Case{28, 29, 20}, Case{29, 49, 20},
                        Case{19969, 19989, 20}, Case{19989, 0, 0}, Case{50000, 0, 0}}) {
    EXPECT_EQ(LevelChestMilestones::GetNextMilestone(c.prizeLevel), c.next) << c.prizeLevel;
    EXPECT_EQ(LevelChestMilestones::GetMilestoneSpan(c.prizeLevel), c.span) << c.prizeLevel;
  }
  const auto& list = LevelChestMilestones::Instance().List();
  ASSERT_EQ(list.size(), 1000u);
  EXPECT_EQ(list.front(), 9);
  EXPECT_EQ(list.back(), 19989);
}

// 189 and 209 are neighbouring milestones, so the step from the low to the high amounts lies
// exactly between them. The second argument picks one of four amounts inside the tier.
TEST(VictoryChest, CoinsComeFromTheTierOfTheMilestone) {
  const int low[] = {50, 80, 100, 120}, high[] = {120, 150, 180, 200};
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(LevelChestWindow::ChestCoins(189, r), low[r]);
    EXPECT_EQ(LevelChestWindow::ChestCoins(0, r), low[r]) << "no milestone left counts as the first tier";
    EXPECT_EQ(LevelChestWindow::ChestCoins(209, r), high[r]);
  }
}

// The picker receives the number of choices. Only the coin amount asks with 4, so answering 1
// there fixes the coins at 80 while pick selects the booster and the food. With a pet passed in,
// its entry comes first and carries no coins, and the other three move down by one.
TEST(VictoryChest, ADrawIsThePetThatJoinsThenCoinsOneStartBoosterAndOnePetFood) {
  for (int pick = 0; pick < 3; ++pick) {
    auto draw = LevelChestWindow::Draw(9, [pick](int n) { return n == 4 ? 1 : pick; });
    ASSERT_EQ(draw.size(), 3u);
    EXPECT_EQ(draw[0].coins, 80);
    EXPECT_EQ(draw[1].randomPosRocket + draw[1].randomPosBomb + draw[1].randomPosBall, 1);
    EXPECT_EQ(pick == 0 ? draw[1].randomPosRocket : pick == 1 ? draw[1].randomPosBomb : draw[1].randomPosBall, 1);
    EXPECT_EQ(draw[2].popcorn + draw[2].milk + draw[2].cake, 1);
    EXPECT_EQ(pick == 0 ? draw[2].popcorn : pick == 1 ? draw[2].milk : draw[2].cake, 1);
  }
  auto withPet = LevelChestWindow::Draw(29, [](int) { return 0; }, 8);
  ASSERT_EQ(withPet.size(), 4u);
  EXPECT_EQ(withPet[0].petKind, 8);
  EXPECT_EQ(withPet[0].coins, 0);
  EXPECT_EQ(withPet[1].coins, 50);
}

// Arguments are the item's index and the item count. An index outside the row, such as 3 of 2,
// falls back to the centre just as an unsupported count does.
TEST(VictoryChest, ItemsLandInARowByTheirCount) {
  EXPECT_EQ(LevelChestElement::LandingX(0, 1), 0);
  EXPECT_EQ(LevelChestElement::LandingX(1, 2), 150);
  EXPECT_EQ(LevelChestElement::LandingX(0, 4), -240);
  EXPECT_EQ(LevelChestElement::LandingX(2, 4), 80);
  EXPECT_EQ(LevelChestElement::LandingX(4, 5), 260);
  EXPECT_EQ(LevelChestElement::LandingX(0, 6), 0) << "any other count";
  EXPECT_EQ(LevelChestElement::LandingX(3, 2), 0);
}

// Two stars start at 71% of the target and three at 99%, both inclusive. A target of 0 gives three
// stars whatever the score, so there is no share to compute.
TEST(VictoryStars, StarsByShareOfTheTargetAtLeastOne) {
  struct Case {
    int score, target, stars;
  };
  for (const Case& c : {Case{0, 1000, 1}, Case{709, 1000, 1}, Case{710, 1000, 2}, Case{989, 1000, 2},
                        Case{990, 1000, 3}, Case{5000, 1000, 3}, Case{100, 0, 3}, Case{0, 0, 3}}) {
    EXPECT_EQ(VictoryWindow::StarsFor(c.score, c.target), c.stars) << c.score << "/" << c.target;
  }
}

}  // namespace
}  // namespace pf
