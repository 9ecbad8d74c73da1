/*
 * Resolves a fired group of boosters in one synchronous pass. FireBoosters counts the kinds in the
 * group, removes them from the board, and picks one branch by priority, with balls first, then
 * bombs, then rockets. The branches reach the board through the Hit helpers or DamageCell, between
 * BeginEffect and EndEffect. The board is marked unsettled last.
 */
#include "board/core/basic_board_effects.hpp"

#include <array>

#include "board/core/game_play.hpp"

namespace pf {
namespace {

constexpr int kBombRadius = 2;
constexpr int kBigBombRadius = 4;

// The square is not clipped, so near an edge DamageCell also receives positions outside the
// border.
void HitArea(GamePlay& g, GridPos c, int radius) {
  for (int x = c.x - radius; x <= c.x + radius; ++x)
    for (int y = c.y - radius; y <= c.y + radius; ++y) g.DamageCell({x, y}, 1);
}
void HitRow(GamePlay& g, int y) {
  for (int x = g.mBorder().minX; x <= g.mBorder().maxX; ++x) g.DamageCell({x, y}, 1);
}
void HitColumn(GamePlay& g, int x) {
  for (int y = g.mBorder().minY; y <= g.mBorder().maxY; ++y) g.DamageCell({x, y}, 1);
}

EColorType BallColour(GamePlay& g, EColorType own) {
  if (IsCubeColour(own)) return own;
  // A ball without a colour takes the commonest cube colour on the board.
  std::array<int, kColorTypeCount> n{};
  for (const auto& e : g.Elements())
    if (e.alive && e.kind == EItemType::cube) ++n[size_t(e.colour)];
  // The strict comparison lets the lowest colour number win a tie, and colour 1 is the answer when
  // there are no cubes.
  int best = 1;
  for (int c = 1; c <= 6; ++c)
    if (n[size_t(c)] > n[size_t(best)]) best = c;
  return EColorType(best);
}

}  // namespace

void BasicBoardEffects::FireBoosters(GamePlay& g, const std::vector<int>& boosters) {
  if (boosters.empty()) return;
  const ElementData* first = g.ElementAt(boosters[0]);
  if (!first) return;
  // Position and direction are copied now because the element is removed before the blast uses
  // them.
  GridPos at = first->Pos();
  ERocketType dir = first->rocketDir;
  int rockets = 0, bombs = 0, balls = 0;
  EColorType ballColour = EColorType::none;
  for (int i : boosters) {
    const ElementData* e = g.ElementAt(i);
    if (!e) continue;
    if (e->kind == EItemType::rocket) ++rockets;
    else if (e->kind == EItemType::bomb) ++bombs;
    else if (e->kind == EItemType::colorBall) {
      ++balls;
      // The first ball with a colour decides; the tapped booster leads the list, so its colour
      // comes first.
      if (ballColour == EColorType::none) ballColour = e->colour;
    }
  }
  // The fired boosters leave the board first so that the blast cannot fire them again.
  for (int i : boosters)
    if (g.ElementAt(i)) g.RemoveElement(i, true);

  g.BeginEffect();
  if (balls >= 2) {
    for (int y = g.mBorder().minY; y <= g.mBorder().maxY; ++y) HitRow(g, y);
  } else if (balls == 1 && (rockets || bombs)) {
    EColorType c = BallColour(g, ballColour);
    // Positions are gathered before any damage, since hits can change the elements these pointers
    // refer to.
    std::vector<GridPos> cells;
    for (ElementData* e : g.FindCubesOfColor(c, false, false)) cells.push_back(e->Pos());
    for (GridPos p : cells) {
      // Bombs win over rockets here and use radius 1, a 3x3. With rockets, the parity of x + y
      // picks the line: (3,4) clears a row, (2,4) a column.
      if (bombs) HitArea(g, p, kBombRadius - 1);
      else if ((p.x + p.y) % 2) HitRow(g, p.y);
      else HitColumn(g, p.x);
    }
  } else if (balls == 1) {
    EColorType c = BallColour(g, ballColour);
    std::vector<GridPos> cells;
    for (ElementData* e : g.FindCubesOfColor(c, false, false)) cells.push_back(e->Pos());
    for (GridPos p : cells) g.DamageCell(p, 1);
  } else if (bombs >= 2) {
    HitArea(g, at, kBigBombRadius);
  } else if (bombs && rockets) {
    // Rows and columns overlap, so the nine cells around the centre are hit twice.
    for (int d = -1; d <= 1; ++d) {
      HitRow(g, at.y + d);
      HitColumn(g, at.x + d);
    }
  } else if (rockets >= 2) {
    HitRow(g, at.y);
    HitColumn(g, at.x);
  } else if (bombs) {
    HitArea(g, at, kBombRadius);
  } else if (rockets) {
    if (dir == ERocketType::vertical) HitColumn(g, at.x);
    else HitRow(g, at.y);
  }
  g.EndEffect();
  g.MarkUnsettled();
}

}  // namespace pf
