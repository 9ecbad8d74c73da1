#pragma once
#include "engine/motion/tween_handle.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Node;

// Wiggles a prize box now and then while it shows: a second after it appears, then every 4 s.
class PassItemShake : public Component {
 public:
  void Shake();
  Node* mBox = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  TweenHandle wiggle_;
};

}  // namespace pf
