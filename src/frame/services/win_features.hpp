#pragma once
#include <functional>
#include <vector>

#include "engine/render/renderer.hpp"
#include "player/level_info.hpp"

namespace pf {

class Node;

// What a won level means for the features around it, reached without including them: the
// feature that owns an entry fills it when it registers. An empty entry is a closed feature:
// the victory screen hides its panel and skips its step.
struct WinFeatures {
  // Piggy bank: open and valid; its shown progress below the cap; progress added (150 a star).
  std::function<bool()> piggyValid;
  std::function<bool()> piggyBelowCap;
  std::function<void(int)> piggyAddProgress;
  // Its panel on the victory screen: built into the screen's piggy node; a coin of the win
  // flown to a world point (then `landed`); a landed coin counted; the full bank's shake.
  std::function<void(Node&)> piggyBuildPanel;
  std::function<void(Node& coin, Vec2 target, std::function<void()> landed)> piggyFlyCoin;
  std::function<void(Node&)> piggyCoinLanded;
  std::function<void(Node&)> piggyShake;
  // The star competitions (star collect activity, novice star competition): stars added.
  std::function<void(int)> addCompetitionStars;
  // Season pass: stars added; whether every prize has been claimed.
  std::function<void(int)> passAddStars;
  std::function<bool()> passAllClaimed;
  // Any won level: the jigsaw counts its stars again.
  std::function<void()> refreshPuzzleStars;
  // A copy level of a seasonal event was won (level index, stars).
  std::function<void(LevelKind, int, int)> onCopyLevelWin;
  // The first win of the player's current level (the new current level, stars): the event
  // managers' win steps, run in the order they were added.
  std::vector<std::function<void(int, int)>> onFirstWin;
};

WinFeatures& WinLinks();

}  // namespace pf
