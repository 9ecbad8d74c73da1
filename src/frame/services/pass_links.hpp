#pragma once
#include <functional>

namespace pf {

class Node;

// What the season pass offers the home screen, the map, the continue offer and the developer
// window, reached without including it: the pass fills it when it registers. Empty parts are a
// game without the pass: its entries hide and its steps go on at once.
struct PassLinks {
  using Done = std::function<void()>;
  // Stars collected in the running period.
  std::function<int()> stars;
  std::function<void(int)> setStars;
  // A free or paid prize is claimable with that many stars.
  std::function<bool(int stars)> hasClaimableAt;
  // Rows completed with that many stars, the stars inside the row being filled and its cost.
  std::function<void(int stars, int& completed, int& inRow, int& cost)> rowProgress;
  std::function<bool()> allClaimed;
  // The pass window; `closed` runs once when it goes, `play` after it when it was left by Continue.
  std::function<void(Done closed, Done play)> openWindow;
  // The continue offer's pass panel, built under `parent`; `bought` runs once the pass is bought
  // through it or elsewhere while it shows. Whether it is on offer now (running, not bought).
  std::function<void(Node* parent, Done bought)> buildTravelPass;
  std::function<bool()> travelPassOffered;
};

PassLinks& PassEntry();

}  // namespace pf
