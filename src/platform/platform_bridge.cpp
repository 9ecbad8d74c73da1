/*
 * Builds the platform managers around one device, starts them in a fixed order, and then feeds
 * them once a frame. Managers that are given the bridge find their neighbours through its
 * accessors, so creation order in the constructor and load order in StartUp are both part of the
 * contract. Pump carries device messages to one of two targets by object name, and it also lets a
 * background config fetch take effect. Platform and SetPlatform share one slot that holds the
 * current bridge.
 */
#include "platform/platform_bridge.hpp"

#include <filesystem>

#include "engine/data_dir.hpp"
#include "platform/analytics/ad_funnel_analytics.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/analytics/app_open_count_manager.hpp"
#include "platform/analytics/attribution_counters.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/native/ads_to_play_manager.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/guarded_call.hpp"
#include "platform/native/local_notification_scheduler.hpp"
#include "platform/native/lv_list_ads_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/notifications_manage.hpp"
#include "platform/native/platform_info.hpp"
#include "platform/native/remote_config.hpp"
#include "platform/native/remote_config_fetcher.hpp"
#include "platform/native/rewarded_video_availability.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "platform/native/shop_ads_manager.hpp"
#include "platform/native/stand_in_device.hpp"
#include "platform/native/tessar_online_param_debug_manager.hpp"
#include "platform/native/tessar_sdk.hpp"

