#pragma once
#include <memory>

#include "engine/preferences.hpp"
#include "frame/services/feature_gate.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_fixture.hpp"

namespace pf::test {

// The gated weekend and week features on a hand-set local clock (local time = UTC), with a
// headless phone for their milestones and events.
class PeripheryFixture : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    SetPlatform(std::make_shared<PlatformBridge>(std::make_shared<HeadlessDevice>(StandInSettings{})));
  }
  void TearDown() override {
    SetPlatform(nullptr);
    PlayerFixture::TearDown();
  }
  static void OpenGate(FeatureGate g) { SetGateOpen(g, true); }
  // Local wall time, e.g. At(2026, 1, 2, 10) for Friday 2026-01-02 10:00.
  void At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    clock->Set(static_cast<double>(FromCivil(CivilTime{y, mo, d, h, mi, s, 0})));
  }
  int CoinGain(int index = 0) {
    auto calls = services.Named("trackEvent", "coin_gain");
    if (index >= static_cast<int>(calls.size())) return 0;
    const auto& p = calls[static_cast<std::size_t>(index)].params;
    return p.value("source", "") == "activity" ? p.value("amount", 0) : -1;
  }
  PlayerInventory& Inv() { return Data().Inventory(); }
};

}  // namespace pf::test
