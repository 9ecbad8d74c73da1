/*
 * Animates and dresses the map's scenery. Clouds take a step each frame, while the cable car rides
 * and the background swap run as tasks with timed waits. Both picture swaps ask IconContainer by
 * name and leave the picture alone when the answer is empty. The skinner makes one pass at its
 * start, so a picture added below it later needs another Reskin.
 */
#include "map/map_decoration.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/fx/skeleton_animation.hpp"
#include "engine/fx/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/app_random.hpp"
#include "frame/services/icon_container.hpp"
#include "map/gold_level_map_point.hpp"
#include "map/level_point.hpp"

namespace pf {

// The clamp drops any overshoot, so a long frame cannot carry a cloud past the wrap: from 10 at
// speed 20 for 1 second, with ends -5 and 300, x goes to -10, is held at -5 and comes back as 300.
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

CableCarWidget* CableCarWidget::Build(Node* parent, const std::string& name, Vec2 at) {
  Node* n = ui::MakeNode(parent, name, {0.5f, 0}, {1, 1});
  n->Rect()->SetAnchoredPosition(at);
  auto* skeleton = n->AddComponent<SkeletonAnimation>();
  skeleton->Load(kSkeleton);
  auto* car = n->AddComponent<CableCarWidget>();
  car->mObj = skeleton;
  return car;
}

void CableCarWidget::OnEnable() { Tasks().Start(this, PlayAnimation()); }

// Ends the endless ride loop; OnEnable starts a new one, so a loop left running would make two.
void CableCarWidget::OnDisable() {
  Tasks().StopOwner(this);
  if (mObj) mObj->ClearTracks();
}

Task CableCarWidget::PlayAnimation() {
  // Build sets mObj only after adding the component; this wait comes before the first read of it.
  co_await NextFrame();
  while (true) {
    if (mObj) {
      mObj->ClearTracks();
      mObj->AddAnimation(0, kAnimation, false, 0);
    }
    // Counted from the start of a ride, since nothing here waits for the animation to finish.
    co_await Seconds(AppRandomBetween(kMinPause, kMaxPause));
  }
}

void MapBackgroundLoader::Start() { Tasks().Start(this, LoadPic()); }

Task MapBackgroundLoader::LoadPic() {
  co_await Seconds(kDelay);
  const std::string sprite = IconContainer::Instance().GetIcon(kIcon);
  if (sprite.empty() || !mImageBG) co_return;
  mImageBG->SetSprite(sprite);
  if (RectTransform* r = mImageBG->GetNode().Rect())
    if (auto size = Resources::SpriteSize(sprite)) r->SetSizeDelta(*size);
}

// A view into the path: the map's start asks it of some two thousand pictures.
std::string_view SpriteRendererSkinner::SpriteName(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  // Only the last extension goes: "a.b.png" gives "a.b", and a name whose only dot comes first
  // stays whole.
  if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
  return name;
}

namespace {

// Builds the deferred children below `n` other than a level or gold point's.
void BuildDeferredOtherThanPoints(const Node& n) {
  // ChildCount is called for its effect of building the children; it has to come before the walk
  // over BuiltChildren, which then reaches them.
  if (n.ChildrenDeferred() && !n.GetComponent<LevelPoint>() && !n.GetComponent<GoldLevelMapPoint>()) n.ChildCount();
  for (const auto& c : n.BuiltChildren()) BuildDeferredOtherThanPoints(*c);
}

}  // namespace

void SpriteRendererSkinner::Reskin() {
  const IconContainer& icons = IconContainer::Instance();
  // The map's pictures share a few dozen sprites: each is looked up once.
  std::unordered_map<std::string, std::string> skins;
  // The returned reference stays valid while further sprites are added, as an unordered_map does
  // not move its elements. Empty answers are kept too, so a sprite without an icon is also looked
  // up once.
  auto skin = [&icons, &skins](const std::string& sprite) -> const std::string& {
    auto it = skins.find(sprite);
    if (it == skins.end())
      it = skins.emplace(sprite, sprite.empty() ? std::string() : icons.GetIcon(SpriteName(sprite))).first;
    return it->second;
  };
  // The level and gold points not built yet stay so when no picture of theirs has an icon: the
  // walk would change nothing in them.
  const auto& point_sprites = LevelPoint::PictureSprites();
  const bool points_skinned =
      !skin(GoldLevelMapPoint::kArt).empty() ||
      std::any_of(point_sprites.begin(), point_sprites.end(), [&](const std::string& s) { return !skin(s).empty(); });
  if (!points_skinned) BuildDeferredOtherThanPoints(GetNode());
  auto collect = [&](auto& out, std::uint16_t kinds) {
    if (points_skinned) GetNode().GetComponentsInChildren(out, true, kinds);
    else GetNode().GetBuiltComponentsInChildren(out, true, kinds);
  };
  std::vector<Image*> images;
  collect(images, kKindGraphic);
  for (Image* image : images)
    if (const std::string& icon = skin(image->Sprite()); !icon.empty()) image->SetSprite(icon);
  std::vector<SpriteRenderer*> sprites;
  collect(sprites, kKindRenderable);
  for (SpriteRenderer* sprite : sprites)
    if (const std::string& icon = skin(sprite->Sprite()); !icon.empty()) sprite->SetSprite(icon);
}

}  // namespace pf
