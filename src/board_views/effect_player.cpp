/*
 * Turns a booster going off into timed sprites and, for each cell, the moment an effect reaches
 * it. Firing picks a start time, then adds shots, cell hits and delayed actions, all stamped in
 * absolute seconds on one clock that the frame update advances. The update runs due actions, drops
 * finished shots and forgets the hits once nothing is left to wait for. Drawing changes no state:
 * it works out each shot's place, size and fade from the clock. A later booster reads the recorded
 * hits to find its own start, so effects must be fired in the order they set each other off.
 */
#include "board_views/effect_player.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace pf {

namespace {
constexpr float kCell = BoardFrame::kCell;
constexpr float kPi = 3.14159265f;
constexpr float kTrailCells = 3.f;
const std::string kFx = "art/board/effects/";

float CentreX(GridPos p) { return p.x * kCell + BoardFrame::kHalfCell; }
float CentreY(GridPos p) { return p.y * kCell + BoardFrame::kHalfCell; }
// The angle is 0 along +x and 90 along +y, and 0 for a zero vector.
float Degrees(float dx, float dy) { return std::atan2(dy, dx) * 180.f / kPi; }
}  // namespace

// Start and end are the same point, so only scale, fade and spin animate unless the caller changes
// more.
EffectPlayer::Shot EffectPlayer::StillShot(std::string sprite, float start, float duration, float x, float y) {
  Shot s;
  s.sprite = std::move(sprite);
  s.start = start;
  s.duration = duration;
  s.fromX = s.toX = x;
  s.fromY = s.toY = y;
  return s;
}

// Shots, actions and hits hold absolute times, so they must go whenever the clock returns to 0.
// Queued actions are dropped without running. A burst time of -1 can't equal the new clock, so the
// first booster starts at once.
void EffectPlayer::Reset() {
  now_ = 0;
  burstTime_ = -1;
  shots_.clear();
  pending_.clear();
  hits_.clear();
}

// Times already past are returned too, until Update clears the hits. Callers must therefore test
// for below 0, not for a time still ahead.
float EffectPlayer::HitTime(GridPos cell) const {
  float best = -1;
  for (const CellHit& h : hits_)
    if (h.cell == cell && (best < 0 || h.at < best)) best = h.at;
  return best;
}

float EffectPlayer::DelayTo(GridPos cell) const {
  const float t = HitTime(cell);
  return t > now_ ? t - now_ : 0.f;
}

// Keeps one entry per cell holding the earliest arrival: a cell due at 2.4 that a second effect
// reaches at 2.1 is moved to 2.1, while a later arrival changes nothing.
void EffectPlayer::Schedule(GridPos cell, float at) {
  // The first effect to get there is the one the player sees clearing the cell.
  for (CellHit& h : hits_)
    if (h.cell == cell) {
      h.at = std::min(h.at, at);
      return;
    }
  hits_.push_back({cell, at});
}

// A negative delay counts as 0. The action never runs inside this call, only from Update.
void EffectPlayer::Later(float delay, std::function<void()> action) {
  pending_.push_back({now_ + std::max(0.f, delay), std::move(action)});
}

std::string EffectPlayer::BallSprite(EItemType kind) {
  switch (kind) {
    case EItemType::colorBall_rocket: return "art/boosters/combo_colorball_rocket.svg";
    case EItemType::colorBall_bomb: return "art/boosters/combo_colorball_bomb.svg";
    default: return "art/boosters/color_ball.svg";
  }
}

float EffectPlayer::StartFor(EItemType kind, GridPos at) const {
  // The hit may already lie in the past, so the start is never put before the present. With the
  // clock at 2.0, a hit at 2.3 gives 2.35 and a hit at 1.5 gives 2.0.
  if (const float reached = HitTime(at); reached >= 0) return std::max(now_, reached + kChainDelay);
  // Exact float equality is enough, since the clock moves only in Update and Reset and stays the
  // same for all boosters fired between two updates. Three unreached rockets fired at 2.0 with no
  // delay start at 2.0, 2.35 and 2.7.
  if (IsSingleBooster(kind) && burstTime_ == now_) return burstStart_ + kBoosterInterval;
  return now_;
}

