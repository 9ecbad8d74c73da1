/*
 * Turns pet prizes into edits of the preferences: food raises a stored count, and a fashion id
 * joins a stored list. Each call reads the saved value afresh and writes the result back, so no
 * copy is held between calls.
 */
#include "rewards/common/pet_grant_saves.hpp"

#include <algorithm>
#include <string>

#include "engine/preferences.hpp"
#include "player/saved_values.hpp"

namespace pf::pet_grant_saves {
namespace {

struct KnownFashion {
  int id;
  const char* icon;
  const char* nameKey;
};
constexpr KnownFashion kFashions[] = {{1, "dog-fashion-2", "PetFashionDog2"}, {101, "cat-fashion-2", "PetFashionCat2"}};

bool Owned(int fashionId) {
  const std::vector<int> ids = ParseIntList(Prefs().GetString(kOwnedFashionKey), ',', 1024);
  return std::find(ids.begin(), ids.end(), fashionId) != ids.end();
}

const char* FoodKey(ItemKind kind) {
  switch (kind) {
    case ItemKind::petHappy_Popcorn: return kPopcornKey;
    case ItemKind::petHappy_Milk: return kMilkKey;
    case ItemKind::petHappy_Cake: return kCakeKey;
    case ItemKind::petHappy_Soap: return kSoapKey;
    default: return nullptr;
  }
}

}  // namespace

std::optional<FashionPrizeLook> FindFashion(int fashionId) {
  for (const KnownFashion& f : kFashions)
    if (f.id == fashionId) return FashionPrizeLook{Owned(fashionId), f.icon, f.nameKey};
  return std::nullopt;
}

void UnlockFashion(int fashionId) {
  // An id without an entry in kFashions, or one already owned, leaves the list as it is.
  if (!FindFashion(fashionId) || Owned(fashionId)) return;
  // The trailing comma lets the next id be joined directly: "1," becomes "1,101,".
  Prefs().SetString(kOwnedFashionKey, Prefs().GetString(kOwnedFashionKey) + std::to_string(fashionId) + ",");
}

void AddPetFood(ItemKind kind, int count) {
  const char* key = FoodKey(kind);
  if (!key || count == 0) return;
  // A negative count takes food away but stops at zero: 2 saved and -5 gives 0.
  Prefs().SetInt(key, std::max(0, ReadSavedCount(key) + count));
}

}  // namespace pf::pet_grant_saves
