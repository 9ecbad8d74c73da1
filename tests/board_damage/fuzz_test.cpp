/*
 * Plays a thousand seeded random levels to their end on a live board and checks that nothing is
 * left hanging. RandomLevel builds the level from one generator, while the board and the bot are
 * seeded separately with the same number, so a seed printed by a failed assertion replays its game
 * in the same build. After each accepted tap the board advances, and then the effect count and the
 * input lock must both be zero. Won games go on to the end bonus.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "board/core/kind_rules.hpp"
#include "board/effects/end_level_bonus.hpp"
#include "board/tools/level_bot.hpp"
#include "board_fixture.hpp"

namespace pf::damage::test {
namespace {

// A 9 x 9 level with boxes, a random mix of obstacles, devices and boosters, one big element,
// covers on random cells, and a box and a cube goal. Empty cells are filled by the refill.
LevelFile RandomLevel(std::mt19937& rng) {
  static constexpr EItemType kKinds[] = {
      EItemType::box, EItemType::metalBox, EItemType::balloon, EItemType::virus, EItemType::compass,
      EItemType::timeBomb, EItemType::penguin, EItemType::clock, EItemType::movingPig, EItemType::pencil_box,
      EItemType::oven, EItemType::rocketBox, EItemType::ball_basket, EItemType::bubbleContainer,
      EItemType::grass_generator, EItemType::propBox, EItemType::rocket, EItemType::bomb, EItemType::colorBall,
      EItemType::cementWall, EItemType::coconut, EItemType::bubbleCannon_left, EItemType::breadMachine,
      EItemType::big_rocket, EItemType::bird, EItemType::jelly};
  LevelFile f;
  std::vector<LevelCellData> grid(81);
  for (int i = 0; i < 81; ++i) {
    grid[size_t(i)].x = i % 9;
    grid[size_t(i)].y = i / 9;
  }
  // Row by row, as filled above: (4, 2) is index 2 * 9 + 4 = 22. The reference points into grid,
  // so grid must not be resized while it is in use.
  auto cell = [&](int x, int y) -> LevelCellData& { return grid[size_t(y * 9 + x)]; };
  auto place = [&](EItemType kind, int x, int y, EColorType colour) {
    LevelCellData& c = cell(x, y);
    // A taken cell, including one marked -1 for the big element, refuses the newcomer. The box
    // loop counts on the false result to try again.
    if (c.kind != 0) return false;
    const KindRule& rule = KindRules::Get(kind);
    c.kind = int(kind);
    c.colour = uint8_t(colour);
    c.layers = uint8_t(rule.defaultLayers);
    // 20 is below the 25 moves of the level, so a bomb left alone can end the game before the
    // moves run out.
    c.counter = kind == EItemType::timeBomb ? 20 : 0;
    c.dir = uint8_t(1 + rng() % 4);
    return true;
  };
  // The big element first, on its own footprint.
  const bool nuclear = rng() % 2;
  // Corners lie in 0 to 5, so even the element of size 3 reaches 7 at most, inside the grid's 0 to
  // 8.
  const int bx = int(rng() % 6), by = int(rng() % 6);
  place(nuclear ? EItemType::nuclear_device : EItemType::huoJian, bx, by, EColorType::none);
  cell(bx, by).size = nuclear ? 3 : 2;
  for (int dx = 0; dx < cell(bx, by).size; ++dx)
    for (int dy = 0; dy < cell(bx, by).size; ++dy)
      if (dx || dy) cell(bx + dx, by + dy).kind = -1;  // held by the footprint
  // A successful place adds 1 and a refused one adds 0, so the loop ends with exactly the three
  // boxes that the goal asks for.
  int boxes = 0;
  while (boxes < 3) boxes += place(EItemType::box, int(rng() % 9), int(rng() % 9), EColorType::none);
  // Six draws, not six elements: one that lands on a taken cell is dropped.
  for (int i = 0; i < 6; ++i)
    place(kKinds[rng() % std::size(kKinds)], int(rng() % 9), int(rng() % 9), EColorType(rng() % 5));
  // Covers ignore what the cell holds, so one cell can gather several of them.
  for (int i = 0; i < 8; ++i) {
    LevelCellData& c = cell(int(rng() % 9), int(rng() % 9));
    switch (rng() % 5) {
      case 0: c.cage = uint8_t(1 + rng() % 2); break;
      case 1: c.chain = uint8_t(1 + rng() % 2); break;
      case 2: c.grass = 1; break;
      case 3: c.chainNet = 1; break;
      default: c.bubble = 1; break;
    }
  }
  for (LevelCellData& c : grid) {
    // The -1 only kept other elements out while placing; the level file gets these cells as empty.
    if (c.kind == -1) c.kind = 0;
    f.cells.push_back(c);
  }
  const char* colours[] = {"yellow", "red", "blue", "green"};
  f.targetText = "box,none,3,\ncube," + std::string(colours[rng() % 4]) + ",15,\n";
  f.dropText = "cube,yellow,1,100,\ncube,red,1,100,\ncube,blue,1,100,\ncube,green,1,100,\n";
  f.moves = 25;
  f.scores = {1000, 1000, 1000};
  return f;
}

}  // namespace

// Seeded games on the live board: every move settles with no effect or lock left over, every
// game ends, and a won board's end bonus resolves completely.
TEST(Soak, SeededGamesTerminateWithEffectsAndLocksBackToZero) {
  Log::SetMinimumLevel(LogLevel::Error);
  int wins = 0, losses = 0, timeBombs = 0;
  for (uint32_t seed = 1; seed <= 1000; ++seed) {
    std::mt19937 rng(seed);
    const LevelFile file = RandomLevel(rng);
    GameStatus status;
    GamePlay board(status);
    board.Seed(seed);
    BoardRandom botRng(seed);
    LevelInfo info;
    info.fileName = "soak";
    std::string error;
    ASSERT_TRUE(board.StartLevelFromFile(info, file, &error)) << "seed " << seed << ": " << error;
    board.Advance();
    int taps = 0;
    // A game also leaves this loop after 400 taps, or when the bot finds no tap or the board
    // refuses it. If the result is still playing then, the assertion below reports the seed.
    while (board.Result() == GamePlay::Outcome::playing && taps < 400) {
      ++taps;
      auto tap = LevelBot::ChooseTap(board, seed % 2 ? LevelBot::Kind::random : LevelBot::Kind::greedy, botRng);
      if (!tap || !board.HandleBoardTap(*tap)) break;
      board.Advance();
      ASSERT_EQ(status.effectCount, 0) << "seed " << seed;
      ASSERT_EQ(status.inputLock, 0) << "seed " << seed;
    }
    ASSERT_NE(board.Result(), GamePlay::Outcome::playing) << "seed " << seed << " did not end";
    if (board.Result() == GamePlay::Outcome::won) {
      ++wins;
      EndLevelBonus(board).Run();
      ASSERT_EQ(status.effectCount, 0) << "seed " << seed;
    } else {
      ++losses;
      timeBombs += status.lostByTimeBomb;
    }
    for (const TargetData& t : board.Goals().mTargetList()) ASSERT_EQ(t.collected, t.arrived) << "seed " << seed;
  }
  // These guard the test itself: if one outcome never came up, the checks above would pass without
  // having covered it.
  EXPECT_GT(wins, 0);
  EXPECT_GT(losses, 0);
  EXPECT_GT(timeBombs, 0);
}

}  // namespace pf::damage::test
