#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/core/board_random.hpp"
#include "board/core/game_play.hpp"
#include "board/files/level_file.hpp"
#include "board/tools/level_bot.hpp"
#include "board/tools/level_simulator.hpp"
#include "engine/data_dir.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {

// What the counted groups must be: numbered by a fresh search from each cell not yet seen, in
// cell order, and each cube's size that search's. Empty when they match, else the first cell off.
std::string CompareWithFreshSearch(const GamePlay& g) {
  const BoardBounds& b = g.mBorder();
  std::vector<int> number(g.Cells().size(), -1);
  std::vector<int> group;
  int next = 0;
  for (size_t i = 0; i < g.Cells().size(); ++i) {
    const CellData& c = g.Cells()[i];
    const ElementData* e = c.exists ? g.ElementAt(c.elementIndex) : nullptr;
    if (!e) continue;
    g.FindGroup(c.Pos(), group);
    if (!group.empty() && number[i] < 0) {
      for (int index : group) {
        const ElementData& m = g.Elements()[size_t(index)];
        number[size_t(b.IndexOf(m.Pos()))] = next;
      }
      ++next;
    }
    const std::string at = "(" + std::to_string(c.gridX) + "," + std::to_string(c.gridY) + ")";
    if (g.GroupOf(c.Pos()) != number[i])
      return at + " group " + std::to_string(g.GroupOf(c.Pos())) + ", search " + std::to_string(number[i]);
    if (e->kind == EItemType::cube && e->groupSize != int(group.size()))
      return at + " size " + std::to_string(e->groupSize) + ", search " + std::to_string(group.size());
  }
  return "";
}

// Every stock level, both sets and their variants, after the opening fill and after each of
// the greedy bot's taps through a whole game.
TEST(GroupCountTest, CountedGroupsMatchAFreshSearchOnEveryStockLevel) {
  Log::SetMinimumLevel(LogLevel::Error);
  GameStatus status;
  GamePlay board(status);
  int levels = 0;
  for (const std::string folder : {"LevelData", "LevelData_B"}) {
    for (const std::string& name : ListDataFolder(folder)) {
      if (name.size() < 6 || name.substr(name.size() - 6) != ".bytes") continue;
      auto bytes = ReadDataFile(folder + "/" + name);
      ASSERT_TRUE(bytes) << name;
      auto read = LevelFile::Read(*bytes);
      if (!read.file) continue;  // the checker's own test files
      status = GameStatus{};
      board.Seed(1);
      if (!board.StartLevelFromFile(LevelSimulator::InfoForFile(name), *read.file)) continue;
      ++levels;
      board.Advance();
      ASSERT_EQ(CompareWithFreshSearch(board), "") << folder << "/" << name << " at the start";
      BoardRandom rng(1);
      while (board.Result() == GamePlay::Outcome::playing) {
        auto tap = LevelBot::ChooseTap(board, LevelBot::Kind::greedy, rng);
        if (!tap || !board.HandleBoardTap(*tap)) break;
        board.Advance();
        if (board.Result() == GamePlay::Outcome::won) break;  // a won board forgets its groups
        ASSERT_EQ(CompareWithFreshSearch(board), "")
            << folder << "/" << name << " after move " << status.movesUsed;
      }
    }
  }
  EXPECT_GT(levels, 0) << "the stock levels were not found";
}

}  // namespace
}  // namespace pf
