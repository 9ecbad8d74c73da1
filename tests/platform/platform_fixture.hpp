#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "engine/log.hpp"
#include "engine/preferences.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/analytics/ad_funnel_analytics.hpp"
#include "platform/analytics/app_open_count_manager.hpp"
#include "platform/analytics/attribution_counters.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/native/local_notification_scheduler.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/remote_config.hpp"
#include "platform/native/remote_config_fetcher.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "platform/native/shop_ads_manager.hpp"
#include "platform/native/tessar_online_param_debug_manager.hpp"
#include "platform/native/tessar_sdk.hpp"
#include "platform/platform_bridge.hpp"

namespace pf::test {

// 2024-03-07 10:00:00 UTC, local time = UTC.
inline constexpr double kStart = 1709805600;

// The player state and windows the bridge talks to, as plain recorded values.
struct FakeGame {
  int levelIndex = 0, levelInPlay = 0, gold = 0;
  bool removedAds = false, restoredAds = false;
  float lifetime = 0;
  std::vector<int> granted;
  std::vector<std::pair<std::string, nlohmann::json>> opened;
  std::vector<std::string> hidden;
  std::vector<nlohmann::json> uploads;
  std::vector<CommodityInfo> prices;
  bool pricesSet = false;
  std::vector<UnixSeconds> serverTimes;
  std::map<std::string, bool> shown;
  bool interstitialAllowed = true;

  // Adds each comparison as 0 or 1, so a window opened twice counts as 2.
  int Opened(const std::string& window) const {
    int n = 0;
    for (const auto& o : opened) n += o.first == window;
    return n;
  }
};

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetMinimumLevel(LogLevel::Error);
    SetPrefs(MakeMemoryPreferences());
    clock = std::make_shared<ManualWallClock>(kStart, 0);
    SetWall(clock);
    Rebuild();
  }
  // The bridge goes while the manual clock is still installed. SetWall is global, so the system
  // clock has to be put back for later tests.
  void TearDown() override {
    bridge.reset();
    SetWall(std::make_shared<SystemWallClock>());
  }

  // A new process on the same saves (and the same fake game).
  void Rebuild() {
    // Destroys the old bridge before the new device and bridge exist, so two bridges do not
    // overlap on the same saves.
    bridge.reset();
    StandInSettings settings;
    settings.catalog = LoadStandInCatalog();
    device = std::make_shared<HeadlessDevice>(settings);
    bridge = std::make_unique<PlatformBridge>(device, Host());
  }

  PlatformHost Host() {
    PlatformHost h;
    // The hooks keep a raw pointer to the fixture's game member. A test may assign game = {} at
    // any time, because that resets the values in place and the pointer stays good.
    FakeGame* g = &game;
    h.currentLevelIndex = [g] { return g->levelIndex; };
    h.levelInPlayNumber = [g] { return g->levelInPlay; };
    h.gold = [g] { return g->gold; };
    h.addGold = [g](int n, const std::string&) { g->gold += n; };
    h.hasRemovedAds = [g] { return g->removedAds; };
    h.lifetimePurchases = [g] { return g->lifetime; };
    h.buyShopItem = [g](int i) { g->granted.push_back(i); };
    h.restoreRemoveAds = [g] { g->restoredAds = true; };
    h.uploadUserField = [g](const nlohmann::json& j) { g->uploads.push_back(j); };
    h.openWindow = [g](const std::string& w, const nlohmann::json& s) { g->opened.emplace_back(w, s); };
    h.hideWindow = [g](const std::string& w) { g->hidden.push_back(w); };
    // The count test runs first, so asking about an unlisted window returns false without
    // operator[] inserting it.
    h.isWindowShown = [g](const std::string& w) { return g->shown.count(w) && g->shown[w]; };
    h.setStoreProducts = [g](const std::vector<CommodityInfo>& p) {
      g->prices = p;
      // A separate flag tells a delivered empty list from no delivery at all.
      g->pricesSet = true;
    };
    h.onServerTime = [g](UnixSeconds t) { g->serverTimes.push_back(t); };
    h.interstitialAllowed = [g] { return g->interstitialAllowed; };
    return h;
  }

  // Names of the events kept so far, optionally only of one channel.
  std::vector<std::string> EventNames(const std::string& channel = {}) const {
    std::vector<std::string> out;
    for (const auto& e : bridge->Log().Events())
      if (channel.empty() || e["channel"] == channel) out.push_back(e.value("name", std::string()));
    return out;
  }
  // Counts over all channels, so one event sent to two channels under the same name gives 2.
  int CountEvent(const std::string& name) const {
    int n = 0;
    for (const auto& s : EventNames()) n += s == name;
    return n;
  }
  std::string Milestone(const std::string& name) const { return "t_" + name; }
  const std::string& Token(const std::string& name) const { return bridge->Analytics().TokenFor(name); }
  void ClearEvents() { bridge->Log().ClearMemory(); }

  // Members are destroyed in reverse order: bridge, device and clock go before the game that the
  // hooks point to.
  FakeGame game;
  std::shared_ptr<ManualWallClock> clock;
  std::shared_ptr<HeadlessDevice> device;
  std::unique_ptr<PlatformBridge> bridge;
};

}  // namespace pf::test
