#pragma once
#include <vector>

#include "frame/singleton.hpp"
#include "pets/pet_care_item.hpp"

namespace pf {

// The player's stock of pet care items and the feeding-guide count. Happiness itself lives in
// the pet records.
class PetHappyManager : public Singleton<PetHappyManager> {
 public:
  static constexpr const char* kPotatoChipsKey = "zvk_KeyPotatoChipsNum_PetHappyManager";
  static constexpr const char* kShowerKey = "zvk_KeyShowerNum_PetHappyManager";
  static constexpr const char* kPopcornKey = "zvk_KeyPopcornNum_PetHappyManager";
  static constexpr const char* kMilkKey = "zvk_KeyMilkNum_PetHappyManager";
  static constexpr const char* kCakeKey = "zvk_KeyCakeNum_PetHappyManager";
  static constexpr const char* kSoapKey = "zvk_KeySoapNum_PetHappyManager";
  static constexpr const char* kFoodGuideKey = "zvk_KeyHasFoodGuide_PetHappyManager";
  static constexpr int kStartCount = 1;
  // The feeding guide waits for level index 25 and a pet below 5.
  static constexpr int kFoodGuideAfterIndex = 24;
  static constexpr int kHungryBelow = 5;

  // Reads the seven keys (negative counts read as 0) and builds the care items.
  void LoadSaved();
  void SetPopcornNum(int count);
  void SetMilkNum(int count);
  void SetCakeNum(int count);
  void SetSoapNum(int count);
  void SetHasFoodGuide(int value);
  const PetCareItem* FindCareItem(ItemKind kind) const;
  // Past level index 24, never shown before, and some pet (locked or not) below 5.
  bool ShouldShowFoodGuide() const;

  int mHasFoodGuide = 0;
  int mPopcornNum = kStartCount, mMilkNum = kStartCount, mCakeNum = kStartCount;
  int mSoapNum = kStartCount;
  int mPotatoChipsNum = kStartCount, mShowerNum = kStartCount;
  std::vector<PetCareItem> mCareItems;

 private:
  friend class Singleton<PetHappyManager>;
  PetHappyManager() = default;
  static void Store(int& field, const char* key, int count);
};

}  // namespace pf