bool EffectPlayer::IsCombination(EItemType kind) {
  switch (kind) {
    case EItemType::rocket_rocket: case EItemType::rocket_bomb: case EItemType::bomb_bomb:
    case EItemType::colorBall_2: case EItemType::colorBall_rocket: case EItemType::colorBall_bomb:
      return true;
    default:
      return false;
  }
}

void EffectPlayer::Fire(EItemType kind, GridPos at, const std::vector<GridPos>& cells, const BoardBounds& bounds,
                        float delay) {
  // Both this and the start time must be read before the switch below, because its Schedule calls
  // may record a hit on `at` itself.
  const bool reached = HitTime(at) >= 0;  // set off by an effect already under way
  const float t0 = StartFor(kind, at) + delay + (kind == EItemType::nuclear_device ? kNuclearClose : 0.f);
  // A booster set off by another leaves the burst alone, so a chain reaction doesn't push back the
  // boosters that queue on their own.
  if (!reached && IsSingleBooster(kind)) {
    burstTime_ = now_;
    burstStart_ = t0;
  }
  auto sound = [this, t0](const std::string& name, float after) {
    // Later counts from the present, so the absolute start is turned back into a delay.
    if (playSound) Later(t0 - now_ + after, [this, name] { playSound(name); });
  };
  switch (kind) {
    case EItemType::rocket: {
      bool vertical = false;
      // One cell off the booster's row makes the rocket vertical. With no such cell, or no cells
      // at all, it flies horizontally.
      for (GridPos p : cells) vertical = vertical || p.y != at.y;
      Rockets(at, !vertical, vertical, 0, t0, bounds, 1.f);
      for (GridPos p : cells) Schedule(p, t0 + float(std::abs(p.x - at.x) + std::abs(p.y - at.y)) / kRocketCellsPerSecond);
      sound("sound_rocket", 0);
      break;
    }
    case EItemType::rocket_rocket:
    case EItemType::rocket_bomb: {
      const int half = kind == EItemType::rocket_bomb ? 1 : 0;
      Rockets(at, true, true, half, t0, bounds, half ? 1.3f : 1.f);
      for (GridPos p : cells) {
        const int dx = std::abs(p.x - at.x), dy = std::abs(p.y - at.y);
        // Along whichever band of the cross the cell lies in.
        int d = dx + dy;
        // Inside a band the time counts only along the flight, because parallel rockets start side
        // by side. With a half width of 1, a cell 3 across and 1 up takes 3 steps, not 4, and the
        // cell directly above the centre is hit at once.
        if (dy <= half) d = std::min(d, dx);
        if (dx <= half) d = std::min(d, dy);
        Schedule(p, t0 + float(d) / kRocketCellsPerSecond);
      }
      if (half) sound("sound_bomb", 0);
      sound("sound_rocket", 0);
      break;
    }
    case EItemType::big_rocket: {
      // One heavy rocket along its direction, from the device to the board's edge.
      GridPos last = at;
      // The farthest cell gives both direction and range. If it lies 4 cells to the right, the
      // rocket flies 4 + 2 = 6 cells in 6 / 27, about 0.22 seconds. With no cells there is no
      // direction and it stays in place.
      for (GridPos p : cells)
        if (std::abs(p.x - at.x) + std::abs(p.y - at.y) > std::abs(last.x - at.x) + std::abs(last.y - at.y)) last = p;
      const float dx = float((last.x > at.x) - (last.x < at.x)), dy = float((last.y > at.y) - (last.y < at.y));
      const float reach = float(std::max(std::abs(last.x - at.x), std::abs(last.y - at.y)) + 2);
      Shot s;
      s.sprite = "art/boosters/rocket_h.svg";
      s.start = t0;
      s.duration = reach / kRocketCellsPerSecond;
      s.fromX = s.trailFromX = CentreX(at);
      s.fromY = s.trailFromY = CentreY(at);
      s.toX = s.fromX + dx * reach * kCell;
      s.toY = s.fromY + dy * reach * kCell;
      s.fromScale = s.toScale = 1.4f;
      s.rot = Degrees(dx, dy);
      s.trail = true;
      shots_.push_back(s);
      for (GridPos p : cells) Schedule(p, t0 + float(std::abs(p.x - at.x) + std::abs(p.y - at.y)) / kRocketCellsPerSecond);
      sound("sound_rocket_launch", 0);
      break;
    }
    case EItemType::bomb:
      Blast(at, cells, t0, kBlastRingSeconds, "art/boosters/bomb.svg");
      sound("sound_bomb", kBombFuse);
      break;
    case EItemType::bomb_bomb:
      Blast(at, cells, t0, kBlastRingSeconds * 0.8f, "art/boosters/combo_bomb_bomb.svg");
      sound("sound_bomb", kBombFuse);
      break;
    case EItemType::nuclear_device:
      Blast(at, cells, t0, kBlastRingSeconds * 0.8f, "");
      sound("sound_bomb", kBombFuse);
      break;
    case EItemType::colorBall_2:
      // Two balls: a wave of light over the whole board.
      Blast(at, cells, t0, kBlastRingSeconds * 0.7f, "art/boosters/combo_colorball_colorball.svg");
      sound("sound_colorball", 0);
      break;
    case EItemType::colorBall:
    case EItemType::colorBall_rocket:
    case EItemType::colorBall_bomb:
      Flyers(kind, at, cells, t0);
      sound("sound_colorball", 0);
      break;
    default:
      // No shot is added here, so these hits alone don't make the player busy, and an otherwise
      // idle player forgets them on its next Update.
      for (GridPos p : cells) Schedule(p, t0);
      break;
  }
}

