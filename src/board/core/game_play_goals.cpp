#include "board/core/game_play.hpp"

#include <algorithm>

#include "board/core/board_rules.hpp"
#include "board/damage/board_damage.hpp"

namespace pf {

// Goals: matching a destroyed element to a goal, curtains and their goals, completion.

bool GamePlay::TargetMatches(const TargetData& t, EItemType kind, EColorType colour) {
  if (t.kind != kind) return false;
  if (kind == EItemType::cube)
    return t.colour == colour || t.colour == EColorType::none || t.colour == EColorType::autoMax;
  // Coloured kinds: a colourless goal takes the colourless ones, a coloured goal any colour.
  if (t.colour == EColorType::none) return colour == EColorType::none;
  return colour != EColorType::none;
}

void GamePlay::CountTargetHit(EItemType kind, EColorType colour) { CountTargetHit(kind, colour, GridPos{}); }

void GamePlay::CountTargetHit(EItemType kind, EColorType colour, GridPos at) {
  damage_->Counter().CountTargetHit(kind, colour, at, FliesGoals());
}

// SetupCurtains: a region closes its cells until its goals are met; a region without goals is
// open from the start.
bool GamePlay::AddRegion(BoardRegion region) {
  if (int(region.targets.size()) > BoardRules::kMaxTargets || region.width < 1 || region.height < 1) return false;
  for (int dx = 0; dx < region.width; ++dx)
    for (int dy = 0; dy < region.height; ++dy)
      if (!GetCell({region.gridX + dx, region.gridY + dy})) return false;
  region.open = region.targets.empty();
  const int r = int(regions_.size());
  if (!region.open)
    for (int dx = 0; dx < region.width; ++dx)
      for (int dy = 0; dy < region.height; ++dy) {
        CellData* c = GetCell({region.gridX + dx, region.gridY + dy});
        ++c->curtainLock;
        c->regionIndex = r;
      }
  regions_.push_back(std::move(region));
  return true;
}

void GamePlay::OpenRegion(int r) {
  if (r < 0 || r >= int(regions_.size()) || regions_[size_t(r)].open) return;
  BoardRegion& region = regions_[size_t(r)];
  region.open = true;
  for (int dx = 0; dx < region.width; ++dx)
    for (int dy = 0; dy < region.height; ++dy)
      if (CellData* c = GetCell({region.gridX + dx, region.gridY + dy})) c->curtainLock = std::max(0, c->curtainLock - 1);
  view_->OnCurtainOpened(r);
  needsSettle_ = true;
}

bool GamePlay::AreTargetsComplete() const {
  if (levelInfo_.kind == LevelKind::gold_level) return false;
  for (const auto& t : targets_)
    if (t.kind != EItemType::gold_element && !t.Done()) return false;
  return true;
}

bool GamePlay::IsTargetKindDone(EItemType kind) const {
  for (const auto& t : targets_)
    if (t.kind == kind && !t.Done()) return false;
  return true;
}

void GamePlay::ReduceTargetRequired(EItemType kind) {
  for (auto& t : targets_)
    if (t.kind == kind) t.required = std::max(0, t.required - 1);
}

float GamePlay::GetMissingTargetFraction() const {
  int got = 0, need = 0;
  for (const auto& t : targets_) {
    got += std::clamp(t.collected, 0, std::max(0, t.required));
    need += std::max(0, t.required);
  }
  return std::clamp(1.f - float(got) / float(1 + need), 0.f, 1.f);
}

bool GamePlay::NeedMoreBalloons(int inFlight) const {
  for (const auto& t : targets_) {
    if (t.kind != EItemType::balloon || t.colour != EColorType::none) continue;
    int have = inFlight + t.collected;
    for (const auto& e : elements_)
      if (e.alive && e.kind == EItemType::balloon && e.colour == EColorType::none) ++have;
    return have < t.required;
  }
  return false;
}

bool GamePlay::NeedMoreBubbles(int inFlight) const {
  for (const auto& t : targets_) {
    if (t.kind != EItemType::bubble) continue;
    int have = inFlight + t.collected;
    for (const CellData& c : cells_)
      if (c.exists && c.bubble) ++have;
    return have < t.required;
  }
  return false;
}

}  // namespace pf
