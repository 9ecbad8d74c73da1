#pragma once
#include <vector>

#include "board/core/drop_entry.hpp"
#include "board/core/grid_pos.hpp"
#include "board/item_types.hpp"

namespace pf {

// The board's own rules and tuning, in one place.
namespace BoardRules {

// Grid: columns 0-99; rows up to 299 so boards with drop rows above them still fit.
inline constexpr int kGridWidth = 100;
inline constexpr int kGridHeight = 300;

// Groups are 4-neighbour cubes of one colour; a cage, a rope or a closed curtain keeps a cube
// out. Grass, chain nets and bubbles do not.
inline constexpr int kMinGroup = 2;
// Boosters made by a group on the tapped cell, the group gathering into it.
inline constexpr int kRocketGroup = 5;
inline constexpr int kBombGroup = 7;
inline constexpr int kColorBallGroup = 9;
inline EItemType BoosterForGroup(int size) {
  if (size >= kColorBallGroup) return EItemType::colorBall;
  if (size >= kBombGroup) return EItemType::bomb;
  if (size >= kRocketGroup) return EItemType::rocket;
  return EItemType::none;
}

inline constexpr int kContinueMoves = 5;
inline constexpr int kMaxTargets = 4;
inline constexpr int kMaxMovesBeforeWarning = 99;
inline constexpr int kFewCubesWarning = 6;
inline constexpr int kShufflePasses = 10;
inline constexpr float kShuffleBusySeconds = 1.2f;
inline constexpr float kIdleHintSeconds = 3.f;
inline constexpr int kGiftTapMin = 3;
inline constexpr int kGiftTapMax = 5;
inline constexpr int kOpeningDropChoices = 3;  // the first drop entries the opening moves use
inline constexpr int kMaxTeleportMark = 30;
inline constexpr int kLastGuideLevelIndex = 450;  // the A/B level folders cover indexes below this

// The first level's guide points at these cells; its file must put a board there.
inline constexpr GridPos kFirstLevelGuideCells[] = {{50, 83}, {50, 84}, {50, 85}};

// Gravity only runs down the columns; other directions in a file are read and played as down.
inline constexpr EDir kPlayedFallDirection = EDir::down;

// When a level's drop table is empty, refill with the four standard cubes.
std::vector<DropEntry> FallbackDrops();
// The editor's full default drop table (36 entries, the four cubes weighted 100).
std::vector<DropEntry> DefaultDropTable();

}  // namespace BoardRules
}  // namespace pf
