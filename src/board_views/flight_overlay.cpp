/*
 * Moves and draws the sprites that fly over the board, one leg at a time. Launch adds a flyer,
 * StartMove or StartCurve gives it a leg, and Update steps it until the leg ends and its callback
 * picks what follows. A flyer leaves the list once it is marked done and its removeIn has run out.
 * Stepping touches neither the claimed cells nor the pending count, so whoever claims a cell or
 * counts a flyer up must also release it or count it down.
 */
#include "board_views/flight_overlay.hpp"

#include <algorithm>
#include <cmath>

namespace pf {

void FlightOverlay::ResetForLevel() {
  pendingCount = 0;
  claimedCells.clear();
  // The new number makes Current false for older flights and tells an Update that is in the middle
  // of a step not to write its flyer back.
  ++generation_;
  flights_.clear();
}

bool FlightOverlay::IsClaimed(GridPos p) const {
  return std::find(claimedCells.begin(), claimedCells.end(), p) != claimedCells.end();
}

void FlightOverlay::Release(GridPos p) {
  // Going from the back keeps the lower indices valid after an erase, and every duplicate goes,
  // since Claim does not check for one.
  for (size_t i = claimedCells.size(); i-- > 0;)
    if (claimedCells[i] == p) claimedCells.erase(claimedCells.begin() + long(i));
}

void FlightOverlay::DropClaimed(std::vector<GridPos>& cells) const {
  for (size_t i = cells.size(); i-- > 0;)
    if (IsClaimed(cells[i])) cells.erase(cells.begin() + long(i));
}

Flight& FlightOverlay::Launch(std::string sprite, OverlayPoint at) {
  Flight f;
  f.generation = generation_;
  f.sprite = std::move(sprite);
  f.t.x = at.x;
  f.t.y = at.y;
  flights_.push_back(std::move(f));
  // The reference points into the vector, so finish setting up the flyer before launching another.
  return flights_.back();
}

OverlayPoint FlightOverlay::CellPoint(GridPos cell) {
  return BoardPoint(cell.x * BoardFrame::kCell + BoardFrame::kHalfCell, cell.y * BoardFrame::kCell + BoardFrame::kHalfCell);
}

float FlightOverlay::Distance(OverlayPoint a, OverlayPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

float FlightOverlay::HeadingAngle(float dx, float dy) {
  const float len = std::hypot(dx, dy);
  if (len <= 0) return 0;
  // Examples: (0, 1) gives 0, (1, 0) gives -90, (-1, 0) gives 90. The clamp keeps rounding from
  // pushing the ratio outside the range of acos.
  const float angle = std::acos(std::clamp(dy / len, -1.f, 1.f)) * 180.f / 3.14159265f;
  return dx >= 0 ? -angle : angle;
}

void FlightOverlay::StartCurve(Flight& f, OverlayPoint control, OverlayPoint end, float duration) {
  f.leg = Flight::Leg::curve;
  f.from = {f.t.x, f.t.y};
  f.control = control;
  f.to = end;
  f.duration = duration;
  f.elapsed = 0;
}

void FlightOverlay::StartMove(Flight& f, OverlayPoint end, float duration, Ease ease) {
  f.leg = Flight::Leg::move;
  f.from = {f.t.x, f.t.y};
  f.to = end;
  f.duration = duration;
  f.elapsed = 0;
  f.ease = ease;
}

void FlightOverlay::StepFlight(Flight& f, float dt) {
  if (f.scalePop.Running()) f.scalePop.Step(f.t, dt);
  if (f.wait > 0) {
    f.wait -= dt;
    if (f.wait > 0) return;
    // The overshoot goes to the leg: a wait of 0.01 with a dt of 0.016 leaves 0.006 to fly.
    dt = -f.wait;
    f.wait = 0;
    // With no leg set, the wait itself counts as the leg, and its end calls the callback.
    if (f.leg == Flight::Leg::none && f.onLegEnd) {
      auto next = f.onLegEnd;
      next(f);
      return;
    }
  }
  switch (f.leg) {
    case Flight::Leg::none: return;
    case Flight::Leg::move:
    case Flight::Leg::curve: {
      f.elapsed = std::min(f.duration, f.elapsed + dt);
      // A zero duration counts as finished, so such a leg lands in its first step.
      const float p = f.duration > 0 ? f.elapsed / f.duration : 1.f;
      const float ox = f.t.x, oy = f.t.y;
      if (f.leg == Flight::Leg::move) {
        const float e = EaseValue(f.ease, p);
        f.t.x = f.from.x + (f.to.x - f.from.x) * e;
        f.t.y = f.from.y + (f.to.y - f.from.y) * e;
        f.t.sx = f.t.sy = f.toScale * std::min(1.f, EaseValue(Ease::OutBack, p));
      } else {
        const float u = 1 - p;
        f.t.x = u * u * f.from.x + 2 * u * p * f.control.x + p * p * f.to.x;
        f.t.y = u * u * f.from.y + 2 * u * p * f.control.y + p * p * f.to.y;
      }
      if (f.faceMotion && (f.t.x != ox || f.t.y != oy)) f.t.rot = HeadingAngle(f.t.x - ox, f.t.y - oy);
      if (f.elapsed >= f.duration) {
        // Cleared before the callback, or a leg started inside it would be wiped.
        f.leg = Flight::Leg::none;
        if (f.onLegEnd) {
          auto next = f.onLegEnd;  // the callback may set a new leg and a new callback
          next(f);
        }
      }
      return;
    }
    case Flight::Leg::homing: {
      constexpr float kAccel = 2000, kMaxSpeed = 1000, kArrive = 10, kTurn = 50;
      constexpr int kSubSteps = 20;
      f.speed = std::clamp(f.speed + kAccel * dt, 0.f, kMaxSpeed);
      if (!f.homing) {
        f.t.x += f.dirX * f.speed * dt;
        f.t.y += f.dirY * f.speed * dt;
        f.seekIn -= dt;
        if (f.seekIn <= 0 && f.onSeek) {
          auto seek = f.onSeek;
          // Cleared first so it fires once, while still letting the callback set another.
          f.onSeek = nullptr;
          seek(f);
        }
        return;
      }
      const float tx = f.to.x - f.t.x, ty = f.to.y - f.t.y;
      const float dist = std::hypot(tx, ty);
      if (dist > 0) {
        // Turn towards the target, harder as it gets close.
        const float k = std::min(1.f, kTurn / dist);
        const float a0 = std::atan2(f.dirY, f.dirX), a1 = std::atan2(ty, tx);
        float da = a1 - a0;
        while (da > 3.14159265f) da -= 2 * 3.14159265f;
        while (da < -3.14159265f) da += 2 * 3.14159265f;
        // At distance 200 k is 0.25, a quarter of the remaining angle per step; within 50 the
        // flyer turns fully.
        const float a = a0 + da * k;
        f.dirX = std::cos(a);
        f.dirY = std::sin(a);
        f.t.rot = HeadingAngle(f.dirX, f.dirY);
      }
      // At full speed a 0.1 second step covers 100 units and could jump the arrival radius of 10;
      // a twentieth of it is 5.
      for (int i = 0; i < kSubSteps; ++i) {
        f.t.x += f.dirX * f.speed * dt / kSubSteps;
        f.t.y += f.dirY * f.speed * dt / kSubSteps;
        if (std::hypot(f.to.x - f.t.x, f.to.y - f.t.y) < kArrive) {
          f.leg = Flight::Leg::none;
          if (f.onLegEnd) {
            auto next = f.onLegEnd;
            next(f);
          }
          return;
        }
      }
      return;
    }
  }
}

void FlightOverlay::Update(float dt) {
  // Arrivals may launch more flyers; step only the ones that exist now, by index.
  const size_t n = flights_.size();
  for (size_t i = 0; i < n && i < flights_.size(); ++i) {
    if (flights_[i].done) continue;
    // Stepped as a local because a callback may Launch and reallocate the vector. The slot keeps
    // its done flag meanwhile, so FlightsInAir still counts this flyer.
    Flight copy = std::move(flights_[i]);
    const int generation = generation_;
    StepFlight(copy, dt);
    // A landing that reset the overlay (a level ended on it) leaves nothing to write back.
    if (generation == generation_ && i < flights_.size()) flights_[i] = std::move(copy);
  }
  for (Flight& f : flights_)
    if (f.done && f.removeIn > 0) f.removeIn -= dt;
  flights_.erase(std::remove_if(flights_.begin(), flights_.end(), [](const Flight& f) { return f.done && f.removeIn <= 0; }),
                 flights_.end());
}

size_t FlightOverlay::FlightsInAir() const {
  return size_t(std::count_if(flights_.begin(), flights_.end(), [](const Flight& f) { return !f.done; }));
}

void FlightOverlay::AppendDraw(DrawList& list, const BoardFrame& frame) const {
  for (const Flight& f : flights_) {
    if (f.done) continue;
    DrawCommand c;
    c.transform = frame.Quad(f.t.x / kUnitsPerBoardUnit, f.t.y / kUnitsPerBoardUnit, BoardFrame::kCell, f.t.sx, f.t.sy, f.t.rot);
    c.sprite.sprite = f.sprite;
    list.commands.push_back(std::move(c));
  }
}

}  // namespace pf