// Adds only the sprites; the caller schedules the cells at the same speed, so both must use
// kRocketCellsPerSecond to stay in step. A half width of 1 sends three parallel rockets each way.
void EffectPlayer::Rockets(GridPos at, bool horizontal, bool vertical, int half, float t0, const BoardBounds& b,
                           float scale) {
  auto head = [&](GridPos from, int dx, int dy) {
    // To one cell past the board's edge, so the rocket leaves the board before it goes.
    const int reach = dx > 0 ? b.maxX + 1 - from.x : dx < 0 ? from.x - (b.minX - 1)
                    : dy > 0 ? b.maxY + 1 - from.y : from.y - (b.minY - 1);
    // A start already a cell or more past this edge has no way to fly, and a negative reach would
    // give a negative duration.
    if (reach <= 0) return;
    Shot s;
    s.sprite = "art/boosters/rocket_h.svg";
    s.start = t0;
    s.duration = float(reach) / kRocketCellsPerSecond;
    s.fromX = s.trailFromX = CentreX(from);
    s.fromY = s.trailFromY = CentreY(from);
    s.toX = s.fromX + float(dx * reach) * kCell;
    s.toY = s.fromY + float(dy * reach) * kCell;
    s.fromScale = s.toScale = scale;
    s.rot = Degrees(float(dx), float(dy));
    s.trail = true;
    shots_.push_back(s);
  };
  for (int k = -half; k <= half; ++k) {
    if (horizontal) {
      head({at.x, at.y + k}, 1, 0);
      head({at.x, at.y + k}, -1, 0);
    }
    if (vertical) {
      head({at.x + k, at.y}, 0, 1);
      head({at.x + k, at.y}, 0, -1);
    }
  }
}

