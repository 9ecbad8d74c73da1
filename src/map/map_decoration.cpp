#include "map/map_decoration.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"

namespace pf {

BGImageSize* BGImageSize::Instance = nullptr;

float CloudMove::Step(float x, float speed, float seconds, float minX, float maxX) {
  x = std::max(minX, x - speed * seconds);
  return x <= minX ? maxX : x;
}

void CloudMove::Update(const FrameClock& clock) {
  RectTransform* r = GetNode().Rect();
  if (!r) return;
  Vec2 p = r->AnchoredPosition();
  p.x = Step(p.x, mSpeed, static_cast<float>(clock.Delta()), mMin_X, mMax_X);
  r->SetAnchoredPosition(p);
}

BGImageSize::~BGImageSize() {
  if (Instance == this) Instance = nullptr;
}

float BGImageSize::CoverScale(float width, float height) {
  return std::max(width / kDesignWidth, height / kDesignHeight);
}

void BGImageSize::UpdateSize() {
  RectTransform* r = GetNode().Rect();
  if (!r) return;
  const Vec2 parent = r->ParentSize();
  GetNode().SetLocalScale(CoverScale(parent.x, parent.y));
}

void BGImageSize::OnEnable() { Tasks().Start(this, UpdateSize_Loop()); }
void BGImageSize::OnDisable() { Tasks().StopOwner(this); }

Task BGImageSize::UpdateSize_Loop() {
  while (true) {
    UpdateSize();
    co_await Seconds(1);
  }
}

}  // namespace pf
