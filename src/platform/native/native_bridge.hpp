#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/native/platform_device.hpp"

namespace pf {

class PlatformBridge;

// The game's one facade over the phone: the app's native class by method name, adverts and
// the banner gate, the store, remote values, milestones and single-field cloud uploads.
// Every native call is guarded: a failure there gives the off-device empty answer.
class NativeBridge {
 public:
  explicit NativeBridge(PlatformBridge& bridge) : bridge_(bridge) {}

  bool IsEnabled() const { return enabled_; }
  // The app's package id + ".QuillonAdSDK".
  std::string NativeClassName() const;
  std::string PackageId() const;

  // Generic call shapes; nothing is called without a device.
  void CallNativeVoid(const std::string& method) { CallNativeVoidArgs(method, {}); }
  void CallNativeVoidArgs(const std::string& method, const NativeArgs& args);
  std::string CallNativeString(const std::string& method) { return CallNativeStringArgs(method, {}); }
  std::string CallNativeStringArgs(const std::string& method, const NativeArgs& args);
  int CallNativeInt(const std::string& method) { return CallNativeIntArgs(method, {}); }
  int CallNativeIntArgs(const std::string& method, const NativeArgs& args);

  void InitSDK() { CallNativeVoid("InitSDK"); }
  void LoadAds(const std::string&) { CallNativeVoid("LoadAds"); }
  void HideSplash() { CallNativeVoid("HideSplash"); }
  void HideHomeShowInterstitial() { CallNativeVoid("HideHomeShowInterstitial"); }
  void ShowFullScreenAd();
  void ExitApp() { CallNativeVoid("on_Exit"); }
  void ReportRate(int stars) { CallNativeVoidArgs("on_Rate", {stars}); }
  void SetRankValue(int a, int b) { CallNativeVoidArgs("Set_RankValue", {a, b}); }
  void RunGameStart(int level, int mode);
  void SetUmengWin(int level, int result) { CallNativeVoidArgs("SetUmengWin", {level, result}); }
  void SetAbTestGameMode(const std::string& mode) { CallNativeVoidArgs("SetAbTestGameMode", {mode}); }
  void SetAbTestConfigType(int group) { CallNativeVoidArgs("SetAbTestConfigType", {group}); }
  void SetFirebaseEvent(const std::string& name);
  // What the player state tells the phone's side when it changes.
  void ReportGold(int gold) { CallNativeVoidArgs("SetGoldNum", {gold}); }
  void ReportTotalCash(double total);
  void ReportRemoveAds(bool removed) { CallNativeVoidArgs("SetRemoveAds", {removed ? 1 : 0}); }
  void SetInfiniteLifeEnd(const std::string& end) { CallNativeVoidArgs("SetInfiniteLifeEnd", {end}); }
  void ReportLevelResult(int index, int stars, int best) { CallNativeVoidArgs("SetLevelResult", {index, stars, best}); }
  void ReportLoginDays(int days) { CallNativeVoidArgs("SetLoginDays", {days}); }
  // Booster-use counts in the game status's order.
  using BoosterUses = std::array<int, 7>;
  void TrackEventWin(int level, int score, int moves_left, int moves_used, int extra_moves, const BoosterUses& uses,
                     int seconds);
  void TrackEventFail(int level, int score, int moves_left, int moves_used, int extra_moves, const BoosterUses& uses,
                      int seconds);
  void FacebookLogin() { CallNativeVoid("FacebookLogin"); }
  // Also forgets the receiver's cached account, so no upload goes to it any more.
  void FacebookLogOut();
  void FollowUsOnFacebook() { CallNativeVoid("followUsOnFacebook"); }
  void GetServerTime() { CallNativeVoid("GetServerTime"); }
  // The friends rank list from our server (sent only while a Facebook id is known).
  void RequestFriendRankList();