// Rings are square: a cell's ring is the larger of its two axis distances. For a plain bomb, a
// cell 2 across and 1 up is in ring 2 and clears at 0.12 + 2 * 0.06 = 0.24 seconds after the
// start.
void EffectPlayer::Blast(GridPos at, const std::vector<GridPos>& cells, float t0, float ringSeconds,
                         const std::string& body) {
  int reach = 0;
  for (GridPos p : cells) {
    const int d = std::max(std::abs(p.x - at.x), std::abs(p.y - at.y));
    reach = std::max(reach, d);
    Schedule(p, t0 + kBombFuse + float(d) * ringSeconds);
  }
  const float x = CentreX(at), y = CentreY(at);
  // An empty body skips the swell, but the fuse still delays the blast.
  if (!body.empty()) {
    Shot swell = StillShot(body, t0, kBombFuse, x, y);
    swell.fromScale = 1;
    swell.toScale = 1.4f;
    swell.ease = Ease::InQuad;
    shots_.push_back(swell);
  }
  Shot flash = StillShot(kFx + "bomb_blast.svg", t0 + kBombFuse, 0.3f, x, y);
  flash.fromScale = 1;
  flash.toScale = 2.5f;
  flash.toAlpha = 0;
  flash.ease = Ease::OutQuad;
  shots_.push_back(flash);
  // The wave grows to the width of the area hit plus a tenth: a reach of 2 covers 5 cells and ends
  // at scale 5.5. The extra 0.12 seconds keep it visible when the reach is 0.
  Shot ring = StillShot(kFx + "shockwave.svg", t0 + kBombFuse, float(reach) * ringSeconds + 0.12f, x, y);
  ring.fromScale = 0.6f;
  ring.toScale = float(2 * reach + 1) * 1.1f;
  ring.fromAlpha = 1;
  ring.toAlpha = 0.2f;
  shots_.push_back(ring);
}

void EffectPlayer::Flyers(EItemType kind, GridPos at, const std::vector<GridPos>& cells, float t0) {
  const float x = CentreX(at), y = CentreY(at);
  float last = t0 + kBallCharge;
  int i = 0;
  // Nearest targets first, so the flyers spread out from the ball.
  std::vector<GridPos> order(cells);
  // The sort is stable, so targets at equal distance keep the order they were given in.
  std::stable_sort(order.begin(), order.end(), [at](GridPos a, GridPos b) {
    return std::abs(a.x - at.x) + std::abs(a.y - at.y) < std::abs(b.x - at.x) + std::abs(b.y - at.y);
  });
  for (GridPos p : order) {
    // The ball's own cell gets no flyer and uses up no launch slot; it is scheduled at the end
    // instead.
    if (p == at) continue;
    Shot f;
    f.sprite = kFx + "ball_flyer.svg";
    f.start = t0 + kBallCharge + float(i++) * kFlyerGap;
    f.duration = kFlyerSeconds;
    f.fromX = x;
    f.fromY = y;
    f.toX = CentreX(p);
    f.toY = CentreY(p);
    f.fromScale = 0.5f;
    f.toScale = 0.8f;
    f.ease = Ease::InQuad;
    f.ray = true;
    f.spin = 540;
    shots_.push_back(f);
    // The first flyer lands 0.15 + 0.28 = 0.43 seconds after the start and the third 0.06 later,
    // at 0.49. The ball then goes at 0.54.
    Schedule(p, f.start + f.duration);
    last = std::max(last, f.start + f.duration);
  }
  // The ball spins where it stood until its last flyer has landed, then pops.
  Shot ball = StillShot(BallSprite(kind), t0, last + 0.05f - t0, x, y);
  ball.fromScale = 1.05f;
  ball.toScale = 1.2f;
  ball.spin = 360;
  shots_.push_back(ball);
  // With no targets the ball still charges, and its cell clears 0.2 seconds after the start.
  Schedule(at, last + 0.05f);
}

