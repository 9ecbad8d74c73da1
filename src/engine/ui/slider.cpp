/*
 * Keeps the value inside its range and mirrors it onto the fill and handle through their anchors.
 * Values from code and from the pointer both end in SetValue, which stores and lays out before it
 * signals, so listeners read the new state.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pf {

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = std::max(min, max);
  SetValue(value_, false);
}

void Slider::SetValue(float v, bool notify) {
  // NaN would pass through the clamp unchanged, so it and the infinities become the minimum first.
  if (!std::isfinite(v)) v = min_;
  v = std::clamp(v, min_, max_);
  if (whole_numbers_) v = std::round(v);
  bool changed = v != value_;
  value_ = v;
  Apply();
  if (changed && notify) changed_.Emit(value_);
}

void Slider::Apply() {
  float t = Normalized();
  if (direction_ == Direction::LeftToRight) {
    if (fill_) fill_->SetAnchors({0, 0}, {t, 1});
    if (handle_) handle_->SetAnchors({t, 0}, {t, 1});
  } else {  // y points down: bottom to top fills from anchor y = 1 upwards
    if (fill_) fill_->SetAnchors({0, 1 - t}, {1, 1});
    if (handle_) handle_->SetAnchors({0, 1 - t}, {1, 1 - t});
  }
}

void Slider::SetFromPointer(Vec2 screen) {
  if (!interactable_ || !CanvasGroup::AllowsInteraction(GetNode())) return;
  RectTransform* r = GetNode().Rect();
  Vec2 local;
  if (!r || !r->ScreenToLocal(screen, local)) return;
  RectF rect = r->LocalRect();
  // With a rectangle 200 wide starting at x = -100, local x 50 gives (50 + 100) / 200 = 0.75. An
  // empty rectangle gives 0 instead of dividing by zero.
  float t = direction_ == Direction::LeftToRight ? (rect.w > 0 ? (local.x - rect.x) / rect.w : 0)
                                                 : (rect.h > 0 ? 1 - (local.y - rect.y) / rect.h : 0);
  SetNormalized(std::clamp(t, 0.f, 1.f));
}

}  // namespace pf
