#pragma once
#include "engine/input/pointer_target.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/signal.hpp"

namespace pf {

class RectTransform;

// A draggable view over a content rectangle (a child of the viewport, usually with a
// LayoutGroup that fits its content). Dragging moves the content; on release it keeps its
// velocity, slowing by `deceleration_rate` per second, and an elastic view springs back past
// the edges (`elasticity` is the spring time in seconds) while a clamped one stops at them.
//
// Normalised position: x 0 = left edge shown, 1 = right edge; y 1 = top shown, 0 = bottom.
class ScrollView : public Component, public PointerTarget {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  void SetContent(RectTransform* content) { content_ = content; }
  RectTransform* Content() const { return content_; }
  // The visible window; the scroll view's own rectangle when unset.
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  RectTransform* Viewport() const;
  void SetHorizontal(bool h) { horizontal_ = h; }
  void SetVertical(bool v) { vertical_ = v; }
  bool Horizontal() const { return horizontal_; }
  bool Vertical() const { return vertical_; }
  void SetMovement(Movement m) { movement_ = m; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  void SetInertia(bool on) { inertia_ = on; }
  void SetDecelerationRate(float rate) { deceleration_rate_ = rate; }

  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  // Stops any fling or spring at once.
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float HorizontalPosition() const { return NormalizedPosition().x; }
  float VerticalPosition() const { return NormalizedPosition().y; }
  void SetHorizontalPosition(float x);
  void SetVerticalPosition(float y);

  // Runs with the normalised position whenever the content moved or the bounds changed.
  Signal<Vec2>& ValueChanged() { return value_changed_; }

  bool HandlesDrag() const override { return true; }
  void OnInitializeDrag(const PointerEvent&) override { velocity_ = {}; }
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }

 protected:
  void LateUpdate(const FrameClock& clock) override;
  void OnDisable() override { dragging_ = false; velocity_ = {}; }

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 Size() const { return max - min; }
  };
  bool Ready() const;
  void UpdateBounds();
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 p);
  void SetAxisNormalized(float value, int axis);

  RectTransform* content_ = nullptr;
  RectTransform* viewport_ = nullptr;
  bool horizontal_ = false, vertical_ = true;
  Movement movement_ = Movement::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_rate_ = 0.135f;

  Bounds view_, content_bounds_, prev_view_, prev_content_;
  Vec2 velocity_, prev_position_, pointer_start_, content_start_;
  bool dragging_ = false;
  bool has_prev_ = false;
  Signal<Vec2> value_changed_;
};

}  // namespace pf
