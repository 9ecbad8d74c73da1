/*
 * Sits between the device's SDK and the game: Start asks the device for its store and
 * notifications, and OnSdkEvent turns the events that come back into calls on the receiver.
 * Product lists become price records, and a purchase is granted through the receiver before its
 * revenue is reported. Interstitials go the other way, from the game to the device, once the host
 * allows them.
 */
#include "platform/native/tessar_sdk.hpp"
#include "engine/json_text.hpp"

#include <nlohmann/json.hpp>

#include "engine/log.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/guarded_call.hpp"
#include "platform/native/json_fields.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/platform_device.hpp"
#include "platform/platform_bridge.hpp"
#include "player/commodities/commodity_catalog.hpp"

namespace pf {

// The interstitial time starts at construction, so an interval measured from it begins there and
// not at zero.
TessarSdk::TessarSdk(PlatformBridge& bridge) : bridge_(bridge), last_interstitial_time_(Wall().NowUtc()) {}

// Without a device nothing is started. Push notifications are enabled for any remote value other
// than 0.
void TessarSdk::Start() {
  PlatformDevice* d = bridge_.Device();
  if (!d) return;
  GuardedNativeVoid("StoreInitialize", [&] { d->InitializeStore(); });
  if (bridge_.Native().GetRemoteInt("NOTIFICATIONS_CONTROL") != 0)
    GuardedNativeVoid("EnablePushNotifications", [&] { d->EnablePushNotifications(); });
}

// False means the event name is unknown. A known event with an unusable argument still returns
// true, as its handler deals with that.
bool TessarSdk::OnSdkEvent(const std::string& event, const std::string& arg) {
  GameInterfaceManager& receiver = bridge_.Receiver();
  if (event == "OnRewardedVideoAdRewardedEvent") {
    receiver.PlayVideoComplete("true");
  } else if (event == "OnInterstitialAdShowSucceededEvent") {
    // Set when the device reports the ad as shown, not when it was asked for.
    last_interstitial_time_ = Wall().NowUtc();
    receiver.ChaPing_Num_Add("");
  } else if (event == "OnBannerLoaded") {
    banner_loaded_ = true;
  } else if (event == "OnProductsRetrieved") {
    receiver.SetStoreProducts(PriceList(arg));
  } else if (event == "OnPurchaseSuccessForProduct") {
    OnPurchaseSuccessForProduct(arg);
  } else if (event == "OnPurchaseFailedWithError") {
    OnPurchaseFailedWithError(arg);
  } else if (event == "OnRewardedVideoAvailabilityChangedEvent" || event == "OnSdkInitialized" ||
             event == "OnPurchasesRestored" || event == "OnPurchaseInitiatedForProduct" ||
             event == "OnPurchaseFinishedForProduct") {
    // Nothing to do for these.
  } else {
    // The name is cut to 64 characters to keep the log line short.
    Log::Warning("sdk event: unknown \"" + event.substr(0, 64) + "\"");
    return false;
  }
  return true;
}

// Text that is not an array gives an empty list, and entries that are not objects are skipped, so
// the result can be shorter than the input.
std::vector<CommodityInfo> TessarSdk::PriceList(const std::string& products_json) {
  std::vector<CommodityInfo> out;
  auto doc = ParseJson(products_json);
  if (!doc.is_array()) return out;
  out.reserve(doc.size());
  for (const auto& p : doc) {
    if (!p.is_object()) continue;
    CommodityInfo c;
    // Prices are listed by sku, while purchase events carry the product id; FindCommodityId links
    // the two.
    c.productId = JsonText(p, "sku");
    std::string currency = JsonText(p, "currency");
    // A USD price is sent with its code, any other with the store's localised price text.
    c.price_currency_code = currency.find("USD") != std::string::npos ? std::move(currency) : JsonText(p, "price_text");
    c.price = JsonNumber(p, "price");
    out.push_back(std::move(c));
  }
  return out;
}

// Finds the catalog row by product id, then asks for the commodity by the row's sku and, failing
// that, by its id. Gives -1 without a device, without a matching row or when neither is known.
int TessarSdk::FindCommodityId(const std::string& product_id) {
  PlatformDevice* d = bridge_.Device();
  if (!d) return -1;
  auto catalog = GuardedNative<std::vector<StoreProduct>>("StoreCatalog", {}, [&] { return d->StoreCatalog(); });
  for (const auto& p : catalog)
    if (p.id == product_id) {
      int id = CommodityCatalog::Instance().CommodityIdOf(p.sku);
      return id >= 0 ? id : CommodityCatalog::Instance().CommodityIdOf(p.id);
    }
  return -1;
}

void TessarSdk::OnPurchaseSuccessForProduct(const std::string& arg) {
  auto doc = ParseJson(arg);
  if (!doc.is_object() || !doc.contains("id") || !doc["id"].is_string()) {
    Log::Warning("purchase success without a product id ignored");
    return;
  }
  std::string id = doc["id"].get<std::string>();
  int i = FindCommodityId(id);
  if (i < 0) {
    // Charged for something we cannot grant: tell the player, report no revenue, and leave the
    // order to the restore and inquiry route.
    Log::Warning("purchase success for unknown product \"" + id + "\": nothing granted");
    bridge_.Receiver().BuyCoinsError("unknown product " + id);
    return;
  }
  // The grant comes first: if the receiver returns false, no revenue is reported for this event.
  if (!bridge_.Receiver().BuyCoinsOk_CallBack(std::to_string(i))) return;
  std::string currency = JsonText(doc, "currency");
  double price = JsonNumber(doc, "price");
  bridge_.Analytics().TrackInAppPurchaseEvent(id, currency, price, "", "");
}

void TessarSdk::OnPurchaseFailedWithError(const std::string& arg) {
  auto doc = ParseJson(arg);
  std::string code = JsonText(doc, "code");
  // Text that is not a JSON object is passed on whole as the message, so a plain error string
  // still reaches the receiver.
  std::string message = doc.is_object() ? JsonText(doc, "message") : arg;
  if (code == "PlayerCancelled")
    bridge_.Receiver().BuyCoinsCancel(message);
  else
    bridge_.Receiver().BuyCoinsError(message);
}

// The host is told after the request, with or without a device; last_interstitial_time_ changes
// only when the success event arrives.
void TessarSdk::ShowInterstitialWithReason(const std::string& reason) {
  PlatformHost& host = bridge_.Host();
  if (!host.interstitialAllowed()) return;
  if (PlatformDevice* d = bridge_.Device()) GuardedNativeVoid("ShowInterstitial", [&] { d->ShowInterstitial(reason); });
  host.interstitialShown();
}

}  // namespace pf