  std::string GetCountry();
  std::string GetPackageName() { return CallNativeString("GetPackageName"); }
  std::string GetSelfFacebookInfo() { return CallNativeString("GetSelfFacebookInfo"); }
  std::string GetOnlineParam(const std::string& key) { return CallNativeStringArgs("GetOnlineParam", {key}); }
  int GetAppVersionCode() { return CallNativeInt("GetAppVersionCode"); }
  int GetAbTestConfigType() { return CallNativeInt("GetAbTestConfigType"); }
  bool HasLoginFacebook() { return CallNativeInt("HasLoginFacebook") == 1; }
  std::string GetUniqueId();
  // Sets id (and name when there is a second piece); leaves both alone for an empty text.
  void GetFacebookIdAndName(std::string& id, std::string& name);

  // Adverts.
  bool HasRemovedAds();
  void LoadBanner();
  void UpdateBannerFlag();
  void ShowBanner();
  void HideBanner();
  void ShowInterstitial();
  void ShowPauseInterstitial();
  void ShowFailInterstitial();
  bool IsRewardedVideoReady(const std::string& placement);
  void ShowRewardedVideo(const std::string& placement);
  int BannerGateCount() const { return banner_gate_count_; }
  void SetBannerGateCount(int count) { banner_gate_count_ = count; }
  void AddBannerGate(int delta) { banner_gate_count_ += delta; }
  bool BannerAllowed() const { return banner_allowed_; }

  // Store, support, milestones.
  // False when the index is outside the store's catalogue (nothing is started).
  // Starts the store purchase of the commodity's product; false when the store does not sell it.
  bool PurchaseProduct(int commodityId, const std::string& tag);
  // The store's catalogue has the commodity's product.
  bool StoreSells(int commodityId);
  void OpenCustomerSupport(bool from_rate_popup);
  void TrackMilestone(const std::string& token);
  // Sends the token once per profile: the once-key is set to 1 and saved first. An empty token
  // sends nothing and sets nothing.
  void TrackMilestoneOnce(const std::string& onceKey, const std::string& token);
  void SetSdkLevel(int level);

  // Remote values, through the developer overrides when those are on.
  int GetRemoteInt(const std::string& key);
  bool GetRemoteBool(const std::string& key);
  std::string GetRemoteString(const std::string& key);

  // Single-field updates of the player's cloud record, written by the JSON writer.
  void UploadGoldCount(int n) { Upload("GoldCount", n); }
  void UploadRandomProp1(int n) { Upload("RandomProp1", n); }
  void UploadRandomProp2(int n) { Upload("RandomProp2", n); }
  void UploadRandomProp3(int n) { Upload("RandomProp3", n); }
  void UploadGameProp1(int n) { Upload("GameProp1", n); }
  void UploadGameProp2(int n) { Upload("GameProp2", n); }
  void UploadGameProp3(int n) { Upload("GameProp3", n); }
  void UploadPetPower(int n) { Upload("PetPower", n); }
  void UploadLifeTime(const std::string& t) { Upload("LifeTime", t); }
  void UploadPetFashion(const std::string& list) { Upload("PetFashion_HasGet", list); }
  void UploadPetFashionInUse(const std::string& list) { Upload("PetFashion_IsUsing", list); }
  void UploadHasRate(int n) { Upload("HasRate", n); }
  void UploadHasRemoveAds(int n) { Upload("HasRemoveAds", n); }
  void UploadProgress(int progress, int star_number, int star_count);
  void UploadLevelStars(int index, int stars, int score);
  // The server adds these to the record's list; none is ever taken out.
  void UploadRedeemedOrders(const std::vector<std::string>& ids);

  // Fixed answers of services this build does not have.
  bool AllowDirectFirstLevel() const { return true; }
  bool HasLoginOtherAccount() const { return false; }
  void LoginOtherAccount() {}
  void LogoutOtherAccount() {}
  std::string GetOtherAccountInfo() const { return {}; }
  void SetPrivacyConsent(const std::string&) {}

 private:
  void Upload(const char* field, int value);
  void Upload(const char* field, const std::string& value);
  bool BannerConditions();
  PlatformBridge& bridge_;
  bool enabled_ = true;
  int banner_gate_count_ = 0;
  bool banner_allowed_ = false;
};

}  // namespace pf
