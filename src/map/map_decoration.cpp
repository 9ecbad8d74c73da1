#include "map/map_decoration.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen.hpp"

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
  Node* parentNode = GetNode().Parent();
  RectTransform* pr = parentNode ? parentNode->Rect() : nullptr;
  const Vec2 parent = pr ? pr->Size() : Screen::Size();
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
