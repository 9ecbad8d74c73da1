/*
 * Drives a pet figure through its poses with tasks owned by the actor. Enabling applies the worn
 * skin and starts the entrance or the idle loop, in which each idle step schedules the next.
 * Clicks, nerves, readiness, victory and attacks stop the running tasks before playing their own
 * animation, because a pending idle step would otherwise replace it. An attack also holds the
 * board and dims the HUD, with holdsSkill_ and dimmed_ recording what must be given back, even
 * when the figure is disabled midway.
 */
#include "pets/actors/pet_actor.hpp"

#include "board/core/game_play.hpp"
#include "engine/fx/skeleton_animation.hpp"
#include "engine/scene/node.hpp"
#include "pets/pet_random.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/pet_links.hpp"
#include "pets/actors/pet_skeleton.hpp"
#include "pets/pet_manager.hpp"

namespace pf {

PetActor::~PetActor() = default;

void PetActor::Awake() { SetInstance(this); }

void PetActor::OnEnable() {
  InitSkeleton();
  if (StartsWithEntrance()) Tasks().Start(this, Entrance());
  else ToIdle(0);
}

void PetActor::OnDisable() {
  // Tasks stop before the skeleton's assets are released, so no later step plays on them.
  StopTasks();
  // An attack cut short still lets the board go.
  if (holdsSkill_ || dimmed_) EndSkill();
  ReleaseSkeleton();
}

void PetActor::InitSkeleton() {
  wornFashion = PetManager::Instance().GetWornFashionOfPet(type_);
  if (mAnim) pet_skeleton::Apply(*mAnim, wornFashion, heldAssets_);
}

void PetActor::ReleaseSkeleton() { pet_skeleton::Release(heldAssets_); }

void PetActor::StopTasks() { Tasks().StopOwner(this); }

void PetActor::Play(const std::string& name, bool loop) {
  if (mAnim) mAnim->SetAnimation(0, name, loop);
}

// Uses the same track as Play, so the animation follows the one just set; Play therefore comes
// first in each pair.
void PetActor::Queue(const std::string& name, bool loop, float delay) {
  if (mAnim) mAnim->AddAnimation(0, name, loop, delay);
}

void PetActor::Show(Node* effect, bool shown) {
  if (effect) effect->SetActive(shown);
}

void PetActor::HideEffects() {
  Show(mEffect_Ready, false);
  Show(mEffect_Attack, false);
  for (Node* n : mExtraEffects) Show(n, false);
}

void PetActor::PlaySound(const std::string& name) { AudioManager::Instance().PlaySound(name); }

void PetActor::ToIdle(float delay) { Tasks().Start(this, IdleStep(delay)); }

Task PetActor::IdleStep(float delay) {
  // Until the wait is over the old state stays in force: after a tap it is still clickAnimation,
  // so PlayClick refuses further taps.
  if (delay > 0.001f) co_await Seconds(delay);
  state = PetActorState::idle;
  // The comparison includes 80, so 81 of the draws 0 to 99 choose idleA.
  const bool first = PetRandomBelow(100) <= 80;
  Play(first ? timing_.idleA : timing_.idleB, false);
  HideEffects();
  ToIdle(first ? timing_.idleCycleA : timing_.idleCycleB);
}

// Full power wins over nerves. With 20 moves allowed, 17 used leaves 3 and turns the pet nervous,
// while 16 used leaves 4 and does not. This only enters states; EndNervous and LeavePowerReady
// lead out.
void PetActor::RefreshPowerState() {
  if (PetManager::Instance().IsPowerFull()) {
    EnterPowerReady();
    return;
  }
  GamePlay* board = GamePlay::Instance();
  if (board && board->Status().movesAllowed - board->Status().movesUsed <= kNervousMovesLeft) EnterNervous();
}

void PetActor::EnterPowerReady() {
  // Idle, click and nervous may all turn ready; a pet already ready does not restart its pose.
  if (state > PetActorState::nervous) return;
  state = PetActorState::powerReady;
  StopTasks();
  Play(timing_.readyStart, false);
  Queue(timing_.readyLoop, true, timing_.readyLoopDelay);
  // Started after StopTasks, which would otherwise cancel it too.
  Tasks().Start(this, ShowReadyEffect());
}

Task PetActor::ShowReadyEffect() {
  Show(mEffect_Ready, true);
  co_return;
}

void PetActor::EnterNervous() {
  if (state >= PetActorState::nervous) return;
  state = PetActorState::nervous;
  StopTasks();
  Play("nervous_start", false);
  Queue("nervous_loop", true, timing_.nervousLoopDelay);
  OnNervous();
}

void PetActor::EndNervous() {
  if (state != PetActorState::nervous) return;
  // An empty string means no end animation; null is not allowed, as std::string is built from it.
  if (std::string(timing_.nervousEnd).empty()) {
    ToIdle(0);
    return;
  }
  Play(timing_.nervousEnd, false);
  ToIdle(timing_.nervousEndTime);
}

void PetActor::LeavePowerReady() {
  // The idle step also hides the ready effect.
  if (state == PetActorState::powerReady) ToIdle(0);
}

void PetActor::RestartIdle() {
  StopTasks();
  ToIdle(0);
}

// No idle step is scheduled, so the looping pose holds until another call replaces it; state keeps
// its value.
void PetActor::PlayVictoryPose() {
  StopTasks();
  Play(timing_.victory, true);
  HideEffects();
}

void PetActor::PlayClick() {
  if (state != PetActorState::idle) return;
  state = PetActorState::clickAnimation;
  StopTasks();
  Tasks().Start(this, ClickStep());
}

Task PetActor::ClickStep() {
  // The little panda has two reactions at even odds; every other pet one.
  float wait = timing_.clickTime;
  if (type_ == PetType::little_panda) {
    const bool first = PetRandomBelow(100) <= 49;
    Play(first ? "click_1" : "click_2", false);
    wait = first ? 1.f : 1.5f;
  } else {
    Play(timing_.click, false);
  }
  OnClicked();
  // PlayClick stopped the idle loop, and this starts it again after the reaction.
  ToIdle(wait);
  co_return;
}

void PetActor::CastSkill() {
  StopTasks();
  Tasks().Start(this, PlayAttackProcess());
}

void PetActor::BeginSkill() {
  holdsSkill_ = true;
  if (GamePlay* board = GamePlay::Instance()) board->Status().petSkillRunning = true;
  pet_links::DimForSkill(true);
  dimmed_ = true;
}

void PetActor::ReleaseFlag() {
  // Clears the board's flag only if this actor holds it, so a repeated call changes nothing.
  if (holdsSkill_)
    if (GamePlay* board = GamePlay::Instance()) board->Status().petSkillRunning = false;
  holdsSkill_ = false;
}

void PetActor::Undim() {
  if (dimmed_) pet_links::DimForSkill(false);
  dimmed_ = false;
  // Runs on every call, dimmed or not, so overrides must bear being called twice.
  OnSkillReleased();
}

void PetActor::EndSkill() {
  ReleaseFlag();
  Undim();
}

// Goal order is the priority, and an empty pick moves on to the next goal. If the first is done,
// the second has nothing on the board and the third has a match, the third one's cell is returned.
std::optional<BoardTarget> PetActor::ChooseSkillTarget(GamePlay& board) {
  PetManager& pets = PetManager::Instance();
  for (const TargetData& t : board.Goals().mTargetList()) {
    if (t.Done() && t.kind != EItemType::gold_element) continue;
    auto found = pets.PickSkillTargets(board, t.kind, t.colour, 1);
    if (!found.empty()) return found.front();
  }
  auto cube = pets.PickSkillTargets(board, EItemType::cube, EColorType::autoMax, 1);
  if (!cube.empty()) return cube.front();
  return std::nullopt;
}

}  // namespace pf
