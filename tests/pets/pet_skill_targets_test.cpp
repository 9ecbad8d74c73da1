/*
 * Loads small boards written as strings and checks which cells the pets' skills choose on them. A
 * board goes through Board as a complete level, so targets are picked from the elements a started
 * game holds, not from the text. The expected cells are (x, y) pairs with y = 0 for the last
 * string. Random picks are checked by size and distinctness, fixed geometry and firing order by
 * exact values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/core/game_play.hpp"
#include "board/files/level_file.hpp"
#include "board/level_rows.hpp"
#include "engine/data_dir.hpp"
#include "engine/log.hpp"
#include "frame/app_random.hpp"
#include "pets/actors/pet_skill_effects.hpp"
#include "pets/pet_manager.hpp"
#include "popfall_paths.hpp"

namespace pf::test {
namespace {

// 'r' red cube, 'y' yellow cube, 'K' a caged red cube, 'L' a red balloon, 'l' a colourless
// balloon, 'D' a pencil box, 'R' a rocket.
GamePlay& Board(GamePlay& g, const std::vector<std::string>& rows) {
  Log::SetMinimumLevel(LogLevel::Error);
  SetDataDir(POPFALL_SOURCE_DIR "/data");
  LevelFile f;
  // The cube letters 'r' and 'y' have no case here; the callback covers the letters that need a
  // kind, a colour or a cage set by hand.
  f.cells = CellsFromRows(rows, [](char ch, LevelCellData& c) {
    switch (ch) {
      case 'K': c.kind = int(EItemType::cube), c.colour = uint8_t(EColorType::red), c.cage = 1; break;
      case 'L': c.kind = int(EItemType::balloon), c.colour = uint8_t(EColorType::red); break;
      case 'l': c.kind = int(EItemType::balloon), c.colour = uint8_t(EColorType::none); break;
      case 'D': c.kind = int(EItemType::pencil_box); break;
      case 'R': c.kind = int(EItemType::rocket); break;
    }
  });
  // The level needs a goal, a drop list, moves and star scores to start, though no test here plays
  // a move.
  f.targetText = "cube,red,5,\n";
  f.dropText = "cube,yellow,1,100,\n";
  f.moves = 10;
  f.scores = {1000, 1000, 1000};
  LevelInfo info;
  info.fileName = "test";
  std::string error;
  // An ASSERT returns without a value and cannot stand in a function that returns a reference, so
  // a failed load is reported and the test runs on.
  EXPECT_TRUE(g.StartLevelFromFile(info, f, &error)) << error;
  return g;
}

// Drops order and duplicates, so a caller that cares about a repeated cell must compare the
// vector's size as well.
std::set<std::pair<int, int>> Cells(const std::vector<BoardTarget>& targets) {
  std::set<std::pair<int, int>> out;
  for (const BoardTarget& t : targets) out.insert({t.gridX, t.gridY});
  return out;
}

TEST(PetSkillTargets, PickerFindsEachGoalKindsCandidatesAndNeverTheSameTwice) {
  SeedAppRandom(3);
  GamePlay g;
  Board(g, {"rKLlD", "yyRry"});
  struct Case {
    EItemType kind;
    EColorType colour;
    int count;
    std::set<std::pair<int, int>> expected;  // every candidate; the pick is all of them
  };
  // A count of 20 exceeds the ten cells, so the random pick has nothing to leave out and the
  // result is fixed. For balloons autoMax finds the coloured one at (2, 1), none the colourless
  // one at (3, 1), and red finds nothing. The rocket at (2, 0) is no candidate either.
  const Case cases[] = {
      {EItemType::cube, EColorType::autoMax, 20, {{0, 1}, {1, 1}, {0, 0}, {1, 0}, {3, 0}, {4, 0}}},
      // A goal colour takes covered cubes too.
      {EItemType::cube, EColorType::red, 20, {{0, 1}, {1, 1}, {3, 0}}},
      {EItemType::balloon, EColorType::autoMax, 20, {{2, 1}}},
      {EItemType::balloon, EColorType::none, 20, {{3, 1}}},
      {EItemType::balloon, EColorType::red, 20, {}},
      {EItemType::pencil, EColorType::none, 20, {{4, 1}}},
      {EItemType::cage, EColorType::none, 20, {{1, 1}}},
      {EItemType::rocket, EColorType::none, 20, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    const auto picked = PetManager::Instance().PickSkillTargets(g, c.kind, c.colour, c.count);
    // A cell picked twice would raise the size but leave the set unchanged, so both checks are
    // needed.
    EXPECT_EQ(picked.size(), c.expected.size());
    EXPECT_EQ(Cells(picked), c.expected);
  }
  const auto two = PetManager::Instance().PickSkillTargets(g, EItemType::cube, EColorType::autoMax, 2);
  EXPECT_EQ(Cells(two).size(), 2u);
  // A cell's board position is its centre.
  const auto pencil = PetManager::Instance().PickSkillTargets(g, EItemType::pencil, EColorType::none, 1);
  ASSERT_EQ(pencil.size(), 1u);
  // Cells are 0.76 wide, so column 4 has its centre at 3.04 + 0.38 = 3.42.
  EXPECT_NEAR(pencil[0].x, 4 * 0.76f + 0.38f, 1e-4);
}

TEST(PetSkillTargets, TortoiseStrikeRunsEachDiagonalToTheAreasEdgeAtMostNineteenCells) {
  struct Case {
    GridPos centre;
    int minX, maxX, minY, maxY;
    std::size_t cells;
  };
  // The count is the centre plus each diagonal's run. From (0, 2) two steps up reach (2, 4) and
  // two down reach (2, 0), giving 5. From (30, 30) there are 30 cells to each corner, but 19
  // count, giving 77.
  const Case cases[] = {
      {{0, 0}, 0, 4, 0, 4, 1 + 4},          // a corner: one diagonal
      {{0, 2}, 0, 4, 0, 4, 1 + 2 + 2},      // an edge: two diagonals
      {{2, 2}, 0, 4, 0, 4, 1 + 4 * 2},      // the middle of 5 x 5
      {{30, 30}, 0, 60, 0, 60, 1 + 4 * 19},  // a wide area: capped
  };
  for (const Case& c : cases) {
    const auto cells = TortoiseSkillEffect::StrikeCells(c.centre, c.minX, c.maxX, c.minY, c.maxY);
    EXPECT_EQ(cells.size(), c.cells);
    EXPECT_EQ(cells.front(), c.centre);
    for (GridPos p : cells) EXPECT_EQ(std::abs(p.x - c.centre.x), std::abs(p.y - c.centre.y));
  }
}

TEST(PetSkillTargets, WoodpeckerPicksAtMostFiveAndFiresTopRowFirstThenLeftToRight) {
  GamePlay g;
  Board(g, {"RRyRy", "yyRyy", "RyyyR"});
  std::vector<int> rockets;
  for (const ElementData& e : g.Elements())
    if (e.alive && e.kind == EItemType::rocket) rockets.push_back(e.index);
  // Reversed so that the expected order cannot come from the order of the input.
  std::reverse(rockets.begin(), rockets.end());
  std::vector<GridPos> order;
  for (int i : WoodpeckerSkillEffect::FiringOrder(g, rockets)) order.push_back({g.ElementAt(i)->gridX, g.ElementAt(i)->gridY});
  EXPECT_EQ(order, (std::vector<GridPos>{{0, 2}, {1, 2}, {3, 2}, {2, 1}, {0, 0}, {4, 0}}));

  std::vector<ElementData*> cubes = g.FindElementsOfKind(EItemType::cube, true, false, true);
  const std::size_t all = cubes.size();
  // PickRandom takes its picks out of the vector passed in: 15 cells less 6 rockets leave 9 cubes,
  // and 4 remain afterwards, enough for the three copied below.
  const auto picked = WoodpeckerSkillEffect::PickRandom(cubes);
  EXPECT_EQ(picked.size(), 5u);
  EXPECT_EQ(cubes.size(), all - 5);
  EXPECT_EQ(std::set<ElementData*>(picked.begin(), picked.end()).size(), 5u);
  std::vector<ElementData*> three(cubes.begin(), cubes.begin() + 3);
  EXPECT_EQ(WoodpeckerSkillEffect::PickRandom(three).size(), 3u);
}

}  // namespace
}  // namespace pf::test
