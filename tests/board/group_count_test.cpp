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

// A view that shows nothing: only its presence sends the settle down the cell-by-cell fill.
struct SilentView : BoardView {};

// What the counted groups must be: numbered by a fresh search from each cell not yet seen, in
// cell order, each cube's size that search's, and every element in no group sized 0. Empty when
// they match, else the first cell off.
std::string CompareWithFreshSearch(const GamePlay& g) {
  const BoardBounds& b = g.mBorder();
  std::vector<int> number(g.Cells().size(), -1);
  std::vector<bool> grouped(g.Elements().size(), false);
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
        grouped[size_t(index)] = true;
      }
      ++next;
    }
    const std::string at = "(" + std::to_string(c.gridX) + "," + std::to_string(c.gridY) + ")";
    if (g.GroupOf(c.Pos()) != number[i])
      return at + " group " + std::to_string(g.GroupOf(c.Pos())) + ", search " + std::to_string(number[i]);
    if (e->kind == EItemType::cube && e->groupSize != int(group.size()))
      return at + " size " + std::to_string(e->groupSize) + ", search " + std::to_string(group.size());
  }
  for (const ElementData& e : g.Elements())
    if (!grouped[size_t(e.index)] && e.groupSize != 0)
      return "element " + std::to_string(e.index) + " in no group holds size " + std::to_string(e.groupSize);
  return "";
}

// Stock levels, both sets and their variants, after the opening fill and after each tap through
// a whole game: the greedy bot on a headless board (the column settle) on every level, and the
// random one, whose taps fire boosters more often, on a board with a view (the cell-by-cell
// fill) on every 5th.
TEST(GroupCountTest, CountedGroupsMatchAFreshSearchOnStockLevels) {
  Log::SetMinimumLevel(LogLevel::Error);
  struct Player {
    LevelBot::Kind bot;
    bool view;
    size_t stride;
  };
  for (const Player player : {Player{LevelBot::Kind::greedy, false, 1}, Player{LevelBot::Kind::random, true, 5}}) {
    GameStatus status;
    GamePlay board(status);
    SilentView view;
    if (player.view) board.SetView(&view);
    int levels = 0;
    for (const std::string folder : {"LevelData", "LevelData_B"}) {
      const std::vector<std::string> names = ListDataFolder(folder);
      for (size_t n = 0; n < names.size(); n += player.stride) {
        const std::string& name = names[n];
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
          auto tap = LevelBot::ChooseTap(board, player.bot, rng);
          if (!tap || !board.HandleBoardTap(*tap)) break;
          board.Advance();
          if (board.Result() == GamePlay::Outcome::won) break;  // a won board forgets its groups
          ASSERT_EQ(CompareWithFreshSearch(board), "")
              << folder << "/" << name << " after move " << status.movesUsed << (player.view ? " with a view" : "");
        }
      }
    }
    EXPECT_GT(levels, 0) << "the stock levels were not found";
  }
}

}  // namespace
}  // namespace pf
