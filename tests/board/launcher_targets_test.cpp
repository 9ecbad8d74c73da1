// Where a broken ball basket's balls go when the board has no cube left for them.
#include <gtest/gtest.h>

#include "board/core/game_play.hpp"
#include "board/core/kind_rules.hpp"
#include "board/level_rows.hpp"
#include "engine/log.hpp"

namespace pf {
namespace {

LevelFile BasketLevel(const std::vector<std::string>& rows) {
  LevelFile f;
  f.cells = test::CellsFromRows(rows, [](char ch, LevelCellData& c) {
    const EItemType kind = ch == 'D' ? EItemType::ball_basket : EItemType::box;
    c.kind = int(kind);
    c.layers = uint8_t(KindRules::Get(kind).defaultLayers);
  });
  f.targetText = "ball,none,2,\n";
  f.dropText = "cube,yellow,1,100,\ncube,blue,1,100,\n";
  f.moves = 10;
  f.scores = {1000, 1000, 1000};
  return f;
}

int Count(const GamePlay& g, EItemType kind) {
  int n = 0;
  for (const ElementData& e : g.Elements()) n += e.alive && e.kind == kind;
  return n;
}

TEST(BallBasket, BallsGoToEmptyCellsWithoutCubesAndLowerTheGoalWithNeither) {
  Log::SetMinimumLevel(LogLevel::Error);
  {
    // The clear that breaks the basket takes every cube on the board.
    GameStatus status;
    GamePlay g(status);
    g.Seed(3);
    std::string error;
    ASSERT_TRUE(g.StartLevelFromFile({}, BasketLevel({"rrr", "rDr", "rrr"}), &error)) << error;
    g.Advance();
    ASSERT_TRUE(g.HandleBoardTap({0, 0}));
    g.Advance();
    EXPECT_EQ(Count(g, EItemType::ball_basket), 0);
    EXPECT_EQ(Count(g, EItemType::ball), 2);
    EXPECT_EQ(g.Goals().mTargetList().front().required, 2);
  }
  {
    // Boxes everywhere else: no cube, and the only empty cell is the basket's own. The second
    // ball has nowhere to go and is one less to find.
    GameStatus status;
    GamePlay g(status);
    std::string error;
    ASSERT_TRUE(g.StartLevelFromFile({}, BasketLevel({"XXX", "XDX", "XXX"}), &error)) << error;
    g.Advance();
    g.RemoveElement(g.ElementOnCell({1, 1})->index, true);
    g.Advance();
    EXPECT_EQ(Count(g, EItemType::ball), 1);
    EXPECT_EQ(g.ElementOnCell({1, 1})->kind, EItemType::ball);
    EXPECT_EQ(g.Goals().mTargetList().front().required, 1);
  }
}

}  // namespace
}  // namespace pf
