/*
 * Turns raw input events into calls on the components under the pointer. Down finds one target for
 * pressing and one for dragging, Move turns a press into a drag once it goes far enough, and Up
 * ends both and decides whether it was a click. Only pointer 0 takes part; others are merely noted
 * in down_. The targets are plain pointers, so Forget clears them when their owner ends.
 */
#include "engine/input/pointer_router.hpp"

#include <cmath>

#include "engine/owner_hooks.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"

namespace pf {

PointerRouter& Pointer() {
  static PointerRouter router;
  return router;
}

namespace {
struct Found {
  PointerTarget* target = nullptr;
  const Component* component = nullptr;
};
// Walks from the hit node up through its parents to the nearest active component that handles this
// kind of input. Searching twice lets a button inside a draggable list take the press while the
// list takes the drag.
Found FindTarget(Node* from, bool drag) {
  for (Node* n = from; n; n = n->Parent())
    for (auto& c : n->Components()) {
      if (!c->IsActiveAndEnabled()) continue;
      auto* t = c->AsPointerTarget();
      if (t && (drag ? t->HandlesDrag() : t->HandlesPress())) return {t, c.get()};
    }
  return {};
}
}  // namespace

PointerRouter::PointerRouter() {
  AddOwnerEndedListener([this](const void* owner, OwnerEnd) { Forget(owner); });
}

void PointerRouter::Forget(const void* owner) {
  // Compares the component and not the target, whose address may differ within the same object.
  if (owner == press_component_) {
    press_target_ = nullptr;
    press_component_ = nullptr;
    click_eligible_ = false;
  }
  if (owner == drag_component_) {
    drag_target_ = nullptr;
    drag_component_ = nullptr;
    dragging_ = false;
  }
  if (owner == press_.pressed) press_.pressed = nullptr;
}

// Drops the press without any callback; a finger still held drags nothing until a new Down.
void PointerRouter::Reset() {
  hits_.Queue().Invalidate();
  down_.clear();
  press_ = {};
  press_target_ = drag_target_ = nullptr;
  press_component_ = drag_component_ = nullptr;
  dragging_ = click_eligible_ = false;
}

void PointerRouter::Handle(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::PointerDown: Down(e); break;
    case InputEvent::Kind::PointerMove: Move(e); break;
    case InputEvent::Kind::PointerUp: Up(e); break;
    case InputEvent::Kind::Wheel: Wheel.Emit(e.position, e.wheel); break;
    case InputEvent::Kind::Text: Typed.Emit(e.text); break;
    default: break;
  }
}

void PointerRouter::Down(const InputEvent& e) {
  down_.insert(e.pointer_id);
  if (e.pointer_id != 0) return;
  position_ = e.position;
  press_ = {};
  press_.position = press_.press_position = e.position;
  UiHit hit = hits_.RaycastThisFrame(e.position);
  press_.pressed = hit.node;
  press_.camera = hit.camera;
  Found p = FindTarget(hit.node, false), d = FindTarget(hit.node, true);
  press_target_ = p.target;
  press_component_ = p.component;
  drag_target_ = d.target;
  drag_component_ = d.component;
  dragging_ = false;
  click_eligible_ = press_target_ != nullptr;
  if (drag_target_) drag_target_->OnInitializeDrag(press_);
  // Read again after OnInitializeDrag, whose handler may have ended this component.
  if (press_target_) press_target_->OnPointerDown(press_);
}

void PointerRouter::Move(const InputEvent& e) {
  if (e.pointer_id != 0 || !down_.count(0)) {
    if (e.pointer_id == 0) position_ = e.position;
    return;
  }
  press_.delta = e.position - position_;
  press_.position = position_ = e.position;
  Vec2 moved = e.position - press_.press_position;
  // Measured from the press point, so slow drags count too. Passing the threshold rules out a
  // click even with no drag target, and moving back does not restore it.
  if (!dragging_ && std::hypot(moved.x, moved.y) > kDragThreshold) {
    click_eligible_ = false;
    if (drag_target_) {
      dragging_ = true;
      drag_target_->OnBeginDrag(press_);
    }
  }
  if (dragging_ && drag_target_) drag_target_->OnDrag(press_);
}

void PointerRouter::Up(const InputEvent& e) {
  down_.erase(e.pointer_id);
  if (e.pointer_id != 0) return;
  press_.delta = e.position - position_;
  press_.position = position_ = e.position;
  if (press_target_) {
    PointerTarget* t = press_target_;
    t->OnPointerUp(press_);
    // The handler may have torn the target down: check it again.
    if (click_eligible_ && press_target_ == t) {
      // A click needs the release to land on the same target as the press, though not on the same
      // node.
      UiHit hit = hits_.RaycastThisFrame(e.position);
      if (FindTarget(hit.node, false).target == t) t->OnPointerClick(press_);
    }
  }
  if (dragging_ && drag_target_) drag_target_->OnEndDrag(press_);
  press_target_ = drag_target_ = nullptr;
  press_component_ = drag_component_ = nullptr;
  dragging_ = click_eligible_ = false;
  press_.pressed = nullptr;
}

}  // namespace pf
