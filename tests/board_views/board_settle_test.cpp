// The board's own records once its views have finished animating a move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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


TEST(ColourBallViews, TargetsWobbleThroughOneSwingBeforeTheyGoOthersStayStill) {
  ViewedBoard b;
  ASSERT_TRUE(b.Start(ViewLevel({"bbbb", "yyyy", "Bbbb"}, {{'B', EItemType::colorBall}})));
  b.RunUntilSettled();
  ElementData* ball = b.board.ElementOnCell({0, 0});
  ASSERT_NE(ball, nullptr);
  ball->colour = EColorType::yellow;
  std::vector<ElementView*> yellow, blue;
  for (const ElementData& e : b.board.Elements())
    if (e.alive && e.kind == EItemType::cube) (e.colour == EColorType::yellow ? yellow : blue).push_back(b.views.ViewAt(e.index));
  ASSERT_EQ(yellow.size(), 4u);
  ASSERT_TRUE(b.board.HandleBoardTap({0, 0}));
  // Still alive until the next frame whatever happens, so checked before any update.
  for (ElementView* v : yellow) ASSERT_TRUE(v->mWobbleSequence.Running());
  float peak = 0;
  for (int i = 0; i < 6; ++i) {  // 0.1 s, well inside the swing
    b.views.Update(1.f / 60);
    b.board.Update(1.f / 60);
    for (ElementView* v : yellow) {
      ASSERT_FALSE(v->Destroyed());
      peak = std::max(peak, std::abs(v->mSpriteGroup.rot));
    }
  }
  EXPECT_GT(peak, 5.f);
  for (ElementView* v : blue) EXPECT_FALSE(v->mWobbleSequence.Running());
  EXPECT_LT(b.RunUntilSettled(), 2000);
  EXPECT_TRUE(b.board.IsBoardStable());
}

}  // namespace
}  // namespace pf
