/*
 * Carries the game's requests to the platform device, the ads SDK, analytics, remote configuration
 * and the user record's upload. Named native calls pass through the CallNative...Args methods,
 * which do nothing and give an empty answer while the bridge is disabled or has no device. The
 * other device calls check just for the device. Calls on the device run inside GuardedNative, so
 * one that throws looks to the caller like one that had nothing to return.
 */
#include "platform/native/native_bridge.hpp"
#include "player/commodities/commodity_catalog.hpp"

#include <cctype>
#include <cstdio>

#include "engine/preferences.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/cloud/cloud_data.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/guarded_call.hpp"
#include "platform/native/remote_config.hpp"
#include "platform/native/stand_in_device.hpp"
#include "platform/native/tessar_online_param_debug_manager.hpp"
#include "platform/native/tessar_sdk.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {
namespace {
constexpr const char* kUniqueIdKey = "UserUniqueID";
constexpr const char* kDefaultPackageId = "com.popfall.game";
// The banner shows from the eleventh level on.
constexpr int kBannerFromLevelIndex = 10;
}  // namespace

std::string NativeBridge::PackageId() const {
  if (auto* s = bridge_.StandIn()) return s->Settings().packageId;
  return kDefaultPackageId;
}

std::string NativeBridge::NativeClassName() const { return PackageId() + ".QuillonAdSDK"; }

void NativeBridge::CallNativeVoidArgs(const std::string& method, const NativeArgs& args) {
  PlatformDevice* d = bridge_.Device();
  if (!enabled_ || !d) return;
  GuardedNativeVoid(method.c_str(), [&] { d->CallVoid(NativeClassName(), method, args); });
}

std::string NativeBridge::CallNativeStringArgs(const std::string& method, const NativeArgs& args) {
  PlatformDevice* d = bridge_.Device();
  if (!enabled_ || !d) return {};
  return GuardedNative<std::string>(method.c_str(), {}, [&] { return d->CallString(NativeClassName(), method, args); });
}

int NativeBridge::CallNativeIntArgs(const std::string& method, const NativeArgs& args) {
  PlatformDevice* d = bridge_.Device();
  // Zero stands for a disabled bridge, no device and a failed call alike, so callers cannot tell
  // these from a real zero.
  if (!enabled_ || !d) return 0;
  return GuardedNative<int>(method.c_str(), 0, [&] { return d->CallInt(NativeClassName(), method, args); });
}

void NativeBridge::FacebookLogOut() {
  CallNativeVoid("FacebookLogOut");
  // Runs even if the native logout failed or was skipped, so the game's own login state is cleared
  // either way.
  bridge_.Receiver().OnLoggedOut();
}

void NativeBridge::ShowFullScreenAd() {
  if (!HasRemovedAds()) CallNativeVoid("on_FullScreen");
}

void NativeBridge::RunGameStart(int level, int mode) {
  CallNativeVoidArgs("RunGameStart", {level, mode, bridge_.Host().gold()});
}

void NativeBridge::SetFirebaseEvent(const std::string& name) {
  CallNativeVoidArgs("SetFirebaseEvent", {name});
  TrackMilestone(name);
}

void NativeBridge::TrackEventWin(int level, int score, int moves_left, int moves_used, int extra_moves,
                                 const BoosterUses& uses, int seconds) {
  int gold = bridge_.Host().gold();
  CallNativeVoidArgs("TrackEvent_Win", {level, moves_left, moves_used, gold, score, seconds});
  // The booster uses are passed by position, so the order inside BoosterUses is part of what the
  // native method receives.
  CallNativeVoidArgs("TrackEvent_Magic",
                     {level, extra_moves, uses[0], uses[1], uses[2], uses[3], uses[4], uses[5], uses[6]});
}

void NativeBridge::TrackEventFail(int level, int score, int moves_left, int moves_used, int extra_moves,
                                  const BoosterUses& uses, int seconds) {
  int gold = bridge_.Host().gold();
  CallNativeVoidArgs("TrackEvent_Fail", {level, moves_used, moves_left, gold, score, seconds});
  CallNativeVoidArgs("TrackEvent_Magic",
                     {level, extra_moves, uses[0], uses[1], uses[2], uses[3], uses[4], uses[5], uses[6]});
}

void NativeBridge::ReportTotalCash(double total) {
  char text[32];
  // Sent as text with two decimals: 12.5 becomes "12.50". The size limit makes snprintf cut an
  // overlong number instead of writing past the buffer.
  std::snprintf(text, sizeof text, "%.2f", total);
  CallNativeVoidArgs("SetTotalCash", {std::string(text)});
}

std::string NativeBridge::GetCountry() {
  std::string c = CallNativeString("getCountry");
  // "US" becomes "us"; an empty answer stays empty. The cast is needed because tolower is
  // undefined for negative char values.
  for (char& ch : c) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return c;
}

