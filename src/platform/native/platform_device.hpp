#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

namespace pf {

// One argument of a native call by method name: the native side takes ints and texts.
using NativeArg = std::variant<int, std::string>;
using NativeArgs = std::vector<NativeArg>;

// A product of the publisher store's own catalogue.
struct StoreProduct {
  std::string id;            // what purchase results name
  std::string sku;           // the store's SKU, sent with the price list
  std::string currencyCode;  // "USD", "EUR", ...
  std::string priceText;     // localised price as the store shows it
  double price = 0;
};

// Receivers of what the native side sends back.
inline constexpr const char* kReceiverObject = "GameInterfaceManager";  // named callbacks
inline constexpr const char* kSdkGlueObject = "TessarSdk";              // publisher SDK events

// A named message with one text argument, delivered between frames on the main thread.
struct NativeMessage {
  std::string target;  // kReceiverObject or kSdkGlueObject
  std::string method;
  std::string arg;
};

// Everything outside the game on a phone: the app's own native classes (called by method
// name), the publisher SDK's adverts, store and analytics, and the attribution SDK's id.
// Answers that come later are queued as messages and collected by the bridge each frame.
// Any call may throw; the bridge guards every one.
class PlatformDevice {
 public:
  virtual ~PlatformDevice() = default;

  virtual void CallVoid(const std::string& cls, const std::string& method, const NativeArgs& args) = 0;
  virtual std::string CallString(const std::string& cls, const std::string& method, const NativeArgs& args) = 0;
  virtual int CallInt(const std::string& cls, const std::string& method, const NativeArgs& args) = 0;

  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;
  virtual void ShowInterstitial(const std::string& reason) = 0;
  virtual void LoadBanner() = 0;  // bottom, standard size
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  virtual void InitializeStore() = 0;
  virtual std::vector<StoreProduct> StoreCatalog() = 0;
  virtual void PurchaseProduct(const std::string& product_id) = 0;
  virtual void OpenCustomerSupport(bool from_rate_popup) = 0;
  virtual void EnablePushNotifications() = 0;
  virtual std::string AttributionDeviceId() = 0;

  // The SDK's analytics calls ("TrackDesignEvent", "TrackAttributionEvent", ...) with their arguments.
  virtual void SdkAnalytics(const std::string& call, const nlohmann::json& args) = 0;

  virtual std::vector<NativeMessage> TakeMessages() = 0;
};

}  // namespace pf
