#include "board/tools/level_bot.hpp"

#include <vector>

#include "board/core/board_rules.hpp"
#include "board/core/kind_rules.hpp"

namespace pf {

std::optional<GridPos> LevelBot::ChooseTap(const GamePlay& g, Kind kind, BoardRandom& rng) {
  const BoardBounds& b = g.mBorder();
  std::vector<GridPos> taps;
  std::optional<GridPos> best;
  long bestScore = -1;
  std::vector<int> seenGroup(g.Elements().size(), 0);
  int groupId = 0;
  for (int y = b.minY; y <= b.maxY; ++y)
    for (int x = b.minX; x <= b.maxX; ++x) {
      const CellData* c = g.GetCell({x, y});
      if (!c || c->HoldsElement()) continue;
      const ElementData* e = g.ElementAt(c->elementIndex);
      if (!e || seenGroup[size_t(e->index)]) continue;
      long score;
      if (KindRules::Get(e->kind).booster) {
        std::vector<int> group = g.FindBoosterGroup({x, y});
        if (group.empty()) continue;
        // Boosters outrank any cube group.
        score = 1'000'000'000L + long(group.size()) * 10 + int(e->kind);
      } else if (e->kind == EItemType::cube && e->groupSize >= BoardRules::kMinGroup) {
        std::vector<int> group = g.FindGroup({x, y});
        ++groupId;
        for (int i : group) seenGroup[size_t(i)] = groupId;
        int needed = 0;
        for (const auto& t : g.Goals().mTargetList())
          if (!t.Done() && LevelGoals::TargetMatches(t, EItemType::cube, e->colour))
            needed = int(group.size());
        score = long(needed) * 1000 + long(group.size());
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
