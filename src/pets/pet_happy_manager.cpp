/*
 * Keeps the stock of care items in memory and in the preferences, and decides when the feeding
 * guide is due. LoadSaved must run first: it fills the counts and the item list that FindCareItem
 * searches. After that each setter writes its field and its key together, so the two stay equal.
 */
#include "pets/pet_happy_manager.hpp"

#include <algorithm>

#include "engine/preferences.hpp"
#include "pets/pet_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {
// Takes the fallback when the key is absent; a saved -3 reads as 0.
int ReadCount(const char* key, int fallback) { return std::max(0, Prefs().GetInt(key, fallback)); }

// Price in coins, happiness per use, washes, count per purchase.
const PetCareItem kCareItems[] = {
    {ItemKind::petHappy_Popcorn, 30, 15, false, 1},
    {ItemKind::petHappy_Milk, 30, 15, false, 1},
    {ItemKind::petHappy_Cake, 30, 15, false, 1},
    {ItemKind::petHappy_Soap, 80, 30, true, 1},
};
}  // namespace

void PetHappyManager::LoadSaved() {
  mPotatoChipsNum = ReadCount(kPotatoChipsKey, kStartCount);
  mShowerNum = ReadCount(kShowerKey, kStartCount);
  mPopcornNum = ReadCount(kPopcornKey, kStartCount);
  mMilkNum = ReadCount(kMilkKey, kStartCount);
  mCakeNum = ReadCount(kCakeKey, kStartCount);
  mSoapNum = ReadCount(kSoapKey, kStartCount);
  mHasFoodGuide = ReadCount(kFoodGuideKey, 0);
  // Replaces the list, so loading again does not double the items, but pointers from FindCareItem
  // do not outlive it.
  mCareItems.assign(std::begin(kCareItems), std::end(kCareItems));
}

// Keeps field and key at the same floored value and saves at once: a count of -1 is stored as 0 in
// both.
void PetHappyManager::Store(int& field, const char* key, int count) {
  field = std::max(0, count);
  Prefs().SetInt(key, field);
  Prefs().Save();
}

void PetHappyManager::SetPopcornNum(int count) { Store(mPopcornNum, kPopcornKey, count); }
void PetHappyManager::SetMilkNum(int count) { Store(mMilkNum, kMilkKey, count); }
void PetHappyManager::SetCakeNum(int count) { Store(mCakeNum, kCakeKey, count); }
void PetHappyManager::SetSoapNum(int count) { Store(mSoapNum, kSoapKey, count); }

void PetHappyManager::SetHasFoodGuide(int value) {
  mHasFoodGuide = value;
  Prefs().SetInt(kFoodGuideKey, value);
  Prefs().Save();
}

// Returns null for a kind that is not a care item, so callers must check.
const PetCareItem* PetHappyManager::FindCareItem(ItemKind kind) const {
  for (const PetCareItem& item : mCareItems)
    if (item.mItemKind == kind) return &item;
  return nullptr;
}

bool PetHappyManager::ShouldShowFoodGuide() const {
  // Index 24 is still too early and 25 is the first that passes.
  if (ProgressManager::Instance().CurrentLevel() <= kFoodGuideAfterIndex || mHasFoodGuide >= 1) return false;
  const auto& pets = PetManager::Instance().Pets();
  // Strictly below: a pet at 4 brings the guide up, one at 5 does not.
  return std::any_of(pets.begin(), pets.end(), [](const PetInfo& p) { return p.mHappyNum < kHungryBelow; });
}

}  // namespace pf
