/*
 * Turns pointer events into callbacks that receive the listener's node, with an optional shrink
 * while pressed. Release and disabling both go through Restore.
 */
#include "frame/ui/click_listener.hpp"

#include "engine/input/pointer_router.hpp"
#include "engine/scene/node.hpp"

namespace pf {
namespace {
bool MultiTouch() { return Pointer().TouchCount() > 1; }
}  // namespace

ClickListener* ClickListener::Get(Node* object, bool press_effect) {
  if (!object) return nullptr;
  if (auto* l = object->GetComponent<ClickListener>()) return l;
  auto* l = object->AddComponent<ClickListener>();
  l->press_effect_ = press_effect;
  return l;
}

void ClickListener::OnPointerDown(const PointerEvent&) {
  if (MultiTouch()) return;
  // A second press before release must not record the shrunk scale as the rest scale, or 0.9 would
  // become 0.81.
  if (press_effect_ && !pressed_) {
    rest_scale_ = GetNode().LocalScale();
    GetNode().SetLocalScale(rest_scale_ * kPressScale);
    pressed_ = true;
  }
  if (onDown) onDown(&GetNode());
}

void ClickListener::OnPointerUp(const PointerEvent&) {
  // Runs without a touch count check, so a release with other fingers down still restores the
  // size.
  Restore();
  if (onUp) onUp(&GetNode());
}

void ClickListener::OnPointerClick(const PointerEvent&) {
  if (MultiTouch()) return;
  if (onClick) onClick(&GetNode());
}

void ClickListener::Restore() {
  if (!pressed_) return;
  pressed_ = false;
  GetNode().SetLocalScale(rest_scale_);
}

}  // namespace pf
