#pragma once
#include <optional>

#include "frame/services/reward_grant_links.hpp"
#include "player/reward_item.hpp"

namespace pf::pet_grant_saves {

// Pet prizes for a game whose pets have not registered their grant links: they go straight into
// the pets' own save keys (pet food counts, the owned-fashion list), which the pets read when
// they load, so nothing a reward feature pays is lost.
inline constexpr const char* kOwnedFashionKey = "zvkland_KeyHasGetPetFashion_PetManager";
inline constexpr const char* kPopcornKey = "zvk_KeyPopcornNum_PetHappyManager";
inline constexpr const char* kMilkKey = "zvk_KeyMilkNum_PetHappyManager";
inline constexpr const char* kCakeKey = "zvk_KeyCakeNum_PetHappyManager";
inline constexpr const char* kSoapKey = "zvk_KeySoapNum_PetHappyManager";

// The second fashions of the dog (1) and the cat (101), the ones reward features give; none for
// other ids.
std::optional<FashionPrizeLook> FindFashion(int fashionId);
void UnlockFashion(int fashionId);
// Adds to the saved count of a pet food kind; other kinds are ignored.
void AddPetFood(ItemKind kind, int count);

}  // namespace pf::pet_grant_saves
