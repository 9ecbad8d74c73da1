#pragma once
#include <string>

#include "frame/app_bridge.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {

// The app frame's calls on the real platform bridge. The platform's own share of the loading
// scene (SDK start, analytics, ad counters, banner, full-screen advert, SDK level) runs as one
// ordered block inside PlatformBridge::StartUp; it starts with the splash, so HideSplash runs
// it and the other start-up calls it already makes are left out here.
class PlatformAppBridge final : public AppBridge {
 public:
  explicit PlatformAppBridge(PlatformStartOptions options) : options_(std::move(options)) {}
  void HideSplash() override;
  void InitAnalytics() override {}
  void InitSDK() override {}
  void LoadAds(const std::string&) override {}
  // Asked again once the progress is known: the banner waits for the player's level.
  void LoadBanner() override;
  void ShowFullScreenAd() override {}
  // Sent again after the managers loaded: the platform's start-up sends it before the
  // progress is read, so this call carries the real level.
  void SetSdkLevel(int level) override;
  void HideHomeShowInterstitial() override {}
  bool AdsRemoved() override;
  void HideBanner() override;
  void UpdateBannerFlag() override;
  void SetBannerGateCount(int count) override;
  void GetServerTime() override;
  bool HasLoginFacebook() override;
  void AddUser(const std::string& id) override;
  void UserSet(const std::string& property, const std::string& value) override;
  std::string OnlineParam(const std::string& name) override;

 private:
  PlatformStartOptions options_;
  bool started_ = false;
};

}  // namespace pf
