/*
 * Joins the player state to the platform in both directions by filling two sets of function slots.
 * ConnectPlayerServices points the player's outgoing reports at a bridge's managers, while
 * FillPlayerHooks lets the bridge read and change the player singletons. Changed fields pass
 * through UploadPlayerField, which picks the matching cloud upload. The service slots hold a plain
 * pointer to the bridge, so they must not be called after it is gone.
 */
#include "platform/player_wiring.hpp"

#include <cmath>
#include <cstdlib>

#include "platform/analytics/analytics_events.hpp"
#include "platform/analytics/app_open_count_manager.hpp"
#include "platform/analytics/attribution_counters.hpp"
#include "platform/analytics/purchase_milestones.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/platform_info.hpp"
#include "platform/platform_bridge.hpp"
#include "player/coin_flow.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/player_data_manager.hpp"
#include "player/player_services.hpp"
#include "player/progress_manager.hpp"

namespace pf {

// Picks the upload by field name; a name outside the chain does nothing. For the pay and progress
// groups the passed value is ignored and the current player state is read, so that state must be
// updated before this call.
void UploadPlayerField(NativeBridge& native, const std::string& field, double value) {
  // Rounds to the nearest whole number with halves away from zero, so 2.6 becomes 3. A total such
  // as 12.99 loses nothing by this, since totalCash is sent as the pay text and not as n.
  const int n = static_cast<int>(std::llround(value));
  auto& progress = ProgressManager::Instance();
  auto& data = PlayerDataManager::Instance();
  if (field == "gold") native.UploadGoldCount(n);
  else if (field == "randomPosRocket") native.UploadRandomProp1(n);
  else if (field == "randomPosBomb") native.UploadRandomProp2(n);
  else if (field == "randomPosBall") native.UploadRandomProp3(n);
  else if (field == "hammer") native.UploadGameProp1(n);
  else if (field == "crossRocket") native.UploadGameProp2(n);
  else if (field == "ferrisWheel") native.UploadGameProp3(n);
  else if (field == "petPower") native.UploadPetPower(n);
  else if (field == "hasRated") native.UploadHasRate(n);
  else if (field == "removeAds") native.UploadHasRemoveAds(n);
  // The pay text carries both the coupons and the purchase total.
  else if (field == "freeCoupon" || field == "totalCash") native.UploadLifeTime(data.GetPayInfo());
  // Progress and collected stars travel together; "stars" is part of the same upload.
  else if (field == "progress" || field == "collectStars")
    native.UploadProgress(progress.CurrentLevel(), data.Inventory().collectStars, progress.GetTotalStars());
  // Anything else ("stars", "progressPrize") is not part of the cloud record.
}

void ConnectPlayerServices(PlatformBridge& bridge) {
  PlayerServices& s = Services();
  // Copied into the lambdas without sharing ownership. If the process switches to another bridge,
  // connect again so the slots point to the new one.
  PlatformBridge* b = &bridge;
  s.trackEvent = [b](const std::string& name, const nlohmann::json& params) {
    // Parameters that are not an object are replaced by an empty one, so the event itself still
    // goes out.
    TrackingProperties p = params.is_object() ? TrackingProperties(params) : TrackingProperties::object();
    b->Tracking().TrackEvent(name, p);
  };
  s.userSet = [b](const nlohmann::json& properties) {
    // Here a non-object is dropped, as there would be no properties to set.
    if (properties.is_object()) b->Tracking().UserSet(TrackingProperties(properties));
  };
  s.designEvent = [b](const std::string& name) { b->Analytics().TrackAttributionAndDesignEvent(name); };
  // A gain of 50 is passed as (0, 50) and a spend of 50 as (50, 0).
  s.goldGained = [b](int amount) { b->Counters().OnGoldChanged(0, amount); };
  s.goldSpent = [b](int amount) { b->Counters().OnGoldChanged(amount, 0); };
  s.cashPaid = [b](double price) { b->Counters().OnPurchaseGranted(price); };
  s.setAbTestConfigType = [b](int group) { b->Native().SetAbTestConfigType(group); };
  s.getAbTestConfigType = [b] { return b->Native().GetAbTestConfigType(); };
  // Asked on each call, so a platform set after connecting is still seen.
  s.isIos = [] { return PlatformInfo::GetPlatform() == PlatformKind::ios; };
  s.countryCode = [b] { return b->Native().GetCountry(); };
  s.remoteString = [b](const std::string& name) { return b->Native().GetOnlineParam(name); };
  s.firstRunTime = [b]() -> std::optional<UnixSeconds> {
    // A count of zero gives no value, so callers do not mistake an unloaded time for the real
    // first run.
    if (b->AppOpen().AppOpenCount() == 0) return std::nullopt;  // not loaded yet
    return b->AppOpen().GetFirstRunTime();
  };
  s.uploadUserField = [b](const std::string& field, double value) { UploadPlayerField(b->Native(), field, value); };
  s.uploadPayInfo = [b](const std::string& text) { b->Native().UploadLifeTime(text); };
  s.uploadLevelRecord = [b](int index, int stars, int score) { b->Native().UploadLevelStars(index, stars, score); };
  s.hideBanner = [b] { b->Native().HideBanner(); };

  s.resourceChanged = [b](const std::string& item, int delta) {
    // No change is neither a source nor a sink, so nothing is reported.
    if (delta == 0) return;
    const bool coin = item == "coin";
    // The direction carries the sign and the amount stays positive: -3 of "hammer" is a Sink of 3
    // in the "prop" group, with the item name filling both last arguments.
    b->Analytics().TrackResourceEvent(delta > 0 ? ResourceFlow::Source : ResourceFlow::Sink, coin ? "coin" : "prop",
                                      static_cast<float>(std::abs(delta)), item, item);
  };
  s.trackPurchaseMilestone = [b](int commodityId) {
    // The names depend on PayCount as it stands now, so the caller decides by its order of steps
    // whether the present purchase is counted.
    const int payCount = PlayerDataManager::Instance().Inventory().PayCount;
    for (const auto& name : PurchaseMilestoneNames(commodityId, payCount)) {
      const std::string& token = b->Analytics().TokenFor(name);
      // A name without a token is sent as the name itself, so the milestone is not lost.
      b->Native().TrackMilestone(token.empty() ? name : token);
    }
  };
  s.trackPurchase = [b](double price, const std::string& productId) {
    b->Tracking().TrackEvent("pay", TrackingProperties{{"pay_amount", price}, {"buy_type", productId}});
    // One timestamp serves both properties, so a first purchase carries the same time as first and
    // last.
    const std::string now = FormatIso8601(Wall().NowUtc());
    b->Tracking().UserSetOnce(TrackingProperties{{"first_pay_time", now}});
    // The revenue is read from the inventory and price is not added here, so the purchase must
    // already be booked. The count below is sent as an increment of 1.
    b->Tracking().UserSet(TrackingProperties{
        {"last_pay_time", now}, {"total_revenue", PlayerDataManager::Instance().Inventory().UserTotalCash}});
    b->Tracking().UserAdd(TrackingProperties{{"total_pay_times", 1}});
  };

  s.reportGold = [b](int gold) { b->Native().ReportGold(gold); };
  s.reportTotalCash = [b](double total) { b->Native().ReportTotalCash(total); };
  s.reportRemoveAds = [b](bool removed) { b->Native().ReportRemoveAds(removed); };
  s.reportInfiniteLife = [b](UnixSeconds end) { b->Native().SetInfiniteLifeEnd(FormatIso8601(end)); };
  s.reportLevelResult = [b](int index, int stars, int best) { b->Native().ReportLevelResult(index, stars, best); };
  s.reportLoginDays = [b](int days) { b->Native().ReportLoginDays(days); };
}

// Hooks not assigned here keep what the host already had, such as its defaults for windows and
// pacing. The bridge takes its host by value, so fill it before construction or through Host().
void FillPlayerHooks(PlatformHost& host) {
  host.currentLevelIndex = [] { return ProgressManager::Instance().CurrentLevel(); };
  host.gold = [] { return PlayerDataManager::Instance().Inventory().gold; };
  host.addGold = [](int amount, const std::string& source) {
    auto& data = PlayerDataManager::Instance();
    // Works on a copy and stores it back whole, which leaves the other fields as they were. With
    // 100 coins and an amount of 25, 125 is stored before the gain is reported.
    PlayerInventory inv = data.Inventory();
    inv.SetGold(inv.gold + amount);
    data.SetInventory(inv);
    // Only the source text "ad" counts as an advert gain; other texts are reported as other.
    PlayerInventory::ReportGoldGain(source == "ad" ? CoinGainSource::ad : CoinGainSource::other, amount);
  };
  // The flag is a number, and only exactly 1 means the adverts are removed.
  host.hasRemovedAds = [] { return PlayerDataManager::Instance().Inventory().GetRemoveAds() == 1; };
  host.lifetimePurchases = [] { return PlayerDataManager::Instance().Inventory().UserTotalCash; };
  host.buyShopItem = [](int index) { PlayerDataManager::Instance().BuyShopItem(index); };
  host.addInterstitialCount = [] { FeatureAndStrategyManager::Instance().AddInterstitialCount(); };
  host.addRewardedCount = [] { FeatureAndStrategyManager::Instance().AddRewardedCount(); };
  host.restoreRemoveAds = [] {
    auto& data = PlayerDataManager::Instance();
    PlayerInventory inv = data.Inventory();
    // Sets the same value that hasRemovedAds tests for. Restoring twice gives the same state.
    inv.SetRemoveAds(1);
    data.SetInventory(inv);
  };
}

}  // namespace pf
