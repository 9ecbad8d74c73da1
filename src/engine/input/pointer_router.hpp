#pragma once
#include <set>

#include "engine/input_event.hpp"
#include "engine/input/pointer_target.hpp"
#include "engine/scene/signal.hpp"
#include "engine/ui/hit_tester.hpp"

namespace pf {

class Component;

// Routes pointer events to the UI. Pointer 0 is routed: down goes to the topmost hit, moving more
// than kDragThreshold from the press starts a drag on the drag target and rules out the click,
// up sends pointer-up, and a click when the release is over the same press target with no drag.
// Other pointer ids only count towards TouchCount(), so callers can ignore multi-touch taps.
// Targets that are disabled or destroyed mid-press get nothing more.
class PointerRouter {
 public:
  static constexpr float kDragThreshold = 10;  // screen pixels

  PointerRouter();
  void Handle(const InputEvent& e);
  // Fingers currently down (pointer ids seen down and not yet up).
  int TouchCount() const { return static_cast<int>(down_.size()); }
  bool PrimaryDown() const { return down_.count(0) > 0; }
  Vec2 PrimaryPosition() const { return position_; }
  // A raycast-target graphic is under the point.
  bool IsOverUi(Vec2 screen) { return static_cast<bool>(hits_.Raycast(screen)); }
  // The graphic the primary pointer went down on, while it is held (null otherwise).
  Node* PressedNode() const { return press_.pressed; }
  bool Dragging() const { return dragging_; }
  void Reset();
  // A wheel turned at a point (notches, positive away from the user); whoever scrolls by wheel
  // connects here.
  Signal<Vec2, float> Wheel;
  // Typed text (see InputEvent::text), for the focused text field.
  Signal<std::string> Typed;

 private:
  void Down(const InputEvent& e);
  void Move(const InputEvent& e);
  void Up(const InputEvent& e);
  void Forget(const void* owner);

  HitTester hits_;
  std::set<int> down_;
  Vec2 position_;
  PointerEvent press_;
  PointerTarget* press_target_ = nullptr;
  const Component* press_component_ = nullptr;
  PointerTarget* drag_target_ = nullptr;
  const Component* drag_component_ = nullptr;
  bool dragging_ = false;
  bool click_eligible_ = false;
};

// The process-wide router the Engine feeds.
PointerRouter& Pointer();

}  // namespace pf
