/*
 * Turns anchors, pivot, size delta and anchored position into sizes, rectangles and positions, and
 * back again. Nothing is cached: Size asks the parent for its size, which asks its own parent, so
 * a change higher up shows in the next call. The setters solve the same equations for the stored
 * fields, and the screen queries go through the node's world matrix.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/scene/affine_math.hpp"

namespace pf {

namespace {
Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

Vec2 RectTransform::ParentSize() const {
  Node* p = GetNode().Parent();
  RectTransform* pr = p ? p->Rect() : nullptr;
  return pr ? pr->Size() : Vec2{};
}

Vec2 RectTransform::ParentTopLeft() const {
  Node* p = GetNode().Parent();
  RectTransform* pr = p ? p->Rect() : nullptr;
  if (!pr) return {};
  RectF r = pr->LocalRect();
  return {r.x, r.y};
}

Vec2 RectTransform::Size() const {
  Vec2 ps = ParentSize();
  // Across a 300 wide parent, anchors 0 to 1 with a size delta of -20 give 280.
  return size_delta_ + Mul(anchor_max_ - anchor_min_, ps);
}

void RectTransform::SetSize(Vec2 size) { size_delta_ = size - Mul(anchor_max_ - anchor_min_, ParentSize()); }

void RectTransform::Stretch(float left, float top, float right, float bottom) {
  anchor_min_ = {0, 0};
  anchor_max_ = {1, 1};
  // pivot stays; place the rect so its edges sit at the insets
  size_delta_ = {-(left + right), -(top + bottom)};
  // With insets 10 and 30, pivot 0.5 and a 100 wide parent, the width is 60 and the offset -10:
  // the pivot lands at 40 and the left edge at 10.
  anchored_position_ = {left - (left + right) * pivot_.x, top - (top + bottom) * pivot_.y};
}

RectF RectTransform::LocalRect() const {
  Vec2 s = Size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

RectF RectTransform::RectInParent() const {
  Vec2 p = LocalPositionFromAnchors();
  RectF r = LocalRect();
  return {p.x + r.x, p.y + r.y, r.w, r.h};
}

Vec2 RectTransform::LocalPositionFromAnchors() const {
  return ParentTopLeft() + Mul(Lerp(anchor_min_, anchor_max_, pivot_), ParentSize()) + anchored_position_;
}

void RectTransform::SetLocalPositionThroughAnchors(Vec2 p) {
  anchored_position_ = p - ParentTopLeft() - Mul(Lerp(anchor_min_, anchor_max_, pivot_), ParentSize());
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& out) const {
  return InverseApply(GetNode().WorldMatrix(), screen, out);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
  Vec2 out;
  ScreenToLocal(screen, out);
  return out;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local;
  return ScreenToLocal(screen, local) && LocalRect().Contains(local);
}

RectF RectTransform::ScreenBounds() const { return TransformBounds(GetNode().WorldMatrix(), LocalRect()); }

}  // namespace pf
