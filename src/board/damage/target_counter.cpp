/*
 * Counts destroyed elements toward the level's goals and toward the goals of closed curtain
 * regions. A hit is matched once against each of the two, raises `collected` where it fits, then
 * waits as a flight in its goal's queue or arrives at once. Flights hold indexes, so landing one
 * looks its goals up again and raises `arrived`. Timed levels take a shorter path that uses
 * neither flights nor regions.
 */
#include "board/damage/target_counter.hpp"

#include <algorithm>

#include "board/core/game_play.hpp"

namespace pf::damage {

// Waiting flights are dropped, not landed, so their `arrived` is never raised.
void TargetCounter::Reset() {
  for (auto& slot : mSlots) slot.clear();
  mUnslotted.clear();
}

void TargetCounter::CountTargetHit(EItemType kind, EColorType colour, GridPos at, bool fly) {
  if (kind == EItemType::none) return;
  // Sent before a goal is looked up, so listeners also hear of elements that no goal wants.
  mEvents->OnCounted(kind, colour, at);
  auto& targets = mBoard.mTargetList();
  if (kind == EItemType::gold_element) {
    // Gold pieces lower the counters: what is left to show grows by one per piece.
    for (auto& t : targets) {
      if (t.kind == kind) {
        --t.collected;
        --t.arrived;
        break;
      }
    }
    // Gold skips the matching below: it fills no region goal and queues no flight.
    return;
  }
  int slot = -1;
  // The kSlots bound keeps the index valid for mSlots. A filled goal is passed over, so the next
  // matching one takes the hit.
  for (size_t i = 0; i < targets.size() && int(i) < kSlots; ++i) {
    const TargetData& t = targets[i];
    if (t.collected < t.required && GamePlay::TargetMatches(t, kind, colour)) {
      slot = static_cast<int>(i);
      break;
    }
  }
  if (mBoard.Level().kind == LevelKind::time_limited_level) {
    if (slot >= 0) {
      ++targets[size_t(slot)].collected;
      mEvents->OnTrail(slot, at);
    }
    return;
  }
  int region = -1, regionTarget = -1;
  auto& regions = mBoard.Regions();
  // The break leaves only the inner loop; the region < 0 test ends this one, so at most one region
  // takes the hit.
  for (size_t r = 0; r < regions.size() && region < 0; ++r) {
    if (regions[r].open) continue;
    for (size_t i = 0; i < regions[r].targets.size(); ++i) {
      const TargetData& t = regions[r].targets[i];
      if (t.collected < t.required && GamePlay::TargetMatches(t, kind, colour)) {
        region = static_cast<int>(r);
        regionTarget = static_cast<int>(i);
        break;
      }
    }
  }
  if (slot < 0 && region < 0) return;
  if (slot >= 0) ++targets[size_t(slot)].collected;
  if (region >= 0) ++regions[size_t(region)].targets[size_t(regionTarget)].collected;
  // One flight can serve a level goal and a region goal together, with -1 for the one that is
  // absent.
  const CollectFlight flight{kind, slot, at, region, regionTarget};
  if (fly) {
    (slot >= 0 ? mSlots[size_t(slot)] : mUnslotted).push_back(flight);
  } else {
    AddTargetProgress(flight);
  }
  CheckRegions();
}

void TargetCounter::AddTargetProgress(const CollectFlight& flight) {
  auto& targets = mBoard.mTargetList();
  if (flight.slot >= 0 && flight.slot < static_cast<int>(targets.size())) ++targets[size_t(flight.slot)].arrived;
  auto& regions = mBoard.Regions();
  if (flight.region >= 0 && flight.region < static_cast<int>(regions.size()) && flight.regionTarget >= 0 &&
      flight.regionTarget < static_cast<int>(regions[size_t(flight.region)].targets.size())) {
    ++regions[size_t(flight.region)].targets[size_t(flight.regionTarget)].arrived;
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
    const BoardRegion& region = regions[r];
    // A region without goals passes all_of and opens at the first check.
    if (region.open || !std::all_of(region.targets.begin(), region.targets.end(),
                                    [](const TargetData& t) { return t.Done(); }))
      continue;
    mBoard.OpenRegion(int(r));
    mEvents->OnRegionOpened(static_cast<int>(r));
  }
}

float TargetCounter::TargetFraction(int slot) const {
  const auto& targets = mBoard.mTargetList();
  if (slot < 0 || slot >= static_cast<int>(targets.size())) return 0.0f;
  const TargetData& t = targets[size_t(slot)];
  if (t.required <= 0) return 0.0f;  // a goal of zero never divides
  // Gold can take `collected` below zero: -1 of 10 gives -0.1, which is clamped to 0.
  return std::clamp(static_cast<float>(t.collected) / static_cast<float>(t.required), 0.0f, 1.0f);
}

}  // namespace pf::damage
