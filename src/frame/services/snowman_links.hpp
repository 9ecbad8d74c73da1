#pragma once
#include <functional>
#include <optional>

#include "engine/render/renderer.hpp"

namespace pf {

class Node;

// What the snowman events offer the screens around them and ask of them, reached without
// including either side: each side fills its part when it registers. An empty part is a side
// that is not there (no panel, nothing at stake, no map to jump to).
struct SnowmanLinks {
  // Victory screen: the cube panel, built once under the screen's panel; then, on each showing,
  // whether it shows; and the tap on the screen's background that closes its prize bubbles.
  std::function<Node*(Node& parent)> buildVictoryPanel;
  std::function<bool(Node& panel)> showVictoryPanel;
  std::function<void()> hideVictoryDetails;
  // Quit confirmation and out-of-moves offer: this level's cubes of the stage's colour that
  // leaving loses; false when nothing is at stake.
  std::function<bool(int& colour, int& count)> levelCubesAtStake;
  // The map's side: scrolls to the current level's section and gives the screen point of its
  // node (none without a map); the level preview's black mask.
  std::function<void()> scrollToCurrentSection;
  std::function<std::optional<Vec2>()> currentLevelPoint;
  std::function<void(float alpha)> fadePreviewBlack;
  // The shop's side: a granted order carried the 2019 (`snowMan2020`) or 2021 snowman.
  std::function<void(int snowMan2020, int snowMan2021)> snowmanOrdered;
};

SnowmanLinks& SnowmanEntry();

}  // namespace pf
