/*
 * Applies the purchases, feedings and washes of the pet list to coins, item counts and pets. Each
 * action runs the tests that can refuse it first and changes data only after they pass, so a
 * refusal leaves everything as it was. Counts live in PetHappyManager and coins in
 * PlayerDataManager; no state is kept here. A wash has two halves: CanWash only permits the start,
 * and FinishWash does the spending.
 */
#include "pets/screens/pet_care_rules.hpp"

#include "pets/pet_happy_manager.hpp"
#include "pets/pet_info.hpp"
#include "pets/pet_manager.hpp"
#include "player/player_data_manager.hpp"

namespace pf::pet_care {
namespace {

void SetCount(ItemKind kind, int count) {
  PetHappyManager& care = PetHappyManager::Instance();
  switch (kind) {
    case ItemKind::petHappy_Popcorn: care.SetPopcornNum(count); break;
    case ItemKind::petHappy_Milk: care.SetMilkNum(count); break;
    case ItemKind::petHappy_Cake: care.SetCakeNum(count); break;
    case ItemKind::petHappy_Soap: care.SetSoapNum(count); break;
    default: break;
  }
}

bool IsFood(ItemKind kind) {
  return kind == ItemKind::petHappy_Popcorn || kind == ItemKind::petHappy_Milk || kind == ItemKind::petHappy_Cake;
}

// Takes `price` coins when the wallet holds them, reporting the spending as `type`.
bool Pay(int price, CoinCostType type) {
  PlayerDataManager& data = PlayerDataManager::Instance();
  // This is a copy, so the new amount takes effect only through SetInventory below.
  PlayerInventory inv = data.Inventory();
  // A price equal to the wallet is accepted: 100 coins pay a price of 100 and leave 0.
  if (inv.gold < price) return false;
  inv.SetGold(inv.gold - price);
  data.SetInventory(inv);
  PlayerInventory::ReportGoldCost(type, price);
  return true;
}

}  // namespace

int OwnedCount(ItemKind kind) {
  const PetHappyManager& care = PetHappyManager::Instance();
  switch (kind) {
    case ItemKind::petHappy_Popcorn: return care.mPopcornNum;
    case ItemKind::petHappy_Milk: return care.mMilkNum;
    case ItemKind::petHappy_Cake: return care.mCakeNum;
    case ItemKind::petHappy_Soap: return care.mSoapNum;
    default: return 0;
  }
}

Outcome BuyCareItem(ItemKind kind) {
  const PetCareItem* item = PetHappyManager::Instance().FindCareItem(kind);
  if (!item) return Outcome::noItem;
  // Payment comes before the count is raised, so a short wallet adds no items.
  if (!Pay(item->mPrice, CoinCostType::props_pet_props)) return Outcome::shop;
  SetCount(kind, OwnedCount(kind) + item->mBuyCount);
  return Outcome::done;
}

Outcome UseFood(PetInfo* pet, ItemKind kind) {
  const PetCareItem* item = PetHappyManager::Instance().FindCareItem(kind);
  if (!item || !IsFood(kind) || OwnedCount(kind) < 1) return Outcome::noItem;
  // Without a chosen pet the food would be spent on nobody.
  if (!pet) return Outcome::noPet;
  // The limit is tested before feeding, not on the sum: a pet at 49 still eats, and the full sum
  // goes to SetHappyNum.
  if (pet->mHappyNum >= kFullHappy) return Outcome::full;
  pet->SetHappyNum(pet->mHappyNum + item->mHappyAdd);
  SetCount(kind, OwnedCount(kind) - 1);
  return Outcome::done;
}

Outcome CanWash(const PetInfo* pet) {
  if (OwnedCount(ItemKind::petHappy_Soap) < 1) return Outcome::noItem;
  if (!pet) return Outcome::noPet;
  // Dirt overrides the happiness limit, so a dirty pet at 50 can still be washed.
  if (pet->mDirtyStatus != 1 && pet->mHappyNum >= kFullHappy) return Outcome::full;
  return Outcome::done;
}

Outcome FinishWash(PetInfo* pet) {
  const PetCareItem* soap = PetHappyManager::Instance().FindCareItem(ItemKind::petHappy_Soap);
  // The soap is checked again because the player wipes bubbles between CanWash and this call, and
  // the count may have changed.
  if (!soap || OwnedCount(ItemKind::petHappy_Soap) < 1) return Outcome::noItem;
  if (!pet) return Outcome::noPet;
  pet->SetHappyNum(pet->mHappyNum + soap->mHappyAdd);
  pet->ClearDirty();
  SetCount(ItemKind::petHappy_Soap, OwnedCount(ItemKind::petHappy_Soap) - 1);
  return Outcome::done;
}

Outcome BuyFashion(PetFashionInfo* fashion) {
  if (!fashion || fashion->mHasGet) return Outcome::noItem;
  if (!Pay(fashion->mPrice, CoinCostType::props_pet_clothes)) return Outcome::shop;
  // Ownership was ruled out before Pay, so a skin the player already has costs nothing.
  PetManager::Instance().UnlockFashion(fashion->mId);
  return Outcome::done;
}

}  // namespace pf::pet_care
