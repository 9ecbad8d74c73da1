/*
 * Builds and animates the prize pop-ups and the falling lock. The prize widget runs one task that
 * makes an element for each list entry, places it and starts its animation, a tween sequence. The
 * lock uses no tween: its per-frame update records a start point, follows a curve from there and
 * destroys the node at the end.
 */
#include "rewards/endless_treasure/endless_treasure_effects.hpp"

#include <cmath>

#include "engine/motion/sequence.hpp"
#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"

namespace pf {
namespace {

constexpr Vec2 kPeak{150, 400};
constexpr Vec2 kEnd{300, -1000};

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

// ---- got-prize element ----

void EndlessTreasureGetPrizeElement::Awake() {
  Node& n = GetNode();
  mCanvasGroup = n.GetComponent<CanvasGroup>();
  // The child names here must match those MakePrefab gives; an icon that is not found stays null,
  // and Show skips it.
  if (Node* icon = n.FindChild("Icon")) mIcon = icon->GetComponent<Image>();
  mText = FindText(n, "Text");
}

void EndlessTreasureGetPrizeElement::Show(const PrizeCountText& prize) {
  if (mIcon) mIcon->SetOverrideSprite(IconContainer::Instance().GetIcon(prize.icon));
  if (mText) mText->SetText(prize.count);
  Node& n = GetNode();
  n.SetLocalScale(0.f);
  // UI y points down: rising is a smaller y.
  const float risenY = n.LocalPosition().y - kRise;
  Sequence seq;
  // Four scale steps of 0.1 s, a hold of 0.5 s and a rise of 0.5 s add up to kVisibleSeconds.
  seq.Append(ScaleTo(n, {1.05f, 1.05f}, 0.1f))
      .Append(ScaleTo(n, {0.9f, 0.9f}, 0.1f))
      .Append(ScaleTo(n, {1.05f, 1.05f}, 0.1f))
      .Append(ScaleTo(n, {1.f, 1.f}, 0.1f))
      .AppendInterval(0.5f)
      .Append(MoveY(n, risenY, 0.5f, Ease::OutSine));
  // Joined to the step appended last, the rise, so the two share the same 0.5 s.
  if (mCanvasGroup) seq.Join(FadeTo(*mCanvasGroup, 0.f, 0.5f, Ease::InExpo));
  seq.Run(&n);
}

// ---- got-prize widget ----

Node* EndlessTreasureGetPrizeWidget::MakePrefab(Node* parent) {
  Node* e = ui::MakeNode(parent, "GetPrizeElement", {0.5f, 0.5f}, {120, 120});
  e->AddComponent<CanvasGroup>();
  Image* plate = ui::MakeImage(e, "Plate", "art/app/endless_treasure/prize_glow.svg", {0.5f, 0.5f}, {120, 120});
  plate->SetRaycastTarget(false);
  ui::MakeImage(e, "Icon", "art/items/gold.svg", {0.5f, 0.42f}, {80, 80})->SetRaycastTarget(false);
  Text* t = dialog_kit::Label(e, "Text", {0.5f, 0.88f}, {120, 40}, 30, {1, 1, 1, 1});
  t->SetOutline(true, dialog_kit::kDark, 3);
  // Added last, so the canvas group, icon and text already exist when Awake looks for them.
  e->AddComponent<EndlessTreasureGetPrizeElement>();
  return e;
}

void EndlessTreasureGetPrizeWidget::ShowPrize(std::vector<EndlessTreasurePrizeLayout> list) {
  Tasks().Start(this, [](EndlessTreasureGetPrizeWidget* w, std::vector<EndlessTreasurePrizeLayout> entries) -> Task {
    for (const EndlessTreasurePrizeLayout& entry : entries) {
      Node* e = MakePrefab(&w->GetNode());
      // Must come before Show, which works out the risen height from the node's position.
      e->SetWorldPosition(entry.start);
      ++w->shown_;
      if (auto* el = e->GetComponent<EndlessTreasureGetPrizeElement>()) el->Show(entry.prize);
      // Delays of 0.2 and 0.3 put the third entry about 0.5 s after the first.
      co_await Seconds(entry.delay);
    }
  }(this, std::move(list)));
}

// ---- falling lock ----

Vec2 EndlessTreasureLockDrop::CurvePoint(Vec2 p0, float t) {
  // p1 only pulls the curve towards itself: from (0, 0), t = 0.5 gives (150, -50).
  const Vec2 p1{p0.x + kPeak.x, p0.y + kPeak.y}, p2{p0.x + kEnd.x, p0.y + kEnd.y};
  const float u = 1 - t;
  return {u * u * p0.x + 2 * t * u * p1.x + t * t * p2.x, u * u * p0.y + 2 * t * u * p1.y + t * t * p2.y};
}

float EndlessTreasureLockDrop::Duration() {
  // The legs are about 427 and 1408 units long, so 1835 / 2000 gives roughly 0.92 s.
  return (Length(kPeak) + Length({kEnd.x - kPeak.x, kEnd.y - kPeak.y})) / kSpeed;
}

Node* EndlessTreasureLockDrop::Make(Node* parent, Vec2 worldPosition) {
  Node* root = ui::MakeNode(parent, "LockDrop", {0.5f, 0.5f}, {90, 90});
  root->SetWorldPosition(worldPosition);
  Image* lock = ui::MakeImage(root, "LockObj", "art/app/endless_treasure/lock.svg", {0.5f, 0.5f}, {90, 90});
  lock->SetRaycastTarget(false);
  // The picture is a child of the moving node, so the spin turns the picture alone.
  root->AddComponent<EndlessTreasureLockDrop>()->mLockObj = &lock->GetNode();
  return root;
}

void EndlessTreasureLockDrop::Update(const FrameClock& clock) {
  const float dt = static_cast<float>(clock.Delta());
  if (mLockObj) mLockObj->SetRotation(mLockObj->Rotation() + kSpinDegreesPerSecond * dt);
  Node& n = GetNode();
  // The arc starts from where the lock stands one frame after it appeared. Screen y points down,
  // the arc's up.
  if (!waited_) {
    waited_ = true;
    return;
  }
  // The start is recorded on the second update and movement begins on the third, while the spin
  // runs from the first.
  if (!begun_) {
    begun_ = true;
    const Vec2 at = n.WorldPosition();
    p0_ = {at.x, -at.y};
    duration_ = Duration();
    elapsed_ = 0;
    return;
  }
  // Clamping makes the last step land exactly on t = 1, however long the frame was.
  elapsed_ = std::min(duration_, elapsed_ + dt);
  const Vec2 p = CurvePoint(p0_, duration_ > 0 ? elapsed_ / duration_ : 1.f);
  n.SetWorldPosition({p.x, -p.y});
  if (elapsed_ >= duration_) n.Destroy();
}

}  // namespace pf
