#pragma once
#include <functional>

#include "engine/input/pointer_target.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/signal.hpp"

namespace pf {

// A pressable area: put it on a node with a raycast-target Image. Press events arrive from the
// pointer router; nothing fires while the button or a canvas group above it is not interactable.
// Callbacks run in the order they were added and live as long as the button.
class Button : public Component, public PointerTarget {
 public:
  void OnClick(std::function<void()> fn) { clicked_.ConnectForever(std::move(fn)); }
  void OnDown(std::function<void()> fn) { down_.ConnectForever(std::move(fn)); }
  void OnUp(std::function<void()> fn) { up_.ConnectForever(std::move(fn)); }
  Signal<>& Clicked() { return clicked_; }
  Signal<>& Pressed() { return down_; }
  Signal<>& Released() { return up_; }
  // Runs the click callbacks as a tap would (scripts, keyboard shortcuts).
  void Click();

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool i) { interactable_ = i; }
  // Interactable here and in every canvas group above.
  bool IsInteractive() const;
  bool IsHeld() const { return held_; }

  bool HandlesPress() const override { return true; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;

 protected:
  void OnDisable() override { held_ = false; }

 private:
  Signal<> clicked_, down_, up_;
  bool interactable_ = true;
  bool held_ = false;
};

}  // namespace pf
