// Shelves and cement walls joining their neighbours of the same kind, the shelf's boards, the
// wall's crack looks and its texture pick.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "board/core/kind_rules.hpp"
#include "board_views/cement_wall.hpp"
#include "board_views/element_joins.hpp"
#include "board_views/shelf_element.hpp"
#include "views_fixture.hpp"

namespace pf {
namespace {

// Rows top first: S shelf, W cement wall, cubes by colour letter.
LevelFile JoinLevel(const std::vector<std::string>& rows) {
  LevelFile f;
  f.cells = test::CellsFromRows(rows, [](char ch, LevelCellData& c) {
    const EItemType kind = ch == 'S' ? EItemType::shelf : EItemType::cementWall;
    c.kind = int(kind);
    c.layers = uint8_t(KindRules::Get(kind).defaultLayers);
    c.size = 1;
  });
  f.targetText = "cube,red,50,\n";
  f.dropText = "cube,yellow,1,100,\ncube,blue,1,100,\n";
  f.moves = 20;
  f.scores = {1000, 1000, 1000};
  return f;
}

// Shown state of the look whose file name ends with `suffix`.
bool Shown(const ElementView& v, const std::string& suffix) {
  for (const ViewLook& l : v.mLooks)
    if (l.sprite.size() >= suffix.size() && l.sprite.compare(l.sprite.size() - suffix.size(), suffix.size(), suffix) == 0)
      return l.shown;
  ADD_FAILURE() << "no look " << suffix;
  return false;
}

int ShownCount(const ElementView& v, const std::string& part) {
  int n = 0;
  for (const ViewLook& l : v.mLooks) n += l.shown && l.sprite.find(part) != std::string::npos;
  return n;
}

struct JoinCase {
  GridPos cell;
  bool left, down;
  std::array<bool, 4> masks;
};

void ExpectJoins(const ElementView& v, const std::string& kind, const JoinCase& c) {
  SCOPED_TRACE(kind + " at " + std::to_string(c.cell.x) + "," + std::to_string(c.cell.y));
  EXPECT_EQ(Shown(v, kind + "_join_left.svg"), c.left);
  EXPECT_EQ(Shown(v, kind + "_join_down.svg"), c.down);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(v, kind + "_mask_" + std::to_string(i) + ".svg"), c.masks[size_t(i)]) << "mask " << i;
}

// A 2x2 block of each kind touching the other kind, and a lone one of each: joins follow the
// marks of the view's own kind only, column 0 and row 0 see nothing beyond the board.
TEST(JoinedObstacles, BlocksJoinInsideThemselvesOnlyAndLoneOnesStayPlain) {
  test::ViewedBoard vb;
  ASSERT_TRUE(vb.StartFile(JoinLevel({"SSWWyS", "SSWWry", "yrbyrW"})));
  const JoinCase shelves[] = {
      {{0, 2}, false, true, {false, true, false, true}},
      {{1, 2}, true, true, {true, false, true, false}},  // the wall at (2, 2) is not a shelf
      {{0, 1}, false, false, {}},
      {{1, 1}, true, false, {}},
      {{5, 2}, false, false, {}},
  };
  const JoinCase walls[] = {
      {{2, 2}, false, true, {false, true, false, true}},  // the shelf at (1, 2) is not a wall
      {{3, 2}, true, true, {true, false, true, false}},
      {{2, 1}, false, false, {}},
      {{3, 1}, true, false, {}},
      {{5, 0}, false, false, {}},
  };
  for (const JoinCase& c : shelves) {
    const ElementData* e = vb.board.ElementOnCell(c.cell);
    ASSERT_TRUE(e && e->kind == EItemType::shelf);
    ExpectJoins(*vb.views.ViewAt(e->index), "shelf", c);
  }
  for (const JoinCase& c : walls) {
    const ElementData* e = vb.board.ElementOnCell(c.cell);
    ASSERT_TRUE(e && e->kind == EItemType::cementWall);
    ExpectJoins(*vb.views.ViewAt(e->index), "cementWall", c);
  }
}

// The corner patches follow the neighbours beside and below only while the down join is on;
// without it they keep their hidden template state whatever lies beside.
TEST(JoinedObstacles, MasksFollowTheSideAndDiagonalNeighboursOnlyUnderADownJoin) {
  struct Case {
    std::vector<GridPos> marked;
    ElementJoins::Shown expected;
  };
  const GridPos at{5, 5};
  const Case cases[] = {
      {{{4, 5}, {6, 5}, {4, 4}, {6, 4}}, {true, false, false, {}}},  // everything but below
      {{{5, 4}}, {false, true, true, {false, false, false, false}}},
      {{{5, 4}, {6, 5}, {4, 4}}, {false, true, true, {false, true, true, false}}},
      {{{5, 4}, {4, 5}, {6, 4}}, {true, true, true, {true, false, false, true}}},
      {{{5, 6}, {4, 6}, {6, 6}}, {false, false, false, {}}},  // above never joins
  };
  for (const Case& c : cases) {
    const auto s = ElementJoins::Compute(at, [&](GridPos p) {
      for (GridPos m : c.marked)
        if (m == p) return true;
      return false;
    });
    EXPECT_EQ(s.left, c.expected.left);
    EXPECT_EQ(s.down, c.expected.down);
    EXPECT_EQ(s.masksSet, c.expected.masksSet);
    EXPECT_EQ(s.masks, c.expected.masks);
  }
}

// Joins read where the level placed the kind, not what still stands: a wall broken later
// leaves its neighbour's join as it was.
TEST(JoinedObstacles, JoinsFollowTheLevelsMarksNotTheWallsStillStanding) {
  test::ViewedBoard vb;
  ASSERT_TRUE(vb.StartFile(JoinLevel({"yrby", "WWry"})));
  const ElementData* left = vb.board.ElementOnCell({0, 0});
  const int right = vb.board.ElementOnCell({1, 0})->index;
  vb.board.RemoveElement(left->index, false);
  vb.views.ViewAt(right)->Refresh();
  EXPECT_TRUE(Shown(*vb.views.ViewAt(right), "cementWall_join_left.svg"));
}

TEST(JoinedObstacles, ShelfBoardsGoOneByOneAndWallCracksShowTheirLayerOnly) {
  test::ViewedBoard vb;
  ASSERT_TRUE(vb.StartFile(JoinLevel({"yrby", "SWry"})));
  ElementData* shelf = vb.board.ElementOnCell({0, 0});
  ElementData* wall = vb.board.ElementOnCell({1, 0});
  ElementView& sv = *vb.views.ViewAt(shelf->index);
  ElementView& wv = *vb.views.ViewAt(wall->index);
  for (int layers : {3, 2, 1}) {
    SCOPED_TRACE(layers);
    shelf->layers = layers;
    sv.Refresh();
    for (int i = 0; i < ShelfElement::kBoards; ++i)
      EXPECT_EQ(Shown(sv, "shelf_board_" + std::to_string(i + 1) + ".svg"), i < layers) << "board " << i;
  }
  for (int layers : {5, 3, 1, 0}) {
    SCOPED_TRACE(layers);
    wall->layers = layers;
    wv.Refresh();
    EXPECT_EQ(ShownCount(wv, "cementWall_crack_"), layers > 0 ? 1 : 0);
    if (layers > 0) { EXPECT_TRUE(Shown(wv, "cementWall_crack_" + std::to_string(layers) + ".svg")); }
    EXPECT_EQ(ShownCount(wv, "cementWall_texture_"), 1) << "the texture stays through the damage";
  }
}

// One texture per wall, the same for the same seed, every texture reachable and none favoured.
TEST(JoinedObstacles, TexturePickIsUniformAndStableForASeed) {
  std::array<int, CementWall::kTextures> seen{};
  constexpr int kDraws = 3000;
  for (uint32_t seed = 1; seed <= kDraws; ++seed) {
    const int pick = CementWall::DrawTexture(seed, CementWall::kTextures);
    ASSERT_GE(pick, 0);
    ASSERT_LT(pick, CementWall::kTextures);
    ASSERT_EQ(pick, CementWall::DrawTexture(seed, CementWall::kTextures));
    ++seen[size_t(pick)];
  }
  for (int n : seen) EXPECT_NEAR(n, kDraws / CementWall::kTextures, kDraws / 15);
  EXPECT_EQ(CementWall::DrawTexture(42, 1), 0);

  // A wall's view shows exactly the drawn texture, again after a second pick.
  test::ViewedBoard vb;
  ASSERT_TRUE(vb.StartFile(JoinLevel({"yrby", "yWry"})));
  ElementView& wv = *vb.views.ViewAt(vb.board.ElementOnCell({1, 0})->index);
  CementWall wall;
  for (size_t i = 0; i < wv.mLooks.size(); ++i)
    if (wv.mLooks[i].sprite.find("cementWall_texture_") != std::string::npos) wall.mTextureList.push_back(i);
  ASSERT_EQ(int(wall.mTextureList.size()), CementWall::kTextures);
  for (uint32_t seed : {3u, 4u, 5u, 6u}) {
    wall.PickTexture(wv, seed);
    const int pick = CementWall::DrawTexture(seed, CementWall::kTextures);
    EXPECT_EQ(ShownCount(wv, "cementWall_texture_"), 1);
    EXPECT_TRUE(Shown(wv, "cementWall_texture_" + std::to_string(pick + 1) + ".svg")) << seed;
  }
}

}  // namespace
}  // namespace pf
