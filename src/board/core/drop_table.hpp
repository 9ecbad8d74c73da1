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
  const DropEntry& Roll(int movesUsed, BoardRandom& rng) const;
  // One of the level's cube colours (the four basic ones when it drops no coloured cube).
  EColorType RandomCubeColour(BoardRandom& rng) const;

  const std::vector<DropEntry>& Entries() const { return drops_; }
  // Some entry is an ice breaker, whose drop lays a track past its own cell.
  bool DropsTracks() const { return dropsTracks_; }
  int DropNumber() const { return dropNumber_; }

 private:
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
