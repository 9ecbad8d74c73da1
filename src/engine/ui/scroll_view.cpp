/*
 * Scrolls a content rectangle behind a viewport by dragging, inertia and elastic return. Bounds of
 * both are kept in the viewport's own space, and UpdateBounds refreshes them whenever the content
 * may have moved. Drag events place the content directly; LateUpdate then moves it when no drag is
 * active, measures velocity during a drag, and emits the normalized position after a change.
 * CalculateOffset supplies the correction back to the edges for both paths.
 */
#include "engine/ui/scroll_view.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/affine_math.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pf {

namespace {
float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content moves when pulled `over` pixels past an edge of a `view`-long window.
float RubberDelta(float over, float view) {
  // Grows ever more slowly and stays below the view length: a pull of 100 in a 100 long view moves
  // about 35.5, and a pull of -100 moves -35.5.
  return (1 - 1 / ((std::fabs(over) * 0.55f / view) + 1)) * view * (over < 0 ? -1.f : 1.f);
}

// Critically damped spring towards `target` (the classic game-engine smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float dt) {
  // The lower limit keeps the division below away from zero.
  smooth_time = std::max(0.0001f, smooth_time);
  float omega = 2 / smooth_time;
  float x = omega * dt;
  float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float original_to = target;
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // A step that would pass the target ends exactly on it with zero velocity, so the content does
  // not swing to the other side.
  if ((original_to - current > 0) == (out > original_to)) {
    out = original_to;
    velocity = dt > 0 ? (out - original_to) / dt : 0;
  }
  return out;
}

constexpr float kStopSpeed = 1;  // pixels per second below which motion ends
}  // namespace

RectTransform* ScrollView::Viewport() const { return viewport_ ? viewport_ : GetNode().Rect(); }

bool ScrollView::Ready() const { return content_ && Viewport(); }

void ScrollView::UpdateBounds() {
  RectTransform* vp = Viewport();
  RectF v = vp->LocalRect();
  view_ = {{v.x, v.y}, {v.x + v.w, v.y + v.h}};
  Affine inv;
  // When the viewport's matrix cannot be inverted, the content bounds keep their last value.
  if (!Invert(vp->GetNode().WorldMatrix(), inv)) return;
  RectF c = TransformBounds(Compose(inv, content_->GetNode().WorldMatrix()), content_->LocalRect());
  Vec2 pos{c.x, c.y}, size{c.w, c.h};
  // Content smaller than the view behaves as if it filled the view around its pivot.
  Vec2 pivot = content_->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float excess = Axis(view_.Size(), axis) - Axis(size, axis);
    if (excess > 0) {
      // View 300, content 100 starting at 0, pivot 0.5: the excess of 200 widens the bounds to
      // -100..200, so no edge correction arises from the short content itself.
      Axis(pos, axis) -= excess * Axis(pivot, axis);
      Axis(size, axis) += excess;
    }
  }
  content_bounds_ = {pos, pos + size};
}

// Returns the move that brings the content back to the edge after a further `delta`. For view
// 0..100 and content 0..300, a delta of 20 gives -20 and a delta of -250 gives 50. A gap at the
// left or top is handled first.
Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movement_ == Movement::Unrestricted) return offset;
  for (int axis = 0; axis < 2; ++axis) {
    if (axis == 0 ? !horizontal_ : !vertical_) continue;
    float min = Axis(content_bounds_.min, axis) + Axis(delta, axis);
    float max = Axis(content_bounds_.max, axis) + Axis(delta, axis);
    float min_off = Axis(view_.min, axis) - min, max_off = Axis(view_.max, axis) - max;
    if (min_off < -0.001f)
      Axis(offset, axis) = min_off;
    else if (max_off > 0.001f)
      Axis(offset, axis) = max_off;
  }
  return offset;
}

void ScrollView::SetContentPosition(Vec2 p) {
  Vec2 cur = content_->AnchoredPosition();
  // An axis that is switched off keeps its current coordinate.
  if (!horizontal_) p.x = cur.x;
  if (!vertical_) p.y = cur.y;
  if (p == cur) return;
  content_->SetAnchoredPosition(p);
  UpdateBounds();
}

void ScrollView::OnBeginDrag(const PointerEvent& e) {
  if (!Ready() || !IsActiveAndEnabled()) return;
  UpdateBounds();
  pointer_start_ = Viewport()->ScreenToLocal(e.position);
  content_start_ = content_->AnchoredPosition();
  dragging_ = true;
}

void ScrollView::OnDrag(const PointerEvent& e) {
  if (!dragging_ || !Ready()) return;
  Vec2 local;
  if (!Viewport()->ScreenToLocal(e.position, local)) return;
  UpdateBounds();
  // Measured from the start of the drag rather than added up per event, so rubber-band resistance
  // does not accumulate.
  Vec2 pos = content_start_ + (local - pointer_start_);
  // The bounds describe the content where it is now, so the correction needs the distance from
  // there to the wanted position.
  Vec2 offset = CalculateOffset(pos - content_->AnchoredPosition());
  pos = pos + offset;
  // The position now sits on the edge. Elastic movement gives back a damped part of the pull: an
  // offset of -100 in a 100 wide view leaves the content about 35.5 past the edge.
  if (movement_ == Movement::Elastic) {
    if (offset.x != 0) pos.x -= RubberDelta(offset.x, view_.Size().x);
    if (offset.y != 0) pos.y -= RubberDelta(offset.y, view_.Size().y);
  }
  SetContentPosition(pos);
}

