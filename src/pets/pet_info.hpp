#pragma once
#include <string>

#include "pets/pet_type.hpp"

namespace pf {

// One pet of the pet table, with its saved happiness and dirty status.
class PetInfo {
 public:
  static constexpr const char* kHappyKeyPrefix = "zvk_KeyPetHappyNum_";
  static constexpr const char* kDirtyKeyPrefix = "zvk_KeyPetDirtyStatus_";
  static constexpr int kStartHappy = 50;
  static constexpr int kDirtyAtOrBelow = 14;
  static constexpr int kNeverByLevel = 2147483647;
  // The flamingo joins through its offer, never by level: the offer keeps this flag.
  static constexpr const char* kFlamingoUnlockedKey = "zvk_KeyHasUnlock_FlamingoManager";

  // Reads the pet's happiness and dirty status from its save keys; a negative saved
  // happiness reads as 0 and any dirty value but 1 as clean.
  PetInfo(PetType type, std::string nameKey, std::string descKey, int unlockLevel, std::string iconKey);

  bool IsUnlocked() const;
  // The only way happiness changes: floored at 0, saved at once, dirty at 14 or below.
  void SetHappyNum(int value);
  // The only way the dirt goes (a finished wash).
  void ClearDirty();

  std::string HappyKey() const;
  std::string DirtyKey() const;

  PetType mType;
  std::string mNameKey;
  std::string mDescKey;
  int mUnlockLevel;
  std::string mIconKey;
  bool mNotAvailable = false;
  int mHappyNum = kStartHappy;
  int mDirtyStatus = 0;
};

}  // namespace pf
