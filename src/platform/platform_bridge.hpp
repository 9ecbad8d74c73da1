#pragma once
#include <memory>
#include <string>

#include "platform/platform_host.hpp"

namespace pf {

class PlatformDevice;
class StandInDevice;
class DVR;
class TessarOnlineParamDebugManager;
class RemoteConfigFetcher;
class NativeBridge;
class AnalyticsLog;
class AnalyticsEvents;
class TrackingEvents;
class AdFunnelAnalytics;
class GameInterfaceManager;
class RewardedVideoDispatch;
class RewardedVideoAvailability;
class TessarSdk;
class ShopAdsManager;
class LvListAdsManager;
class AdsToPlayManager;
class LocalNotificationScheduler;
class NotificationsManage;
class AttributionCounters;
class AppOpenCountManager;

// What the app hands the platform at start-up.
struct PlatformStartOptions {
  std::string remoteConfigFile;  // --remote-config FILE; empty: <save dir>/remote_config.json
  std::string remoteConfigUrl;   // the settings' address; empty: no fetch
  bool writeAnalyticsFile = true;  // <save dir>/analytics.jsonl
};

// The one road from the game to the phone: owns the device and every platform manager, and
// delivers the device's messages once a frame. One bridge lives for the process (Platform()).
class PlatformBridge {
 public:
  // A null device stands for "not on a phone": every native call gives the empty answer.
  explicit PlatformBridge(std::shared_ptr<PlatformDevice> device, PlatformHost host = {});
  ~PlatformBridge();
  PlatformBridge(const PlatformBridge&) = delete;
  PlatformBridge& operator=(const PlatformBridge&) = delete;

  // The platform's share of the loading scene, in its order: SDK start, the override store,
  // the tracking channel and app-open counter, ad counters and notifications, the attribution
  // counters, then banner and full-screen advert.
  void StartUp(const PlatformStartOptions& options = {});
  // Delivers the device's queued messages and a finished remote-config fetch. Call once a frame.
  void Pump();

  PlatformDevice* Device() { return device_.get(); }
  StandInDevice* StandIn();  // null unless the device is a stand-in
  PlatformHost& Host() { return host_; }

  DVR& Remote() { return *remote_; }
  TessarOnlineParamDebugManager& Overrides() { return *overrides_; }
  RemoteConfigFetcher& Fetcher() { return *fetcher_; }
  NativeBridge& Native() { return *native_; }
  AnalyticsLog& Log() { return *log_; }
  AnalyticsEvents& Analytics() { return *analytics_; }
  TrackingEvents& Tracking() { return *tracking_; }
  AdFunnelAnalytics& AdFunnel() { return *ad_funnel_; }
  GameInterfaceManager& Receiver() { return *receiver_; }
  RewardedVideoDispatch& Dispatch() { return *dispatch_; }
  RewardedVideoAvailability& Availability() { return *availability_; }
  TessarSdk& Sdk() { return *sdk_; }
  ShopAdsManager& ShopAds() { return *shop_ads_; }
  LvListAdsManager& LvListAds() { return *lv_list_ads_; }
  AdsToPlayManager& AdsToPlay() { return *ads_to_play_; }
  LocalNotificationScheduler& Notifications() { return *notifications_; }
  NotificationsManage& NotificationsManager() { return *notifications_manage_; }
  AttributionCounters& Counters() { return *counters_; }
  AppOpenCountManager& AppOpen() { return *app_open_; }

 private:
  std::shared_ptr<PlatformDevice> device_;
  PlatformHost host_;
  std::unique_ptr<DVR> remote_;
  std::unique_ptr<TessarOnlineParamDebugManager> overrides_;
  std::unique_ptr<RemoteConfigFetcher> fetcher_;
  std::unique_ptr<NativeBridge> native_;
  std::unique_ptr<AnalyticsLog> log_;
  std::unique_ptr<AnalyticsEvents> analytics_;
  std::unique_ptr<TrackingEvents> tracking_;
  std::unique_ptr<AdFunnelAnalytics> ad_funnel_;
  std::unique_ptr<RewardedVideoDispatch> dispatch_;
  std::unique_ptr<GameInterfaceManager> receiver_;
  std::unique_ptr<RewardedVideoAvailability> availability_;
  std::unique_ptr<TessarSdk> sdk_;
  std::unique_ptr<ShopAdsManager> shop_ads_;
  std::unique_ptr<LvListAdsManager> lv_list_ads_;
  std::unique_ptr<AdsToPlayManager> ads_to_play_;
  std::unique_ptr<LocalNotificationScheduler> notifications_;
  std::unique_ptr<NotificationsManage> notifications_manage_;
  std::unique_ptr<AttributionCounters> counters_;
  std::unique_ptr<AppOpenCountManager> app_open_;
};

// The process's bridge. Until the app sets one it is an off-device bridge with default hooks.
PlatformBridge& Platform();
void SetPlatform(std::shared_ptr<PlatformBridge> bridge);

}  // namespace pf
