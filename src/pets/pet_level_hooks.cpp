/*
 * Resets the pet's charge when a level starts and takes the level's happiness cost once the goal
 * dialog closes.
 */
#include "pets/pet_level_hooks.hpp"

#include "pets/pet_manager.hpp"

namespace pf {

namespace {
int gGeneration = 0;
}  // namespace

int pet_level::Generation() { return gGeneration; }

void pet_level::OnLevelStart() {
  ++gGeneration;
  PetManager& pets = PetManager::Instance();
  pets.SetPower(0);
  if (pets.HasUsePetSkill() == 0 && pets.CurPetType() != PetType::none)
    pets.SetPower(PetManager::kFirstSkillStartPower);
}

void pet_level::OnGoalDialogClosed(const LevelInfo& level) {
  PetManager& pets = PetManager::Instance();
  // Without a pet nothing is charged. A cost above what is left stops at 0.
  if (PetInfo* pet = pets.FindPetByType(pets.CurPetType())) pet->SetHappyNum(pet->mHappyNum - level.petHappinessCost);
}

}  // namespace pf
