#pragma once
#include "player/coin_flow.hpp"
#include "player/reward_item.hpp"

namespace pf {

// The player's wallet and boosters. Setters report a change (analytics, counters, cloud) but
// never save: callers save the whole record with PlayerDataManager::SetInventory. Lives and the
// in-level boosters (rocket V/H, bomb) have no setters: grants add to them directly.
struct PlayerInventory {
  int gold = 0;
  int lives = 5;
  int hammer = 0;
  int crossRocket = 0;
  int ferrisWheel = 0;
  int randomPosRocket = 0;
  int randomPosBomb = 0;
  int randomPosBall = 0;
  int petPower = 0;
  int rocketV = 0;
  int rocketH = 0;
  int bomb = 0;
  int freeCoupon = 0;
  int removeAds = 0;
  int noviceBought = 0;
  int hasRated = 0;
  int rateTipLevel = 33;
  int collectStars = 0;        // also called CollectStarNum
  int progressPrizeLevel = 0;  // also called HasGetProgressPrize
  int PayCount = 0;
  double UserTotalCash = 0;  // dollars, whole cents (cash_amount.hpp)

  void SetGold(int value);
  void SetHammer(int value);
  void SetCrossRocket(int value);
  void SetFerrisWheel(int value);
  void SetRandomPosRocket(int value);
  void SetRandomPosBomb(int value);
  void SetRandomPosBall(int value);
  void SetPetPower(int value);
  // The stock of a start booster (or pet power) the screens before a level offer; 0 for others.
  int StartBoosterCount(ItemKind kind) const;
  void SetFreeCoupon(int value);
  void SetHasRate(int value);
  // Reports and uploads the total when it grows.
  void SetTotalCash(double value);
  void SetRemoveAds(int flag);
  int GetRemoveAds() const { return removeAds ? 1 : 0; }
  // The cloud record's pay text: free coupons, ",", the purchase total, ",".
  std::string PayInfo() const;

  static void ReportGoldGain(CoinGainSource source, int amount);
  static void ReportGoldCost(CoinCostType type, int amount);

  // Every inventory key, read with defaults (negative counts read as 0) and written at once.
  static PlayerInventory Load();
  void Save() const;

  friend bool operator==(const PlayerInventory&, const PlayerInventory&) = default;
};

}  // namespace pf
