#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/cloud_records.hpp"

#include "platform/native/platform_device.hpp"
#include "platform/native/platform_info.hpp"

namespace pf {

// What a stand-in device reports about itself; the desktop app fills it from its settings.
struct StandInSettings {
  std::string packageId = "com.popfall.game";
  std::string country = "US";  // the native side reports upper case; the bridge lowers it
  PlatformKind platform = PlatformKind::android;
  int versionCode = 1;
  int abTestConfigType = 1;
  std::string deviceId = "popfall-desktop-0001";
  std::string attributionId = "popfall-attribution-0001";
  std::vector<StoreProduct> catalog;  // LoadStandInCatalog() reads the shipped one
  // Pages the desktop's browser opens where a phone has the store's rating sheet and its support
  // conversation.
  std::string ratePageUrl = "https://popfall.example/rate";
  std::string supportPageUrl = "https://popfall.example/support";
};

// Reads data/platform/store_catalog.json (empty and logged when missing or malformed).
std::vector<StoreProduct> LoadStandInCatalog();

// The shared part of the desktop and headless devices: every call is recorded as JSON,
// answers come from the settings and the wall clock, callbacks are queued as messages.
// How a video, interstitial or purchase ends is left to the subclass.
class StandInDevice : public PlatformDevice {
 public:
  explicit StandInDevice(StandInSettings settings);

  void CallVoid(const std::string& cls, const std::string& method, const NativeArgs& args) override;
  std::string CallString(const std::string& cls, const std::string& method, const NativeArgs& args) override;
  int CallInt(const std::string& cls, const std::string& method, const NativeArgs& args) override;
  bool IsRewardedVideoAvailable() override;
  void ShowRewardedVideo(const std::string& placement) override;
  void ShowInterstitial(const std::string& reason) override;
  void LoadBanner() override;
  void ShowBanner() override;
  void HideBanner() override;
  void InitializeStore() override;
  std::vector<StoreProduct> StoreCatalog() override;
  void PurchaseProduct(const std::string& product_id) override;
  void OpenCustomerSupport(bool from_rate_popup) override;
  void EnablePushNotifications() override;
  std::string AttributionDeviceId() override;
  void SdkAnalytics(const std::string& call, const nlohmann::json& args) override;
  std::vector<NativeMessage> TakeMessages() override;

  // The recorded calls since the last take, oldest first; past kKeptCalls the oldest go, so a
  // long run that nobody takes from stays bounded.
  static constexpr std::size_t kKeptCalls = 5000;
  nlohmann::json TakeRecordedCalls();
  const StandInSettings& Settings() const { return settings_; }
  void SetOnlineParam(const std::string& key, std::string text) { online_params_[key] = std::move(text); }
  bool IsBannerShown() const { return banner_shown_; }
  // Queues a message as the native side would send it.
  void Post(std::string target, std::string method, std::string arg = {});

  // The login stand-in. FacebookLogin asks for the account window; the window confirms an
  // account name and password here, the server checks them (a new name creates the account),
  // and the answer reaches the receiver as UserLogInSuccess("true") or ("false"). The session
  // (id, name and access token, never the password) stays in the preferences store across
  // runs until FacebookLogOut; the names used on this device stay for the window's list.
  using AccountLogIn = std::function<void(const std::string& name, const std::string& password,
                                          std::function<void(std::optional<CloudAccount>)> done)>;
  void SetAccountLogIn(AccountLogIn fn) { account_login_ = std::move(fn); }
  bool HasAccountService() const { return static_cast<bool>(account_login_); }
  // True once after each FacebookLogin.
  bool TakeLoginRequest();
  void LogInAccount(const std::string& name, const std::string& password);
  bool LoginInFlight() const { return login_in_flight_; }
  const std::optional<CloudAccount>& Session();
  std::string SessionToken() { return Session() ? Session()->token : std::string(); }
  std::vector<std::string> KnownAccounts() const;
  // The server refused the session's token: the account window opens again for the saved
  // account, and `done(true)` runs once the same account has a new token (no new login is
  // reported to the game); `done(false)` when the player logs in as someone else, is refused,
  // cancels or logs out.
  void RenewSession(std::function<void(bool renewed)> done);
  bool RenewPending() const { return !renew_waiting_.empty(); }
  void EndRenewal(bool renewed);
  // The name of the last attempt in this run, so a retry after a refusal starts from it.
  const std::string& LastTriedName() const { return last_tried_name_; }
  static constexpr const char* kSessionKey = "zvk_KeySession_StandInLogin";
  static constexpr const char* kAccountsKey = "zvk_KeyAccountNames_StandInLogin";
  static constexpr std::size_t kMaxKnownAccounts = 5;

 protected:
  virtual bool VideoReady() const { return true; }
  virtual void OnVideoShown(const std::string& placement) = 0;
  virtual void OnPurchaseStarted(const StoreProduct& product) = 0;
  virtual void OnInterstitialShown(const std::string& reason) {}
  void Record(std::string call, nlohmann::json args = nlohmann::json::array());
  // Through the desktop's browser link; the page is recorded like any device call.
  void OpenPage(const std::string& url);
  // Helpers for the subclasses: how a finished video or purchase is reported back.
  void PostVideoPaid();
  void PostVideoClosed();
  void PostPurchaseSuccess(const StoreProduct& product);
  void PostPurchaseFailed(bool cancelled, const std::string& message);
  const StoreProduct* FindProduct(const std::string& id) const;

 private:
  StandInSettings settings_;
  std::map<std::string, std::string> online_params_;
  std::deque<nlohmann::json> recorded_;
  std::vector<NativeMessage> messages_;
  bool banner_shown_ = false;
  void LogOut();
  void RememberAccount(const std::string& name);
  AccountLogIn account_login_;
  bool login_requested_ = false;
  std::string last_tried_name_;
  bool login_in_flight_ = false;
  bool session_loaded_ = false;
  std::optional<CloudAccount> session_;
  std::vector<std::function<void(bool)>> renew_waiting_;
  // Dropped with the device, so a reply arriving later finds nothing to report to.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace pf
