#pragma once
#include "engine/motion/tween_handle.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class CanvasGroup;

// The drop-in of a booster slot each time the preview shows: after its delay the slot fades in
// as it falls from above its place, bounces and settles.
class LevelPreviewPropDrop : public Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  // Heights above (negative) or below the resting place, reached in turn; down is positive.
  static constexpr float kStartAbove = -50;
  static constexpr float kBounce[] = {23, -15, 5, 0};
  static constexpr float kBounceSeconds[] = {0.166f, 0.166f, 0.166f, 0.083f};

  explicit LevelPreviewPropDrop(float delay) : mDelayTime(delay) {}

  CanvasGroup* mCanvasGroup = nullptr;
  float mDelayTime = 0;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float startX = 0, restY = 0;
  TweenHandle fade_, drop_;
};

}  // namespace pf
