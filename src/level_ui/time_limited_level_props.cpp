/*
 * Builds and moves the two figures that show how a timed level's clock stands. Make creates both
 * node trees, and each component's Awake finds its parts there by name, measures the path between
 * its two end markers and hides the group. PlayHit shows or hides a figure for the level that
 * starts, after which SetProgress turns a fraction of the path into a position; while the group is
 * hidden, SetProgress does nothing. The current instance of each figure is kept in a file-level
 * pointer.
 */
#include "level_ui/time_limited_level_props.hpp"

#include <cmath>

#include "engine/motion/sequence.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"

namespace pf {
namespace {

MineObject* gMine = nullptr;
SkiingObject* gSkier = nullptr;
constexpr float kPropScale = 1.15f;
constexpr const char* kScream = "small_game_scream";

// Accepts a pair of neighbouring timed levels: first = 0 takes indexes 0 and 1, first = 2 takes 2
// and 3.
bool OnItsLevel(const LevelInfo& level, int first) {
  return level.kind == LevelKind::time_limited_level && (level.levelIndex == first || level.levelIndex == first + 1);
}

Vec2 Anchored(const Node* n) { return n && n->Rect() ? n->Rect()->AnchoredPosition() : Vec2{}; }

void MoveDrill(Node* drill, Vec2 to, float seconds) {
  if (!drill || !drill->Rect()) return;
  // An earlier move still under way would go on writing the position and pull the drill away from
  // the new target.
  Tweens().KillOwner(drill->Rect());
  if (seconds <= 0) {
    drill->Rect()->SetAnchoredPosition(to);
    return;
  }
  AnchoredMoveTo(*drill->Rect(), to, seconds, Ease::Linear).Run();
}

Node* Place(Node* parent, const char* name, Vec2 at) {
  Node* n = ui::MakeNode(parent, name, {0.5f, 0.5f}, {10, 10});
  n->Rect()->SetAnchoredPosition(at);
  return n;
}

}  // namespace

MineObject* MineObject::Instance() { return gMine; }
SkiingObject* SkiingObject::Instance() { return gSkier; }

void MineObject::Awake() {
  gMine = this;
  Node& n = GetNode();
  mGroup = n.FindChild("Group");
  mBlackCover = n.FindDeep("BlackCover");
  mDrill = n.FindDeep("Drill");
  mLeft = n.FindDeep("Left");
  mRight = n.FindDeep("Right");
  if (Node* fx = n.FindDeep("Effects"))
    for (const auto& c : fx->Children()) mEffectList.push_back(c.get());
  // With the markers set by Make this is 240 - (-240) = 480.
  span = Anchored(mRight).x - Anchored(mLeft).x;
  if (mGroup) mGroup->SetActive(false);
}

void MineObject::OnDestroy() {
  // The shake loops without end and writes to the drill, so it has to stop with the prop.
  Tweens().KillOwner(this);
  // A newer instance may have taken the pointer already; it must not be cleared then.
  if (gMine == this) gMine = nullptr;
}

bool MineObject::Shown() const { return mGroup && mGroup->ActiveSelf(); }
Vec2 MineObject::DrillPosition() const { return Anchored(mDrill); }

// On a level of another kind or index this hides the figure, so it can be called at the start of
// whichever level comes up.
void MineObject::PlayHit(const LevelInfo& level) {
  if (!mGroup) return;
  if (!OnItsLevel(level, 0)) {
    mGroup->SetActive(false);
    return;
  }
  mGroup->SetActive(true);
  GetNode().SetLocalScale(kPropScale);
  for (Node* fx : mEffectList) fx->SetActive(true);
  // The drill shakes while it works.
  if (mDrill) {
    Node* d = mDrill;
    // Owned by the prop, so stopping the drill leaves its move along the rail running.
    Shake(this, [d] { return d->Rotation(); }, [d](float r) { d->SetRotation(r); }, 6.f, ShakeParams{1.f, 12, 90, false})
        .AlsoOwnedBy(d)
        .SetLoops(-1)
        .Run();
  }
  AudioManager::Instance().PlaySound(kScream);
}

// Fraction 0 is the left end and 1 the right: at 0.25 the drill stands at x = -240 + 480 * 0.25 =
// -120. A falling fraction therefore moves it from right to left.
void MineObject::SetProgress(float fraction, float seconds) {
  if (!Shown()) return;
  const Vec2 left = Anchored(mLeft);
  MoveDrill(mDrill, {left.x + span * fraction, left.y}, seconds);
}

void MineObject::StopDrill() {
  Tweens().KillOwner(this);
  // The shake can be cut off in mid-swing, so the drill is set upright again.
  if (mDrill) mDrill->SetRotation(0);
  for (Node* fx : mEffectList) fx->SetActive(false);
}

void MineObject::PlayTerrified() {
  if (!Shown() || !mGroup) return;
  RectTransform* r = mGroup->Rect();
  if (!r) return;
  Shake(r, [r] { return r->AnchoredPosition(); }, [r](Vec2 p) { r->SetAnchoredPosition(p); }, Vec2{18, 6},
        ShakeParams{0.6f, 20, 90, true})
      .AlsoOwnedBy(mGroup)
      .Run();
}

void SkiingObject::Awake() {
  gSkier = this;
  Node& n = GetNode();
  mGroup = n.FindChild("Group");
  mDrill = n.FindDeep("Skier");
  mLeft = n.FindDeep("Top");
  mRight = n.FindDeep("Bottom");
  const Vec2 a = Anchored(mLeft), b = Anchored(mRight);
  // The path is slanted, so its length comes from both axes. From (-250, -50) to (230, 40) the
  // steps are 480 and 90, and span is about 488.4.
  span = std::hypot(b.x - a.x, b.y - a.y);
  // When both markers coincide, the default direction (1, 0) stays and a division by zero is
  // avoided.
  if (span > 0) direction = {(b.x - a.x) / span, (b.y - a.y) / span};
  if (mGroup) mGroup->SetActive(false);
}

void SkiingObject::OnDestroy() {
  if (gSkier == this) gSkier = nullptr;
}

bool SkiingObject::Shown() const { return mGroup && mGroup->ActiveSelf(); }
Vec2 SkiingObject::DrillPosition() const { return Anchored(mDrill); }

void SkiingObject::PlayHit(const LevelInfo& level) {
  if (!mGroup) return;
  if (!OnItsLevel(level, 2)) {
    mGroup->SetActive(false);
    return;
  }
  mGroup->SetActive(true);
  GetNode().SetLocalScale(kPropScale);
  AudioManager::Instance().PlaySound(kScream);
}

// Goes from the top marker along the unit direction: fraction 0.5 gives about (-10, -5), halfway
// down the slope.
void SkiingObject::SetProgress(float fraction, float seconds) {
  if (!Shown()) return;
  const Vec2 a = Anchored(mLeft);
  MoveDrill(mDrill, {a.x + direction.x * span * fraction, a.y + direction.y * span * fraction}, seconds);
}

namespace time_limited_props {

void Make(Node& parent) {
  Node* mine = ui::MakeNode(&parent, "MineObject", {0.5f, 0.5f}, {600, 160});
  Node* group = ui::MakeNode(mine, "Group", {0.5f, 0.5f}, {600, 160});
  Image* cover = ui::MakeImage(group, "BlackCover", "", {0.5f, 0.5f}, {600, 160});
  cover->SetColor({0, 0, 0, 0.6f});
  cover->GetNode().SetActive(false);
  ui::MakeImage(group, "Rail", "art/app/special/mine_rail.svg", {0.5f, 0.7f}, {600, 40})->SetRaycastTarget(false);
  Place(group, "Left", {-240, -10});
  Place(group, "Right", {240, -10});
  Image* drill = ui::MakeImage(group, "Drill", "art/app/special/mine_cart.svg", {0.5f, 0.5f}, {140, 120});
  drill->SetRaycastTarget(false);
  // The cart starts at the right marker, the place that fraction 1 stands for.
  drill->GetNode().Rect()->SetAnchoredPosition({240, -10});
  Node* fx = ui::MakeNode(&drill->GetNode(), "Effects", {0.5f, 0.5f}, {140, 120});
  for (int i = 0; i < 2; ++i) {
    Image* dust = ui::MakeImage(fx, "Dust" + std::to_string(i), "art/app/special/dust.svg", {i ? 0.1f : 0.0f, 0.9f}, {60, 40});
    dust->SetRaycastTarget(false);
  }
  // Added after the children, because Awake looks them up by name.
  mine->AddComponent<MineObject>();

  Node* ski = ui::MakeNode(&parent, "SkiingObject", {0.5f, 0.5f}, {600, 160});
  Node* slope = ui::MakeNode(ski, "Group", {0.5f, 0.5f}, {600, 160});
  ui::MakeImage(slope, "Slope", "art/app/special/ski_slope.svg", {0.5f, 0.5f}, {600, 160})->SetRaycastTarget(false);
  Place(slope, "Top", {-250, -50});
  Place(slope, "Bottom", {230, 40});
  Image* skier = ui::MakeImage(slope, "Skier", "art/app/special/skier.svg", {0.5f, 0.5f}, {96, 96});
  skier->SetRaycastTarget(false);
  skier->GetNode().Rect()->SetAnchoredPosition({230, 40});
  ski->AddComponent<SkiingObject>();
}

}  // namespace time_limited_props

}  // namespace pf
