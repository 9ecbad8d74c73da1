#pragma once
#include <array>
#include <deque>
#include <utility>
#include <vector>

#include "board/core/board_region.hpp"
#include "board/core/board_rules.hpp"
#include "board/core/grid_pos.hpp"
#include "board/core/target_data.hpp"
#include "player/level_info.hpp"

namespace pf {

// A counted piece on its way to the goal panel.
struct CollectFlight {
  EItemType kind = EItemType::none;
  int slot = -1;  // level target index, -1 for a region-only or gold piece
  GridPos from;
  int region = -1;
  int regionTarget = -1;
  EColorType colour = EColorType::none;  // the piece's own look
};

// The goals of the level in play: the level's targets, the curtains' own goals, the pieces
// still flying to the panel, and the rules that count a destroyed element against them. The
// board owns it and opens a curtain once its goals are met; the goal strip and the HUD read it.
//
// A counted piece raises `collected` at once and `arrived` when its flight lands. Matching uses
// `collected` (the flights lag behind), so a burst of hits never over-fills one goal while
// another of the same kind waits.
class LevelGoals {
 public:
  static constexpr int kSlots = BoardRules::kMaxTargets;

  // Where one counted piece went.
  struct Counted {
    int slot = -1;        // the level target it counted for
    bool trail = false;   // a time-limited level shows it on its clock window instead of flying
    bool reachedGoal = false;  // it counted for a level target or a curtain (curtains may open)
  };

  // A new level: its targets, no curtains and nothing in flight.
  void Start(std::vector<TargetData> targets, LevelKind kind);
  void Clear();

  std::vector<TargetData>& mTargetList() { return targets_; }
  const std::vector<TargetData>& mTargetList() const { return targets_; }
  std::vector<BoardRegion>& Regions() { return regions_; }
  const std::vector<BoardRegion>& Regions() const { return regions_; }
  // Kept as given; the board checks its cells and closes them.
  void AddRegion(BoardRegion region) { regions_.push_back(std::move(region)); }

  static bool TargetMatches(const TargetData& t, EItemType kind, EColorType colour) {
    if (t.kind != kind) return false;
    if (kind == EItemType::cube)
      return t.colour == colour || t.colour == EColorType::none || t.colour == EColorType::autoMax;
    // Coloured kinds: a colourless goal takes the colourless ones, a coloured goal any colour.
    if (t.colour == EColorType::none) return colour == EColorType::none;
    return colour != EColorType::none;
  }
  // Counts one destroyed element or part; fly() true = queue a goal flight instead of arriving at
  // once. `fly` and `then` (which takes where it went) are skipped for a piece that counts for
  // nothing: inline up to that answer, which most pieces get and every hit asks for, so it leaves
  // at once.
  template <typename Fly, typename Then>
  [[gnu::always_inline]] void CountTargetHit(EItemType kind, EColorType colour, GridPos at, Fly&& fly, Then&& then) {
    const int slot = SlotFor(kind, colour);
    if (slot != kCountsNothing) then(CountInSlot(kind, colour, at, fly(), slot));
  }
  void AddTargetProgress(const CollectFlight& flight);
  // Lands every queued flight, slot by slot (headless runs and the level end).
  void LandAllFlights();
  bool HasPending() const;
  // Hands the queued flights to the overlay that flies them (slot by slot, region-only last);
  // it credits each with AddTargetProgress when it lands.
  std::vector<CollectFlight> TakeFlights();
  const std::deque<CollectFlight>& Slot(int slot) const { return slots_[size_t(slot)]; }
  // Closed curtains whose goals are all met, in order.
  std::vector<int> MetRegions() const;

  // Gold pieces never complete a level, and a gold level is never complete.
  bool AreTargetsComplete() const;
  bool IsTargetKindDone(EItemType kind) const;
  void ReduceTargetRequired(EItemType kind);
  void RaiseTargetRequired(EItemType kind);
  // The first goal of a kind (colourless only, if asked), or none.
  const TargetData* FirstTargetOf(EItemType kind, bool colourlessOnly = false) const;
  // 0..1 of the goal in a slot, 0 when its requirement is 0.
  float TargetFraction(int slot) const;

 private:
  // The level target a piece would count for, -1 for none while a curtain or gold may still take
  // it, kCountsNothing when nothing would.
  static constexpr int kCountsNothing = -2;
  [[gnu::always_inline]] int SlotFor(EItemType kind, EColorType colour) const {
    if (kind == EItemType::none) return kCountsNothing;
    const bool gold = kind == EItemType::gold_element;
    const int slot = gold ? -1 : OpenSlot(kind, colour);
    return slot < 0 && !gold && regions_.empty() ? kCountsNothing : slot;
  }
  // The rest of CountTargetHit, for a piece with a goal to count for (slot, a curtain or gold).
  Counted CountInSlot(EItemType kind, EColorType colour, GridPos at, bool fly, int slot);
  // The first goal still open that the piece matches, -1 for none.
  [[gnu::always_inline]] int OpenSlot(EItemType kind, EColorType colour) const {
    for (size_t i = 0; i < targets_.size() && int(i) < kSlots; ++i) {
      const TargetData& t = targets_[i];
      if (t.collected < t.required && TargetMatches(t, kind, colour)) return static_cast<int>(i);
    }
    return -1;
  }

  LevelKind kind_ = LevelKind::normal;
  std::vector<TargetData> targets_;
  std::vector<BoardRegion> regions_;
  std::array<std::deque<CollectFlight>, kSlots> slots_;
  std::deque<CollectFlight> unslotted_;  // region-only flights
};

}  // namespace pf