void ScrollView::LateUpdate(const FrameClock& clock) {
  if (!Ready()) return;
  // A group that fits its content may change the content's size, so layout comes before the
  // bounds.
  LayoutGroup::LayoutTree(content_->GetNode());
  UpdateBounds();
  float dt = static_cast<float>(clock.UnscaledDelta());
  // A zero step would break the division by dt in the velocity estimate below.
  if (dt <= 0) return;
  Vec2 offset = CalculateOffset({});
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 pos = content_->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& v = Axis(velocity_, axis);
      if (movement_ == Movement::Elastic && Axis(offset, axis) != 0) {
        float cur = Axis(pos, axis);
        Axis(pos, axis) = SmoothDamp(cur, cur + Axis(offset, axis), v, elasticity_, dt);
        if (std::fabs(v) < kStopSpeed) v = 0;
      } else if (inertia_) {
        // The power makes the decay independent of frame rate: at a rate of 0.25, two half-second
        // steps each halve the speed, the same as one full second.
        v *= std::pow(deceleration_rate_, dt);
        if (std::fabs(v) < kStopSpeed) v = 0;
        Axis(pos, axis) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movement_ == Movement::Clamped) {
      Vec2 off = CalculateOffset(pos - content_->AnchoredPosition());
      pos = pos + off;
      // Speed is dropped only on the axis that hit an edge; the other keeps gliding.
      for (int axis = 0; axis < 2; ++axis)
        if (Axis(off, axis) != 0) Axis(velocity_, axis) = 0;
    }
    SetContentPosition(pos);
  }
  if (dragging_ && inertia_ && has_prev_) {
    Vec2 fresh = (content_->AnchoredPosition() - prev_position_) * (1 / dt);
    // Smooths the release speed: a 0.02 s frame takes 20% of the new reading, and frames of 0.1 s
    // or more take all of it. prev_position_ must still hold the last frame's value here.
    float k = std::min(1.f, dt * 10);
    velocity_ = velocity_ + (fresh - velocity_) * k;
  }
  auto same = [](const Bounds& a, const Bounds& b) { return a.min == b.min && a.max == b.max; };
  if (!has_prev_ || !same(view_, prev_view_) || !same(content_bounds_, prev_content_) ||
      content_->AnchoredPosition() != prev_position_) {
    // The first pass only records the state, so listeners hear of changes and not of the initial
    // position.
    if (has_prev_) value_changed_.Emit(NormalizedPosition());
    prev_view_ = view_;
    prev_content_ = content_bounds_;
    prev_position_ = content_->AnchoredPosition();
    has_prev_ = true;
  }
}

Vec2 ScrollView::NormalizedPosition() const {
  if (!Ready()) return {};
  const_cast<ScrollView*>(this)->UpdateBounds();
  Vec2 out;
  float hidden_x = content_bounds_.Size().x - view_.Size().x;
  out.x = hidden_x > 0.001f ? (view_.min.x - content_bounds_.min.x) / hidden_x
                            : (view_.min.x > content_bounds_.min.x ? 1.f : 0.f);
  float hidden_y = content_bounds_.Size().y - view_.Size().y;
  // y counts from the bottom: with the tops aligned, the whole hidden length hangs below the view
  // and the result is 1. Content with nothing hidden reports 0 or 1.
  out.y = hidden_y > 0.001f ? (content_bounds_.max.y - view_.max.y) / hidden_y
                            : (view_.max.y < content_bounds_.max.y ? 0.f : 1.f);
  return out;
}

void ScrollView::SetAxisNormalized(float value, int axis) {
  if (!Ready()) return;
  LayoutGroup::LayoutTree(content_->GetNode());
  UpdateBounds();
  float hidden = Axis(content_bounds_.Size(), axis) - Axis(view_.Size(), axis);
  // y runs down, and y = 1 means the top: the content's top sits (1 - value) * hidden above the view's.
  float shown = axis == 0 ? value : 1 - value;
  // With 200 hidden, a vertical value of 0.25 puts the content's top 150 above the view's top.
  float target_min = Axis(view_.min, axis) - shown * hidden;
  Vec2 pos = content_->AnchoredPosition();
  float delta = target_min - Axis(content_bounds_.min, axis);
  if (std::fabs(delta) > 0.01f) {
    Axis(pos, axis) += delta;
    // Written directly instead of through SetContentPosition, so code can also scroll an axis that
    // is switched off for dragging.
    content_->SetAnchoredPosition(pos);
    UpdateBounds();
  }
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
  SetAxisNormalized(p.x, 0);
  SetAxisNormalized(p.y, 1);
}

void ScrollView::SetHorizontalPosition(float x) { SetAxisNormalized(x, 0); }
void ScrollView::SetVerticalPosition(float y) { SetAxisNormalized(y, 1); }

}  // namespace pf
