#pragma once
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "rewards/endless_treasure/endless_treasure_pro_manager.hpp"

namespace pf {

class CanvasGroup;
class Image;
class Node;
class Text;

// One entry of a got-prize list: the prize, where it pops up (on the window, which the widget
// covers) and the wait before the next entry.
struct EndlessTreasurePrizeLayout {
  PrizeCountText prize;
  Vec2 start{0, 0};
  float delay = 0;
};

// One prize popping up over its cell, then rising and fading away (1.4 s). It stays, invisible.
class EndlessTreasureGetPrizeElement : public Component {
 public:
  static constexpr float kVisibleSeconds = 1.4f;
  static constexpr float kRise = 100;
  Node* mEffect_Collect = nullptr;
  CanvasGroup* mCanvasGroup = nullptr;
  Image* mIcon = nullptr;
  Text* mText = nullptr;

  void Show(const PrizeCountText& prize);

 protected:
  void Awake() override;
};

// The prizes of a claimed step, one after the other.
class EndlessTreasureGetPrizeWidget : public Component {
 public:
  // Builds one got-prize element under `parent` (the element's own template).
  static Node* MakePrefab(Node* parent);
  void ShowPrize(std::vector<EndlessTreasurePrizeLayout> list);
  // Elements started so far (they are not reused).
  int ShownCount() const { return shown_; }

 private:
  int shown_ = 0;
};

// The lock of a newly opened step thrown off in an arc: up and to the right, then a 1000-unit
// fall, spinning; it removes itself at the end.
class EndlessTreasureLockDrop : public Component {
 public:
  static constexpr float kSpeed = 2000;
  static constexpr float kSpinDegreesPerSecond = -120;
  Node* mLockObj = nullptr;

  // The arc's point at t (0..1) for a lock starting at p0, y upwards: a quadratic Bézier through
  // p0 + (150, 400) to p0 + (300, -1000).
  static Vec2 CurvePoint(Vec2 p0, float t);
  // Seconds along the two legs at kSpeed.
  static float Duration();
  static Node* Make(Node* parent, Vec2 worldPosition);

 protected:
  void Update(const FrameClock& clock) override;

 private:
  bool begun_ = false, waited_ = false;
  float duration_ = 0, elapsed_ = 0;
  Vec2 p0_{};
};

}  // namespace pf