// Starts at once without asking StartFor, so missiles sent in one frame fly together. The cell's
// hit, the second sound and the end of the flight share one duration.
void EffectPlayer::Missile(GridPos cell, float fromX, float fromY) {
  Shot m;
  m.sprite = "art/boosters/rocket_h.svg";
  m.start = now_;
  m.duration = kMissileSeconds;
  m.fromX = fromX;
  m.fromY = fromY;
  m.toX = CentreX(cell);
  m.toY = CentreY(cell);
  // Straight to the cube, shrinking as it goes, its flame behind it.
  m.fromScale = 1.3f;
  m.toScale = 0.5f;
  m.scaleEase = Ease::OutCubic;
  m.rot = Degrees(m.toX - fromX, m.toY - fromY);
  m.ease = Ease::OutSine;
  m.trail = true;
  m.trailFromX = fromX;
  m.trailFromY = fromY;
  shots_.push_back(m);
  Schedule(cell, now_ + kMissileSeconds);
  if (playSound) {
    playSound("qox_sound_MoveNumToMissile");
    Later(kMissileSeconds, [this] { playSound("qox_sound_jichuxiaochu"); });
  }
}

void EffectPlayer::Break(float x, float y, float size, const std::string& look, float delay) {
  constexpr float kSwell = 0.12f;
  const float t0 = now_ + delay;
  if (!look.empty()) {
    Shot body = StillShot(look, t0, kSwell, x, y);
    body.size = size;
    body.toScale = 1.15f;
    // Pieces that don't hold are left out of Busy, so the board plays on while they fly, and they
    // are drawn beneath the shots that do hold.
    body.holds = false;
    shots_.push_back(body);
  }
  Shot crack = StillShot(kFx + "crack.svg", t0, kSwell, x, y);
  crack.size = size;
  crack.toScale = 1.15f;
  crack.holds = false;
  shots_.push_back(crack);
  // Two shards go up and two slightly down, one to each side. They appear only once the swell is
  // over, so the whole effect lasts 0.12 + 0.45 = 0.57 seconds.
  static constexpr float kDirs[4][2] = {{-1, 1}, {1, 1}, {-1, -0.4f}, {1, -0.4f}};
  for (int i = 0; i < 4; ++i) {
    Shot s;
    s.sprite = kFx + "shard.svg";
    s.start = t0 + kSwell;
    s.duration = kBreakSeconds;
    s.fromX = x + kDirs[i][0] * size * 0.2f;
    s.fromY = y + kDirs[i][1] * size * 0.2f;
    s.toX = s.fromX + kDirs[i][0] * size * 0.6f;
    s.toY = s.fromY + kDirs[i][1] * size * 0.5f;
    s.size = size * 0.5f;
    s.fall = 6;
    s.toAlpha = 0;
    s.spin = i % 2 ? 300.f : -300.f;
    s.rot = float(i) * 90.f;
    s.ease = Ease::OutQuad;
    s.holds = false;
    shots_.push_back(s);
  }
}

void EffectPlayer::Chip(float x, float y, float delay) {
  for (int i = 0; i < 2; ++i) {
    Shot s;
    s.sprite = kFx + "shard.svg";
    s.start = now_ + delay;
    s.duration = 0.35f;
    s.fromX = x;
    s.fromY = y + 0.1f;
    s.toX = x + (i ? 0.35f : -0.35f);
    s.toY = y + 0.3f;
    s.size = kCell * 0.35f;
    // The pull takes 0.5 * 5 * 0.35 * 0.35, about 0.31, off the height by the end, so a chip rises
    // and finishes close to the y it was given.
    s.fall = 5;
    s.toAlpha = 0;
    s.spin = i ? 400.f : -400.f;
    s.ease = Ease::OutQuad;
    s.holds = false;
    shots_.push_back(s);
  }
}

bool EffectPlayer::Busy() const {
  if (!pending_.empty()) return true;
  return std::any_of(shots_.begin(), shots_.end(), [](const Shot& s) { return s.holds; });
}

