#pragma once
#include <array>
#include <deque>

#include "board/damage/board.hpp"
#include "board/damage/board_events.hpp"

namespace pf::damage {

// Goal counting: a counted element raises `collected` at once and `arrived` when its flight
// lands. Matching uses `collected` (the flights lag behind), so a burst of hits never over-fills
// one goal while another of the same kind waits.
class TargetCounter {
 public:
  static constexpr int kSlots = Board::kMaxTargets;

  TargetCounter(Board& board, BoardEvents& events) : mBoard(board), mEvents(events) {}

  // Counts one destroyed element or part; fly = queue a goal flight instead of arriving at once.
  void CountTargetHit(EItemType kind, EColorType colour, GridPos at, bool fly = true);
  void AddTargetProgress(const CollectFlight& flight);
  // Lands every queued flight, slot by slot (headless runs and the level end).
  void LandAllFlights();
  bool HasPending() const;
  const std::deque<CollectFlight>& Slot(int slot) const { return mSlots[slot]; }

  bool IsTargetKindDone(EItemType kind) const;
  bool AreTargetsComplete() const;
  // 0..1 of the first target with a matching kind, 0 when its requirement is 0.
  float TargetFraction(int slot) const;
  void ReduceTargetRequired(EItemType kind, int amount = 1);

  static bool ColourMatches(EItemType kind, EColorType target, EColorType element);

 private:
  void CheckRegions();

  Board& mBoard;
  BoardEvents& mEvents;
  std::array<std::deque<CollectFlight>, kSlots> mSlots;
  std::deque<CollectFlight> mUnslotted;  // region-only flights
};

}  // namespace pf::damage
