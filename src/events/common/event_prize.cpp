/*
 * Turns a set of prize counts into inventory changes and into the reward lines shown for them.
 * Grant and Rewards are independent: calling one neither shows nor pays what the other handles, so
 * a caller needs both with the same counts.
 */
#include "events/common/event_prize.hpp"

#include <string>

#include "player/player_data_manager.hpp"

namespace pf::event_prize {

void Grant(const EventPrizeCounts& p) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  PlayerInventory inv = player.Inventory();
  inv.SetGold(inv.gold + p.gold);
  PlayerInventory::ReportGoldGain(CoinGainSource::activity, p.gold);
  inv.SetRandomPosRocket(inv.randomPosRocket + p.rocket);
  inv.SetRandomPosBomb(inv.randomPosBomb + p.bomb);
  inv.SetRandomPosBall(inv.randomPosBall + p.colorBall);
  inv.SetHammer(inv.hammer + p.hammer);
  inv.SetCrossRocket(inv.crossRocket + p.crossRocket);
  inv.SetFerrisWheel(inv.ferrisWheel + p.ferrisWheel);
  if (p.lives > 0) inv.lives += p.lives;
  // Inventory() was copied into inv, so nothing above counts until this write. It comes before
  // AddInfiniteLife, because writing the older copy back afterwards could undo what that call
  // changes.
  player.SetInventory(inv);
  if (p.infiniteLifeMinutes > 0) player.AddInfiniteLife(float(p.infiniteLifeMinutes) / 60.f);
}

std::vector<RewardItem> Rewards(const EventPrizeCounts& p, LifeText life) {
  std::vector<RewardItem> out;
  auto add = [&](ItemKind kind, int count, const char* icon, std::string text) {
    if (count > 0) out.push_back({0, kind, count, icon, std::move(text), {}});
  };
  add(ItemKind::gold, p.gold, "qox_shopItem_Coin", std::to_string(p.gold));
  add(ItemKind::prop_RandomPosRocket, p.rocket, "qox_shopItem_Rocket", std::to_string(p.rocket));
  add(ItemKind::prop_RandomPosBomb, p.bomb, "qox_shopItem_Bomb", std::to_string(p.bomb));
  add(ItemKind::prop_RandomPosBall, p.colorBall, "qox_shopItem_ColorBall", std::to_string(p.colorBall));
  add(ItemKind::prop_hammer, p.hammer, "qox_shopItem_Hammer", std::to_string(p.hammer));
  add(ItemKind::prop_rocket_cross, p.crossRocket, "qox_shopItem_CrossRocket", std::to_string(p.crossRocket));
  add(ItemKind::prop_ferrisWheel, p.ferrisWheel, "qox_shopItem_FerrisWheel", std::to_string(p.ferrisWheel));
  const int m = p.infiniteLifeMinutes;
  if (m > 0 && life == LifeText::minutes) {
    add(ItemKind::live_Infinite, m, "qox_heart_Infinite", std::to_string(m) + "m");
  } else if (m > 0) {
    // From 1440 minutes on, whole days are shown, below that whole hours; the division drops the
    // remainder. So 2880 gives "2D", 120 gives "2H" and 90 gives "1H". The item's count is that
    // number of days or hours, whereas the minutes form above keeps the minutes.
    const bool days = m >= 1440;
    const int n = days ? m / 1440 : m / 60;
    add(ItemKind::live, n, "qox_heart_Infinite", std::to_string(n) + (days ? "D" : "H"));
  }
  add(ItemKind::live, p.lives, "qox_heart", std::to_string(p.lives));
  return out;
}

}  // namespace pf::event_prize
