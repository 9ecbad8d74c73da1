#pragma once
#include <memory>
#include <string>
#include <vector>

namespace pf {

// The calls the application frame makes into the native side, the SDKs and analytics.
// Boot installs the real platform bridge; until then (and in unit tests) a recorder
// stands in that answers with neutral values and remembers every call.
class AppBridge {
 public:
  virtual ~AppBridge() = default;
  virtual void HideSplash() = 0;
  virtual void InitAnalytics() = 0;
  virtual void InitSDK() = 0;
  virtual void LoadAds(const std::string& placement) = 0;
  virtual void LoadBanner() = 0;
  virtual void ShowFullScreenAd() = 0;
  virtual void SetSdkLevel(int level) = 0;
  virtual void HideHomeShowInterstitial() = 0;
  virtual bool AdsRemoved() = 0;
  virtual void HideBanner() = 0;
  virtual void UpdateBannerFlag() = 0;
  virtual void SetBannerGateCount(int count) = 0;
  virtual void GetServerTime() = 0;
  virtual bool HasLoginFacebook() = 0;
  virtual void AddUser(const std::string& id) = 0;
  // Analytics user property ("language" = "English").
  virtual void UserSet(const std::string& property, const std::string& value) = 0;
  // Remote configuration value by name; empty when unknown.
  virtual std::string OnlineParam(const std::string& name) = 0;
};

AppBridge& Bridge();
void SetBridge(std::shared_ptr<AppBridge> bridge);

}  // namespace pf
