/*
 * Pays a list of reward lines in several passes over that same list. The first pass changes the
 * inventory through a reference and hands it back to the manager once. The later passes pick out
 * pet food, infinite life and fashions, which the inventory switch turns down. A kind that no pass
 * handles is skipped, and the caller is not told.
 */
#include "rewards/common/reward_grant.hpp"

#include <string>

#include "frame/services/reward_grant_links.hpp"
#include "player/player_data_manager.hpp"

namespace pf {
namespace {

constexpr float kMinutesPerHour = 60.f;

bool IsPetFood(ItemKind kind) {
  return kind == ItemKind::petHappy_Popcorn || kind == ItemKind::petHappy_Milk || kind == ItemKind::petHappy_Cake ||
         kind == ItemKind::petHappy_Soap;
}

// The inventory's share of one line; false for kinds the inventory does not hold.
bool AddToInventory(PlayerInventory& inv, const GrantLine& line, CoinGainSource source) {
  const int n = line.count;
  switch (line.kind) {
    case ItemKind::gold:
      inv.SetGold(inv.gold + n);
      // The report carries the line's amount, not the new balance, so two gold lines make two
      // reports.
      PlayerInventory::ReportGoldGain(source, n);
      return true;
    case ItemKind::prop_RandomPosRocket: inv.SetRandomPosRocket(inv.randomPosRocket + n); return true;
    case ItemKind::prop_RandomPosBomb: inv.SetRandomPosBomb(inv.randomPosBomb + n); return true;
    case ItemKind::prop_RandomPosBall: inv.SetRandomPosBall(inv.randomPosBall + n); return true;
    case ItemKind::prop_hammer: inv.SetHammer(inv.hammer + n); return true;
    case ItemKind::prop_rocket_cross: inv.SetCrossRocket(inv.crossRocket + n); return true;
    case ItemKind::prop_ferrisWheel: inv.SetFerrisWheel(inv.ferrisWheel + n); return true;
    case ItemKind::free_coupon: inv.SetFreeCoupon(inv.freeCoupon + n); return true;
    case ItemKind::pet_power: inv.SetPetPower(inv.petPower + n); return true;
    // No setters: added directly, lives with no cap.
    case ItemKind::live: if (n > 0) inv.lives += n; return true;
    case ItemKind::prop_rocket_V: inv.rocketV += n; return true;
    case ItemKind::prop_rocket_H: inv.rocketH += n; return true;
    case ItemKind::prop_bomb: inv.bomb += n; return true;
    // The caller ignores this false and serves such kinds in its later passes.
    default: return false;
  }
}

}  // namespace

void GrantRewards(const std::vector<GrantLine>& lines, CoinGainSource source) {
  auto& data = PlayerDataManager::Instance();
  PlayerInventory& inv = data.Inventory();
  for (const GrantLine& line : lines) AddToInventory(inv, line, source);
  // Comes after the whole loop, so one hand-back covers the setters' changes and the direct
  // additions alike.
  data.SetInventory(inv);

  auto& pets = GrantLinks();
  for (const GrantLine& line : lines) {
    if (!IsPetFood(line.kind) || line.count == 0) continue;
    if (pets.addPetFood) pets.addPetFood(static_cast<int>(line.kind), line.count);
  }
  // The count is in minutes: 90 becomes 1.5 hours, and dividing as float keeps the half.
  for (const GrantLine& line : lines)
    if (line.kind == ItemKind::live_Infinite && line.count > 0)
      data.AddInfiniteLife(static_cast<float>(line.count) / kMinutesPerHour);
  for (const GrantLine& line : lines) {
    // The count is an id here, so zero or less names no fashion and two fashions need two lines.
    if (line.kind != ItemKind::fashion || line.count <= 0) continue;
    if (pets.unlockFashion) pets.unlockFashion(line.count);
  }
}

}  // namespace pf
