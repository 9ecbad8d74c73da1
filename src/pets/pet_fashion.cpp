/*
 * Shows a pet in a chosen skin and keeps it moving. SetFashion applies the skin, then either loops
 * the dispirited animation or starts the idle chain, in which ToIdle plays one idle and schedules
 * itself again for when that one ends. A tap breaks the chain, plays a reaction and resumes the
 * chain after it. The state field and the tasks owned by this component keep the two from
 * overlapping, so whatever interrupts the chain stops those tasks first.
 */
#include "pets/pet_fashion.hpp"

#include "engine/fx/skeleton_animation.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/ui_factory.hpp"
#include "pets/actors/pet_skeleton.hpp"
#include "pets/pet_manager.hpp"
#include "pets/pet_random.hpp"

namespace pf {
namespace {
// The tap reaction and how long it plays before the idle loop goes on.
struct Reaction {
  const char* name;
  float delay;
};

// The little panda falls to the default here, but OnTap replaces its reaction with one of two
// clicks.
Reaction ReactionOf(PetType type) {
  switch (type) {
    case PetType::dog: return {"idle3", 1.833f};
    case PetType::cat: return {"idle3", 2.667f};
    case PetType::panda: return {"idle3", 1.667f};
    case PetType::flamingo: return {"idle3", 1.333f};
    case PetType::tortoise: return {"idle3", 2};
    case PetType::pig: return {"atk_end", 1.5f};
    case PetType::woodpecker: return {"idle3", 1.2f};
    default: return {"idle3", 2.667f};
  }
}
}  // namespace

// Each delay is how long ToIdle waits before choosing the next idle, so it must suit the length of
// the animation beside it.
PetFashion::Idle PetFashion::IdleOf(PetType type) {
  switch (type) {
    case PetType::panda: return {"idle", 2.667f, "idle2", 2.833f};
    case PetType::flamingo: return {"idle", 1.333f, "idle2", 2.667f};
    case PetType::pig: return {"idle", 2.667f, "idle2", 2.567f};
    case PetType::woodpecker: return {"idle", 2.667f, "idle2", 2.833f};
    case PetType::little_panda: return {"idle_1", 2, "idle_2", 5};
    default: return {"idle", 2.667f, "idle2", 2.667f};
  }
}

PetFashion* PetFashion::Make(Node& parent) {
  Node* n = ui::MakeNode(&parent, "PetFashion", {0.5f, 0.5f}, {160, 160});
  auto* figure = n->AddComponent<PetFashion>();
  figure->mAnim = n->AddComponent<SkeletonAnimation>();
  return figure;
}

bool PetFashion::Dispirited() const {
  // With no skin set, or a pet that is not in the table, the figure counts as not dispirited.
  const PetInfo* pet = mFashion ? PetManager::Instance().FindPetByType(mFashion->mPetType) : nullptr;
  return pet && pet->mHappyNum <= 0;
}

void PetFashion::SetFashion(const PetFashionInfo* fashion) {
  mFashion = fashion;
  if (!mAnim) return;
  // Lets go of what the previous skin held before held_ is passed on for the new one.
  pet_skeleton::Release(held_);
  pet_skeleton::Apply(*mAnim, fashion, held_);
  if (Dispirited()) {
    // Loops by itself, so no idle chain is started.
    mAnim->SetAnimation(0, fashion->mPetType == PetType::little_panda ? "idle_dispirited" : "dispirited", true);
    return;
  }
  StartIdleLoop();
}

void PetFashion::StartIdleLoop() { Tasks().Start(this, ToIdle(0)); }

Task PetFashion::ToIdle(float delay) {
  // A delay of 0, as from StartIdleLoop, skips the wait.
  if (delay > 0.001f) co_await Seconds(delay);
  state = PetActorState::idle;
  const Idle idle = IdleOf(mFashion ? mFashion->mPetType : PetType::none);
  // Draws up to and including 80 choose the first idle, higher ones the second.
  const bool first = PetRandomBelow(100) <= 80;
  if (mAnim) mAnim->SetAnimation(0, first ? idle.first : idle.second, false);
  Tasks().Start(this, ToIdle(first ? idle.firstDelay : idle.secondDelay));
}

void PetFashion::OnTap() {
  // The state stays clickAnimation until ToIdle resumes, so further taps during a reaction are
  // ignored.
  if (Dispirited() || state != PetActorState::idle) return;
  state = PetActorState::clickAnimation;
  // The next idle is already scheduled; left running, it would cut the reaction short.
  Tasks().StopOwner(this);
  Reaction r = ReactionOf(mFashion ? mFashion->mPetType : PetType::none);
  if (mFashion && mFashion->mPetType == PetType::little_panda)
    r = PetRandomBelow(100) <= 49 ? Reaction{"click_1", 1} : Reaction{"click_2", 1.5f};
  if (mAnim) mAnim->SetAnimation(0, r.name, false);
  // For a dog, idle3 plays now and the idle chain returns 1.833 seconds later.
  Tasks().Start(this, ToIdle(r.delay));
}

void PetFashion::RefreshSkin() {
  const PetInfo* pet = mFashion ? PetManager::Instance().FindPetByType(mFashion->mPetType) : nullptr;
  // The clean skin returns only once the dirt is gone; feeding a pet that is still dirty leaves
  // its skin alone.
  if (mAnim && pet && pet->mDirtyStatus == 0) mAnim->SetSkin("1");
  // Without this a second idle chain would run beside the first. It also drops a reaction's
  // pending return, which the restart replaces.
  Tasks().StopOwner(this);
  StartIdleLoop();
}

void PetFashion::OnDisable() {
  Tasks().StopOwner(this);
  pet_skeleton::Release(held_);
}

}  // namespace pf
