#pragma once
#include "frame/singleton.hpp"

namespace pf {

// When the level preview may offer the single coin pack to a player short of coins: not in the
// first three app opens, and only ten levels after the last offer.
class ShopItem_1_PopManager : public Singleton<ShopItem_1_PopManager> {
 public:
  static constexpr const char* kLastLevelIdKey = "_KeyLastLevelId_ShopItem_1_PopManager";
  static constexpr int kMinAppOpens = 4;  // more than 3
  static constexpr int kLevelGap = 10;    // more than 9 levels since the last offer
  // The coin pack it offers, and the coins from which no offer is made.
  static constexpr int kCommodity = 1;
  static constexpr int kEnoughGold = 1000;

  void Load();
  int GetLastLevelId() const { return lastLevelId_; }
  void SetLastLevelId(int n);
  bool ShouldPop() const;

 private:
  friend class Singleton<ShopItem_1_PopManager>;
  ShopItem_1_PopManager() = default;
  int lastLevelId_ = 0;
};

}  // namespace pf
