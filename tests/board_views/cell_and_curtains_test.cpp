/*
 * Builds single cell and curtain views straight from data, with no board running, and reads their
 * public fields after each call. A small text grid stands in for the board: it answers the
 * neighbour questions a cell view asks through callbacks and can collect the names of the sounds
 * asked for. Views get their data first, then Play calls, then Update with explicit seconds, so
 * each timing rule is checked just before and just after its moment. The curtain tests follow the
 * same order and also measure the draw commands.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "board_views/cell_element.hpp"
#include "board_views/curtains_element.hpp"

namespace pf {
namespace {

// A tiny cell grid: '#' a cell, 'g' a cell with grass, 'n' one with a chain net; rows top first.
struct Grid {
  // Keyed by {x, y} with y counted upwards, so the key always agrees with the gridX and gridY
  // inside the cell.
  std::map<std::pair<int, int>, CellData> cells;
  // A space makes no entry at all, which the lookups then report as a missing cell. Rows may
  // differ in length.
  explicit Grid(const std::vector<std::string>& rows) {
    const int h = int(rows.size());
    for (int r = 0; r < h; ++r)
      for (int x = 0; x < int(rows[size_t(r)].size()); ++x) {
        const char ch = rows[size_t(r)][size_t(x)];
        if (ch == ' ') continue;
        CellData c;
        c.exists = true;
        c.gridX = x;
        // Turns the row order over: with two rows, the first string (r = 0) gets y = 1 and the
        // last gets y = 0.
        c.gridY = h - 1 - r;
        c.grass = ch == 'g';
        c.chainNet = ch == 'n';
        cells[{x, c.gridY}] = c;
      }
  }
  // The callbacks hold this grid and the sound list by pointer, so both must outlive every view
  // that may still call them. Without a list playSound stays unset.
  CellNeighbourhood Around(std::vector<std::string>* sounds = nullptr) {
    CellNeighbourhood a;
    a.cellAt = [this](GridPos p) -> const CellData* {
      auto it = cells.find({p.x, p.y});
      return it == cells.end() ? nullptr : &it->second;
    };
    // Looks one cell up only, so a cell under a hole counts as a column top even when the column
    // goes on above the hole.
    a.isColumnTop = [this](int x, int y) { return !cells.count({x, y + 1}); };
    if (sounds) a.playSound = [sounds](const std::string& s) { sounds->push_back(s); };
    return a;
  }
  // at() throws for a coordinate with no cell, so a wrong position stops the test instead of
  // adding an empty cell to the map.
  CellElement View(int x, int y, std::vector<std::string>* sounds = nullptr) {
    CellElement v;
    v.SetData(cells.at({x, y}), Around(sounds));
    return v;
  }
};

TEST(CellBorder, OuterCornersAndStretchedEdges) {
  // An L: the corner cell (0,1) has a neighbour below only.
  Grid g({"# ", "##"});
  CellElement top = g.View(0, 1);
  EXPECT_TRUE(top.mLeftTop);
  EXPECT_TRUE(top.mRightTop);
  EXPECT_FALSE(top.mLeftBottom);
  // Right edge: top end meets the outer corner, bottom end meets the inner corner at (1,0).
  EXPECT_TRUE(top.mCornerList[3]);
  EXPECT_TRUE(top.mRight.shown);
  EXPECT_FLOAT_EQ(top.mRight.sy, 1);
  // Left edge: only its top end has a corner piece: drawn 1.8 long, shifted down 0.2.
  EXPECT_TRUE(top.mLeft.shown);
  EXPECT_FLOAT_EQ(top.mLeft.sy, 1.8f);
  EXPECT_FLOAT_EQ(top.mLeft.y, -0.2f);
  // Cell (0,0) lies directly below, so there is no border to draw between the two.
  EXPECT_FALSE(top.mBottom.shown);

  // Cell (1,0) has a neighbour on its left, so no left edge. Nothing is above it or to its right,
  // while (0,1) fills the diagonal, and that makes the inner corner.
  CellElement inner = g.View(1, 0);
  EXPECT_FALSE(inner.mLeft.shown);
  EXPECT_TRUE(inner.mCornerList[0]);  // top absent, top-left present
  EXPECT_TRUE(inner.mRightTop && inner.mRightBottom);
}

TEST(CellFeedback, GrassSwaysOnceWithinTheGapAndRunsStepDown) {
  Grid g({"g", "g", "g", "g"});
  CellElement v = g.View(0, 0);
  v.Update(1.f);
  v.PlayGrassShake(0);
  EXPECT_EQ(v.mGrassAnim.Current(), "vfx_grass");
  // Emptied so that a refused shake can be told from an accepted one; otherwise the name left by
  // the first shake would still be read.
  v.mGrassAnim.ClearTracks();
  v.Update(0.5f);
  v.PlayGrassShake(0);
  v.PlayChainClick();  // shares the gap
  EXPECT_EQ(v.mGrassAnim.Current(), "");
  v.Update(0.3f);
  v.PlayGrassShake(3);  // 0.8 s after the first: accepted, 0.15 s later
  EXPECT_EQ(v.mGrassAnim.Current(), "");
  // The two small steps bracket the delay: 0.1 s after the call the track is still empty, at 0.16
  // s it plays.
  v.Update(0.1f);
  EXPECT_EQ(v.mGrassAnim.Current(), "");
  v.Update(0.06f);
  EXPECT_EQ(v.mGrassAnim.Current(), "vfx_grass");
}

TEST(CellCovers, ChainNetJoinsAndTeleportMarkOnce) {
  Grid g({"nn", "n#"});
  CellElement topLeft = g.View(0, 1);
  EXPECT_TRUE(topLeft.mChainNet_Top);
  EXPECT_TRUE(topLeft.mChainNet_TopRight);
  EXPECT_TRUE(topLeft.mChainNet_Right);
  EXPECT_TRUE(topLeft.mChainNet_Bottom);
  // Of two nets one above the other, the upper has its bottom piece on and the lower leaves its
  // top piece off. The cell to the right is plain, so no right piece either.
  CellElement bottom = g.View(0, 0);
  EXPECT_FALSE(bottom.mChainNet_Top);
  EXPECT_FALSE(bottom.mChainNet_Right);

  // A copy: the grid keeps its plain cell, and only the data handed to SetData carries the
  // teleport.
  CellData exit = g.cells.at({1, 0});
  exit.teleportKind = 2;
  CellElement v;
  v.SetData(exit, g.Around());
  v.RefreshCovers();
  // The second refresh has to find the mark already made, so the counter below stays at 1.
  v.RefreshCovers();
  EXPECT_EQ(v.mTeleportMark, "tpOut");
  EXPECT_FLOAT_EQ(v.mTeleportHeight, 0.748f);
  EXPECT_EQ(v.teleportMarksMade, 1);
}

TEST(CellCovers, CageWobbleSoundsAndRopeShakeQueuesIdle) {
  Grid g({"#"});
  std::vector<std::string> sounds;
  CellData c = g.cells.at({0, 0});
  c.ropeLevel = 2;
  CellElement v;
  v.SetData(c, g.Around(&sounds));
  v.PlayClickWobble();
  v.PlayRopeShake();
  EXPECT_EQ(sounds.size(), 2u);
  EXPECT_EQ(v.mChain.Current(), "rope1_huang");
  v.Update(2.1f);
  EXPECT_EQ(v.mChain.Current(), "rope1_idle");
}

TEST(Curtains, PiecesRailAndGoalsByWidth) {
  struct Case {
    int width;
    std::vector<int> pieces;
    float rail;
  };
  // Up to width 9 the rail grows by about 1.52 a column (1.67 + 3 x 1.52 is about 6.24), but from
  // 9 to 10 by 1.63. Width 10 is therefore a case of its own, with an empty piece list.
  const Case cases[] = {{1, {1}, 1.67f}, {4, {0, 1, 7, 8}, 6.24f}, {9, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 13.86f}, {10, {}, 15.49f}};
  for (const Case& c : cases) {
    EXPECT_EQ(CurtainsElement::PiecesFor(c.width), c.pieces) << c.width;
    EXPECT_NEAR(CurtainsElement::RailWidth(c.width), c.rail, 1e-4f) << c.width;
  }
  BoardRegion r;
  r.width = 10;
  r.height = 2;
  // The last number is the amount required. Jelly has 2 in its first number as well and so counts
  // as done: a tick and no text. The cube goal has 0 of 3 and shows 3.
  r.targets = {{EItemType::cube, EColorType::red, 0, 0, 3}, {EItemType::jelly, EColorType::none, 2, 0, 2},
               {EItemType::box, EColorType::none, 0, 0, 1}};
  CurtainsElement cv;
  cv.SetData(r, false);
  for (bool shown : cv.mObjShown) EXPECT_TRUE(shown);  // width 10 keeps the template's pieces
  // Three goals are centred on zero, 0.95 apart: -0.95, 0 and 0.95. The fourth slot has no goal
  // and stays hidden.
  EXPECT_NEAR(cv.mTargetList[0].x, -0.95f, 1e-4f);
  EXPECT_NEAR(cv.mTargetList[2].x, 0.95f, 1e-4f);
  EXPECT_FALSE(cv.mTargetList[3].shown);
  EXPECT_EQ(cv.mTargetList[0].text, "3");
  EXPECT_TRUE(cv.mTargetList[1].tick);
  EXPECT_TRUE(cv.mTargetList[1].text.empty());
}

// The remaining count is a small label on its goal view, inside the curtain, never a number
// drawn across the board.
TEST(Curtains, CountLabelSitsInsideItsCurtainAtGoalSize) {
  const BoardFrame frame;
  for (int height : {1, 2, 5}) {
    BoardRegion r;
    r.gridX = 2;
    r.gridY = 3;
    r.width = 3;
    r.height = height;
    r.targets = {{EItemType::cube, EColorType::red, 0, 0, 7}, {EItemType::box, EColorType::none, 0, 0, 12}};
    CurtainsElement cv;
    cv.SetData(r, false);
    DrawList list;
    cv.AppendDraw(list, frame);
    // Canvas y runs downwards, so the region's upper edge gives the smaller y and belongs in lo.
    const Vec2 lo = frame.ToCanvas(r.gridX * BoardFrame::kCell, (r.gridY + r.height) * BoardFrame::kCell);
    const Vec2 hi = frame.ToCanvas((r.gridX + r.width) * BoardFrame::kCell, r.gridY * BoardFrame::kCell);
    int texts = 0;
    for (const DrawCommand& c : list.commands) {
      if (c.kind != DrawCommand::Kind::Text) continue;
      ++texts;
      const Affine& t = c.transform;
      // The root of the determinant is the transform's mean scale, whatever its rotation, so this
      // is the text size in canvas pixels.
      const float pixels = c.text.size * std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
      EXPECT_LT(pixels, 0.5f * BoardFrame::kCell * frame.pixelsPerUnit) << "height " << height;
      EXPECT_GT(pixels, 0.2f * BoardFrame::kCell * frame.pixelsPerUnit) << "height " << height;
      // The transform maps a unit square, so the label's centre is where the point (0.5, 0.5)
      // lands.
      const float cx = t.tx + (t.a + t.c) * 0.5f, cy = t.ty + (t.b + t.d) * 0.5f;
      EXPECT_TRUE(cx > lo.x && cx < hi.x && cy > lo.y && cy < hi.y) << "height " << height << " at " << cx << "," << cy;
    }
    // One label per goal. It also keeps the loop honest: with no text commands the checks inside
    // would never run.
    EXPECT_EQ(texts, 2);
  }
}

TEST(Curtains, OpenFadesGoalsAndGoesAfterHalfASecond) {
  BoardRegion r;
  r.width = 3;
  r.targets = {{EItemType::cube, EColorType::blue, 0, 0, 2}};
  CurtainsElement cv;
  cv.SetData(r, true);
  std::vector<std::string> sounds;
  cv.PlayOpen([&](const std::string& s) { sounds.push_back(s); });
  EXPECT_EQ(sounds, std::vector<std::string>{"sound_curtains_open"});
  cv.Update(0.49f);
  EXPECT_FALSE(cv.Destroyed());
  // 0.49 s and 0.51 s bracket the half second. Destroyed is only a state of this local view, so
  // its final values can still be read below.
  cv.Update(0.02f);
  EXPECT_TRUE(cv.Destroyed());
  EXPECT_NEAR(cv.mLeft.sx, 0, 1e-4f);
  EXPECT_NEAR(cv.mTargetList[0].fade.alpha, 0, 1e-4f);
}

}  // namespace
}  // namespace pf
