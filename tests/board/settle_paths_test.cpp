#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/core/board_random.hpp"
#include "board/core/game_play.hpp"
#include "board/core/kind_rules.hpp"
#include "board_fixture.hpp"
#include "board/files/level_file.hpp"
#include "board/tools/level_bot.hpp"
#include "board/tools/level_simulator.hpp"
#include "engine/data_dir.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {

// A view that shows nothing: only its presence sends the settle down the cell-by-cell fill.
struct SilentView : BoardView {};

// Every cell's element and every live element's fields that falls and refills write.
std::string Snapshot(const GamePlay& g) {
  std::string s;
  for (const CellData& c : g.Cells()) s += std::to_string(c.elementIndex) + ",";
  s += "|";
  for (const ElementData& e : g.Elements())
    if (e.alive)
      s += std::to_string(e.index) + ":" + std::to_string(int(e.kind)) + "/" + std::to_string(int(e.colour)) + "@" +
           std::to_string(e.gridX) + "," + std::to_string(e.gridY) + " g" + std::to_string(e.groupSize) +
           (e.collectMark ? "m" : "") + ";";
  return s + "|" + std::to_string(g.Status().score);
}

// Headless boards settle column by column where they can; a board with a view walks the fill
// order cell by cell. Both must come to the same board after every move, on stock levels with
// and without covers, locks and big elements, with collect marks drawn on new cubes.
TEST(SettlePathsTest, ColumnSettleMatchesTheCellByCellFillOnStockLevels) {
  Log::SetMinimumLevel(LogLevel::Error);
  GameStatus plainStatus, viewStatus;
  GamePlay plain(plainStatus), viewed(viewStatus);
  SilentView view;
  viewed.SetView(&view);
  BoardHooks hooks;
  hooks.collectMarkSprite = [](const LevelInfo&) { return std::string("art/app/competitions/bell_badge.svg"); };
  plain.SetHooks(hooks);
  viewed.SetHooks(hooks);
  int levels = 0;
  const std::vector<std::string> names = ListDataFolder("LevelData");
  for (size_t n = 0; n < names.size(); n += 23) {
    const std::string& name = names[n];
    if (name.size() < 6 || name.substr(name.size() - 6) != ".bytes") continue;
    auto bytes = ReadDataFile("LevelData/" + name);
    ASSERT_TRUE(bytes) << name;
    auto read = LevelFile::Read(*bytes);
    if (!read.file) continue;
    const LevelInfo info = LevelSimulator::InfoForFile(name);
    plainStatus = GameStatus{};
    viewStatus = GameStatus{};
    plain.Seed(3);
    viewed.Seed(3);
    if (!plain.StartLevelFromFile(info, *read.file) || !viewed.StartLevelFromFile(info, *read.file)) continue;
    ++levels;
    plain.Advance();
    viewed.Advance();
    ASSERT_EQ(Snapshot(plain), Snapshot(viewed)) << name << " at the start";
    BoardRandom rng(2);
    while (plain.Result() == GamePlay::Outcome::playing && viewed.Result() == GamePlay::Outcome::playing) {
      BoardRandom viewRng = rng;
      auto tap = LevelBot::ChooseTap(plain, LevelBot::Kind::random, rng);
      auto viewTap = LevelBot::ChooseTap(viewed, LevelBot::Kind::random, viewRng);
      ASSERT_EQ(tap.has_value(), viewTap.has_value()) << name;
      if (!tap) break;
      ASSERT_EQ(tap->x, viewTap->x) << name;
      ASSERT_EQ(tap->y, viewTap->y) << name;
      const bool moved = plain.HandleBoardTap(*tap);
      ASSERT_EQ(moved, viewed.HandleBoardTap(*tap)) << name;
      if (!moved) break;
      plain.Advance();
      viewed.Advance();
      ASSERT_EQ(Snapshot(plain), Snapshot(viewed)) << name << " after move " << plainStatus.movesUsed;
    }
    EXPECT_EQ(plain.Result(), viewed.Result()) << name;
    EXPECT_EQ(plain.Random().Next(), viewed.Random().Next()) << name;
  }
  EXPECT_GT(levels, 100) << "the stock levels were not found";
}

