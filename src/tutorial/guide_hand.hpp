#pragma once
#include "engine/scene/component.hpp"

namespace pf {

class Node;

// The pointing hand's tap motion: from the start mark to the end mark, eased, after a short
// delay, over and over while the hand shows. Hidden, it forgets the motion: the next show
// starts again at the start mark.
class GuideHand : public Component {
 public:
  static constexpr float kDelay = 0.2f;
  // Seconds per unit of distance between the marks; one unit is 100 design pixels, so a mark
  // 60 pixels off takes 0.3 s.
  static constexpr float kSecondsPerUnit = 0.5f;
  static constexpr float kUnit = 100;

  Node* mStartPos = nullptr;
  Node* mEndPos = nullptr;
  Node* mHand = nullptr;

  // Seconds into the current loop (0 while hidden).
  float LoopTime() const { return time_; }
  float Duration() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(const FrameClock& clock) override;

 private:
  void Apply() const;
  float time_ = 0;
};

}  // namespace pf
