#pragma once
#include <functional>

#include "engine/render/renderer.hpp"

namespace pf {

// What the piggy bank and the thief chase ask of each other, reached without including each
// other: each fills its own part when it registers. Empty parts answer as a closed feature.
struct PiggyLinks {
  using Done = std::function<void()>;
  // Thief chase: 15 or more caught thieves pay for one break; spending them.
  std::function<bool()> piecesFull;
  std::function<void()> resetPieces;
  // Piggy bank: the token flies from a world point into the home screen's piggy button, then
  // `done` runs once (at once when there is no home screen to fly to).
  std::function<void(Vec2 from, Done done)> flyTokenHome;
  // Piggy bank: the saving, and setting it (the developer window).
  std::function<int()> progress;
  std::function<void(int)> setProgress;
};

PiggyLinks& PiggyEntry();

}  // namespace pf
