#include "board/tools/level_bot.hpp"

#include <vector>

#include "board/core/board_rules.hpp"
#include "board/core/kind_rules.hpp"

namespace pf {

std::optional<GridPos> LevelBot::ChooseTap(const GamePlay& g, Kind kind, BoardRandom& rng) {
  // Kept from call to call: choosing a tap allocates nothing once warm.
  thread_local std::vector<GridPos> taps;
  thread_local std::vector<int> boosters;
  taps.clear();
  const BoardBounds& b = g.mBorder();
  std::optional<GridPos> best;
  long bestScore = -1;
  // The board's own group count: groups are numbered in the order this scan meets their first
  // cell, so a group seen before has a number no higher than the last one taken.
  int lastGroup = -1;
  const bool cubeIsBooster = KindRules::Get(EItemType::cube).booster;  // asked once, not per cube
  for (int y = b.minY; y <= b.maxY; ++y)
    for (int x = b.minX; x <= b.maxX; ++x) {
      const CellData* c = g.GetCell({x, y});
      if (!c || c->HoldsElement()) continue;
      const ElementData* e = g.ElementAt(c->elementIndex);
      if (!e) continue;
      long score;
      if (e->kind == EItemType::cube ? cubeIsBooster : KindRules::Get(e->kind).booster) {
        g.FindBoosterGroup({x, y}, boosters);
        if (boosters.empty()) continue;
        // Boosters outrank any cube group.
        score = 1'000'000'000L + long(boosters.size()) * 10 + int(e->kind);
      } else if (e->kind == EItemType::cube && e->groupSize >= BoardRules::kMinGroup) {
        const int group = g.GroupOf({x, y});
        if (group <= lastGroup) continue;
        lastGroup = group;
        int needed = 0;
        for (const auto& t : g.Goals().mTargetList())
          if (!t.Done() && LevelGoals::TargetMatches(t, EItemType::cube, e->colour)) needed = e->groupSize;
        score = long(needed) * 1000 + long(e->groupSize);
      } else {
        continue;
      }
      taps.push_back({x, y});
      if (score > bestScore) {
        bestScore = score;
        best = GridPos{x, y};
      }
    }
  if (taps.empty()) return std::nullopt;
  if (kind == Kind::random) return taps[size_t(rng.NextInt(int(taps.size())))];
  return best;
}

}  // namespace pf
