#pragma once
#include <memory>
#include <vector>

#include "board/core/element_data.hpp"
#include "board/rules/element_rule.hpp"
#include "board_views/ball_launcher_window.hpp"
#include "board_views/balloon_launcher_window.hpp"
#include "board_views/bread_drop_window.hpp"
#include "board_views/bubble_cannon_window.hpp"
#include "board_views/device_host.hpp"
#include "board_views/rocket_box_launcher.hpp"
#include "board_views/rocket_box_window.hpp"

namespace pf {

// A grass missile: flies in board space from the generator to its cell and plants grass.
struct GrassMissile {
  GridPos cell;
  ViewTransform t;
  ViewMotion flight;
  int generation = 0;
  bool done = false;
  bool reported = false;  // the board placed the grass already
};

// The device overlays of a board: they set the devices off, own the rocket-box fuses and the
// grass missiles, and fly the rest in the device windows. The level scene opens those windows
// and hands them this host; without them (a board without a scene) the overlays' own
// instances fly the same code.
class DeviceOverlays {
 public:
  static constexpr int kBasketBalls = 2;
  static constexpr int kContainerBubbles = 5;
  static constexpr float kGrassSpeed = 2.5f;  // board units per second
  static constexpr float kBalloonDelay = 0.1f;
  static constexpr float kBubbleDelay = 0.2f;

  explicit DeviceOverlays(DeviceHost host);
  ~DeviceOverlays();
  DeviceOverlays(const DeviceOverlays&) = delete;
  DeviceOverlays& operator=(const DeviceOverlays&) = delete;
  void SetBoard(GamePlay* board) { host_.board = board; }
  // What a device window changes the board through; the level scene hands it to its windows.
  const DeviceHost& Host() const { return host_; }
  // The five device windows, opened by type name.
  static void RegisterWindows();

  // The instance that flies: the window handed this host, else the overlays' own.
  BallLauncherWindow& Balls();
  BalloonLauncherWindow& Balloons();
  BubbleCannonWindow& Bubbles();
  RocketBoxWindow& Rockets();
  BreadDropWindow& Bread();
  const BallLauncherWindow& Balls() const;
  const BalloonLauncherWindow& Balloons() const;
  const BubbleCannonWindow& Bubbles() const;
  const RocketBoxWindow& Rockets() const;
  const BreadDropWindow& Bread() const;

  // Level load and ClearBoard: every overlay forgets its count, claims, queue and flyers.
  void ResetForLevel();
  void Update(float dt);
  void AppendDraw(DrawList& list, const BoardFrame& frame) const;

  // Destructions that set devices off (the element as it was when removed).
  void OnElementRemoved(const ElementData& e, const std::vector<std::pair<float, float>>& rocketPoints);
  // A neighbouring clear hit a permanent device (launcher, cannon, bread machine); the board
  // rules keep the cooldown. Returns true when the device reacted.
  bool OnDeviceHit(ElementData& e, float breadX, float breadY);
  // The grass missiles of a destroyed generator, to the cells below, at and above it.
  void EmitGrass(const ElementData& generator);

  // The board's damage rules already chose the cells and changed the board: the flights are
  // shown and waited for, and each landing reveals what it brought (onLand with the cell).
  void ShowReported(HitAction action, const ElementData& device, const std::vector<GridPos>& cells,
                    const std::function<void(GridPos)>& onLand);
  // Set when the damage rules own the devices' outcome (a board with its events attached).
  bool boardOwnsOutcome = false;

  bool BallPending() const { return Balls().HasPending(); }
  bool BalloonPending() const { return Balloons().HasPending(); }
  bool BubblePending() const { return Bubbles().HasPending(); }
  bool RocketPending() const { return Rockets().HasPending(); }
  bool BreadPending() const { return Bread().HasPending(); }
  bool AnyPending() const;
  size_t FlyersInAir() const;

 private:
  DeviceHost host_;  // first: the windows keep a pointer to it

 public:
  // The overlays' own instances (on no node, never listed as open windows).
  BallLauncherWindow balls;
  BalloonLauncherWindow balloons;
  BubbleCannonWindow bubbles;
  RocketBoxWindow rockets;
  BreadDropWindow bread;
  std::vector<RocketBoxLauncher> launchers;
  std::vector<GrassMissile> grass;

 private:
  struct Delayed {
    float in;
    int generation;
    std::function<void()> fn;
  };
  bool GrassCellQualifies(GridPos p) const;
  // A grass missile from a board point to the cell, growing to `scale` on the way.
  void LaunchGrass(GridPos cell, float fromX, float fromY, float scale, bool reported);
  std::vector<Delayed> delayed_;
  int generation_ = 0;
};

}  // namespace pf
