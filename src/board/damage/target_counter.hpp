#pragma once
#include <array>
#include <deque>

#include "board/core/board_rules.hpp"
#include "board/damage/board_events.hpp"

namespace pf {
class GamePlay;
}

namespace pf::damage {

// Goal counting on the live board: a counted element raises `collected` at once and `arrived`
// when its flight lands. Matching uses `collected` (the flights lag behind), so a burst of hits
// never over-fills one goal while another of the same kind waits.
class TargetCounter {
 public:
  static constexpr int kSlots = BoardRules::kMaxTargets;

  TargetCounter(GamePlay& board, BoardEvents& events) : mBoard(board), mEvents(&events) {}
  void SetEvents(BoardEvents& events) { mEvents = &events; }
  // A new level: no flight is waiting.
  void Reset();

  // Counts one destroyed element or part; fly = queue a goal flight instead of arriving at once.
  void CountTargetHit(EItemType kind, EColorType colour, GridPos at, bool fly = true);
  void AddTargetProgress(const CollectFlight& flight);
  // Lands every queued flight, slot by slot (headless runs and the level end).
  void LandAllFlights();
  bool HasPending() const;
  const std::deque<CollectFlight>& Slot(int slot) const { return mSlots[size_t(slot)]; }

  // 0..1 of the goal in a slot, 0 when its requirement is 0.
  float TargetFraction(int slot) const;

 private:
  void CheckRegions();

  GamePlay& mBoard;
  BoardEvents* mEvents;
  std::array<std::deque<CollectFlight>, kSlots> mSlots;
  std::deque<CollectFlight> mUnslotted;  // region-only flights
};

}  // namespace pf::damage
