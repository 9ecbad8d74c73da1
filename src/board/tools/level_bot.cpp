#include "board/tools/level_bot.hpp"

#include <array>
#include <vector>

#include "board/core/board_rules.hpp"
#include "board/core/kind_rules.hpp"

namespace pf {

std::optional<GridPos> LevelBot::ChooseTap(const GamePlay& g, Kind kind, BoardRandom& rng) {
  // Kept from call to call: choosing a tap allocates nothing once warm.
  thread_local std::vector<GridPos> taps;
  thread_local std::vector<int> boosters;
  taps.clear();
  std::optional<GridPos> best;
  long bestScore = -1;
  // The board's own group count: groups are numbered in the order this scan meets their first
  // cell, so a group seen before has a number no higher than the last one taken.
  int lastGroup = -1;
  const bool cubeIsBooster = KindRules::Get(EItemType::cube).booster;  // asked once, not per cube
  // Which cube colours an open goal still needs: the goals stay as they are for the whole scan.
  std::array<bool, kColorTypeCount> needed{};
  for (const auto& t : g.Goals().mTargetList())
    if (!t.Done())
      for (size_t c = 0; c < needed.size(); ++c)
        if (LevelGoals::TargetMatches(t, EItemType::cube, EColorType(c))) needed[c] = true;
  // The cells in row order, bottom row first, as the group numbers run.
  const std::vector<CellData>& cells = g.Cells();
  for (size_t i = 0; i < cells.size(); ++i) {
    const CellData& c = cells[i];
    if (!c.exists || c.HoldsElement()) continue;
    const ElementData* e = g.ElementAt(c.elementIndex);
    if (!e) continue;
    long score;
    if (e->kind == EItemType::cube ? cubeIsBooster : KindRules::Get(e->kind).booster) {
      g.FindBoosterGroup(c.Pos(), boosters);
      if (boosters.empty()) continue;
      // Boosters outrank any cube group.
      score = 1'000'000'000L + long(boosters.size()) * 10 + int(e->kind);
    } else if (e->kind == EItemType::cube && e->groupSize >= BoardRules::kMinGroup) {
      const int group = g.GroupOfCell(int(i));
      if (group <= lastGroup) continue;
      lastGroup = group;
      score = long(needed[size_t(e->colour)] ? e->groupSize : 0) * 1000 + long(e->groupSize);
    } else {
      continue;
    }
    taps.push_back(c.Pos());
    if (score > bestScore) {
      bestScore = score;
      best = c.Pos();
    }
  }
  if (taps.empty()) return std::nullopt;
  if (kind == Kind::random) return taps[size_t(rng.NextInt(int(taps.size())))];
  return best;
}

}  // namespace pf
