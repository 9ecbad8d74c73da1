#pragma once
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"

namespace pf {

// The rectangle of a UI node inside its parent's rectangle.
//
// UI space has y pointing down: anchor and pivot (0, 0) are the top-left corner, (1, 1) the
// bottom-right one. The node's rectangle is
//   size  = size_delta + (anchor_max - anchor_min) * parent size
//   pivot = parent's top-left + lerp(anchor_min, anchor_max, pivot) * parent size + anchored_position
// so with both anchors at one point size_delta is the size, and with anchors (0,0)-(1,1) and a
// zero size_delta the node fills its parent. A parent without a RectTransform counts as a
// zero-size rectangle at its origin.
//
// A node with a RectTransform keeps its position here: Node::LocalPosition / SetLocalPosition go
// through the anchors.
class RectTransform : public Component {
 public:
  Vec2 AnchorMin() const { return anchor_min_; }
  Vec2 AnchorMax() const { return anchor_max_; }
  void SetAnchorMin(Vec2 a) { anchor_min_ = a; }
  void SetAnchorMax(Vec2 a) { anchor_max_ = a; }
  void SetAnchors(Vec2 min, Vec2 max) { anchor_min_ = min; anchor_max_ = max; }
  void SetAnchor(Vec2 a) { anchor_min_ = anchor_max_ = a; }
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 p) { pivot_ = p; }
  Vec2 SizeDelta() const { return size_delta_; }
  void SetSizeDelta(Vec2 s) { size_delta_ = s; }
  Vec2 AnchoredPosition() const { return anchored_position_; }
  void SetAnchoredPosition(Vec2 p) { anchored_position_ = p; }

  // Fills the parent, inset by the given margins (left, top, right, bottom).
  void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

  // The rectangle's size in its own units.
  Vec2 Size() const;
  // Sets size_delta so that Size() becomes `size` under the current anchors.
  void SetSize(Vec2 size);
  void SetWidth(float w) { SetSize({w, Size().y}); }
  void SetHeight(float h) { SetSize({Size().x, h}); }
  // The rectangle in the node's own space: the pivot is the origin.
  RectF LocalRect() const;
  // The rectangle in the parent's space (no rotation or scale applied).
  RectF RectInParent() const;

  // Screen point to a point of this rectangle's own space (origin at the pivot).
  // False, and out = (0, 0), when the node's transform cannot be inverted.
  bool ScreenToLocal(Vec2 screen, Vec2& out) const;
  // Screen point to a local point (0, 0 when it fails).
  Vec2 ScreenToLocal(Vec2 screen) const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // Screen-space bounds of the (possibly rotated) rectangle.
  RectF ScreenBounds() const;
  // UI world space is screen space, so this is the pivot's screen point.
  Vec2 ScreenPosition() const { return GetNode().WorldPosition(); }

  // Used by Node.
  Vec2 LocalPositionFromAnchors() const;
  void SetLocalPositionThroughAnchors(Vec2 p);

 private:
  Vec2 ParentSize() const;
  Vec2 ParentTopLeft() const;

  Vec2 anchor_min_{0.5f, 0.5f};
  Vec2 anchor_max_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 size_delta_{100, 100};
  Vec2 anchored_position_;
};

}  // namespace pf