// Starts `f` from `seed` on the headless settle or, with `viewed`, the animated one, and returns
// what `play` makes of the started board.
template <typename Play>
std::string OnSettlePath(const LevelFile& f, uint64_t seed, bool viewed, Play play) {
  GameStatus status;
  GamePlay g(status);
  SilentView view;
  if (viewed) g.SetView(&view);
  g.Seed(seed);
  LevelInfo info;
  if (!g.StartLevelFromFile(info, f)) {
    ADD_FAILURE() << "the level did not start";
    return {};
  }
  return play(g);
}

// The column walk's rare turns: a locked cell under the first gap, between a gap and what falls
// into it, above everything, on a cube, and two in one column. Both settles must leave the same
// board while the locks stand and after they go.
TEST(SettlePathsTest, LockedCellsAnywhereInAColumnSettleAlikeOnBothPaths) {
  Log::SetMinimumLevel(LogLevel::Error);
  const LevelFile f = test::MakeLevel({".y.r", "r.b.", "..y.", "b.gr", ".r..", "y..b"});
  const std::vector<std::vector<GridPos>> lockSets = {
      {}, {{0, 0}}, {{0, 1}}, {{1, 2}}, {{0, 5}}, {{1, 1}}, {{3, 4}, {3, 1}}, {{2, 3}, {2, 0}, {0, 3}},
  };
  for (const std::vector<GridPos>& locks : lockSets) {
    std::string seen[2];
    for (int viewedPath = 0; viewedPath < 2; ++viewedPath) {
      seen[viewedPath] = OnSettlePath(f, 7, viewedPath, [&](GamePlay& g) {
        g.LockCells(locks, false);
        g.Advance();
        const std::string locked = Snapshot(g) + " / ";
        g.LockCells(locks, true);
        g.Advance();
        return locked + Snapshot(g);
      });
    }
    EXPECT_EQ(seen[0], seen[1]) << locks.size() << " locks from (" << (locks.empty() ? -1 : locks[0].x) << ","
                                << (locks.empty() ? -1 : locks[0].y) << ")";
  }
}

// A refill makes its elements as CreateElement makes an element of their kind, and resolves what
// the drop line leaves random: the colour of a cube without one, a rocket's direction. On both
// settle paths, which must again agree.
TEST(SettlePathsTest, RefillsMakeTheirKindsElementsAndResolveWhatTheDropLeavesRandom) {
  Log::SetMinimumLevel(LogLevel::Error);
  const LevelFile f = test::MakeLevel({".....", ".....", ".....", "....."}, "cube,red,5,\n",
                                      "cube,red,1,100,\ncube,autoMax,1,100,\nrocket,none,1,100,\n");
  std::string seen[2];
  for (int viewedPath = 0; viewedPath < 2; ++viewedPath) {
    seen[viewedPath] = OnSettlePath(f, 11, viewedPath, [](GamePlay& g) -> std::string {
      g.Advance();
      int cubes = 0, rockets = 0;
      for (const ElementData& e : g.Elements()) {
        if (!e.alive) continue;
        const KindRule& rule = KindRules::Get(e.kind);
        EXPECT_EQ(e.size, 1);
        EXPECT_EQ(e.layers, 1);
        EXPECT_EQ(e.score, rule.score);
        EXPECT_EQ(e.blocking, rule.blocking);
        EXPECT_EQ(e.partsLeft, rule.parts);
        EXPECT_FALSE(e.busy);
        if (e.kind == EItemType::cube) {
          ++cubes;
          EXPECT_TRUE(IsCubeColour(e.colour)) << int(e.colour);
        } else {
          EXPECT_EQ(e.kind, EItemType::rocket);
          ++rockets;
          EXPECT_NE(e.rocketDir, ERocketType::randomDir);
        }
      }
      EXPECT_EQ(cubes + rockets, 20);
      EXPECT_GT(rockets, 0);
      return Snapshot(g);
    });
  }
  EXPECT_EQ(seen[0], seen[1]);
}

}  // namespace
}  // namespace pf
