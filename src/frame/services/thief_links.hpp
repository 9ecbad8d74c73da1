#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/renderer.hpp"
#include "player/level_info.hpp"

namespace pf {

class Node;

// What the level map lends the thief's steps of its arrival: positions are anchored positions
// in the map's content (canvas units, y down).
struct ThiefMapOps {
  using Done = std::function<void()>;
  Node* content = nullptr;
  float scale = 1;
  std::function<Vec2(int levelIndex)> levelPoint;
  std::function<void(int levelIndex, float seconds, Done)> scrollToLevel;
};

// What the map, the level screens and the HUD ask of the thief chase, reached without including
// it: the feature fills it when it registers. Empty parts answer as a game without the chase.
struct ThiefLinks {
  using Done = std::function<void()>;
  // The map's arrival: a new chase's start window and the thief's run ahead, then `done`.
  std::function<void(const ThiefMapOps&, Done)> arrivalRun;
  // After the avatar's walk: a caught thief's window, then `done`.
  std::function<void(const ThiefMapOps&, Done)> arrivalCatch;
  // The copy level the thief stands on in place of that map level (none: the map level).
  std::function<std::optional<LevelInfo>(int levelIndex)> copyLevelAt;
  // The map level the thief stands on, -1 while no chase runs.
  std::function<int()> thiefLevel;
  // The HUD's figure slot at a level's start: the thief stands there on a thief copy level.
  std::function<void(Node& slot, bool thiefLevel)> refreshHudSlot;
  // The player left a thief copy level through the quit confirmation.
  std::function<void(const LevelInfo&)> onCopyLevelLeft;
  // HUD: the thief's power bar shows power / max.
  std::function<void(int power, int max)> refreshHudPower;
  // The developer panel: the chase's numbers as text; each setter returns the value it stored.
  std::function<std::string()> devInfoText;
  std::function<int(int)> devSetMaxPower, devSetChainNum, devSetMinutes, devSetCopyIndex;
  std::function<void(int index, int count)> devSetFailCount;
};

ThiefLinks& ThiefEntry();

namespace thief_links {
// The level a play of map level `index` starts: the thief's copy level where it stands, else
// the map level.
LevelInfo PlayLevelInfo(int index);
}  // namespace thief_links

}  // namespace pf
