#pragma once
#include "engine/motion/task.hpp"
#include "engine/motion/tween_handle.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Node;

// Draws the eye to a chest (or a free offer): a second after it shows, and then every four
// seconds, the target wiggles for 0.7 s. Hiding it stops the wiggle with the target upright.
class BoxAnimation : public Component {
 public:
  static constexpr double kFirstDelay = 1.0;
  static constexpr double kEvery = 4.0;
  static constexpr float kAngle = 10.f;

  // The node that wiggles (the component's own node when none is set).
  void SetTarget(Node* target) { mBox = target; }
  void Wiggle();
  bool Wiggling() const;

  Node* mBox = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task Loop();
  Node& Target();
  TaskHandle loop_;
  TweenHandle wiggleSequence_;
};

// The free-offer twin: the same wiggle on another target.
using FreeAnimation = BoxAnimation;

}  // namespace pf
