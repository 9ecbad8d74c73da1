#pragma once
#include <functional>

namespace pf {

// What the map plays on arrival before any pop-up: on the very first entry the introduction
// tour, on every later one the flights of what the last level earned and the avatar's walk to
// the level reached. Each stage waits for the one before; a stage with nothing to show passes at
// once, and without a level map on screen the whole arrival passes straight to the pop-ups.
class MapArrival {
 public:
  // Fixed pauses: before the tour scrolls, of a star stage with nothing to fly, and between the
  // walk and the first pop-up.
  static constexpr double kIntroDelay = 2, kStarPause = 0.5, kEndPause = 0.5;

  // The map scene is being built: after a level that raised the progress the avatar has a walk
  // pending to the new current level; otherwise it stands on the current level.
  static void SettleLevels();
  // The level map learns from the first-entry gate whether to set itself up for the tour.
  static void Register();
  // Plays the arrival and then runs `next`; false when there is no map scene to play it in.
  static bool Run(std::function<void()> next);
};

}  // namespace pf
