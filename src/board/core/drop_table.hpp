#pragma once
#include <string>
#include <vector>

#include "board/core/board_random.hpp"
#include "board/core/drop_entry.hpp"

namespace pf {

// What refills the board: the level's weighted drop entries, the opening moves that draw
// evenly from the first entries, and the cube colours random cubes take.
class DropTable {
 public:
  // The level's drop lines with a weight, else the fallback table.
  void Build(const std::string& dropText, int dropNumber, int moves);

  // The entry for the next element to fall in after movesUsed moves; the table's own, so every
  // refill does not copy its texts.
  const DropEntry& Roll(int movesUsed, BoardRandom& rng) const {
    // The opening moves draw evenly from the first entries, so a level's first moves are the
    // designer's; then the weights decide.
    if (dropNumber_ >= 1 && movesUsed <= dropNumber_) return OpeningDrop(rng);
    // The entry whose running total first passes r, found by counting the totals r has reached:
    // a branch on the draw would go wrong every other refill. A weightless entry adds nothing to
    // the total, so it is never the first to pass; the front when no entry weighs anything.
    const int r = rng.NextInt(runningWeight_.empty() ? 0 : runningWeight_.back());
    size_t k = 0;
    for (const int total : runningWeight_) k += size_t(total <= r);
    return k < drops_.size() ? drops_[k] : drops_.front();
  }
  // One of the level's cube colours (the four basic ones when it drops no coloured cube).
  EColorType RandomCubeColour(BoardRandom& rng) const;

  const std::vector<DropEntry>& Entries() const { return drops_; }
  // Some entry is an ice breaker, whose drop lays a track past its own cell.
  bool DropsTracks() const { return dropsTracks_; }
  int DropNumber() const { return dropNumber_; }

 private:
  const DropEntry& OpeningDrop(BoardRandom& rng) const;

  std::vector<DropEntry> drops_;
  std::vector<EColorType> cubeColours_;
  int dropNumber_ = 0;
  std::vector<int> runningWeight_;  // by entry: the weights up to and including it, the last the total
  bool dropsTracks_ = false;
  // The text the entries were read from: a run of games on one level reads it once.
  std::string builtFrom_;
  bool built_ = false;
};

}  // namespace pf
