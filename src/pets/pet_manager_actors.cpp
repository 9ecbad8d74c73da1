// The pet manager's calls to the actor of the level's pet.
#include "board/core/game_play.hpp"
#include "pets/actors/pet_actors.hpp"
#include "pets/pet_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {

// Once AreTargetsComplete holds, a change of power is still stored but no longer reaches the
// actor. Without a board the check is skipped and the actor is refreshed.
void PetManager::UpdatePetActorPower() {
  // A won board no longer changes the pet's look.
  GamePlay* board = GamePlay::Instance();
  if (board && board->Goals().AreTargetsComplete()) return;
  if (PetActor* actor = PetActor::Of(mCurPetType)) actor->RefreshPowerState();
}

void PetManager::NotifyPetActorOnContinue() {
  if (PetActor* actor = PetActor::Of(mCurPetType)) actor->EndNervous();
}

void PetManager::NotifyPetActorHookA() {
  if (PetActor* actor = PetActor::Of(mCurPetType)) actor->LeavePowerReady();
}

void PetManager::NotifyPetActorHookB() {
  if (PetActor* actor = PetActor::Of(mCurPetType)) actor->RestartIdle();
}

void PetManager::NotifyPetActorVictory() {
  if (PetActor* actor = PetActor::Of(mCurPetType)) actor->PlayVictoryPose();
}

void PetManager::NotifyPetActorTap() {
  if (PetActor* actor = PetActor::Of(mCurPetType)) actor->PlayClick();
}

bool PetManager::SkillReady() const {
  const PetActor* actor = PetActor::Of(mCurPetType);
  const GamePlay* board = GamePlay::Instance();
  // A full bar alone is not enough: the actor must also be in powerReady. Both the actor and the
  // board's status can report a running skill, and either blocks the cast. With no board, only the
  // actor's report counts.
  return actor && IsPowerFull() && actor->State() == PetActorState::powerReady && actor->CanCast() &&
         !actor->SkillRunning() && !(board && board->Status().petSkillRunning);
}

bool PetManager::CastPetSkill() {
  if (!SkillReady()) return false;
  // The cast comes before SetPower(0) because SkillReady needs the full bar; once it is emptied, a
  // second tap is refused until it fills again.
  PetActor::Of(mCurPetType)->CastSkill();
  SetPower(0);
  SetHasUsePetSkill(1);
  const std::string token = SkillCastToken(mCurPetType);
  // The little panda has no cast token, so its cast is not tracked.
  if (!token.empty()) Platform().Native().TrackMilestone(token);
  return true;
}

}  // namespace pf
