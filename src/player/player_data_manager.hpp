#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "engine/scene/signal.hpp"
#include "player/pack_info.hpp"
#include "player/player_inventory.hpp"
#include "player/reward_item.hpp"

namespace pf {

// The player's inventory, lives and their restore timer, unlimited lives, the in-level flag and
// purchase grants. Every change is saved at once.
class PlayerDataManager {
 public:
  static constexpr int MaxLive = 5;
  static constexpr int LiveRestoreTime = 900;  // seconds per life
  // The most unlimited-life time one purchase grants (the largest pack).
  static constexpr float kMaxInfiniteLifeHours = 72;
  // Purchases stack, so a saved end is damaged only when it lies further ahead than many of
  // the largest packs bought back to back; at start-up it is cut back to this.
  static constexpr float kMaxInfiniteLifeAheadHours = kMaxInfiniteLifeHours * 10;
  static constexpr double kNonPayerLimit = 0.1;
  static constexpr int kNoviceCommodity = 7;
  static constexpr int kRemoveAdsCommodityA = 0;
  static constexpr int kRemoveAdsCommodityB = 13;
  static constexpr int kContinueCommodity = 20;

  static PlayerDataManager& Instance();
  static void ResetInstanceForTest();

  // Load last: a level left by killing the app costs its life here and resets other managers.
  void Load();

  PlayerInventory& Inventory() { return inventory_; }
  const PlayerInventory& Inventory() const { return inventory_; }
  void SetInventory(const PlayerInventory& inventory);

  // Lives restored by the clock since the restore time; call before reading lives.
  void RefreshLives();
  void UseLife();
  void BuyLives(int gold, int lives);
  // Seconds until the next life, 0 when lives are full or unlimited.
  int NextLifeSeconds();
  UnixSeconds LiveRestoreStart() const { return mLiveRestoreTime; }

  UnixSeconds GetInfiniteLifeEnd() const;
  bool IsInfiniteLifeRunning() const;
  long long InfiniteLifeSecondsLeft() const;
  void AddInfiniteLife(float hours);

  void SetPlayerInGame(bool inGame);
  bool PlayerInGame() const { return inGame_; }
  void AddCollectStars(int count);
  bool IsNonPayer() const { return inventory_.UserTotalCash <= kNonPayerLimit; }
  std::string GetPayInfo() const;

  // Purchases. BuyShopItem grants a confirmed store purchase through the pack sources.
  void BuyShopItem(int commodityId);
  void RecordPurchase(int commodityId);
  void OnProductPurchased(int commodityId);
  void ShowItemGet(const PackInfo& pack);
  static std::vector<RewardItem> BuildRewardList(const PackInfo& pack);
  void ShowBoughtItems(const PackInfo& pack) { ShowItemGet(pack); }

  struct CloudInventory {
    int gold, randomPosRocket, randomPosBomb, randomPosBall, hammer, crossRocket, ferrisWheel;
    double totalCash;
    int petPower, freeCoupon, hasRated, removeAds, collectStars, progress;
  };
  void MergeInventory(const CloudInventory& cloud);

  // Run after the player data changed (mAc_Refresh) and after a purchase removed the adverts
  // (mAc_Banner). A window or feature connects for its own lifetime
  // (mAc_Refresh.Connect(*this, fn)), so its callback goes with it; both are also emptied on
  // every scene switch.
  Signal<> mAc_Refresh;
  Signal<> mAc_Banner;
  void RunRefresh() { mAc_Refresh.Emit(); }

  bool blShowAdGameOver = false;
  bool blShowGifDlgInGame = false;

 private:
  void SaveLifeTimes() const;
  void TakeLife();

  PlayerInventory inventory_;
  UnixSeconds mLiveRestoreTime = 0;
  UnixSeconds infiniteEnd_ = 0;
  UnixSeconds infiniteStart_ = 0;
  bool hasInfiniteStart_ = false;
  bool inGame_ = false;
};

}  // namespace pf
