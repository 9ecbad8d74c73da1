/*
 * Carries a competition prize from its record to the player: the same StarCompetitionReward is
 * listed for the reward pop-up, added to the inventory, summed with another, or reduced to one
 * icon and count for a ranking row. Each of these names the record's fields by hand, so a new
 * field has to be added in each. GrantStarReward itself opens no pop-up.
 */
#include "competitions/competition_claim.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"
#include "frame/services/feature_links.hpp"
#include "player/player_data_manager.hpp"

namespace pf {

void ClaimThenShow(const std::function<std::vector<RewardItem>()>& claim, std::function<void()> closed) {
  std::vector<RewardItem> items = claim ? claim() : std::vector<RewardItem>{};
  if (items.empty()) {
    if (closed) closed();
    return;
  }
  ShowRewards(std::move(items), std::move(closed));
}

std::vector<RewardItem> RewardItemsOf(const StarCompetitionReward& r) {
  struct Field {
    int count;
    ItemKind kind;
    const char* icon;
  };
  // The order of this array is the order of the list: Coins 100 with Hammer 2 gives the gold item
  // "100", then the hammer item "2".
  const Field fields[] = {{r.Coins, ItemKind::gold, "qox_shopItem_Coin"},
                          {r.Rocket, ItemKind::prop_RandomPosRocket, "qox_shopItem_Rocket"},
                          {r.Bomb, ItemKind::prop_RandomPosBomb, "qox_shopItem_Bomb"},
                          {r.ColorBall, ItemKind::prop_RandomPosBall, "qox_shopItem_ColorBall"},
                          {r.Hammer, ItemKind::prop_hammer, "qox_shopItem_Hammer"},
                          {r.CrossRocket, ItemKind::prop_rocket_cross, "qox_shopItem_CrossRocket"},
                          {r.FerrisWheel, ItemKind::prop_ferrisWheel, "qox_shopItem_FerrisWheel"}};
  std::vector<RewardItem> out;
  for (const Field& f : fields) {
    if (f.count <= 0) continue;
    RewardItem item;
    item.Kind = f.kind;
    item.Count = f.count;
    item.IconName = f.icon;
    item.Text = std::to_string(f.count);
    out.push_back(std::move(item));
  }
  if (r.InfiniteLifeMinutes > 0) {
    RewardItem item;
    item.Kind = ItemKind::live_Infinite;
    item.Count = r.InfiniteLifeMinutes;
    item.IconName = "qox_heart_Infinite";
    item.Text = std::to_string(r.InfiniteLifeMinutes) + "m";
    out.push_back(std::move(item));
  }
  return out;
}

void GrantStarReward(const StarCompetitionReward& r) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  PlayerInventory inv = player.Inventory();
  // A negative field adds nothing, which matches RewardItemsOf skipping it: having 3 and granting
  // -2 stays 3.
  const auto add = [](int have, int more) { return have + std::max(0, more); };
  inv.SetGold(add(inv.gold, r.Coins));
  inv.SetRandomPosRocket(add(inv.randomPosRocket, r.Rocket));
  inv.SetRandomPosBomb(add(inv.randomPosBomb, r.Bomb));
  inv.SetRandomPosBall(add(inv.randomPosBall, r.ColorBall));
  inv.SetHammer(add(inv.hammer, r.Hammer));
  inv.SetCrossRocket(add(inv.crossRocket, r.CrossRocket));
  inv.SetFerrisWheel(add(inv.ferrisWheel, r.FerrisWheel));
  // Stored first, so the gain's report carries the gold the player now has.
  player.SetInventory(inv);
  PlayerInventory::ReportGoldGain(CoinGainSource::activity, std::max(0, r.Coins));
  // The record counts minutes and the call gets them divided by 60, so 30 is passed as 0.5.
  if (r.InfiniteLifeMinutes > 0) player.AddInfiniteLife(static_cast<float>(r.InfiniteLifeMinutes) / 60.f);
}

StarCompetitionReward operator+(const StarCompetitionReward& a, const StarCompetitionReward& b) {
  StarCompetitionReward s;
  s.Coins = a.Coins + b.Coins;
  s.Rocket = a.Rocket + b.Rocket;
  s.Bomb = a.Bomb + b.Bomb;
  s.ColorBall = a.ColorBall + b.ColorBall;
  s.Hammer = a.Hammer + b.Hammer;
  s.CrossRocket = a.CrossRocket + b.CrossRocket;
  s.FerrisWheel = a.FerrisWheel + b.FerrisWheel;
  s.InfiniteLifeMinutes = a.InfiniteLifeMinutes + b.InfiniteLifeMinutes;
  s.Cups = a.Cups + b.Cups;
  return s;
}

std::vector<StarCompetitionReward> PrizesForBoard(const std::vector<StarCompetitionReward>& table, int boardSize) {
  // A negative board size becomes 0 before the unsigned cast, which would otherwise make it huge
  // and return the whole table. With 10 records and a board of 4, n is 4 and the records at
  // indexes 6 to 9 come back, so first place gets the one at 6.
  const std::size_t n = std::min(table.size(), static_cast<std::size_t>(std::max(0, boardSize)));
  return {table.end() - static_cast<std::ptrdiff_t>(n), table.end()};
}

PrizeDisplay DisplayOf(const StarCompetitionReward& r) {
  const std::pair<int, const char*> fields[] = {
      {r.Coins, "qox_shopItem_Coin"},     {r.Rocket, "qox_shopItem_Rocket"},
      {r.Bomb, "qox_shopItem_Bomb"},      {r.ColorBall, "qox_shopItem_ColorBall"},
      {r.Hammer, "qox_shopItem_Hammer"},  {r.CrossRocket, "qox_shopItem_CrossRocket"},
      {r.FerrisWheel, "qox_shopItem_FerrisWheel"}};
  PrizeDisplay d;
  d.cups = r.Cups;
  // Array order is the priority: Rocket 1 with Hammer 3 shows the rocket and 1. Unlimited lives
  // have no entry, so alone they leave the icon empty.
  for (auto [count, icon] : fields)
    if (count > 0) {
      d.icon = icon;
      d.count = count;
      break;
    }
  return d;
}

void ClaimModeGate::Update(double dt, Node* loading, Node* claim, bool due) {
  shown_for_ += dt;
  // A null indicator counts as gone. Hiding comes before the check below, so the claim button can
  // appear in the very frame the wait runs out.
  if (loading && shown_for_ > kGiveUpSeconds) loading->SetActive(false);
  const bool loadingShown = loading && loading->ActiveSelf();
  if (claim && !loadingShown && !claim->ActiveSelf() && due) claim->SetActive(true);
}

}  // namespace pf
