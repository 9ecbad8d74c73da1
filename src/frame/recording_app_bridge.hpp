/*
 * Replaces the platform with an in-memory log: action methods go through Add, which appends one
 * text line to calls in call order. Queries answer from public fields a test can set beforehand,
 * and they leave no line in the log.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "frame/app_bridge.hpp"

namespace pf {

// Records every call as one line ("SetSdkLevel 1"), answers false / empty.
class RecordingAppBridge final : public AppBridge {
 public:
  void HideSplash() override { Add("HideSplash"); }
  void InitAnalytics() override { Add("InitAnalytics"); }
  void InitSDK() override { Add("InitSDK"); }
  // The argument follows a space even when it is empty, so LoadAds("") is logged as "LoadAds "
  // with a trailing space.
  void LoadAds(const std::string& p) override { Add("LoadAds " + p); }
  void LoadBanner() override { Add("LoadBanner"); }
  void ShowFullScreenAd() override { Add("ShowFullScreenAd"); }
  void SetSdkLevel(int level) override { Add("SetSdkLevel " + std::to_string(level)); }
  void HideHomeShowInterstitial() override { Add("HideHomeShowInterstitial"); }
  bool AdsRemoved() override { return ads_removed; }
  void HideBanner() override { Add("HideBanner"); }
  void UpdateBannerFlag() override { Add("UpdateBannerFlag"); }
  // Keeps the latest count for direct checks as well as logging it. The logged word drops "Set": a
  // count of -10 becomes "BannerGateCount -10".
  void SetBannerGateCount(int count) override {
    banner_gate_count = count;
    Add("BannerGateCount " + std::to_string(count));
  }
  void GetServerTime() override { Add("GetServerTime"); }
  bool HasLoginFacebook() override { return facebook_logged_in; }
  void AddUser(const std::string& id) override { Add("AddUser " + id); }
  void UserSet(const std::string& k, const std::string& v) override { Add("UserSet " + k + " " + v); }
  std::string OnlineParam(const std::string& name) override;

  std::vector<std::string> calls;
  bool ads_removed = false;
  bool facebook_logged_in = false;
  int banner_gate_count = 0;
  // Remote values a test sets ("version_update" = JSON text).
  std::vector<std::pair<std::string, std::string>> online_params;

 private:
  void Add(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace pf