std::string NativeBridge::GetUniqueId() {
  std::string s = Prefs().GetString(kUniqueIdKey);
  // A stored id of six or more characters is returned without asking the device.
  if (s.size() > 5) return s;
  s = CallNativeString("getUniqueId");
  // Four characters or fewer count as no id, and the attribution id is tried instead. Without a
  // device the result is empty.
  if (s.size() <= 4) {
    if (PlatformDevice* d = bridge_.Device())
      s = GuardedNative<std::string>("AttributionDeviceId", {}, [&] { return d->AttributionDeviceId(); });
    else
      s.clear();
  }
  // An empty result is stored too, but it is too short for the check at the top, so the next call
  // asks again.
  Prefs().SetString(kUniqueIdKey, s);
  Prefs().Save();
  return s;
}

// Both arguments are outputs and are written only when a piece was found for them, so the caller's
// values survive empty text. "123|Ann" gives the id "123" and the name "Ann"; further pieces are
// ignored.
void NativeBridge::GetFacebookIdAndName(std::string& id, std::string& name) {
  std::string text = GetSelfFacebookInfo();
  if (text.empty()) return;
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t bar = text.find('|', start);
    // Treating the end of the text as a bar lets the last piece take the same path; start then
    // passes the size and ends the loop.
    if (bar == std::string::npos) bar = text.size();
    if (bar > start) pieces.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  if (!pieces.empty()) id = pieces[0];
  if (pieces.size() > 1) name = pieces[1];
}

bool NativeBridge::HasRemovedAds() { return bridge_.Host().hasRemovedAds(); }

bool NativeBridge::BannerConditions() {
  return GetRemoteBool("BANNERS") && !HasRemovedAds() && bridge_.Host().currentLevelIndex() >= kBannerFromLevelIndex;
}

void NativeBridge::LoadBanner() {
  PlatformDevice* d = bridge_.Device();
  // A banner that is already loaded is not requested again, so repeated calls do no harm.
  if (!d || bridge_.Sdk().IsBannerLoaded() || !BannerConditions()) return;
  GuardedNativeVoid("LoadBanner", [&] { d->LoadBanner(); });
}

// The result is a stored answer, not a live one: after a banner loads, the level changes or ads
// are removed, it stays stale until this runs again.
void NativeBridge::UpdateBannerFlag() { banner_allowed_ = bridge_.Sdk().IsBannerLoaded() && BannerConditions(); }

void NativeBridge::ShowBanner() {
  PlatformDevice* d = bridge_.Device();
  if (!d || HasRemovedAds() || banner_gate_count_ < 0) return;
  GuardedNativeVoid("ShowBanner", [&] { d->ShowBanner(); });
}

void NativeBridge::HideBanner() {
  // Has no check for removed ads, so a banner still on screen can be taken down after the player
  // has bought their removal.
  if (PlatformDevice* d = bridge_.Device()) GuardedNativeVoid("HideBanner", [&] { d->HideBanner(); });
}

void NativeBridge::ShowInterstitial() {
  if (!HasRemovedAds()) bridge_.Sdk().ShowInterstitialWithReason("success");
}
void NativeBridge::ShowPauseInterstitial() {
  if (!HasRemovedAds()) bridge_.Sdk().ShowInterstitialWithReason("pause");
}
void NativeBridge::ShowFailInterstitial() {
  if (!HasRemovedAds()) bridge_.Sdk().ShowInterstitialWithReason("fail");
}

bool NativeBridge::IsRewardedVideoReady(const std::string&) {
  PlatformDevice* d = bridge_.Device();
  // The placement is not considered: readiness is asked for the device as a whole, and no device
  // means not ready.
  return d && GuardedNative<bool>("IsRewardedVideoAdAvailable", false, [&] { return d->IsRewardedVideoAvailable(); });
}

void NativeBridge::ShowRewardedVideo(const std::string& placement) {
  if (PlatformDevice* d = bridge_.Device())
    GuardedNativeVoid("ShowRewardedVideoAd", [&] { d->ShowRewardedVideo(placement); });
}

bool NativeBridge::PurchaseProduct(int commodityId, const std::string&) {
  PlatformDevice* d = bridge_.Device();
  if (!d) return false;
  // The store's own product for the commodity, through the active store's id table: the
  // store's catalogue need not list the products in commodity order, nor all of them.
  const std::string product = CommodityCatalog::Instance().ActiveProductId(commodityId);
  // If the store's catalogue cannot be read, the list is empty and the purchase ends in the
  // warning below.
  auto catalog = GuardedNative<std::vector<StoreProduct>>("StoreCatalog", {}, [&] { return d->StoreCatalog(); });
  for (const auto& p : catalog)
    if (!product.empty() && (p.sku == product || p.id == product)) {
      // The match may be on sku or id, but the device is handed the entry's id.
      GuardedNativeVoid("PurchaseProduct", [&] { d->PurchaseProduct(p.id); });
      // True means the request was handed to the device, not that the player paid. A failure
      // thrown by the device is swallowed by the guard and still ends here.
      return true;
    }
  Log::Warning("store: commodity " + std::to_string(commodityId) + " is not sold here; no purchase started");
  return false;
}