void EffectPlayer::Update(float dt) {
  now_ += dt;
  // Actions may schedule more; run every one that is due, earliest first.
  for (;;) {
    // The search starts afresh after each action, since an action may add to the list and
    // invalidate iterators. Of several due at the same time, the one queued first runs first.
    auto due = pending_.end();
    for (auto it = pending_.begin(); it != pending_.end(); ++it)
      if (it->at <= now_ + 1e-5f && (due == pending_.end() || it->at < due->at)) due = it;
    if (due == pending_.end()) break;
    // Moved out and erased before the call, so the action can queue others freely. One it queues
    // with no delay runs in this same Update, so an action that always requeues itself that way
    // would never let the loop end.
    auto action = std::move(due->action);
    pending_.erase(due);
    if (action) action();
  }
  shots_.erase(std::remove_if(shots_.begin(), shots_.end(), [this](const Shot& s) { return now_ > s.start + s.duration; }),
               shots_.end());
  // Hits outlive their own shots while anything else holds the board, which lets a booster reached
  // earlier in a chain still find its time.
  if (!Busy()) hits_.clear();
}

void EffectPlayer::AppendDraw(DrawList& list, const BoardFrame& frame) const {
  auto quad = [&](const std::string& sprite, float x, float y, float size, float sx, float sy, float rot, float alpha) {
    DrawCommand c;
    c.transform = frame.Quad(x, y, size, sx, sy, rot);
    c.alpha = alpha;
    c.sprite.sprite = sprite;
    list.commands.push_back(std::move(c));
  };
  // Trails and rays, then what breaks, then the heads and flyers on top.
  for (int pass = 0; pass < 3; ++pass)
    for (const Shot& s : shots_) {
      // The first pass takes trails and rays from every started shot, the second draws the bodies
      // that don't hold, and the third those that do.
      if (now_ < s.start || (pass == 1 && s.holds) || (pass == 2 && !s.holds)) continue;
      const float p = s.duration > 0 ? std::min(1.f, (now_ - s.start) / s.duration) : 1.f;
      const float e = EaseValue(s.ease, p);
      const float t = now_ - s.start;
      const float x = s.fromX + (s.toX - s.fromX) * e;
      // The fall depends on real seconds, not on eased progress, so it keeps accelerating while
      // the sideways motion slows.
      const float y = s.fromY + (s.toY - s.fromY) * e - 0.5f * s.fall * t * t;
      const float alpha = s.fromAlpha + (s.toAlpha - s.fromAlpha) * p;
      if (pass == 0) {
        if (s.trail || s.ray) {
          float ox = s.trail ? s.trailFromX : s.fromX, oy = s.trail ? s.trailFromY : s.fromY;
          float len = std::hypot(x - ox, y - oy);
          // After 5 cells of flight the tail is pulled up to 3/5 of the way back to the start. The
          // length is updated last because both coordinates divide by the old one.
          if (s.trail && len > kTrailCells * kCell) {
            // A rocket's flame reaches a few cells back.
            ox = x + (ox - x) * kTrailCells * kCell / len;
            oy = y + (oy - y) * kTrailCells * kCell / len;
            len = kTrailCells * kCell;
          }
          // A shot that has barely moved has no usable direction or length to stretch a sprite
          // along.
          if (len <= 0.01f) continue;
          // The flame is stretched along its own y axis and so needs the quarter turn back; the
          // ray is stretched along x and takes the angle as it is.
          if (s.trail)
            quad(kFx + "rocket_trail.svg", (x + ox) / 2, (y + oy) / 2, kCell, 1, len / kCell, Degrees(x - ox, y - oy) - 90, 0.9f);
          else
            quad(kFx + "color_ray.svg", (x + ox) / 2, (y + oy) / 2, kCell, len / kCell, 1, Degrees(x - ox, y - oy), 0.8f);
        }
        continue;
      }
      const float scale = s.fromScale + (s.toScale - s.fromScale) * EaseValue(s.scaleEase, p);
      quad(s.sprite, x, y, s.size, scale, scale, s.rot + s.spin * t, alpha);
    }
}

}  // namespace pf