namespace pf {

// Managers receive *this while the bridge is still half built. A constructor that uses an accessor
// may only reach members created above it, because the later unique_ptrs are still null.
PlatformBridge::PlatformBridge(std::shared_ptr<PlatformDevice> device, PlatformHost host)
    : device_(std::move(device)), host_(std::move(host)) {
  // Construction order matters: the receiver and the counters read the milestone table.
  remote_ = std::make_unique<DVR>();
  overrides_ = std::make_unique<TessarOnlineParamDebugManager>();
  fetcher_ = std::make_unique<RemoteConfigFetcher>(*this);
  native_ = std::make_unique<NativeBridge>(*this);
  log_ = std::make_unique<AnalyticsLog>();
  analytics_ = std::make_unique<AnalyticsEvents>(*this);
  tracking_ = std::make_unique<TrackingEvents>(*this);
  ad_funnel_ = std::make_unique<AdFunnelAnalytics>(*this);
  dispatch_ = std::make_unique<RewardedVideoDispatch>();
  receiver_ = std::make_unique<GameInterfaceManager>(*this);
  availability_ = std::make_unique<RewardedVideoAvailability>(*native_);
  sdk_ = std::make_unique<TessarSdk>(*this);
  shop_ads_ = std::make_unique<ShopAdsManager>(*this);
  lv_list_ads_ = std::make_unique<LvListAdsManager>(*this);
  ads_to_play_ = std::make_unique<AdsToPlayManager>();
  notifications_ = std::make_unique<LocalNotificationScheduler>();
  notifications_manage_ = std::make_unique<NotificationsManage>(*this);
  counters_ = std::make_unique<AttributionCounters>(*this);
  app_open_ = std::make_unique<AppOpenCountManager>(*this);
  if (auto* s = StandIn()) PlatformInfo::SetPlatform(s->Settings().platform);

  // The free-coin videos are paid by the platform's own counters.
  dispatch_->Register(RewardedVideoPlacement::freeCoin_ShopUI, [this] {
    // The handlers capture this as a raw pointer. That holds because the bridge owns the dispatch
    // and can be neither copied nor moved.
    native_->TrackMilestone(analytics_->UnlistedToken("shop_free_coin"));
    shop_ads_->WatchAdsToGetCoin_Shop();
  });
  dispatch_->Register(RewardedVideoPlacement::freeCoin_LvUI, [this] {
    lv_list_ads_->WatchAdsToGetCoin_LvList();
    native_->TrackMilestone(analytics_->UnlistedToken("level_list_free_coin"));
  });
}

// Defaulted here and not in the header, because deleting through the unique_ptrs needs the
// complete manager types, which the header only forward-declares.
PlatformBridge::~PlatformBridge() = default;

// The cast gives null both for a null device and for a device of another kind, so callers need one
// check.
StandInDevice* PlatformBridge::StandIn() { return dynamic_cast<StandInDevice*>(device_.get()); }

void PlatformBridge::StartUp(const PlatformStartOptions& options) {
  // The path is set before any step below can write an event.
  if (options.writeAnalyticsFile)
    log_->SetFilePath((std::filesystem::path(SaveDir()) / "analytics.jsonl").string());
  std::string file = options.remoteConfigFile.empty()
                         ? (std::filesystem::path(SaveDir()) / "remote_config.json").string()
                         : options.remoteConfigFile;
  // The file in the save folder is set aside when unusable; a file named on the command line
  // is the user's own and stays where it is.
  if (!fetcher_->LoadRemoteConfigFile(file, options.remoteConfigFile.empty()) && !options.remoteConfigFile.empty())
    Log::Warning("remote config file " + file + " could not be read");
  // This only begins the fetch. Its result is taken over by ApplyFinished in Pump, so start-up
  // does not wait for the network.
  if (!options.remoteConfigUrl.empty()) fetcher_->StartFetch(options.remoteConfigUrl);

  // The developer overrides sit in front of every remote read, the SDK's start included.
  overrides_->Load();
  // First start-up step.
  native_->HideSplash();
  analytics_->Init();
  native_->InitSDK();
  native_->LoadAds("");
  sdk_->Start();
  analytics_->MainMenuLoaded();
  // Third step: the tracking channel opens before the app-open counter is loaded.
  tracking_->Enable();
  notifications_->Load();
  app_open_->Load();
  // Manager step.
  lv_list_ads_->Load();
  shop_ads_->Load();
  ads_to_play_->Load();
  counters_->Load();
  native_->LoadBanner();
  native_->ShowFullScreenAd();
  // The host's index counts from zero and the SDK's level from one: index 0 is sent as level 1.
  native_->SetSdkLevel(host_.currentLevelIndex() + 1);
  if (native_->HasRemovedAds()) native_->HideHomeShowInterstitial();
  native_->UpdateBannerFlag();
}

void PlatformBridge::Pump() {
  // These two steps come before the device check, so a finished fetch and the receiver's tick also
  // run off-device.
  fetcher_->ApplyFinished();
  receiver_->Tick();
  if (!device_) return;
  // The whole batch is taken into a local list first. Messages that a handler makes the device
  // queue wait for the next Pump and cannot extend this loop.
  auto messages = GuardedNative<std::vector<NativeMessage>>("TakeMessages", {}, [&] { return device_->TakeMessages(); });
  for (const auto& m : messages) {
    if (m.target == kReceiverObject)
      receiver_->Receive(m.method, m.arg);
    else if (m.target == kSdkGlueObject)
      sdk_->OnSdkEvent(m.method, m.arg);
    else
      Log::Warning("native message for unknown object \"" + m.target + "\" dropped");
  }
}

namespace {
// Empty until first asked for, so a start that sets its own bridge builds no default one.
std::shared_ptr<PlatformBridge>& Slot() {
  static std::shared_ptr<PlatformBridge> bridge;
  return bridge;
}
}  // namespace

PlatformBridge& Platform() {
  auto& bridge = Slot();
  // A bridge built here has no device and default host hooks. The returned reference does not keep
  // it alive: after SetPlatform swaps the slot, fetch it again.
  if (!bridge) bridge = std::make_shared<PlatformBridge>(nullptr);
  return *bridge;
}
void SetPlatform(std::shared_ptr<PlatformBridge> bridge) {
  // Null installs a fresh off-device bridge, so the slot is not left empty.
  Slot() = bridge ? std::move(bridge) : std::make_shared<PlatformBridge>(nullptr);
}

}  // namespace pf
