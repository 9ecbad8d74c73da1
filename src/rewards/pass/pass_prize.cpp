/*
 * Decides whether a pass row gives its fashion or its counts, and sums and lists those counts for
 * granting. RefreshFashion looks the fashion up and leaves the answer in fashionPending, which Add
 * and IsEmpty then read. It has to run again when ownership or the language may have changed,
 * because the flag and the name are set only there in this code.
 */
#include "rewards/pass/pass_prize.hpp"

#include "frame/localization/localization_manager.hpp"
#include "frame/services/reward_grant_links.hpp"

namespace pf {

void PassPrize::RefreshFashion() {
  // Reset first, so that each early return below leaves a row that gives its counts.
  fashionPending = false;
  fashionIcon.clear();
  fashionName.clear();
  if (fashionId < 1) return;
  auto& find = GrantLinks().findFashion;
  auto fashion = find ? find(fashionId) : std::nullopt;
  if (!fashion || fashion->owned) return;
  fashionPending = true;
  fashionIcon = fashion->icon;
  if (auto text = LocalizationManager::Instance().GetText(fashion->nameKey)) fashionName = text->text;
}

std::vector<GrantLine> PassPrize::Lines() const {
  return {
      {ItemKind::gold, coins},
      {ItemKind::prop_RandomPosRocket, rocket},
      {ItemKind::prop_RandomPosBomb, bomb},
      {ItemKind::prop_RandomPosBall, colorBall},
      {ItemKind::prop_hammer, hammer},
      {ItemKind::prop_rocket_cross, crossRocket},
      {ItemKind::prop_ferrisWheel, ferrisWheel},
      {ItemKind::free_coupon, freeCoupon},
      {ItemKind::pet_power, petPower},
      {ItemKind::live, lives},
      {ItemKind::petHappy_Popcorn, popcorn},
      {ItemKind::petHappy_Milk, milk},
      {ItemKind::petHappy_Cake, cake},
      {ItemKind::live_Infinite, infiniteMinutes},
  };
}

void PassPrize::Add(const PassPrize& o) {
  // A row with fashion 7 pending and 100 coins adds only id 7 to the sum, not the coins.
  if (o.fashionPending) {
    fashionIds.push_back(o.fashionId);
    return;
  }
  coins += o.coins;
  rocket += o.rocket;
  bomb += o.bomb;
  colorBall += o.colorBall;
  hammer += o.hammer;
  crossRocket += o.crossRocket;
  ferrisWheel += o.ferrisWheel;
  freeCoupon += o.freeCoupon;
  petPower += o.petPower;
  popcorn += o.popcorn;
  milk += o.milk;
  cake += o.cake;
  lives += o.lives;
  infiniteMinutes += o.infiniteMinutes;
}

bool PassPrize::IsEmpty() const {
  // Lines holds no fashion, so fashions have to be checked separately.
  if (fashionPending || !fashionIds.empty()) return false;
  for (const GrantLine& line : Lines())
    if (line.count != 0) return false;
  return true;
}

}  // namespace pf
