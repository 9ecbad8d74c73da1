#pragma once
#include <functional>

#include "engine/input/pointer_target.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Node;

// The pointer listener on buttons. Clicks and presses are ignored while more than one finger
// touches. With the press effect the object shrinks to 0.9 of the scale it had when pressed
// and gets that scale back on release.
class ClickListener : public Component, public PointerTarget {
 public:
  static constexpr float kPressScale = 0.9f;

  // The object's listener, added when missing; the flag is taken only when it is added.
  static ClickListener* Get(Node* object, bool press_effect = false);

  std::function<void(Node*)> onClick;
  std::function<void(Node*)> onDown;
  std::function<void(Node*)> onUp;
  bool PressEffect() const { return press_effect_; }

  bool HandlesPress() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;

 protected:
  void OnDisable() override { Restore(); }

 private:
  void Restore();
  bool press_effect_ = false;
  bool pressed_ = false;
  Vec2 rest_scale_{1, 1};
};

}  // namespace pf
