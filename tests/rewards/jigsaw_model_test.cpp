/*
 * Tests the jigsaw's rules without its windows: how pieces are cut and shaped, how laid pieces
 * form groups, and how stars, boxes, saves and opening periods behave. Piece i belongs in column i
 * / 8 and row i % 8, counted from 10 on the board, and most expected values follow from that.
 * Tests lay pieces by hand and call Regroup, which builds the groups and raises the place
 * progress. LoadJigsaw rebuilds the managers from the saves, so it comes after a test writes keys
 * by hand or wants to see what was kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/preferences.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "jigsaw_fixture.hpp"
#include "rewards/jigsaw/puzzle_shapes.hpp"

namespace pf::test {
namespace {

// A cell is 64 pixels and a piece takes 16 more on each inner side for its tabs, so the centre
// piece 9 starts at 64 - 16 = 48 and is 96 wide. On an outer side there is no extra, which leaves
// 80. The middle of 0 to 80 is 40 while the cell's middle is 32, hence the offset of 8.
TEST(JigsawCut, EachPlaceKindTakesItsRectangleAndOffset) {
  struct Case {
    int index;
    PiecePlaceKind kind;
    GridCell home;
    PixelRect rect;
    int ox, oy;
  };
  const Case cases[] = {
      {0, PiecePlaceKind::leftBottom, {10, 10}, {0, 0, 80, 80}, 8, 8},
      {7, PiecePlaceKind::leftTop, {10, 17}, {0, 432, 80, 80}, 8, -8},
      {9, PiecePlaceKind::center, {11, 11}, {48, 48, 96, 96}, 0, 0},
      {56, PiecePlaceKind::rightBottom, {17, 10}, {432, 0, 80, 80}, -8, 8},
      {63, PiecePlaceKind::rightTop, {17, 17}, {432, 432, 80, 80}, -8, -8},
      {3, PiecePlaceKind::left, {10, 13}, {0, 176, 80, 96}, 8, 0},
      {59, PiecePlaceKind::right, {17, 13}, {432, 176, 80, 96}, -8, 0},
      {15, PiecePlaceKind::top, {11, 17}, {48, 432, 96, 80}, 0, -8},
      {16, PiecePlaceKind::bottom, {12, 10}, {112, 0, 96, 80}, 0, 8},
  };
  for (const Case& c : cases) {
    const PuzzleBoardLayout l(0, c.index, 0);
    EXPECT_EQ(l.placeKind, c.kind) << c.index;
    EXPECT_EQ(l.home, c.home) << c.index;
    EXPECT_EQ(l.source, c.rect) << c.index;
    EXPECT_EQ(l.offsetX, c.ox) << c.index;
    EXPECT_EQ(l.offsetY, c.oy) << c.index;
    // Every rectangle stays inside the 512 x 512 picture.
    EXPECT_GE(l.source.x, 0);
    // The last column starts at 7 * 64 - 16 = 432 and ends at 432 + 80 = 512, exactly on the
    // border.
    EXPECT_LE(l.source.x + l.source.w, 512);
  }
}

TEST(JigsawShapes, NeighbouringEdgesMeetAndOuterEdgesAreFlat) {
  // Edge letters: top, right, bottom, left; "a" meets "v".
  auto meets = [](char a, char b) { return (a == 'a' && b == 'v') || (a == 'v' && b == 'a'); };
  for (int t = 0; t < puzzle_shapes::kTableCount; ++t) {
    const auto& table = puzzle_shapes::Table(t);
    for (int i = 0; i < 64; ++i) {
      const int column = i / 8, row = i % 8;
      const std::string e = puzzle_shapes::Edges(table[std::size_t(i)]);
      ASSERT_EQ(e.size(), 4u) << t << " " << i;
      // Rows count upwards, so the top edge is flat in row 7 and the bottom edge in row 0.
      // Comparing both sides of the condition also fails a flat edge inside the picture.
      EXPECT_EQ(e[0] == 'f', row == 7) << t << " " << i;
      EXPECT_EQ(e[1] == 'f', column == 7) << t << " " << i;
      EXPECT_EQ(e[2] == 'f', row == 0) << t << " " << i;
      EXPECT_EQ(e[3] == 'f', column == 0) << t << " " << i;
      // Piece i + 1 lies directly above only within one column: after 7 comes 8, the bottom of the
      // next column. The guard on the column below likewise keeps i + 8 under 64.
      if (row < 7) {
        EXPECT_TRUE(meets(e[0], puzzle_shapes::Edges(table[std::size_t(i + 1)])[2])) << t << " " << i;
      }
      if (column < 7) {
        EXPECT_TRUE(meets(e[1], puzzle_shapes::Edges(table[std::size_t(i + 8)])[3])) << t << " " << i;
      }
    }
  }
}

using JigsawModel = JigsawFixture;

TEST_F(JigsawModel, PiecesOfOneOffsetWithTouchingHomesGroup) {
  PuzzleState& p = Open(0);
  PinTuManager& m = PinTuManager::Instance();
  // Piece 0 belongs at (10, 10) and piece 8 at (11, 10). Both lie one column too far right, so
  // they share the offset (1, 0) and fit together although neither is at home.
  Lay(p, 0, 11, 10);
  Lay(p, 8, 12, 10);
  Lay(p, 1, 10, 11);  // at home: another offset
  m.Regroup(false);
  ASSERT_EQ(m.Groups().size(), 1u);
  EXPECT_EQ(m.Groups()[0], (std::vector<int>{0, 8}));
  EXPECT_EQ(p.GetPiece(1)->group, -1);
  EXPECT_EQ(p.GetPiece(0)->tipState, PieceTipState::toTip);
  // The 2 comes from the group, since only piece 1 is at its home.
  EXPECT_EQ(p.GetPlaceProgress(), 2);

  // Corners do not join, and pieces in the tray never group.
  Lay(p, 9, 11, 11);
  // Pieces 1 and 9 both have offset (0, 0) and touching homes, so only the tray flag keeps them
  // apart. The flag is set after Lay because Lay clears it. Piece 18 meets 9 only at a corner.
  Lay(p, 1, 10, 11);
  p.GetPiece(1)->inTray = true;
  Lay(p, 18, 12, 12);
  p.GetPiece(18)->inTray = true;
  m.Regroup(true);
  EXPECT_EQ(m.Groups().size(), 1u);
  EXPECT_EQ(p.GetPiece(9)->group, -1);
  EXPECT_EQ(p.GetPiece(18)->group, -1);
  // The pair that was toTip after Regroup(false) is hasTip after Regroup(true).
  EXPECT_EQ(p.GetPiece(0)->tipState, PieceTipState::hasTip);
}

TEST_F(JigsawModel, FindGroupsJoinsAShapeThatMeetsLate) {
  // (11, 10) is reached after (10, 11) and (11, 11) took a label: the two labels become one.
  auto groups = PinTuManager::Instance().FindGroups({1, 8, 9});
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0], (std::vector<int>{1, 8, 9}));
  // A U of two arms, columns 10 and 12, joined only through piece 8 at the bottom; a search that
  // does not follow that bridge would report two groups.
  const std::vector<int> u = {0, 1, 2, 8 * 2 + 2, 8 * 2 + 1, 8 * 2, 8};
  groups = PinTuManager::Instance().FindGroups(u);
  ASSERT_EQ(groups.size(), 1u);
  // Compared as sets, because the order of pieces within a group does not matter here.
  EXPECT_EQ(std::set<int>(groups[0].begin(), groups[0].end()), std::set<int>(u.begin(), u.end()));
  // Two apart stay two; a single piece is no group.
  groups = PinTuManager::Instance().FindGroups({0, 1, 30, 31, 63});
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0], (std::vector<int>{0, 1}));
  EXPECT_EQ(groups[1], (std::vector<int>{30, 31}));
}

TEST_F(JigsawModel, AllPiecesHomeMakeOneGroupOf64) {
  PuzzleState& p = Open(1);
  // Lays each piece on its own home cell, so all offsets are (0, 0) and the whole picture is
  // connected.
  for (int i = 0; i < 64; ++i) Lay(p, i, 10 + i / 8, 10 + i % 8);
  PinTuManager::Instance().Regroup(false);
  ASSERT_EQ(PinTuManager::Instance().Groups().size(), 1u);
  EXPECT_EQ(p.GetPlaceProgress(), 64);
  EXPECT_TRUE(p.IsComplete());
  EXPECT_TRUE(PinTuManager::Instance().AllInPlace());
  // Place progress only rises.
  p.SetPlaceProgress(12);
  EXPECT_EQ(p.GetPlaceProgress(), 64);
}

TEST_F(JigsawModel, DamagedSavedListsAreReadSafely) {
  // Of these entries only 3 and 5 remain: x, the empty one and 7.5 are not whole numbers, the
  // second 3 is a repeat, and 70 and -1 lie outside 0 to 63.
  Prefs().SetString("PuzzleSaveKey_2_HasGet", "x,3,3,70,-1,5,,7.5,");
  // The second pair is readable, but (3, 4) lies off the board, so piece 1 counts as not laid.
  Prefs().SetString("PuzzleSaveKey_0_PiecePos", "10,10,3,4,");
  // A bad number costs only its own pair: piece 0 is lost, while (11, 11) still goes to piece 1
  // and (12, 12) to piece 2.
  Prefs().SetString("PuzzleSaveKey_1_PiecePos", "10,x,11,11,12,12,13");
  LoadJigsaw();
  EXPECT_EQ(Jigsaw().GetPuzzle(2)->Unlocked(), (std::vector<int>{3, 5}));
  EXPECT_EQ(Jigsaw().SpentStars(), 4) << "only the sound entries are paid for (2 stars each)";
  PuzzleState& zero = *Jigsaw().GetPuzzle(0);
  EXPECT_EQ(zero.SavedPosition(0), (GridCell{10, 10}));
  EXPECT_EQ(zero.SavedPosition(1), GridCell{});
  EXPECT_EQ(zero.SavedPosition(2), GridCell{});
  PuzzleState& one = *Jigsaw().GetPuzzle(1);
  EXPECT_EQ(one.SavedPosition(0), GridCell{});
  EXPECT_EQ(one.SavedPosition(1), (GridCell{11, 11}));
  EXPECT_EQ(one.SavedPosition(2), (GridCell{12, 12}));
  EXPECT_EQ(one.SavedPosition(3), GridCell{}) << "a trailing single entry is dropped";
}

TEST_F(JigsawModel, PiecePositionsRoundTripThroughTheSaves) {
  PuzzleState& p = Open(10);
  Lay(p, 0, 12, 13);
  Lay(p, 63, 17, 17);
  p.SavePiecePositions();
  const std::string text = Prefs().GetString("PuzzleSaveKey_10_PiecePos");
  // 64 pieces with two numbers each, and a comma after every number, make 128.
  EXPECT_EQ(std::count(text.begin(), text.end(), ','), 128);
  // rfind with position 0 tests for a prefix. Piece 1 was not laid and is written as -1,-1, which
  // keeps the later pieces at their places in the list.
  EXPECT_EQ(text.rfind("12,13,-1,-1,", 0), 0u);
  LoadJigsaw();
  PuzzleState& again = *Jigsaw().GetPuzzle(10);
  EXPECT_EQ(again.GetPiece(0)->current, (GridCell{12, 13}));
  EXPECT_EQ(again.GetPiece(63)->current, (GridCell{17, 17}));
  EXPECT_FALSE(again.GetPiece(1)->IsPlaced());
}

TEST_F(JigsawModel, StarsPayForPiecesAtEachPuzzlesPrice) {
  ReachLevel(6, 3);  // 18 stars
  Progress().SetStars(6, 2);
  // The stars were earned after the managers loaded, so the total is refreshed before it is used.
  Jigsaw().RefreshTotalStars();
  ASSERT_EQ(Jigsaw().TotalStars(), 20);
  PuzzleState& two = *Jigsaw().GetPuzzle(2);
  PuzzleState& christmas = *Jigsaw().GetPuzzle(10);
  for (int i : {0, 1, 2, 3}) EXPECT_TRUE(two.UnlockPiece(i));
  EXPECT_TRUE(christmas.UnlockPiece(9));
  EXPECT_FALSE(christmas.UnlockPiece(9)) << "a piece is bought once";
  EXPECT_FALSE(christmas.UnlockPiece(-1));
  // Four pieces at 2 stars and one at 3 make 11, leaving 20 - 11 = 9; the refused purchases cost
  // nothing.
  EXPECT_EQ(Jigsaw().SpentStars(), 11);
  EXPECT_EQ(Jigsaw().GetAvailableStars(), 9);
  EXPECT_EQ(Prefs().GetString("PuzzleSaveKey_2_HasGet"), "0,1,2,3,");
  LoadJigsaw();
  // The sum spent is the same after a load because it is worked out again from the saved piece
  // lists.
  EXPECT_EQ(Jigsaw().GetAvailableStars(), 9);
}

TEST_F(JigsawModel, BoxesOpenAtTheirThresholdsAndPayOnce) {
  PuzzleState& p = *Jigsaw().GetPuzzle(10);  // 3 stars a piece
  // One piece short of 28, the second box is still shut while the first is open.
  p.SetPlaceProgress(27);
  EXPECT_TRUE(p.CanGetBox(0));
  EXPECT_FALSE(p.CanGetBox(1));
  p.SetPlaceProgress(28);
  EXPECT_TRUE(p.CanGetBox(1));
  EXPECT_FALSE(p.CanGetBox(2));
  // There are three boxes, 0 to 2, so index 3 must be refused and not read past the prizes.
  EXPECT_FALSE(p.CanGetBox(3));
  const PuzzleBoxPrizeList b = p.GetBox(0);
  EXPECT_EQ(b.infiniteMinutes, 45);
  EXPECT_EQ(Data().InfiniteLifeSecondsLeft(), 45 * 60);
  // The opened boxes are listed by index with a comma after each; the record shows box 0 as paid,
  // and the next tap on it gets an empty prize.
  EXPECT_EQ(p.GetPrizeRecord(), "0,");
  EXPECT_TRUE(p.GetBox(0).IsEmpty()) << "a second tap pays nothing";
  EXPECT_EQ(Data().InfiniteLifeSecondsLeft(), 45 * 60);
  const int rockets = Data().Inventory().randomPosRocket;
  EXPECT_EQ(p.GetBox(1).rocket, 3);
  EXPECT_EQ(Data().Inventory().randomPosRocket, rockets + 3);
  EXPECT_EQ(p.GetPrizeRecord(), "0,1,");
  const auto texts = GetPrizeTexts(PuzzleActivityManager::BoxPrizes(2)[0]);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "30m");
}

TEST_F(JigsawModel, OpensFromLevel30Once) {
  ReachLevel(29);
  // Levels 0 to 28 are finished, which is 29 levels, so the activity stays shut until level index
  // 29 gets its stars too.
  Jigsaw().Activate();
  EXPECT_EQ(Prefs().GetInt(PuzzleActivityManager::kValidKey), 0);
  Progress().SetStars(29, 3);
  Jigsaw().Activate();
  EXPECT_EQ(Prefs().GetInt(PuzzleActivityManager::kValidKey), 1);
  EXPECT_TRUE(Jigsaw().ShouldPopUp());
  Jigsaw().AddPopCount();
  Jigsaw().Activate();
  EXPECT_FALSE(Jigsaw().ShouldPopUp()) << "a later entry changes nothing";
  EXPECT_EQ(Prefs().GetInt(PuzzleActivityManager::kPopCountKey), 1);
}

TEST_F(JigsawModel, FinishedPuzzlesReportTheFirstFourCountsOnly) {
  Platform().Log().ClearMemory();
  // Sets the progress straight to 64, which finishes a puzzle without laying a piece.
  for (int id : {0, 1, 2, 3, 4}) Jigsaw().GetPuzzle(id)->SetPlaceProgress(64);
  std::vector<std::string> sent;
  for (const auto& e : Platform().Log().Events())
    if (e.value("channel", "") == "design") sent.push_back(e.value("name", ""));
  const auto& a = Platform().Analytics();
  const std::string finished = "t_" + a.UnlistedToken("jigsaw_finished");
  std::vector<std::string> want;
  // Five puzzles give nine events in order: four pairs of the milestone and its count, then the
  // milestone alone. The names are asked from the analytics object, so the test does not fix their
  // text.
  for (std::size_t n = 0; n < 5; ++n) {
    want.push_back(finished);
    if (n < 4) want.push_back("t_" + a.UnlistedToken("jigsaw_finished_count", n));
  }
  EXPECT_EQ(sent, want) << "the fifth sends the finished milestone alone";
}

TEST_F(JigsawModel, NoticePeriodsOpenStrictlyInsideAndOnce) {
  ReachLevel(30);
  clock->Set(double(FromCivil({2020, 6, 10, 0, 0, 0})));
  Notice().Activate();
  EXPECT_FALSE(Notice().IsValid()) << "the start itself is outside";
  // One second past the start is enough, as the start itself does not count as inside.
  clock->Advance(1);
  Notice().Activate();
  ASSERT_TRUE(Notice().IsValid());
  EXPECT_EQ(Notice().OpenRecord(), "zvk_PuzzleNotice_ID_2020_6_10_to_6_11,");
  EXPECT_TRUE(Notice().ShouldPopUp());
  clock->Set(double(FromCivil({2020, 6, 12, 0, 0, 0})));
  Notice().CheckExpire();
  EXPECT_FALSE(Notice().IsValid());
  // The clock goes back to a day named in the record and the managers are loaded anew, so the
  // refusal must come from the saved record and not from memory.
  clock->Set(double(FromCivil({2020, 6, 11, 0, 0, 0})));
  LoadJigsaw();
  Notice().Activate();
  EXPECT_FALSE(Notice().IsValid()) << "a period that ran does not open again";
}

TEST_F(JigsawModel, NoticeWaitsForLevel30) {
  // One level fewer than the test above, so the notice neither opens nor asks for a pop-up.
  ReachLevel(29);
  clock->Set(double(FromCivil({2020, 6, 29, 12, 0, 0})));
  Notice().Activate();
  EXPECT_FALSE(Notice().IsValid());
  EXPECT_FALSE(Notice().ShouldPopUp());
}

}  // namespace
}  // namespace pf::test
