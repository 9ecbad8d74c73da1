/*
 * Runs the thief beside the board, from charge to landed rope. AddPower fills the charge, and
 * TriggerWhenFull spends it on a timed attack that picks random cubes and sends a ThiefFlyIcon to
 * each; the rope is laid only when a shot arrives. During an attack the board's petSkillRunning
 * flag is held and the screen dimmed, and busyHeld_ remembers this so that an interrupted attack
 * can undo both. One task handle, sequence_, serves the attack and the timed return to idle, so
 * starting one ends the other.
 */
#include "rewards/thief/thief_object.hpp"

#include <cmath>
#include <vector>

#include "board/core/game_play.hpp"
#include "board/damage/board_damage.hpp"
#include "engine/fx/skeleton_animation.hpp"
#include "engine/fx/sprite_renderer.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/app_random.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/pet_links.hpp"
#include "frame/services/thief_links.hpp"
#include "frame/ui/ui_helper.hpp"

namespace pf {
namespace {

constexpr float kCell = 0.76f;  // a board cell in board units
constexpr int kShotOrder = 7;
constexpr int kHitOrder = 501;  // over the board's views
constexpr float kHitSeconds = 2;

// Gives the cell's centre: cell (2, 3) lies at (1.90, 2.66).
Vec2 CellToBoard(int x, int y) { return {x * kCell + kCell / 2, y * kCell + kCell / 2}; }

// A node's centre in the HUD's canvas points (the HUD's children anchor at its top-left).
std::optional<Vec2> HudPointOf(const Node* node, const Node* hud) {
  if (!node || !node->Rect() || !hud || !hud->Rect()) return std::nullopt;
  const RectF r = node->Rect()->ScreenBounds();
  const RectF h = hud->Rect()->ScreenBounds();
  // Screen units per canvas point: a HUD 1500 wide on screen and 750 in canvas points gives 2, so
  // a node 300 from its left edge is at 150. The fallback of 1 avoids dividing by zero when the
  // HUD has no width.
  const float k = h.w > 0 ? h.w / hud->Rect()->Size().x : 1.f;
  return Vec2{(r.x + r.w / 2 - h.x) / k, (r.y + r.h / 2 - h.y) / k};
}

}  // namespace

ThiefObject* ThiefObject::Instance = nullptr;
// Charge and settings are static, so the developer panel can change the settings with no thief on
// screen.
int ThiefObject::ThiefPower = 0;
int ThiefObject::MaxPowerNum = 15;
int ThiefObject::ChainNum = 2;

ThiefObject::ThiefObject() { Instance = this; }
ThiefObject::~ThiefObject() {
  // Clears only its own entry: a newer thief may have taken Instance over already.
  if (Instance == this) Instance = nullptr;
}

ThiefObject* ThiefObject::Build(Node& slot) {
  if (Node* n = slot.FindChild("ThiefObject")) return n->GetComponent<ThiefObject>();
  Button* b = ui::MakeButton(&slot, "ThiefObject", "art/app/thief/slot_glow.svg", {150, 150}, {0.5f, 0.5f});
  Node* n = &b->GetNode();
  Node* anim = ui::MakeNode(n, "Anim", {0.5f, 0.9f}, {150, 150});
  anim->AddComponent<SkeletonAnimation>()->Load(kSkeleton);
  ui::MakeNode(n, "LauncherPos", {0.7f, 0.3f}, {4, 4});
  // Added after its children, because Awake looks up Anim and LauncherPos by name.
  auto* thief = n->AddComponent<ThiefObject>();
  b->OnClick([thief] {
    // Taken only while the board is idle, so a tap never cuts an attack short.
    const PetLinks& hud = PetLinksOf();
    // An unset canUseHud lets the tap through; the running-skill check below still applies.
    if (hud.canUseHud && !hud.canUseHud()) return;
    GamePlay* board = GamePlay::Instance();
    if (board && board->Status().petSkillRunning) return;
    thief->PlayClick();
  });
  return thief;
}

void ThiefObject::Awake() {
  mLauncherPos = GetNode().FindChild("LauncherPos");
  if (Node* a = GetNode().FindChild("Anim")) mAnim = a->GetComponent<SkeletonAnimation>();
}

// Each time the figure is shown it starts from an empty charge, so nothing carries over from an
// earlier level.
void ThiefObject::OnEnable() {
  ThiefPower = 0;
  ToIdle(0);
  RefreshHud();
}

void ThiefObject::OnDisable() { StopSequences(); }

// Gives back the board flag and the dimming only if this thief took them; otherwise stopping a
// mere idle timer would clear a flag another skill had set. The board may be gone by now, and the
// dimming is lifted regardless.
void ThiefObject::StopSequences() {
  sequence_.Stop();
  if (busyHeld_)
    if (GamePlay* board = GamePlay::Instance()) board->Status().petSkillRunning = false;
  if (busyHeld_) pet_links::DimForSkill(false);
  busyHeld_ = false;
}

void ThiefObject::RefreshHud() {
  if (auto& f = ThiefEntry().refreshHudPower) f(ThiefPower, MaxPowerNum);
}

void ThiefObject::AddPower(int n) {
  // Surplus is dropped: at 14 of 15, adding 3 gives 15, so no more than one shot is ever stored.
  ThiefPower = std::min(ThiefPower + n, MaxPowerNum);
  RefreshHud();
}

void ThiefObject::TriggerWhenFull() {
  if (ThiefPower < MaxPowerNum) return;
  GamePlay* board = GamePlay::Instance();
  // Leaves the charge full when there is no board or the goals are met.
  if (!board || board->Goals().AreTargetsComplete()) return;
  // Comes before the new attack, so an older one gives back its hold first and can't release the
  // new one's.
  StopSequences();
  sequence_ = Tasks().Start(this, PlayAttackProcess());
  ThiefPower = 0;
  RefreshHud();
}

// The ropes leave at 0.6 s and the thief is idle again at 1.5 s. An attack stopped before 0.6 s
// shoots nothing, and its charge is already spent.
Task ThiefObject::PlayAttackProcess() {
  if (GamePlay* board = GamePlay::Instance()) board->Status().petSkillRunning = true;
  busyHeld_ = true;
  pet_links::DimForSkill(true);
  AudioManager::Instance().PlaySound("sound_pet_woodpecker_attack");
  if (mAnim) mAnim->SetAnimation(0, "attack", false);
  co_await Seconds(kShootAt);
  ShootRopes();
  co_await Seconds(kIdleAfterShot);
  // Also ends a tap's state. If the attack cut off a click animation, its return to idle was
  // stopped with it, and later taps would be refused without this.
  state_ = ThiefAnimState::idle;
  if (mAnim) mAnim->SetAnimation(0, "idle", true);
  // Looked up afresh, since the board may have gone during the waits.
  if (GamePlay* board = GamePlay::Instance()) board->Status().petSkillRunning = false;
  busyHeld_ = false;
  pet_links::DimForSkill(false);
}

void ThiefObject::ShootRopes() {
  GamePlay* board = GamePlay::Instance();
  Node* hud = pet_links::HudRoot();
  if (!board || !hud) return;
  const std::vector<GridPos> targets = ChooseRopeTargets(*board, ChainNum);
  const Vec2 from = HudPointOf(mLauncherPos ? mLauncherPos : &GetNode(), hud).value_or(Vec2{});
  const PetLinks& links = PetLinksOf();
  for (GridPos t : targets) {
    Node* shot = ui::MakeNode(hud, "ThiefBullet", {0, 0}, {60, 60});
    shot->Rect()->SetAnchoredPosition(from);
    // Without a HUD point the shot stays where it starts, but it still ropes its cell, because the
    // cell is passed apart from the point.
    const auto point = links.boardToHud ? links.boardToHud(CellToBoard(t.x, t.y)) : std::nullopt;
    shot->AddComponent<ThiefFlyIcon>()->FlyTo(t.x, t.y, point.value_or(from));
  }
}

std::vector<GridPos> ThiefObject::ChooseRopeTargets(GamePlay& board, int count) {
  std::vector<ElementData*> candidates = board.FindElementsOfKind(EItemType::cube, false, false, false);
  std::vector<GridPos> targets;
  for (int k = 0; k < count && !candidates.empty(); ++k) {
    const int pick = AppRandomBelow(static_cast<int>(candidates.size()));
    targets.push_back(candidates[static_cast<std::size_t>(pick)]->Pos());
    // Taking the pick out keeps the targets different. With fewer cubes than count, the loop ends
    // once all are taken.
    candidates.erase(candidates.begin() + pick);
  }
  return targets;
}

void ThiefObject::PlayClick() {
  // Refuses further taps until ToIdle restores the state after 1.5 s, so the click animation isn't
  // restarted.
  if (state_ != ThiefAnimState::idle) return;
  state_ = ThiefAnimState::clickAnimation;
  StopSequences();
  if (mAnim) mAnim->SetAnimation(0, "click", false);
  ToIdle(kClickSeconds);
}

void ThiefObject::PlayFail() {
  // Ends an attack under way and frees the board. No return to idle is scheduled afterwards, so
  // fail2 keeps looping.
  StopSequences();
  if (!mAnim) return;
  mAnim->SetAnimation(0, "fail1", false);
  mAnim->AddAnimation(0, "fail2", true, kFailLoopAt);
}

void ThiefObject::ToIdle(float delay) {
  // Stops the task without giving back the board flag, so code that may interrupt an attack has to
  // call StopSequences first, as PlayClick does.
  sequence_.Stop();
  // The coroutine gets its values as parameters, which are copied into its frame. Captures would
  // be lost with the temporary lambda once this statement ends.
  sequence_ = Tasks().Start(this, [](ThiefObject* self, float wait) -> Task {
    if (wait > 0.001f) co_await Seconds(wait);
    self->state_ = ThiefAnimState::idle;
    if (self->mAnim) self->mAnim->SetAnimation(0, "idle", true);
  }(this, delay));
}

// ---- the rope shot ----

void ThiefFlyIcon::Awake() {
  Image* trail = ui::MakeImage(&GetNode(), "Effect_Thief_Shot", "art/app/thief/rope_shot.svg", {0.5f, 0.5f}, {60, 60});
  trail->SetRaycastTarget(false);
  UIHelper::SetSortingOrder(&GetNode(), kShotOrder);
}

void ThiefFlyIcon::FlyTo(int x, int y, Vec2 point) {
  x_ = x;
  y_ = y;
  RectTransform* r = GetNode().Rect();
  const Vec2 at = r ? r->AnchoredPosition() : point;
  // Distance sets the duration, so near and far shots share one average speed: 500 points take
  // half a second.
  const float d = std::hypot(point.x - at.x, point.y - at.y);
  if (!r) return OnArrive();
  AnchoredMoveTo(*r, point, d / kUnitsPerSecond, Ease::OutSine).OnComplete([this] { OnArrive(); }).Run();
}

// A shot landing after the level has gone finds no board and does nothing.
bool ThiefFlyIcon::LandRope(GamePlay* board, GridPos cell) {
  // Ended: lost or shown as won, or its goals met and the bonus on its way.
  if (!board || board->Status().levelOver || board->Goals().AreTargetsComplete()) return false;
  board->Damage().AddThiefRope(cell);
  return true;
}

void ThiefFlyIcon::OnArrive() {
  if (LandRope(GamePlay::Instance(), {x_, y_})) {
    if (Node* content = pet_links::BoardContent()) {
      Node* hit = content->AddChild("Effect_Thief_Hit");
      auto* s = hit->AddComponent<SpriteRenderer>();
      s->SetSprite("art/app/thief/rope_hit.svg");
      s->SetSize({1.2f, 1.2f});
      s->SetSortingOrder(kHitOrder);
      hit->SetLocalPosition(CellToBoard(x_, y_));
      hit->Destroy(kHitSeconds);
    }
  }
  // The shot goes whether or not its rope landed; only the hit effect depends on LandRope.
  GetNode().Destroy();
}

}  // namespace pf
