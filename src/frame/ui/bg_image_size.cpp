/*
 * Builds a centred background picture and keeps it scaled to cover its parent through a repeating
 * task that lives while the component is enabled. The sprite override is separate from that loop
 * and changes when RefreshBackgroundSprite is called.
 */
#include "frame/ui/bg_image_size.hpp"

#include <algorithm>

#include "board/core/game_play.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/screen.hpp"

namespace pf {

BGImageSize* BGImageSize::Instance = nullptr;

BGImageSize::~BGImageSize() {
  // A newer instance may have taken the pointer already; destroying an older one must not clear
  // it.
  if (Instance == this) Instance = nullptr;
}

BGImageSize* BGImageSize::Build(Node* parent, const std::string& name, const std::string& sprite) {
  Node* picture = parent->AddChild(name);
  auto* r = picture->AddComponent<RectTransform>();
  r->SetAnchor({0.5f, 0.5f});
  r->SetPivot({0.5f, 0.5f});
  r->SetSizeDelta({kDesignWidth, kDesignHeight});
  auto* image = picture->AddComponent<Image>();
  image->SetSprite(sprite);
  auto* fit = picture->AddComponent<BGImageSize>();
  fit->mImage = image;
  return fit;
}

float BGImageSize::CoverScale(float width, float height) {
  // The larger ratio leaves no gap: 1440 x 1280 gives max(2, 1) = 2, so the picture overflows
  // vertically.
  return std::max(width / kDesignWidth, height / kDesignHeight);
}

void BGImageSize::UpdateSize() {
  Node* parentNode = GetNode().Parent();
  RectTransform* pr = parentNode ? parentNode->Rect() : nullptr;
  // Without a parent rect the screen size is what gets covered.
  const Vec2 parent = pr ? pr->Size() : Screen::Size();
  GetNode().SetLocalScale(CoverScale(parent.x, parent.y));
}

void BGImageSize::RefreshBackgroundSprite() {
  if (!mImage) return;
  const auto& level = GamePlay::mLevelInfo;
  const bool timed = level && level->kind == LevelKind::time_limited_level;
  mImage->SetOverrideSprite(timed ? mSp_Black : std::string());
}

void BGImageSize::OnEnable() { Tasks().Start(this, UpdateSize_Loop()); }
// The loop has no end of its own, so it is stopped here.
void BGImageSize::OnDisable() { Tasks().StopOwner(this); }

Task BGImageSize::UpdateSize_Loop() {
  while (true) {
    UpdateSize();
    co_await Seconds(1);
  }
}

}  // namespace pf
