#pragma once
#include <optional>
#include <string>
#include <vector>

#include "player/reward_item.hpp"

namespace pf {

// One published order: the goods and progress an order id restores (field names are the
// remote value's JSON keys). `PlayerID`, when set, names the one player it is for.
struct OrderRecord {
  std::string OrderID;
  std::string PlayerID;
  int GameProp1 = 0, GameProp2 = 0, GameProp3 = 0;
  int GoldCount = 0;
  int HasRemoveAds = 0;
  int LifeTime = 0;  // minutes
  int RandomProp1 = 0, RandomProp2 = 0, RandomProp3 = 0;
  int GameProgress = 0, StarProgress = 0;
  int TotalCashNum = 0;
  int PetPowerNum = 0, FreeCouponNum = 0;
  int snowMan_2020 = 0, snowMan_2021 = 0, christmasTree_2021 = 0;
};

// Orders the operators publish in the remote value "Order_Restore", redeemed once per player
// by typing the order id; the redeemed ids are kept for good.
class OrderInquireManager {
 public:
  static constexpr const char* kRemoteKey = "Order_Restore";
  static constexpr const char* kRedeemedKey = "zvk_KeyHasGetPrize_OrderInquireManager";
  // The newest redeemed ids kept here and in the cloud record; the longest order id taken.
  static constexpr std::size_t kMaxRedeemed = 200;
  static constexpr std::size_t kMaxOrderIdBytes = 128;

  static OrderInquireManager& Instance();
  static void ResetInstanceForTest();

  void Load();
  // Once per process: reads and checks the remote value (see ParseOrders).
  void FetchOrders();
  // The orders of a remote value: a value that is no JSON array gives none, an order with a
  // field missing its type or out of range is left out; one warning each.
  static std::vector<OrderRecord> ParseOrders(const std::string& text);
  void SetOrders(std::vector<OrderRecord> orders) { orders_ = std::move(orders); }
  const std::vector<OrderRecord>& GetOrders() const { return orders_; }
  bool HasOrder(const std::string& id) const;
  bool IsGranted(const std::string& id) const;
  // The order is for this player (or for anyone).
  bool IsForThisPlayer(const std::string& id) const;
  // Grants the first order of that id and records the id as redeemed; returns the record used.
  OrderRecord GrantOrder(const std::string& id);
  // What the order gives, in the reward pop-up's order.
  static std::vector<RewardItem> BuildRewards(const OrderRecord& order);
  static std::string LifeText(int minutes);
  const std::vector<std::string>& Redeemed() const { return redeemed_; }
  // The ids of the player's cloud record join this device's (a reinstall must not redeem an
  // order again); ids only this device had are uploaded.
  void MergeRedeemed(const std::vector<std::string>& cloud);

 private:
  OrderInquireManager() = default;
  void SaveRedeemed() const;
  void AddRedeemed(const std::string& id);
  std::vector<OrderRecord> orders_;
  std::vector<std::string> redeemed_;
};

}  // namespace pf
