#pragma once
#include <functional>
#include <string>
#include <vector>

#include "board/item_types.hpp"
#include "board/core/grid_pos.hpp"
#include "board_views/board_frame.hpp"
#include "engine/motion/ease.hpp"

namespace pf {

// The booster effects as the player watches them. The board's rules hit every cell of an effect
// at once; this plays the effect over time (a rocket flying along its line, a bomb's blast
// ring, a colour ball's flyers) and keeps, per cell, the moment the effect gets there, so the
// views can let a removed element stay on screen until then.
class EffectPlayer {
 public:
  // A rocket crosses a 9-cell board in a third of a second, clearing each cell as it passes.
  static constexpr float kRocketCellsPerSecond = 27.f;
  static constexpr float kBombFuse = 0.12f;     // the bomb swells before it bursts
  static constexpr float kBlastRingSeconds = 0.06f;  // per ring of cells outwards
  static constexpr float kBallCharge = 0.15f;   // the colour ball lights up before it sends
  static constexpr float kFlyerGap = 0.03f;     // one flyer after the other
  static constexpr float kFlyerSeconds = 0.28f;
  static constexpr float kChainDelay = 0.05f;   // a booster reached by an effect goes off after
  static constexpr float kMissileSeconds = 1.f; // an end-of-level missile's flight
  static constexpr float kBreakSeconds = 0.45f; // shards of a broken obstacle
  // The boosters of a combination gather into the tapped one before it goes off.
  static constexpr float kComboGather = 0.4f;
  // A nuclear device closes its door and goes off a second later.
  static constexpr float kNuclearClose = 1.f;
  static bool IsCombination(EItemType kind);
  // A rocket, bomb or colour ball on its own.
  static bool IsSingleBooster(EItemType kind) {
    return kind == EItemType::rocket || kind == EItemType::bomb || kind == EItemType::colorBall;
  }
  // Boosters set off together, none by another (the end-of-level bonus), go one after another.
  static constexpr float kBoosterInterval = 0.35f;

  std::function<void(const std::string&)> playSound;

  void Reset();
  float Now() const { return now_; }
  // When an effect under way reaches the cell; below 0 when none is on its way.
  float HitTime(GridPos cell) const;
  // Seconds until an effect reaches the cell, 0 when none is coming.
  float DelayTo(GridPos cell) const;

  // When an effect of `kind` sent off at `at` now would start: when an effect under way
  // reaches `at`, after the booster sent off just before it in this frame, or now.
  float StartFor(EItemType kind, GridPos at) const;
  // A booster (or a combination, a big rocket, a nuclear blast) went off at `at` hitting
  // `cells`. It starts now, or when an effect under way reaches `at` (a booster set off by
  // another waits for it).
  void Fire(EItemType kind, GridPos at, const std::vector<GridPos>& cells, const BoardBounds& bounds, float delay = 0);
  // An end-of-level missile from (fromX, fromY) in board units to the cell.
  void Missile(GridPos cell, float fromX, float fromY);
  // An obstacle breaking apart at the board point: its look swells and cracks, shards fly.
  void Break(float x, float y, float size, const std::string& look, float delay);
  // A layer knocked off an obstacle: a few chips.
  void Chip(float x, float y, float delay);
  // Runs `action` after `delay` seconds (at once for 0, on the next Update).
  void Later(float delay, std::function<void()> action);

  // Anything scheduled or an effect in the air that the board has to wait for.
  bool Busy() const;
  void Update(float dt);
  void AppendDraw(DrawList& list, const BoardFrame& frame) const;

 private:
  struct Shot {
    std::string sprite;
    float start = 0, duration = 0;  // seconds on the player's clock
    float fromX = 0, fromY = 0, toX = 0, toY = 0;
    float size = BoardFrame::kCell;
    float fromScale = 1, toScale = 1;
    float fromAlpha = 1, toAlpha = 1;
    float rot = 0, spin = 0;  // degrees, degrees per second
    float fall = 0;           // downward pull in board units per second squared (shards)
    Ease ease = Ease::Linear;
    Ease scaleEase = Ease::Linear;
    bool trail = false;       // a rocket's flame back to where it started
    float trailFromX = 0, trailFromY = 0;
    bool ray = false;         // a colour ball's beam from its start to the flyer
    bool holds = true;        // the board waits for it
  };
  // A sprite that plays where it stands (swells, flashes, rings, cracks).
  static Shot StillShot(std::string sprite, float start, float duration, float x, float y);
  struct Pending {
    float at = 0;
    std::function<void()> action;
  };
  struct CellHit {
    GridPos cell;
    float at = 0;
  };

  void Schedule(GridPos cell, float at);
  void Rockets(GridPos at, bool horizontal, bool vertical, int half, float t0, const BoardBounds& b, float scale);
  void Blast(GridPos at, const std::vector<GridPos>& cells, float t0, float ringSeconds, const std::string& body);
  void Flyers(EItemType kind, GridPos at, const std::vector<GridPos>& cells, float t0);
  static std::string BallSprite(EItemType kind);

  float now_ = 0;
  // The boosters sent off on their own in this frame: when, and when the last one starts.
  float burstTime_ = -1, burstStart_ = 0;
  std::vector<Shot> shots_;
  std::vector<Pending> pending_;
  std::vector<CellHit> hits_;
};

}  // namespace pf