// Uses the same match as PurchaseProduct. Keep the two in step, or a commodity could be offered
// that cannot be bought.
bool NativeBridge::StoreSells(int commodityId) {
  PlatformDevice* d = bridge_.Device();
  const std::string product = CommodityCatalog::Instance().ActiveProductId(commodityId);
  if (!d || product.empty()) return false;
  auto catalog = GuardedNative<std::vector<StoreProduct>>("StoreCatalog", {}, [&] { return d->StoreCatalog(); });
  for (const auto& p : catalog)
    if (p.sku == product || p.id == product) return true;
  return false;
}

void NativeBridge::OpenCustomerSupport(bool from_rate_popup) {
  if (PlatformDevice* d = bridge_.Device())
    GuardedNativeVoid("OpenCustomerSupport", [&] { d->OpenCustomerSupport(from_rate_popup); });
}

void NativeBridge::TrackMilestone(const std::string& token) { bridge_.Analytics().TrackMilestone(token); }

void NativeBridge::TrackMilestoneOnce(const std::string& onceKey, const std::string& token) {
  // An empty token returns before the mark is set, so a later call with a real token can still
  // report the milestone.
  if (token.empty() || Prefs().GetInt(onceKey, 0) == 1) return;
  // Marked and saved before sending: a crash in between loses the event rather than sending it
  // twice.
  Prefs().SetInt(onceKey, 1);
  Prefs().Save();
  TrackMilestone(token);
}

void NativeBridge::SetSdkLevel(int level) { bridge_.Sdk().SetLevel(level); }

void NativeBridge::RequestFriendRankList() { CloudData::Instance()->ReadRank(); }

int NativeBridge::GetRemoteInt(const std::string& key) {
  auto& o = bridge_.Overrides();
  // With local data on, the overrides answer for all keys and the remote values are not consulted.
  if (o.UseLocalData() == 1) return o.GetInt(key);
  const RemoteVariable* v = DVR::Find(key);
  // Besides an unknown key, one that differs from the variable's facadeKey or is not an integer
  // gives -1. Callers must read -1 as having no value.
  if (!v || key != v->facadeKey || v->kind != RemoteKind::integer) return -1;
  return bridge_.Remote().GetInt(key);
}

bool NativeBridge::GetRemoteBool(const std::string& key) {
  auto& o = bridge_.Overrides();
  if (o.UseLocalData() == 1) return o.GetBool(key);
  // A new switch must be added here, or it reads false whenever local data is off.
  // BannerConditions gets its BANNERS flag through this check.
  if (key != "BANNERS" && key != "Placement_New_Design") return false;
  return bridge_.Remote().GetBool(key);
}

std::string NativeBridge::GetRemoteString(const std::string& key) {
  auto& o = bridge_.Overrides();
  if (o.UseLocalData() == 1) return o.GetString(key);
  // Other names give empty text, the string counterpart of the check in GetRemoteBool.
  if (key != "IS_frequency" && key != "wheelRV_strategy") return {};
  return bridge_.Remote().GetString(key);
}

void NativeBridge::Upload(const char* field, int value) { bridge_.Host().uploadUserField(nlohmann::json{{field, value}}); }

void NativeBridge::Upload(const char* field, const std::string& value) {
  bridge_.Host().uploadUserField(nlohmann::json{{field, value}});
}

void NativeBridge::UploadProgress(int progress, int star_number, int star_count) {
  // The three values travel in one upload, so progress and stars are not sent as separate changes.
  bridge_.Host().uploadUserField({{"UserProgress", progress}, {"StarNumber", star_number}, {"StarCount", star_count}});
}

void NativeBridge::UploadRedeemedOrders(const std::vector<std::string>& ids) {
  // Sends the whole list under the same field name that BuildUserRecord uses.
  bridge_.Host().uploadUserField({{"Redeemed_Orders", ids}});
}

void NativeBridge::UploadLevelStars(int index, int stars, int score) {
  char key[32];
  // Level index 7 with 3 stars and a score of 1200 gives the key "Level_0007" and the value
  // "7,3,1200", nested under Level_StarCount. The padding keeps keys in level order when sorted as
  // text, up to index 9999.
  std::snprintf(key, sizeof key, "Level_%04d", index);
  std::string value = std::to_string(index) + "," + std::to_string(stars) + "," + std::to_string(score);
  bridge_.Host().uploadUserField({{"Level_StarCount", {{key, value}}}});
}

}  // namespace pf
