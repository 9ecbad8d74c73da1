/*
 * Moves its node along a quadratic curve, one step per frame, starting from the local position the
 * node has when Setup runs.
 */
#include "level_ui/push_lv_item_trail.hpp"

#include <algorithm>

#include "engine/clock.hpp"
#include "engine/scene/node.hpp"

namespace pf {

// The weights sum to 1: at t = 0.5 they are 0.25, 0.5 and 0.25.
Vec2 PushLvItemTrail::CurvePoint(Vec2 start, Vec2 control, Vec2 end, float t) {
  const float u = 1 - t;
  return {start.x * u * u + control.x * 2 * u * t + end.x * t * t, start.y * u * u + control.y * 2 * u * t + end.y * t * t};
}

void PushLvItemTrail::Setup(GridPos target, Vec2 control, Vec2 end, EItemType kind, EColorType colour, float duration) {
  target_ = target;
  control_ = control;
  end_ = end;
  kind_ = kind;
  colour_ = colour;
  duration_ = std::max(0.f, duration);
  start_ = GetNode().LocalPosition();
  elapsed_ = 0;
  running_ = true;
}

void PushLvItemTrail::Start() {
  if (Node* image = GetNode().FindChild("Image")) image->SetLocalScale(0.9f);
}

void PushLvItemTrail::Update(const FrameClock& clock) {
  if (!running_) return;
  // Tested before the step, so the node stands at its end point for a frame before arriving, and a
  // duration of 0 never reaches the division below.
  if (elapsed_ >= duration_) {
    running_ = false;
    Arrive();
    return;
  }
  elapsed_ = std::min(duration_, elapsed_ + static_cast<float>(clock.Delta()));
  GetNode().SetLocalPosition(CurvePoint(start_, control_, end_, elapsed_ / duration_));
}

void PushLvItemTrail::Arrive() {
  if (mRoot) mRoot(target_, kind_, colour_);
  GetNode().SetActive(false);
}

}  // namespace pf
