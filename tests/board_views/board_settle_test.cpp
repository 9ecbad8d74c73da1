// The board's own records once its views have finished animating a move.
#include <gtest/gtest.h>

#include "views_fixture.hpp"

namespace pf {
namespace {

using test::ViewedBoard;
using test::ViewLevel;

TEST(BoardSettle, GroupSizesCountTheCubesThatJustFell) {
  // Clearing the red row drops the columns above and refills from the top: every cube that
  // moves lands busy and is freed by its view later.
  ViewedBoard b;
  ASSERT_TRUE(b.Start(ViewLevel({"bbyy", "bbyy", "rrrr", "ggbb"})));
  b.RunUntilSettled();
  ASSERT_TRUE(b.board.HandleBoardTap({0, 1}));
  b.RunUntilSettled();
  ASSERT_TRUE(b.board.IsBoardStable());
  int fallen = 0;
  for (const ElementData& e : b.board.Elements()) {
    if (!e.alive || e.kind != EItemType::cube) continue;
    fallen += e.gridY >= 1;
    const int expected = int(b.board.FindGroup(e.Pos()).size());
    EXPECT_EQ(e.groupSize, expected) << "cube at " << e.gridX << "," << e.gridY;
  }
  EXPECT_EQ(fallen, 12);
}

}  // namespace
}  // namespace pf
