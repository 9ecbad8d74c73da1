/*
 * Keeps two saved counters, wins since the last prize and prizes handed out, and turns enough wins
 * into gold, props and unlimited lives. Load restores the counters, AddWin raises and stores the
 * first, and TryClaim compares it with the threshold that the second selects. A claim resets the
 * wins, writes the player's data and then opens the reward pop-up, so the pop-up merely displays
 * what has already been granted.
 */
#include "map/win_prize/win_prize_manager.hpp"

#include "engine/preferences.hpp"
#include "frame/app_random.hpp"
#include "frame/services/feature_links.hpp"
#include "player/player_data_manager.hpp"
#include "player/saved_values.hpp"

namespace pf {

void WinPrizeManager::Load() {
  thresholds = {15, 20};
  winCount = ReadSavedCount(kWinCountKey);
  prizeCount = ReadSavedCount(kPrizeCountKey);
}

void WinPrizeManager::SaveCounts() {
  Prefs().SetInt(kWinCountKey, winCount);
  Prefs().SetInt(kPrizeCountKey, prizeCount);
  Prefs().Save();
}

void WinPrizeManager::AddWin() {
  ++winCount;
  Prefs().SetInt(kWinCountKey, winCount);
  Prefs().Save();
}

// The prize count serves as the index into thresholds, and an index outside the list falls back to
// the last entry. With {15, 20}, no prizes so far gives 15, one gives 20, and seven also give 20.
int WinPrizeManager::GetRequiredWins() const {
  if (thresholds.empty()) return 15;
  int i = prizeCount;
  if (i < 0 || i >= static_cast<int>(thresholds.size())) i = static_cast<int>(thresholds.size()) - 1;
  return thresholds[i];
}

std::vector<ShopRewardItem> WinPrizeManager::GetFirstPrizes() {
  // Unlimited life carries its length in hours and leaves the count at 0, so 0.5 means thirty
  // minutes.
  return {{ItemKind::gold, 50, "qox_shopItem_Coin", "Coin"}, {ItemKind::live_Infinite, 0, "qox_heart_Infinite", "Live", 0.5f}};
}

std::vector<ShopRewardItem> WinPrizeManager::GetRandomPrizes() {
  static constexpr ItemKind kPool[] = {ItemKind::prop_RandomPosRocket, ItemKind::prop_RandomPosBomb,
                                       ItemKind::prop_RandomPosBall};
  std::vector<ShopRewardItem> items;
  // A draw of 0, 1 or 2 gives 10, 20 or 30 gold.
  items.emplace_back(ItemKind::gold, 10 * (1 + AppRandomBelow(3)), "qox_shopItem_Coin", "Coin");
  switch (kPool[AppRandomBelow(3)]) {
    case ItemKind::prop_RandomPosRocket: items.emplace_back(ItemKind::prop_RandomPosRocket, 1, "qox_shopItem_Rocket", "Missile"); break;
    case ItemKind::prop_RandomPosBomb: items.emplace_back(ItemKind::prop_RandomPosBomb, 1, "qox_shopItem_Bomb", "Bomb"); break;
    default: items.emplace_back(ItemKind::prop_RandomPosBall, 1, "qox_shopItem_ColorBall", "Compass"); break;
  }
  // Fractions of an hour: roughly 10, 20 and 30 minutes.
  static constexpr float kHours[] = {0.167f, 0.334f, 0.5f};
  items.emplace_back(ItemKind::live_Infinite, 0, "qox_heart_Infinite", "Live", kHours[AppRandomBelow(3)]);
  return items;
}

std::string WinPrizeManager::CountText(const ShopRewardItem& item) { return ShopRewardCountText(item); }

// The kind is stored as a plain int here; TryClaim casts it back to ItemKind for the reward
// records.
std::vector<WinPrizeShowItem> WinPrizeManager::BuildShowList(const std::vector<ShopRewardItem>& items) {
  std::vector<WinPrizeShowItem> list;
  for (const ShopRewardItem& item : items)
    list.push_back({static_cast<int>(item.kind), item.count, item.spriteName, item.name, CountText(item)});
  return list;
}

std::vector<PresentItem> WinPrizeManager::BuildPresentList(const std::vector<ShopRewardItem>& items) {
  std::vector<PresentItem> list;
  for (const ShopRewardItem& item : items) list.push_back({item.kind, item.count, item.spriteName, item.name, CountText(item)});
  return list;
}

bool WinPrizeManager::TryClaim(Claimed claimed) {
  onClaimed = std::move(claimed);
  if (winCount < GetRequiredWins()) return false;
  // The prizes are drawn once and kept, so the granted and the displayed items are the same random
  // result.
  const std::vector<ShopRewardItem> prizes = prizeCount < 1 ? GetFirstPrizes() : GetRandomPrizes();
  auto& player = PlayerDataManager::Instance();
  // A working copy: nothing reaches the player until SetInventory below.
  PlayerInventory inv = player.Inventory();
  for (const ShopRewardItem& item : prizes) {
    switch (item.kind) {
      case ItemKind::gold:
        inv.SetGold(inv.gold + item.count);
        PlayerInventory::ReportGoldGain(CoinGainSource::activity, item.count);
        break;
      case ItemKind::live: inv.lives += item.count; break;
      case ItemKind::prop_hammer: inv.SetHammer(inv.hammer + item.count); break;
      case ItemKind::prop_RandomPosRocket: inv.SetRandomPosRocket(inv.randomPosRocket + item.count); break;
      case ItemKind::prop_RandomPosBomb: inv.SetRandomPosBomb(inv.randomPosBomb + item.count); break;
      case ItemKind::prop_RandomPosBall: inv.SetRandomPosBall(inv.randomPosBall + item.count); break;
      case ItemKind::prop_rocket_cross: inv.SetCrossRocket(inv.crossRocket + item.count); break;
      case ItemKind::prop_ferrisWheel: inv.SetFerrisWheel(inv.ferrisWheel + item.count); break;
      // Unlimited life lands here because it is no inventory amount; it is granted by its hours
      // further down.
      default: break;
    }
  }
  // Surplus wins are not carried over: a claim at 17 of 15 also restarts from 0, and the next
  // prize needs 20.
  winCount = 0;
  ++prizeCount;
  SaveCounts();
  player.SetInventory(inv);
  // Comes after SetInventory, so that writing back the earlier copy cannot undo anything this call
  // changes.
  for (const ShopRewardItem& item : prizes)
    if (item.kind == ItemKind::live_Infinite) player.AddInfiniteLife(item.hours);
  lastShown = BuildShowList(prizes);
  std::vector<RewardItem> rewards;
  for (const WinPrizeShowItem& shown : lastShown) {
    RewardItem r;
    r.Kind = static_cast<ItemKind>(shown.kind);
    r.Count = shown.count;
    r.IconName = shown.spriteName;
    r.Text = shown.countText;
    rewards.push_back(std::move(r));
  }
  // The track redraws from empty once the player has seen what the wins brought.
  ShowRewards(std::move(rewards), [this] {
    // Taken out of the member before it runs, because the callback may call TryClaim again and
    // store a new one there.
    if (auto done = std::move(onClaimed)) {
      onClaimed = nullptr;
      done();
    }
  });
  return true;
}

}  // namespace pf
