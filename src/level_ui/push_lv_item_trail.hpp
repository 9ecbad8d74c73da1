#pragma once
#include <functional>

#include "board/item_types.hpp"
#include "board/core/grid_pos.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

// One win-streak bomb flying from the streak box to its cube: a quadratic curve in the parent's
// space, on the frame clock, so a flight of 0 s lands on its first frame. On arrival it hands the
// cell, kind and colour to `mRoot` and hides.
class PushLvItemTrail : public Component {
 public:
  using Arrived = std::function<void(GridPos, EItemType, EColorType)>;
  Arrived mRoot;

  void Setup(GridPos target, Vec2 control, Vec2 end, EItemType kind, EColorType colour, float duration);
  void Arrive();
  // The point at t (0..1) of the curve.
  static Vec2 CurvePoint(Vec2 start, Vec2 control, Vec2 end, float t);

  bool Running() const { return running_; }
  float Duration() const { return duration_; }
  Vec2 StartPoint() const { return start_; }
  Vec2 ControlPoint() const { return control_; }
  Vec2 EndPoint() const { return end_; }

 protected:
  void Start() override;
  void Update(const FrameClock& clock) override;

 private:
  GridPos target_{};
  EItemType kind_ = EItemType::bomb;
  EColorType colour_ = EColorType::none;
  bool running_ = false;
  float duration_ = 0, elapsed_ = 0;
  Vec2 start_{}, control_{}, end_{};
};

}  // namespace pf
