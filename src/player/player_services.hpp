#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/clock.hpp"
#include "player/pack_info.hpp"
#include "player/reward_item.hpp"

namespace pf {

// Everything the player state asks of the rest of the game: analytics, the native side, the
// cloud, the shop's pack sources and prices, the reward pop-ups and resets of other managers.
// The platform, shop, app and feature folders fill the slots they own at start-up; an empty slot
// is a no-op (or the stated default), so the player state works on its own in tests and tools.
struct PlayerServices {
  // Analytics. trackEvent is the tracking channel (common properties are added there);
  // userSet sets user properties; designEvent is an attribution-and-design event.
  std::function<void(const std::string& name, const nlohmann::json& params)> trackEvent;
  std::function<void(const nlohmann::json& properties)> userSet;
  std::function<void(const std::string& name)> designEvent;
  // After a granted purchase has been counted (the inventory's PayCount includes it).
  std::function<void(int commodityId)> trackPurchaseMilestone;
  std::function<void(double price, const std::string& productId)> trackPurchase;

  // A changed gold balance ("coin") or booster count ("hammer", "crossRocket", "ferrisWheel",
  // "rocket", "bomb", "ball", "petPower"): the new value minus the old, never 0.
  std::function<void(const std::string& item, int delta)> resourceChanged;

  // Attribution counters: coins gained or spent, a purchase amount.
  std::function<void(int amount)> goldGained;
  std::function<void(int amount)> goldSpent;
  std::function<void(double price)> cashPaid;

  // Native side.
  std::function<void(int gold)> reportGold;
  std::function<void(double total)> reportTotalCash;
  std::function<void(bool removed)> reportRemoveAds;
  std::function<void(UnixSeconds end)> reportInfiniteLife;
  std::function<void(int levelIndex, int stars, int bestScore)> reportLevelResult;
  std::function<void(int group)> setAbTestConfigType;
  std::function<int()> getAbTestConfigType;  // 0 or empty: unknown
  std::function<void(int days)> reportLoginDays;
  std::function<bool()> isIos;
  std::function<std::string()> countryCode;  // lower-case, "" when unknown
  std::function<std::string(const std::string& name)> remoteString;  // "" when unset
  std::function<std::optional<UnixSeconds>()> firstRunTime;

  // Cloud user record: one field, or one level's record. The slot decides whether a login exists.
  std::function<void(const std::string& field, double value)> uploadUserField;
  std::function<void(int levelIndex, int stars, int score)> uploadLevelRecord;
  // The pay text (coupons and purchase total) of the inventory that changed, which may be a copy
  // not yet handed back to the player data manager.
  std::function<void(const std::string& payInfo)> uploadPayInfo;

  // Shop. Pack sources are asked in order; the first that knows the id wins.
  std::vector<std::function<std::optional<PackInfo>(int commodityId)>> packSources;
  std::function<std::optional<double>(int commodityId)> commodityPrice;
  std::function<std::string(int commodityId)> commodityStoreId;
  // A commodity no pack owns (piggy bank, extra moves, pass token, endless-treasure stages).
  std::function<void(int commodityId)> onSpecialCommodity;
  // True when the owner of such a commodity has already granted it for its period (a repeated or
  // restored completion): it is then neither granted nor counted again.
  std::function<bool(int commodityId)> specialCommodityHeld;
  // After a pack is granted and shown: owner hooks, open windows refresh.
  std::function<void(const PackInfo& pack)> onPackGranted;
  std::function<void(ItemKind kind, int minutes)> startFreeMinutes;
  std::function<void(int count)> addCollectCount;
  std::function<bool()> collectNewYearRunning;
  std::function<void()> hideBanner;
  // After the total paid grew through a recorded purchase (endless-treasure hooks).
  std::function<void(double paidCash, double price)> onPurchaseRecorded;

  // Reward pop-ups: pack windows asked in order (true = took the list), else the generic pop-up.
  std::vector<std::function<bool(const std::vector<RewardItem>& items)>> packWindowTakers;
  std::function<void(const std::vector<RewardItem>& items)> showMultiItemGet;
  std::function<void()> afterItemGet;

  // The board: index of the level being played, -1 when none.
  std::function<int()> levelInPlay;

  // Level-file folder while the editor runs ("" otherwise): tables are read from and written there.
  std::function<std::string()> editorLevelFolder;

  // Run once at load when the previous run ended inside a level (streak and series resets).
  std::vector<std::function<void()>> resetsAfterKilledLevel;
  // End of the feature-and-strategy load.
  std::function<void()> onStrategyLoaded;
};

// The process-wide slots. Fill them before the managers load.
PlayerServices& Services();
void ResetServices();

}  // namespace pf
