#pragma once
#include <functional>
#include <string>
#include <vector>

#include "board/core/grid_pos.hpp"
#include "board_views/board_frame.hpp"
#include "board_views/view_motion.hpp"

namespace pf {

class GamePlay;

// A point in an overlay's local space: board units times the overlay's units per board unit,
// y up, so the flights' offsets ("+500 above") read as they are tuned.
struct OverlayPoint {
  float x = 0, y = 0;
};

// One flyer of a device overlay. A leg is either a straight eased move or a curve through
// (start, control, end); when a leg ends, onLegEnd decides what comes next.
struct Flight {
  enum class Leg : unsigned char { none, move, curve, homing };
  int generation = 0;
  std::string sprite;
  GridPos target{-1, -1};
  ViewTransform t;  // x, y in overlay units; scale and heading
  Leg leg = Leg::none;
  OverlayPoint from, control, to;
  float duration = 0, elapsed = 0;
  Ease ease = Ease::Linear;
  float toScale = 1;
  bool faceMotion = false;
  bool claimed = false;
  bool done = false;
  float removeIn = 0;  // a landed flyer lingers this long before it goes (rocket trails)
  // homing rockets
  float speed = 0;
  float dirX = 0, dirY = 1;
  bool homing = false;
  float seekIn = 0;  // straight flight until this runs out, then onSeek
  std::function<void(Flight&)> onSeek;
  float wait = 0;  // seconds before the next leg starts
  ViewMotion scalePop;
  std::function<void(Flight&)> onLegEnd;
};

// What every device overlay shares: the flights in the air, the count of them that the
// end-of-move state machine waits for, the cells they claimed, and the level generation that
// makes a flight of an earlier level land on nothing.
class FlightOverlay {
 public:
  static constexpr float kUnitsPerBoardUnit = 84.f;

  bool HasPending() const { return pendingCount > 0; }
  int PendingCount() const { return pendingCount; }
  void ResetPending() { pendingCount = 0; }
  void Clear() { claimedCells.clear(); }
  // Level load and ClearBoard: nothing of the old level may land on the new one.
  void ResetForLevel();
  int Generation() const { return generation_; }

  bool IsClaimed(GridPos p) const;
  void Claim(GridPos p) { claimedCells.push_back(p); }
  void Release(GridPos p);
  // Removes the claimed cells from the list, keeping the order of the rest.
  void DropClaimed(std::vector<GridPos>& cells) const;

  Flight& Launch(std::string sprite, OverlayPoint at);
  // Counts a flyer down; never below 0.
  void CountDown() { pendingCount = pendingCount > 0 ? pendingCount - 1 : 0; }
  void CountUp() { ++pendingCount; }
  // A flight belongs to the level in progress.
  bool Current(const Flight& f) const { return f.generation == generation_; }

  void Update(float dt);
  void AppendDraw(DrawList& list, const BoardFrame& frame) const;
  size_t FlightsInAir() const;

  static OverlayPoint CellPoint(GridPos cell);  // the cell's centre
  static OverlayPoint BoardPoint(float x, float y) { return {x * kUnitsPerBoardUnit, y * kUnitsPerBoardUnit}; }
  static float Distance(OverlayPoint a, OverlayPoint b);
  // Heading in degrees: the angle from the up axis, negated for directions with x >= 0.
  static float HeadingAngle(float dx, float dy);
  static void StartCurve(Flight& f, OverlayPoint control, OverlayPoint end, float duration);
  static void StartMove(Flight& f, OverlayPoint end, float duration, Ease ease);

  int pendingCount = 0;
  std::vector<GridPos> claimedCells;

 private:
  void StepFlight(Flight& f, float dt);
  std::vector<Flight> flights_;
  int generation_ = 0;
};

}  // namespace pf
