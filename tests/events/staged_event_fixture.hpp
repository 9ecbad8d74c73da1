#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/core/game_play.hpp"
#include "frame/services/collect_fly_tip.hpp"
#include "frame/services/feature_gate.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_fixture.hpp"

namespace pf::test {

// A player at level index 30 playing it, the seasonal gate open, analytics recorded and the
// fly-in tips collected: what the staged events' tests stand on.
class StagedEventFixture : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SetPlatform(std::make_shared<PlatformBridge>(std::make_shared<HeadlessDevice>(StandInSettings{})));
    Platform().Tracking().Enable();
    for (int i = 0; i < 30; ++i) Progress().SetStars(i, 3);
    Play(30, LevelKind::normal);
    SetGateOpen(FeatureGate::Seasonal, true);
    CollectTips().showTip = [this](const CollectFlyTip& t) {
      tips.push_back(t.kind);
      return true;
    };
  }
  void TearDown() override {
    CollectTips() = {};
    GamePlay::mLevelInfo.reset();
    SetPlatform(nullptr);
    PlayerFixture::TearDown();
  }
  void At(const std::string& iso) {
    UnixSeconds t = 0;
    ASSERT_TRUE(ParseIso8601(iso, t));
    clock->Set(double(t));
  }
  void Play(int index, LevelKind kind) {
    GamePlay::mLevelInfo = LevelInfo{};
    GamePlay::mLevelInfo->levelIndex = index;
    GamePlay::mLevelInfo->kind = kind;
  }
  // The properties of each recorded event of that name.
  std::vector<nlohmann::json> Tracked(const std::string& name) {
    std::vector<nlohmann::json> out;
    for (const auto& e : Platform().Log().Events())
      if (e.value("name", "") == name) out.push_back(e["properties"]);
    return out;
  }
  std::vector<CollectTipKind> tips;
};

}  // namespace pf::test
