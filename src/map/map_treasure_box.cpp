/*
 * Plays the treasure box's idle glow, its first-visit pop-in, its jump off the map and the fall of
 * a second box onto it. Enabling the box chooses between the pop-in and the plain glow, while the
 * jump and the drop are started from outside. Both finish through Reset, which stops the box's
 * tweens, returns it to its home parent, removes the falling copy and runs the pending drop
 * callback. Anything a new animation changes on the box has to be undone there too. The jump and
 * the drop need a live LongMap with its content and call back at once without it.
 */
#include "map/map_treasure_box.hpp"

#include <utility>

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
constexpr const char* kDropArt = "art/app/map/treasure_box.svg";
// Side of the glow and burst pictures, and the divisor that turns a collect scale into a node
// scale.
constexpr float kEffectUnits = 100;
constexpr float kGlowPulse = 1.15f, kGlowSeconds = 0.8f;

// The hook may be unset, in which case no visit counts as the first.
bool FirstVisit() { return LongMap::FirstEntryPending && LongMap::FirstEntryPending(); }
}  // namespace

// Taken before any jump moves the box under the map's content, so PutHome knows where to return
// it.
void BoxDropDown::Awake() { homeParent = GetNode().Parent(); }

void BoxDropDown::OnEnable() {
  Node& box = GetNode();
  LevelPoint* point = homeParent ? homeParent->GetComponentInParent<LevelPoint>() : nullptr;
  if (FirstVisit() && point && point->GetLevelIndex() == kFirstVisitLevel) {
    // Zero scale keeps the box unseen through the one-second delay. The four wobble steps then
    // take 0.4 s, so the glow starts 1.4 s after enabling.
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

void BoxDropDown::OnDisable() {
  // The drop task is stopped before Reset, so it cannot resume on a hidden box. Reset then runs
  // its callback, and the caller waiting for the drop is not left hanging.
  Tasks().StopOwner(this);
  Reset();
}

void BoxDropDown::Reset() {
  Tweens().KillOwner(&GetNode());
  PutHome();
  if (dropObject) {
    dropObject->Destroy();
    dropObject = nullptr;
  }
  if (auto* image = GetNode().GetComponent<Image>()) image->SetAlpha(1);
  // The member is emptied before the call, so a callback that starts another drop or comes back
  // into Reset cannot run twice.
  if (auto done = std::exchange(dropDone_, nullptr)) done();
}

void BoxDropDown::PutHome() {
  Node& box = GetNode();
  if (homeParent && box.Parent() != homeParent) box.SetParent(homeParent);
  box.SetLocalScale(Vec2{1, 1});
  // Anchored y grows downwards, so 16 units up becomes -16.
  if (RectTransform* r = box.Rect()) r->SetAnchoredPosition({kRestPosition.x, -kRestPosition.y});
}

void BoxDropDown::JumpUp(std::function<void()> done) {
  LongMap* map = LongMap::Instance;
  Node& box = GetNode();
  if (!map || !map->mContent || !box.Rect()) {
    if (done) done();
    return;
  }
  // Over the whole map while it flies: the content's last child, where it stands now.
  const Vec2 at = box.WorldPosition();
  box.SetParent(&map->mContent->GetNode());
  box.SetWorldPosition(at);
  RectTransform& r = *box.Rect();
  // Read after the change of parent, so the position is in the content's space. The offsets below
  // are multiplied by the map's scale to match it.
  const Vec2 p = r.AnchoredPosition();
  const float s = map->Scale();  // out of its visual the box keeps the map's scale itself
  box.SetLocalScale(Vec2{s, s});
  // At scale 1 the box sinks 14 in 0.2 s, then rises to 1986 above its start in 0.5 s. The stretch
  // is over 0.2 s into that flight.
  Sequence{}
      .Append(AnchoredMoveTo(r, {p.x, p.y + kSquashDrop * s}, kSquashSeconds, Ease::OutSine))
      .Join(ScaleTo(box, kSquashScale * s, kSquashSeconds, Ease::OutSine))
      .Append(AnchoredMoveTo(r, {p.x, p.y + (kSquashDrop - kFlight) * s}, kFlightSeconds, Ease::OutSine))
      .Join(ScaleTo(box, kStretchScale * s, kSquashSeconds, Ease::OutSine))
      .OnComplete([this, done] {
        // The box goes home before it is hidden, so the next showing finds it under its level
        // point. The callback comes last and sees the finished state.
        Reset();
        GetNode().SetActive(false);
        if (done) done();
      })
      .Run(&box);
}

void BoxDropDown::StartBoxDrop(std::function<void()> done) {
  if (!GetNode().ActiveInHierarchy() || !LongMap::Instance || !LongMap::Instance->mContent) {
    if (done) done();
    return;
  }
  // Reset runs the callback of an earlier drop. Storing the new one before this call would fire it
  // at once.
  Reset();
  dropDone_ = std::move(done);
  Tasks().Start(this, CreateBoxDrop());
}

Task BoxDropDown::CreateBoxDrop() {
  co_await Seconds(kDropDelay);
  // Fetched after the wait, because the map may have gone during that second.
  LongMap* map = LongMap::Instance;
  if (!map || !map->mContent) {
    Reset();
    co_return;
  }
  // A box falls from above onto this one, which waits unseen under it until it has landed.
  Node& content = map->mContent->GetNode();
  Node* drop = ui::MakeNode(&content, "BoxDrop", {0.5f, 0}, LevelPoint::kSize);
  drop->SetWorldPosition(GetNode().WorldPosition());
  drop->SetLocalScale(map->Scale());
  Image* falling = ui::MakeImage(drop, "Image", kDropArt, {0.5f, 0.5f}, LevelPoint::kSize);
  falling->SetRaycastTarget(false);
  falling->GetNode().Rect()->SetAnchoredPosition({0, -kDropHeight});
  AnchoredMoveTo(*falling->GetNode().Rect(), {0, 0}, static_cast<float>(kDropFall), Ease::OutBounce).Run();
  dropObject = drop;
  // Made transparent rather than inactive: deactivating the node would run OnDisable, which stops
  // this very task.
  if (auto* image = GetNode().GetComponent<Image>()) image->SetAlpha(0);
  co_await Seconds(kDropFall);
  AudioManager::Instance().PlaySound(kDropSound);
  co_await Seconds(kDropSettle);
  Reset();
}

void BoxDropDown::ShowIdleEffect() {
  // The glow is made once and stays as the box's child, so later calls keep the running pulse.
  if (idleEffect) return;
  Image* glow = ui::MakeImage(&GetNode(), "IdleEffect", kGlowArt, {0.5f, 0.5f}, {kEffectUnits, kEffectUnits});
  glow->SetRaycastTarget(false);
  idleEffect = &glow->GetNode();
  // 0.6 / 0.6 gives a start scale of 1, and the pulse swings between 1 and 1.15.
  idleEffect->SetLocalScale(kIdleScale / 0.6f);
  ScaleTo(*idleEffect, kGlowPulse, kGlowSeconds).SetLoops(-1, LoopType::Yoyo).Run();
}

void BoxDropDown::OnAppear() {
  AudioManager::Instance().PlaySound(kAppearSound);
  // The burst hangs on the home parent because the box itself still has zero scale at this moment.
  PlayCollectEffect(homeParent, kCollectScale);
}

void BoxDropDown::PlayCollectEffect(Node* parent, float scale) {
  if (!parent) return;
  Image* burst = ui::MakeImage(parent, "CollectEffect", kBurstArt, {0.5f, 0.5f}, {kEffectUnits, kEffectUnits});
  burst->SetRaycastTarget(false);
  Node& n = burst->GetNode();
  // A scale of 70 starts the burst at 0.35 and grows it to 1.4 while it fades. The node is
  // destroyed after the same two seconds.
  n.SetLocalScale(scale / kEffectUnits * 0.5f);
  ScaleTo(n, scale / kEffectUnits * 2, static_cast<float>(kCollectSeconds), Ease::OutCubic).Run();
  FadeTo(*burst, 0, static_cast<float>(kCollectSeconds)).Run();
  n.Destroy(kCollectSeconds);
}

}  // namespace pf
