#pragma once
#include "engine/input/pointer_target.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/signal.hpp"

namespace pf {

class RectTransform;

// A value between min and max shown by a fill rectangle (its anchor_max grows with the value)
// and an optional handle. With interactable on, pressing and dragging over the slider's own
// rectangle sets the value; as a progress bar leave interactable off.
class Slider : public Component, public PointerTarget {
 public:
  enum class Direction { LeftToRight, BottomToTop };

  float Value() const { return value_; }
  void SetValue(float v, bool notify = true);
  float Min() const { return min_; }
  float Max() const { return max_; }
  void SetRange(float min, float max);
  float Normalized() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }
  void SetNormalized(float t, bool notify = true) { SetValue(min_ + t * (max_ - min_), notify); }
  void SetWholeNumbers(bool w) { whole_numbers_ = w; }
  void SetDirection(Direction d) { direction_ = d; }
  void SetFill(RectTransform* fill) { fill_ = fill; Apply(); }
  void SetHandle(RectTransform* handle) { handle_ = handle; Apply(); }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool i) { interactable_ = i; }
  Signal<float>& Changed() { return changed_; }
  void OnChanged(std::function<void(float)> fn) { changed_.ConnectForever(std::move(fn)); }

  bool HandlesPress() const override { return interactable_; }
  bool HandlesDrag() const override { return interactable_; }
  void OnPointerDown(const PointerEvent& e) override { SetFromPointer(e.position); }
  void OnDrag(const PointerEvent& e) override { SetFromPointer(e.position); }

 private:
  void SetFromPointer(Vec2 screen);
  void Apply();
  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_numbers_ = false;
  bool interactable_ = true;
  Direction direction_ = Direction::LeftToRight;
  RectTransform* fill_ = nullptr;
  RectTransform* handle_ = nullptr;
  Signal<float> changed_;
};

}  // namespace pf
