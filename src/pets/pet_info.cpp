/*
 * Ties one pet's happiness and dirt to its save keys and answers whether it is unlocked. The
 * constructor reads both values; later changes write them back and save at once.
 */
#include "pets/pet_info.hpp"

#include <algorithm>
#include <utility>

#include "engine/preferences.hpp"
#include "player/progress_manager.hpp"

namespace pf {

PetInfo::PetInfo(PetType type, std::string nameKey, std::string descKey, int unlockLevel, std::string iconKey)
    : mType(type),
      mNameKey(std::move(nameKey)),
      mDescKey(std::move(descKey)),
      mUnlockLevel(unlockLevel),
      mIconKey(std::move(iconKey)) {
  // A pet with no saved value starts at 50. The key is built from mType, which is already set
  // here.
  mHappyNum = std::max(0, Prefs().GetInt(HappyKey(), kStartHappy));
  mDirtyStatus = Prefs().GetInt(DirtyKey(), 0) == 1 ? 1 : 0;
}

std::string PetInfo::HappyKey() const { return kHappyKeyPrefix + std::string(PetTypeName(mType)); }
std::string PetInfo::DirtyKey() const { return kDirtyKeyPrefix + std::string(PetTypeName(mType)); }

bool PetInfo::IsUnlocked() const {
  if (mType == PetType::flamingo) return Prefs().GetInt(kFlamingoUnlockedKey, 0) == 1;
  // The level number itself counts: a pet set to 10 is open at level 10.
  return ProgressManager::Instance().CurrentLevelNumber() >= mUnlockLevel;
}

void PetInfo::SetHappyNum(int value) {
  mHappyNum = std::max(0, value);
  Prefs().SetInt(HappyKey(), mHappyNum);
  // At 14 the pet turns dirty, at 15 it does not. Raising happiness later leaves the dirt; only
  // ClearDirty removes it.
  if (mHappyNum <= kDirtyAtOrBelow) {
    mDirtyStatus = 1;
    Prefs().SetInt(DirtyKey(), 1);
  }
  Prefs().Save();
}

void PetInfo::ClearDirty() {
  mDirtyStatus = 0;
  Prefs().SetInt(DirtyKey(), 0);
  Prefs().Save();
}

}  // namespace pf
