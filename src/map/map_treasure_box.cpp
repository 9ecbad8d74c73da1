#include "map/map_treasure_box.hpp"

#include "engine/motion/sequence.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "map/level_point.hpp"
#include "map/long_map.hpp"

namespace pf {

namespace {
constexpr const char* kGlowArt = "art/app/map/box_glow.svg";
constexpr const char* kBurstArt = "art/app/map/box_burst.svg";
constexpr float kEffectUnits = 100;
constexpr float kGlowPulse = 1.15f, kGlowSeconds = 0.8f;

bool FirstVisit() { return LongMap::FirstEntryPending && LongMap::FirstEntryPending(); }
}  // namespace

void BoxDropDown::Awake() { homeParent = GetNode().Parent(); }

void BoxDropDown::OnEnable() {
  Node& box = GetNode();
  LevelPoint* point = homeParent ? homeParent->GetComponentInParent<LevelPoint>() : nullptr;
  if (FirstVisit() && point && point->GetLevelIndex() == kFirstVisitLevel) {
    box.SetLocalScale(Vec2{0, 0});
    const Vec2 big{1.05f, 1.05f}, small{0.9f, 0.9f};
    Sequence{}
        .AppendInterval(kAppearDelay)
        .Call([this] { OnAppear(); })
        .Append(ScaleTo(box, big, kWobbleStep))
        .Append(ScaleTo(box, small, kWobbleStep))
        .Append(ScaleTo(box, big, kWobbleStep))
        .Append(ScaleTo(box, Vec2{1, 1}, kWobbleStep))
        .OnComplete([this] { ShowIdleEffect(); })
        .Run(&box);
    return;
  }
  Reset();
  ShowIdleEffect();
}

void BoxDropDown::OnDisable() { Reset(); }

void BoxDropDown::Reset() {
  Node& box = GetNode();
  Tweens().KillOwner(&box);
  box.SetLocalScale(Vec2{1, 1});
  if (RectTransform* r = box.Rect()) r->SetAnchoredPosition({kRestPosition.x, -kRestPosition.y});
}

void BoxDropDown::ShowIdleEffect() {
  if (idleEffect) return;
  Image* glow = ui::MakeImage(&GetNode(), "IdleEffect", kGlowArt, {0.5f, 0.5f}, {kEffectUnits, kEffectUnits});
  glow->SetRaycastTarget(false);
  idleEffect = &glow->GetNode();
  idleEffect->SetLocalScale(kIdleScale / 0.6f);
  ScaleTo(*idleEffect, kGlowPulse, kGlowSeconds).SetLoops(-1, LoopType::Yoyo).Run();
}

void BoxDropDown::OnAppear() {
  AudioManager::Instance().PlaySound(kAppearSound);
  PlayCollectEffect(homeParent, kCollectScale);
}

void BoxDropDown::PlayCollectEffect(Node* parent, float scale) {
  if (!parent) return;
  Image* burst = ui::MakeImage(parent, "CollectEffect", kBurstArt, {0.5f, 0.5f}, {kEffectUnits, kEffectUnits});
  burst->SetRaycastTarget(false);
  Node& n = burst->GetNode();
  n.SetLocalScale(scale / kEffectUnits * 0.5f);
  ScaleTo(n, scale / kEffectUnits * 2, static_cast<float>(kCollectSeconds), Ease::OutCubic).Run();
  FadeTo(*burst, 0, static_cast<float>(kCollectSeconds)).Run();
  n.Destroy(kCollectSeconds);
}

}  // namespace pf
