#pragma once
#include <functional>
#include <optional>
#include <string>

namespace pf {

// What reward features ask of the pets when they pay out, reached without including them: the
// pets fill it when they register. Empty entries are a game without pets: no fashion is found,
// food cannot be given.
struct FashionPrizeLook {
  bool owned = false;
  std::string icon;     // sprite name
  std::string nameKey;  // localisation key of its name
};

struct RewardGrantLinks {
  std::function<std::optional<FashionPrizeLook>(int fashionId)> findFashion;
  std::function<void(int fashionId)> unlockFashion;
  // Adds pet food of a kind (petHappy_Popcorn, _Milk, _Cake, _Soap) and saves it.
  std::function<void(int itemKind, int count)> addPetFood;
};

RewardGrantLinks& GrantLinks();

}  // namespace pf
