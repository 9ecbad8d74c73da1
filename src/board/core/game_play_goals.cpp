#include "board/core/game_play.hpp"

#include <algorithm>

#include "board/core/board_rules.hpp"
#include "board/damage/board_damage.hpp"

namespace pf {

// Goals on the board: counting through the damage rules, curtains closing and opening their
// cells, and what the launchers still need for their goals. The rules live in LevelGoals.

void GamePlay::CountTargetHit(EItemType kind, EColorType colour) { CountTargetHit(kind, colour, GridPos{}); }

void GamePlay::CountTargetHit(EItemType kind, EColorType colour, GridPos at) {
  damage_->CountGoal(kind, colour, at);
}

// SetupCurtains: a region closes its cells until its goals are met; a region without goals is
// open from the start.
bool GamePlay::AddRegion(BoardRegion region) {
  if (int(region.targets.size()) > BoardRules::kMaxTargets || region.width < 1 || region.height < 1) return false;
  for (int dx = 0; dx < region.width; ++dx)
    for (int dy = 0; dy < region.height; ++dy)
      if (!GetCell({region.gridX + dx, region.gridY + dy})) return false;
  region.open = region.targets.empty();
  const int r = int(goals_.Regions().size());
  if (!region.open)
    for (int dx = 0; dx < region.width; ++dx)
      for (int dy = 0; dy < region.height; ++dy) {
        CellData* c = GetCell({region.gridX + dx, region.gridY + dy});
        ++c->curtainLock;
        c->regionIndex = r;
      }
  goals_.AddRegion(std::move(region));
  return true;
}

void GamePlay::OpenRegion(int r) {
  auto& regions = goals_.Regions();
  if (r < 0 || r >= int(regions.size()) || regions[size_t(r)].open) return;
  BoardRegion& region = regions[size_t(r)];
  region.open = true;
  for (int dx = 0; dx < region.width; ++dx)
    for (int dy = 0; dy < region.height; ++dy)
      if (CellData* c = GetCell({region.gridX + dx, region.gridY + dy})) c->curtainLock = std::max(0, c->curtainLock - 1);
  view_->OnCurtainOpened(r);
  needsSettle_ = true;
}

bool GamePlay::NeedMoreBalloons(int inFlight) const {
  const TargetData* t = goals_.FirstTargetOf(EItemType::balloon, true);
  if (!t) return false;
  int have = inFlight + t->collected;
  for (const auto& e : elements_)
    if (e.alive && e.kind == EItemType::balloon && e.colour == EColorType::none) ++have;
  return have < t->required;
}

bool GamePlay::NeedMoreBubbles(int inFlight) const {
  const TargetData* t = goals_.FirstTargetOf(EItemType::bubble);
  if (!t) return false;
  int have = inFlight + t->collected;
  for (const CellData& c : cells_)
    if (c.exists && c.bubble) ++have;
  return have < t->required;
}

}  // namespace pf
