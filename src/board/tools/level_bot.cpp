#include "board/tools/level_bot.hpp"

#include <array>
#include <cstdint>
#include <vector>

#include "board/core/board_rules.hpp"
#include "board/core/kind_rules.hpp"

namespace pf {

std::optional<GridPos> LevelBot::ChooseTap(const GamePlay& g, Kind kind, BoardRandom& rng) {
  // Kept from call to call: choosing a tap allocates nothing once warm.
  thread_local std::vector<GridPos> taps;
  thread_local std::vector<int> boosters;
  taps.clear();
  bool anyTap = false;
  std::optional<GridPos> best;
  long bestScore = -1;
  // The board's own group count: groups are numbered in the order this scan meets their first
  // cell, so a group seen before has a number no higher than the last one taken.
  int lastGroup = -1;
  // Whether a kind is a booster, asked of the rules once a scan for each kind met on the board:
  // 0 not asked yet, 1 no, 2 yes.
  std::array<uint8_t, kItemTypeCount> boosterKind{};
  auto isBooster = [&boosterKind](EItemType k) {
    const size_t slot = size_t(k);
    if (slot >= boosterKind.size()) return KindRules::Get(k).booster;
    if (boosterKind[slot] == 0) boosterKind[slot] = KindRules::Get(k).booster ? 2 : 1;
    return boosterKind[slot] == 2;
  };
  const bool cubeIsBooster = isBooster(EItemType::cube);
  // Which cube colours an open goal still needs: the goals stay as they are for the whole scan.
  std::array<bool, kColorTypeCount> needed{};
  for (const auto& t : g.Goals().mTargetList())
    if (!t.Done())
      for (size_t c = 0; c < needed.size(); ++c)
        if (LevelGoals::TargetMatches(t, EItemType::cube, EColorType(c))) needed[c] = true;
  // The cells in row order, bottom row first, as the group numbers run. Read through locals:
  // the rules and group searches the scan calls cannot move either array.
  const CellData* const cells = g.Cells().data();
  const int cellCount = int(g.Cells().size());
  const ElementData* const elements = g.Elements().data();
  const int elementCount = int(g.Elements().size());
  for (int i = 0; i < cellCount; ++i) {
    const CellData& c = cells[i];
    if (!c.exists || c.HoldsElement()) continue;
    if (c.elementIndex < 0 || c.elementIndex >= elementCount) continue;
    const ElementData& e = elements[c.elementIndex];
    if (!e.alive) continue;
    long score;
    if (e.kind == EItemType::cube ? cubeIsBooster : isBooster(e.kind)) {
      g.FindBoosterGroup(c.Pos(), boosters);
      if (boosters.empty()) continue;
      // Boosters outrank any cube group.
      score = 1'000'000'000L + long(boosters.size()) * 10 + int(e.kind);
    } else if (e.kind == EItemType::cube && e.groupSize >= BoardRules::kMinGroup) {
      const int group = g.GroupOfCell(i);
      if (group <= lastGroup) continue;
      lastGroup = group;
      score = long(needed[size_t(e.colour)] ? e.groupSize : 0) * 1000 + long(e.groupSize);
    } else {
      continue;
    }
    anyTap = true;
    // Only the random bot draws from the list; the greedy one keeps the first best.
    if (kind == Kind::random) taps.push_back(c.Pos());
    if (score > bestScore) {
      bestScore = score;
      best = c.Pos();
    }
  }
  if (!anyTap) return std::nullopt;
  if (kind == Kind::random) return taps[size_t(rng.NextInt(int(taps.size())))];
  return best;
}

}  // namespace pf
