/*
 * Rearranges the movable cubes when the board has no group, or on demand when forcedShuffle is
 * set. ShuffleCubes permutes cubes among their own cells over several passes, then falls back to
 * ShuffleRecolourFallback, and ends the level if that fails too. Cells and elements point at each
 * other, so both sides are rewritten together.
 */
#include "board/core/game_play.hpp"

#include <algorithm>
#include <array>

#include "board/core/board_rules.hpp"
#include "board/core/grid_neighbours.hpp"

namespace pf {

// Shuffle: when no group is left (or a forced shuffle), the cubes change places.

bool GamePlay::ShuffleCubes() {
  GameStatus& s = status_;
  // One shuffle per move count: lastShuffleMove blocks a second until another move is made.
  if (s.effectCount > 0 || s.inputLock > 0 || !IsBoardStable() || s.movesUsed == s.lastShuffleMove) return false;
  if (screens_->StartBoostersBusy() || screens_->BalloonLauncherPending() || screens_->BallLauncherPending() ||
      screens_->RocketBoxPending())
    return false;
  // Read before the flag is cleared below; the copy steers the rest of the call.
  const bool forced = s.forcedShuffle;
  if (!forced && HasAnyGroup()) return false;
  s.forcedShuffle = false;
  s.lastShuffleMove = s.movesUsed;
  s.shuffleBusy = true;

  // Movable: every cube (busy ones too) not on a covered or chained cell.
  std::vector<int> movable;
  for (const CellData& c : cells_) {
    if (!c.exists) continue;
    const ElementData* e = ElementAt(c.elementIndex);
    if (!e || e->kind != EItemType::cube) continue;
    if (c.cageLevel > 0 || c.grass > 0 || c.chainNet > 0 || c.curtainLock > 0 || c.ropeLevel > 0) continue;
    movable.push_back(e->index);
  }
  std::vector<int> others;
  std::vector<GridPos> spots;
  for (int pass = 0; pass < BoardRules::kShufflePasses; ++pass) {
    others.clear();
    if (forced && pass > 0) {
      // Keep every group as large as the largest of its colour in place.
      RefreshGroupSizes();
      std::array<int, kColorTypeCount> largest{};
      for (int i : movable) {
        const ElementData& e = elements_[size_t(i)];
        largest[size_t(e.colour)] = std::max(largest[size_t(e.colour)], e.groupSize);
      }
      for (int i : movable) {
        const ElementData& e = elements_[size_t(i)];
        int l = largest[size_t(e.colour)];
        // With red groups of 5 and 3, the 5 stays put and the 3 is mixed again. A colour whose
        // largest group is below kMinGroup is mixed whole.
        if (!(l >= BoardRules::kMinGroup && e.groupSize == l)) others.push_back(i);
      }
    } else {
      others = movable;
    }
    spots.clear();
    for (int i : others) spots.push_back(elements_[size_t(i)].Pos());
    // Only the spots are permuted, so the cubes trade places among cells they already held and no
    // cell is filled twice or left empty. With none or one the loop does not run.
    for (size_t k = spots.size(); k > 1; --k) std::swap(spots[k - 1], spots[size_t(rng_.NextInt(int(k)))]);
    for (size_t k = 0; k < others.size(); ++k) {
      ElementData& e = elements_[size_t(others[k])];
      e.gridX = spots[k].x;
      e.gridY = spots[k].y;
      GetCell(spots[k])->elementIndex = e.index;
    }
    // An unforced shuffle stops at the first arrangement with a pair; a forced one runs every
    // pass.
    if (!forced && HasAnyGroup()) break;
  }
  // The order matters: the fallback repaints a cube, so it is tried only when there is neither a
  // group nor a booster to play.
  if (!HasAnyGroup() && !HasAnyBooster() && !ShuffleRecolourFallback()) {
    s.shuffleBusy = false;
    LoseWithoutMoves();
    // True means the call acted on the board, even when that ended the level.
    return true;
  }
  RefreshGroupSizes();
  std::vector<std::pair<int, GridPos>> moved;
  for (int i : movable) moved.emplace_back(i, elements_[size_t(i)].Pos());
  view_->OnShuffled(moved);
  shuffleBusyTime_ = view_->AnimatesMoves() ? BoardRules::kShuffleBusySeconds : 0.f;
  // Without animation taps are allowed again at once; otherwise shuffleBusy is still set on return
  // and HandleBoardTap refuses them.
  if (shuffleBusyTime_ <= 0) s.shuffleBusy = false;
  return true;
}

bool GamePlay::ShuffleRecolourFallback() {
  // No arrangement gave a group: paint one movable cube like a neighbouring cube.
  for (const CellData& c : cells_) {
    if (!c.exists) continue;
    ElementData* e = ElementAt(c.elementIndex);
    if (!e || e->kind != EItemType::cube || c.cageLevel > 0 || c.grass > 0 || c.chainNet > 0 || c.curtainLock > 0 ||
        c.ropeLevel > 0)
      continue;
    // The neighbour must be able to join a group, or copying its colour would not make a pair.
    for (GridPos d : kNeighbours) {
      const CellData* n = GetCell(Add(c.Pos(), d));
      if (!n) continue;
      const ElementData* ne = ElementAt(n->elementIndex);
      if (!CubeGroupable(*n, ne)) continue;
      e->colour = ne->colour;
      view_->OnElementRefreshed(*e);
      return true;
    }
  }
  return false;
}

}  // namespace pf
