#pragma once
#include "player/reward_item.hpp"

namespace pf {

class PetInfo;
struct PetCareItem;
struct PetFashionInfo;

// What the care and skin buttons of the pet list do to the saves; the widgets only show the
// outcome (a tip, the shop, hearts).
namespace pet_care {

enum class Outcome {
  done,
  shop,     // coins are short: the shop opens, nothing is spent
  full,     // "HappyIsFull": nothing is spent
  noPet,    // no pet is chosen: nothing is spent
  noItem,   // the kind has no care item, or none is owned
};

// A pet at this happiness or above refuses food, and a clean one refuses a wash.
inline constexpr int kFullHappy = 50;

// The owned count of popcorn, milk, cake or soap; 0 for every other kind.
int OwnedCount(ItemKind kind);
// Buys one purchase of the item for coins, reported as pet care.
Outcome BuyCareItem(ItemKind kind);
// Feeds one popcorn, milk or cake to the pet: its happiness rises by the item's amount.
Outcome UseFood(PetInfo* pet, ItemKind kind);
// A soap can start a wash on a dirty pet or one below 50.
Outcome CanWash(const PetInfo* pet);
// The last bubble is gone: happiness + the soap's amount, the dirt cleared, one soap spent.
Outcome FinishWash(PetInfo* pet);
// Buys a skin for coins (owned, reported as pet clothes); a skin already owned is not sold twice.
Outcome BuyFashion(PetFashionInfo* fashion);

}  // namespace pet_care
}  // namespace pf
