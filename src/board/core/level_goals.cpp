/*
 * Counts collected pieces towards the level's goals and those of closed curtains, in two stages.
 * CountInSlot raises collected at once; arrived follows in the same call, or, for a flying piece,
 * when its queued flight reaches AddTargetProgress. Flights wait in a queue per goal slot, or in
 * unslotted_ when they serve a curtain alone. LandAllFlights lands them here, while TakeFlights
 * hands them out with arrived still unraised.
 */
#include "board/core/level_goals.hpp"

#include <algorithm>

namespace pf {
namespace {

// The first open goal of a closed curtain the piece matches; region stays -1 for none.
[[gnu::noinline]] void FindRegionGoal(const std::vector<BoardRegion>& regions, EItemType kind, EColorType colour,
                                      int& region, int& regionTarget) {
  // Places are taken by collected, not arrived: with 2 required and 2 still flying, a third piece
  // goes on to the next matching goal. The region test ends the outer loop after the inner break.
  for (size_t r = 0; r < regions.size() && region < 0; ++r) {
    if (regions[r].open) continue;
    for (size_t i = 0; i < regions[r].targets.size(); ++i) {
      const TargetData& t = regions[r].targets[i];
      if (t.collected < t.required && LevelGoals::TargetMatches(t, kind, colour)) {
        region = static_cast<int>(r);
        regionTarget = static_cast<int>(i);
        break;
      }
    }
  }
}

// Apart from the count: a headless board lands every piece at once and queues none.
[[gnu::noinline]] void QueueFlight(std::deque<CollectFlight>& queue, const CollectFlight& flight) {
  queue.push_back(flight);
}

}  // namespace

void LevelGoals::Start(std::vector<TargetData> targets, LevelKind kind) {
  // Clear also empties the regions and queued flights, so curtain goals must be set after Start.
  Clear();
  targets_ = std::move(targets);
  kind_ = kind;
}

void LevelGoals::Clear() {
  targets_.clear();
  regions_.clear();
  for (auto& slot : slots_) slot.clear();
  unslotted_.clear();
}

// The caller picks slot: below 0 means no level goal matches, otherwise it must index targets_, as
// it is not checked here.
LevelGoals::Counted LevelGoals::CountInSlot(EItemType kind, EColorType colour, GridPos at, bool fly, int slot) {
  if (kind == EItemType::gold_element) {
    // Gold pieces lower the counters: what is left to show grows by one per piece.
    for (auto& t : targets_) {
      if (t.kind == kind) {
        --t.collected;
        --t.arrived;
        break;
      }
    }
    return {};
  }
  // On a timed level only collected moves: no arrival, curtain goal or flight.
  if (kind_ == LevelKind::time_limited_level) {
    if (slot < 0) return {};
    ++targets_[size_t(slot)].collected;
    return {slot, true, false};
  }
  // Most boards have no curtain: their pieces count for the level's goal alone.
  int region = -1, regionTarget = -1;
  if (!regions_.empty()) FindRegionGoal(regions_, kind, colour, region, regionTarget);
  if (slot < 0 && region < 0) return {};
  // A piece arriving at once lands in the goals just found: no flight to build and check.
  if (slot >= 0) {
    TargetData& t = targets_[size_t(slot)];
    ++t.collected;
    if (!fly) ++t.arrived;
  }
  if (region >= 0) {
    TargetData& t = regions_[size_t(region)].targets[size_t(regionTarget)];
    ++t.collected;
    if (!fly) ++t.arrived;
  }
  // One flight carries both goals, so a piece serving a slot and a curtain is queued once.
  if (fly) QueueFlight(slot >= 0 ? slots_[size_t(slot)] : unslotted_, {kind, slot, at, region, regionTarget, colour});
  return {slot, false, true};
}

void LevelGoals::AddTargetProgress(const CollectFlight& flight) {
  // Flights taken out earlier can outlive a Clear, so their indexes are checked before use.
  if (flight.slot >= 0 && flight.slot < static_cast<int>(targets_.size())) ++targets_[size_t(flight.slot)].arrived;
  if (flight.region >= 0 && flight.region < static_cast<int>(regions_.size()) && flight.regionTarget >= 0 &&
      flight.regionTarget < static_cast<int>(regions_[size_t(flight.region)].targets.size())) {
    ++regions_[size_t(flight.region)].targets[size_t(flight.regionTarget)].arrived;
  }
}

void LevelGoals::LandAllFlights() {
  for (auto& slot : slots_) {
    while (!slot.empty()) {
      // The flight is read by reference inside the queue, so it must be counted before the pop.
      AddTargetProgress(slot.front());
      slot.pop_front();
    }
  }
  while (!unslotted_.empty()) {
    AddTargetProgress(unslotted_.front());
    unslotted_.pop_front();
  }
}

std::vector<CollectFlight> LevelGoals::TakeFlights() {
  std::vector<CollectFlight> out;
  for (auto& slot : slots_) {
    out.insert(out.end(), slot.begin(), slot.end());
    slot.clear();
  }
  out.insert(out.end(), unslotted_.begin(), unslotted_.end());
  unslotted_.clear();
  return out;
}

bool LevelGoals::HasPending() const {
  if (!unslotted_.empty()) return true;
  return std::any_of(slots_.begin(), slots_.end(), [](const auto& s) { return !s.empty(); });
}

std::vector<int> LevelGoals::MetRegions() const {
  std::vector<int> met;
  for (size_t r = 0; r < regions_.size(); ++r) {
    // A closed curtain without targets counts as met, since all_of holds for an empty list.
    const BoardRegion& region = regions_[r];
    if (!region.open &&
        std::all_of(region.targets.begin(), region.targets.end(), [](const TargetData& t) { return t.Done(); }))
      met.push_back(int(r));
  }
  return met;
}

bool LevelGoals::AreTargetsComplete() const {
  // A gold level never completes through its targets; other levels with no targets are complete at
  // once.
  if (kind_ == LevelKind::gold_level) return false;
  for (const auto& t : targets_)
    if (t.kind != EItemType::gold_element && !t.Done()) return false;
  return true;
}

bool LevelGoals::IsTargetKindDone(EItemType kind) const {
  for (const auto& t : targets_)
    if (t.kind == kind && !t.Done()) return false;
  return true;
}

void LevelGoals::ReduceTargetRequired(EItemType kind) {
  for (auto& t : targets_)
    if (t.kind == kind) t.required = std::max(0, t.required - 1);
}

void LevelGoals::RaiseTargetRequired(EItemType kind) {
  for (auto& t : targets_)
    if (t.kind == kind) ++t.required;
}

// The pointer goes into targets_, so it must not be kept across Start or Clear.
const TargetData* LevelGoals::FirstTargetOf(EItemType kind, bool colourlessOnly) const {
  for (const auto& t : targets_)
    if (t.kind == kind && (!colourlessOnly || t.colour == EColorType::none)) return &t;
  return nullptr;
}

float LevelGoals::TargetFraction(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(targets_.size())) return 0.0f;
  const TargetData& t = targets_[size_t(slot)];
  if (t.required <= 0) return 0.0f;  // a goal of zero never divides
  // Gold pieces can push collected below 0 and surplus pieces past required: -1 of 5 gives 0, 7 of
  // 5 gives 1.
  return std::clamp(static_cast<float>(t.collected) / static_cast<float>(t.required), 0.0f, 1.0f);
}

}  // namespace pf
