#pragma once
#include <functional>

#include "engine/motion/task.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Node;

// The treasure box on a level point ("treasureBox/Image"): it glows while it stands on the map,
// and on the player's very first visit the box of level index 9 pops in with a sound and a burst.
// The map's arrival has it jump away once its bonus level is won, and drops a box onto it when
// the avatar walks up to it.
class BoxDropDown final : public Component {
 public:
  static constexpr int kFirstVisitLevel = 9;
  static constexpr float kAppearDelay = 1, kWobbleStep = 0.1f;
  static constexpr float kIdleScale = 0.6f, kCollectScale = 70;
  static constexpr double kCollectSeconds = 2;
  static constexpr Vec2 kRestPosition{0, 16};  // map units up from the point's centre
  static constexpr const char* kAppearSound = "qox_sound_StarArrival";
  // The jump: a squash 14 down, then off the map 2000 up, stretched.
  static constexpr float kSquashDrop = 14, kFlight = 2000, kSquashSeconds = 0.2f, kFlightSeconds = 0.5f;
  static constexpr Vec2 kSquashScale{1, 0.74f}, kStretchScale{0.74f, 1.35f};
  // The drop: it starts a second after the call, lands 0.7 s later with its sound and is gone
  // half a second after that.
  static constexpr double kDropDelay = 1, kDropFall = 0.7, kDropSettle = 0.5;
  static constexpr float kDropHeight = 520;
  static constexpr const char* kDropSound = "qox_sound_boxDropDown";

  // Shows the collect burst under `parent`; an effect scale of 100 is the box's own size.
  static void PlayCollectEffect(Node* parent, float scale);

  // Off the map and hidden until the box is next shown; `done` runs once it is gone (at once
  // without a map to fly over).
  void JumpUp(std::function<void()> done = {});
  // Runs CreateBoxDrop on this box; `done` runs when it ends, or at once when the box goes first.
  void StartBoxDrop(std::function<void()> done = {});

  Node* homeParent = nullptr;
  Node* dropObject = nullptr;
  Node* idleEffect = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task CreateBoxDrop();
  void Reset();
  void PutHome();
  void ShowIdleEffect();
  void OnAppear();

  std::function<void()> dropDone_;
};

}  // namespace pf
