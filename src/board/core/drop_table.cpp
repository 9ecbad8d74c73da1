/*
 * Reads a level's drop text into weighted entries, their running totals and the distinct cube
 * colours, from which refills and random cubes are drawn. Build has to run before any draw, since
 * the draws index the lists it fills.
 */
#include "board/core/drop_table.hpp"

#include <algorithm>

#include "board/core/board_rules.hpp"
#include "board/core/ice_breaker_track.hpp"
#include "board/files/level_texts.hpp"

namespace pf {

void DropTable::Build(const std::string& dropText, int dropNumber, int moves) {
  // Set ahead of the early return, so a changed move count takes effect even when the drop text is
  // the same; a drop number of 10 with 6 moves becomes 6.
  dropNumber_ = std::min(dropNumber, moves);
  if (built_ && dropText == builtFrom_) return;
  built_ = true;
  builtFrom_ = dropText;
  drops_.clear();
  for (const auto& d : LevelTexts::ParseDropLines(dropText))
    if (d.ok && d.entry.weight > 0) drops_.push_back(d.entry);
  if (drops_.empty()) drops_ = BoardRules::FallbackDrops();
  cubeColours_.clear();
  for (const auto& d : drops_)
    if (d.kind == EItemType::cube && IsCubeColour(d.colour) &&
        std::find(cubeColours_.begin(), cubeColours_.end(), d.colour) == cubeColours_.end())
      cubeColours_.push_back(d.colour);
  if (cubeColours_.empty())
    cubeColours_ = {EColorType::yellow, EColorType::red, EColorType::blue, EColorType::green};
  runningWeight_.clear();
  int total = 0;
  // Weights 100, 50 and 50 give totals 100, 150 and 200. Roll counts the totals not above its
  // draw, so 120 picks the second entry.
  for (const auto& d : drops_) runningWeight_.push_back(total += std::max(0, d.weight));
  dropsTracks_ = std::any_of(drops_.begin(), drops_.end(), [](const DropEntry& d) { return IceBreakerTrack::Is(d.kind); });
}

const DropEntry& DropTable::OpeningDrop(BoardRandom& rng) const {
  const int n = std::min(int(drops_.size()), BoardRules::kOpeningDropChoices);
  return drops_[size_t(rng.NextInt(n))];
}

EColorType DropTable::RandomCubeColour(BoardRandom& rng) const {
  return cubeColours_[size_t(rng.NextInt(int(cubeColours_.size())))];
}

}  // namespace pf
