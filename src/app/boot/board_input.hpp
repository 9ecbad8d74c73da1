#pragma once
#include <functional>

#include "engine/input/pointer_target.hpp"
#include "engine/scene/component.hpp"

namespace pf {

// Sits on the board's background, under every window: a press that lands on UI never reaches
// it, and the board acts on the release, at the point of release.
class BoardInput final : public Component, public PointerTarget {
 public:
  explicit BoardInput(std::function<void(Vec2 screen)> released) : released_(std::move(released)) {}
  bool HandlesPress() const override { return true; }
  void OnPointerUp(const PointerEvent& e) override {
    if (released_) released_(e.position);
  }

 private:
  std::function<void(Vec2)> released_;
};

}  // namespace pf
