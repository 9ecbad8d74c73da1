#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/renderer.hpp"

namespace pf {

class Node;

// What the day task and the weekend keys offer the screens around them, and what they ask of
// the home screen, reached without including either side: each side fills its part when it
// registers. A part left empty is a side that is not there: no panel, no entry at stake, no
// flight (the arrival goes on), no fly points (a flight lands at once).
struct DailyEventLinks {
  using Done = std::function<void()>;

  // Victory screen: the day task's panel, built once under the screen's panel; then, on each
  // showing, whether it shows (refreshed at once when it does).
  std::function<Node*(Node& parent)> buildVictoryPanel;
  std::function<bool(Node& panel)> showVictoryPanel;
  // Quit confirmation and out-of-moves offer: this level's count of the day's task that leaving
  // loses (kind 0..11); false when nothing is at stake.
  std::function<bool(int& kind, int& count)> levelCountAtStake;
  // Map arrival: flies what the last level added into the home buttons, then runs `done`;
  // false (and `done` not run) when there is nothing to fly.
  std::function<bool(Done done)> flyEveryDay;
  std::function<bool(Done done)> flyKeys;
  // Home buttons' taps.
  std::function<void()> everyDayButton;
  std::function<void()> keyButton;

  // The home screen's side: the three screen points a flight into its day-task (key) button
  // takes (empty without a home screen), the bar's refresh, and Play of the current level.
  std::function<std::vector<Vec2>()> everyDayFlyPoints;
  std::function<void(bool animate)> refreshEveryDayBar;
  std::function<std::vector<Vec2>()> keyFlyPoints;
  std::function<void(bool animate)> refreshKeyBar;
  std::function<void()> playCurrentLevel;

  // The shop's side: a granted order carried the Christmas tree.
  std::function<void()> christmasTreeOrdered;
  // The map's side: scrolls to the Christmas tree's spot and gives the screen point where the
  // spot will then stand (none without a map); and the spot re-reads whether the tree stands.
  std::function<std::optional<Vec2>()> scrollToChristmasTree;
  std::function<void()> refreshMapChristmasTree;
};

DailyEventLinks& DailyEvents();

// The picture of a day-task kind (0..11: rocket, first-try win, bomb, moves, colour ball, three
// stars, two colour balls and the five combinations); empty for any other number.
const char* EveryDayKindIcon(int kind);
// The weekend key's picture.
inline constexpr const char* kKeyIcon = "art/app/every_day/key.svg";

}  // namespace pf
