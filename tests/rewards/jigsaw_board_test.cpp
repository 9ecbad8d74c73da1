/*
 * Checks the jigsaw's board, box and list arithmetic through static functions, so no window or
 * saved state is needed. Columns and rows run from 10 to 17 on the board, with cells of 64 units.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rewards/jigsaw/pintu_expand_window.hpp"
#include "rewards/jigsaw/pintu_window.hpp"
#include "rewards/jigsaw/puzzle_list_window.hpp"

namespace pf::test {
namespace {

TEST(JigsawDrop, ADropLandsOnTheNearestCellInsideThePicture) {
  // Quotients truncate toward zero: -8 / 64 is row 10 + 0.
  EXPECT_EQ(PieceElement::DropColumn(95), 11);
  // Half a cell is added before dividing: -40 + 32 = -8, and 95 + 32 = 127, which gives 1 and so
  // column 11.
  EXPECT_EQ(PieceElement::DropRow(-40), 10);
  EXPECT_EQ(PieceElement::DropColumn(-100), 9) << "clamped by the caller for a loose piece";
  EXPECT_EQ(PieceElement::DropColumn(7 * 64 + 20), 17);
  // A group over columns 10..12 whose member at 12 is dropped 6 cells right moves only 5.
  int column = 18, row = 11;
  PieceElement::ClampGroupMove(12, 11, 10, 12, 11, 11, column, row);
  EXPECT_EQ(column, 17);
  EXPECT_EQ(row, 11);
  column = 5, row = 20;
  // The group already touches column 10, so it cannot go left at all. Row 20 asks for 8 up, but
  // the member at row 13 can rise only 4, so 12 becomes 16.
  PieceElement::ClampGroupMove(10, 12, 10, 12, 11, 13, column, row);
  EXPECT_EQ(column, 10) << "the left edge stops at column 10";
  EXPECT_EQ(row, 16) << "the top edge stops at row 17";
}

TEST(JigsawSnapshot, TheBoardRectangleIsKeptOnTheScreen) {
  struct Case {
    RectF board, kept;
  };
  const Vec2 screen{720, 1280};
  // Only the overlap with the screen is kept: a board from -50 to 450 becomes 0 to 450, and one
  // starting at 400 is cut to 720 - 400 = 320 wide.
  for (const Case& c : {Case{{100, 200, 500, 500}, {100, 200, 500, 500}},
                        Case{{-50, -20, 500, 500}, {0, 0, 450, 480}},
                        Case{{400, 1000, 500, 500}, {400, 1000, 320, 280}},
                        Case{{800, 200, 500, 500}, {}},    // right of the screen
                        Case{{100, -600, 500, 500}, {}},   // above it
                        Case{{100, 200, 0, 500}, {}},      // no width
                        Case{{100, 200, 500, -40}, {}}})   // markers upside down
    EXPECT_EQ(PinTuWindow::ClampToScreen(c.board, screen), c.kept)
        << c.board.x << "," << c.board.y << " " << c.board.w << "x" << c.board.h;
}

TEST(JigsawBoxes, ProgressSplitsOverTheThreeBars) {
  struct Case {
    int progress;
    std::vector<int> bars;
  };
  // The bars hold 8, 20 and 36 pieces. Progress 10 fills the first, leaves 10 - 8 = 2 in the
  // second and gives 10 - 28 = -18 in the third; a bar not yet reached stays negative.
  for (const Case& c : {Case{0, {0, -8, -28}}, Case{10, {8, 2, -18}}, Case{28, {8, 20, 0}}, Case{64, {8, 20, 36}}})
    EXPECT_EQ(PinTuExpandWindow::Segments(c.progress), c.bars) << c.progress;
}

TEST(JigsawList, PagingStopsAtBothEnds) {
  EXPECT_EQ(PuzzleListWindow::PageTarget(0, 460, -920), 0);
  EXPECT_EQ(PuzzleListWindow::PageTarget(0, -460, -920), -460);
  // -920 - 460 would be -1380, so the target stops at the lower limit of -920.
  EXPECT_EQ(PuzzleListWindow::PageTarget(-920, -460, -920), -920);
}

}  // namespace
}  // namespace pf::test
