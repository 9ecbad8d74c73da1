#include "board/damage/target_counter.hpp"

#include <algorithm>

namespace pf::damage {

bool TargetCounter::ColourMatches(EItemType kind, EColorType target, EColorType element) {
  if (kind == EItemType::cube) return target == element;
  if (target == EColorType::none) return element == EColorType::none;
  // A coloured (or any-colour) goal takes any coloured piece of the kind.
  return element != EColorType::none;
}

void TargetCounter::CountTargetHit(EItemType kind, EColorType colour, GridPos at, bool fly) {
  if (kind == EItemType::none) return;
  mEvents.OnCounted(kind, colour, at);
  auto& targets = mBoard.Targets();
  if (kind == EItemType::gold_element) {
    // Gold pieces lower the counters: what is left to show grows by one per piece.
    for (auto& t : targets) {
      if (t.kind == kind) {
        --t.collected;
        --t.arrived;
        break;
      }
    }
    return;
  }
  int slot = -1;
  for (size_t i = 0; i < targets.size(); ++i) {
    const Target& t = targets[i];
    if (t.kind == kind && ColourMatches(kind, t.colour, colour) && t.collected < t.required) {
      slot = static_cast<int>(i);
      break;
    }
  }
  if (mBoard.timeLimited) {
    if (slot >= 0) {
      ++targets[slot].collected;
      mEvents.OnTrail(slot, at);
    }
    return;
  }
  int region = -1, regionTarget = -1;
  auto& regions = mBoard.Regions();
  for (size_t r = 0; r < regions.size() && region < 0; ++r) {
    if (regions[r].open) continue;
    for (size_t i = 0; i < regions[r].targets.size(); ++i) {
      const Target& t = regions[r].targets[i];
      if (t.kind == kind && ColourMatches(kind, t.colour, colour) && t.collected < t.required) {
        region = static_cast<int>(r);
        regionTarget = static_cast<int>(i);
        break;
      }
    }
  }
  if (slot < 0 && region < 0) return;
  if (slot >= 0) ++targets[slot].collected;
  if (region >= 0) ++regions[region].targets[regionTarget].collected;
  const CollectFlight flight{kind, slot, at, region, regionTarget};
  if (fly) {
    (slot >= 0 ? mSlots[slot] : mUnslotted).push_back(flight);
  } else {
    AddTargetProgress(flight);
  }
  CheckRegions();
}

void TargetCounter::AddTargetProgress(const CollectFlight& flight) {
  auto& targets = mBoard.Targets();
  if (flight.slot >= 0 && flight.slot < static_cast<int>(targets.size())) ++targets[flight.slot].arrived;
  auto& regions = mBoard.Regions();
  if (flight.region >= 0 && flight.region < static_cast<int>(regions.size()) && flight.regionTarget >= 0 &&
      flight.regionTarget < static_cast<int>(regions[flight.region].targets.size())) {
    ++regions[flight.region].targets[flight.regionTarget].arrived;
  }
}

void TargetCounter::LandAllFlights() {
  for (auto& slot : mSlots) {
    while (!slot.empty()) {
      AddTargetProgress(slot.front());
      slot.pop_front();
    }
  }
  while (!mUnslotted.empty()) {
    AddTargetProgress(mUnslotted.front());
    mUnslotted.pop_front();
  }
}

bool TargetCounter::HasPending() const {
  if (!mUnslotted.empty()) return true;
  return std::any_of(mSlots.begin(), mSlots.end(), [](const auto& s) { return !s.empty(); });
}

void TargetCounter::CheckRegions() {
  auto& regions = mBoard.Regions();
  for (size_t r = 0; r < regions.size(); ++r) {
    Region& region = regions[r];
    if (region.open) continue;
    const bool met = std::all_of(region.targets.begin(), region.targets.end(),
                                 [](const Target& t) { return t.collected >= t.required; });
    if (!met) continue;
    region.open = true;
    for (int y = region.gridY; y < region.gridY + region.height; ++y) {
      for (int x = region.gridX; x < region.gridX + region.width; ++x) {
        if (Cell* c = mBoard.CellAt({x, y}); c && c->curtainLock > 0) --c->curtainLock;
      }
    }
    mEvents.OnRegionOpened(static_cast<int>(r));
  }
}

bool TargetCounter::IsTargetKindDone(EItemType kind) const {
  for (const auto& t : mBoard.Targets()) {
    if (t.kind == kind && t.collected < t.required) return false;
  }
  return true;
}

bool TargetCounter::AreTargetsComplete() const {
  if (mBoard.goldLevel) return false;
  for (const auto& t : mBoard.Targets()) {
    if (t.kind != EItemType::gold_element && t.collected < t.required) return false;
  }
  return true;
}

float TargetCounter::TargetFraction(int slot) const {
  const auto& targets = mBoard.Targets();
  if (slot < 0 || slot >= static_cast<int>(targets.size())) return 0.0f;
  const Target& t = targets[slot];
  if (t.required <= 0) return 0.0f;  // a goal of zero never divides
  return std::clamp(static_cast<float>(t.collected) / static_cast<float>(t.required), 0.0f, 1.0f);
}

void TargetCounter::ReduceTargetRequired(EItemType kind, int amount) {
  for (auto& t : mBoard.Targets()) {
    if (t.kind == kind) t.required = std::max(0, t.required - amount);
  }
}

}  // namespace pf::damage
