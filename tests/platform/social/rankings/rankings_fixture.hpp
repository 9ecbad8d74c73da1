/*
 * Puts the rankings panel in an engine that draws nothing, with a login the test controls. SetUp
 * replaces the process-wide preferences, wall clock, audio and platform and resets the singletons,
 * so no state from an earlier test shows through. A test then calls LogIn, opens the panel and
 * moves time on with Frames or Seconds, which drive clock, engine and platform messages together.
 * Find and Shown look nodes up by name in the open window.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio_device.hpp"
#include "engine/clock.hpp"
#include "engine/data_dir.hpp"
#include "engine/log.hpp"
#include "engine/loop/engine.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/motion/tween_manager.hpp"
#include "engine/preferences.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/stand_in_device.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/player_wiring.hpp"
#include "platform/social/rankings/avatar_pictures.hpp"
#include "platform/social/rankings/level_ranking_data_manager.hpp"
#include "platform/social/rankings/player_rankings_panel.hpp"
#include "player/player_services.hpp"
#include "player/progress_manager.hpp"

namespace pf::test {

// A phone whose Facebook login the test sets: "HasLoginFacebook" and "GetSelfFacebookInfo"
// answer from it; every other call is the stand-in's.
class LoginDevice final : public StandInDevice {
 public:
  using StandInDevice::StandInDevice;
  bool loggedIn = false;
  std::string selfInfo;
  // Counts login requests. A request does not touch loggedIn, so a test that wants the login to
  // succeed calls LogIn itself.
  int logins = 0;

  int CallInt(const std::string& cls, const std::string& method, const NativeArgs& args) override {
    if (method == "HasLoginFacebook") return loggedIn ? 1 : 0;
    return StandInDevice::CallInt(cls, method, args);
  }
  std::string CallString(const std::string& cls, const std::string& method, const NativeArgs& args) override {
    // Logged out gives an empty string whatever selfInfo holds, so the two answers cannot
    // contradict each other.
    if (method == "GetSelfFacebookInfo") return loggedIn ? selfInfo : std::string();
    return StandInDevice::CallString(cls, method, args);
  }
  void CallVoid(const std::string& cls, const std::string& method, const NativeArgs& args) override {
    if (method == "FacebookLogin") ++logins;
    StandInDevice::CallVoid(cls, method, args);
  }

 protected:
  void OnVideoShown(const std::string&) override {}
  void OnPurchaseStarted(const StoreProduct&) override {}
};

// The rankings panel in a headless engine over the real platform bridge and player state.
class RankingsTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 60;
  static constexpr double kStart = 1709805600;  // 2024-03-07 10:00:00 UTC

  void SetUp() override {
    Log::SetMinimumLevel(LogLevel::Error);
    SetPrefs(MakeMemoryPreferences());
    clock = std::make_shared<ManualWallClock>(kStart, 0);
    SetWall(clock);
    Scenes().Reset();
    PanelHelper::ResetForTest();
    LocalizationManager::ResetForTest();
    AudioManager::ResetForTest();
    ResetServices();
    LevelRankingDataManager::ResetForTest();
    AvatarPictures::ResetForTest();
    audio = std::make_shared<NullAudioDevice>(DataDir() + "/sounds");
    SetAudio(audio);
    device = std::make_shared<LoginDevice>(StandInSettings{});
    PlatformHost host;
    // The hooks are filled in before the host goes to the bridge, and the bridge is installed
    // before the windows and the scene that may ask for it.
    FillPlayerHooks(host);
    bridge = std::make_shared<PlatformBridge>(device, host);
    SetPlatform(bridge);
    PlayerRankingsPanel::RegisterWindows();
    Scenes().LoadBuilt("test", 4, [](Node&) {}, false);
  }

  void TearDown() override {
    Tasks().StopAll();
    Tweens().KillAll();  // the scene goes without ending its nodes' tweens
    // This ends the global use of the bridge; the fixture's own pointers keep bridge and device
    // alive until the test object is destroyed.
    SetPlatform(nullptr);
    Scenes().Reset();
    PanelHelper::ResetForTest();
    LevelRankingDataManager::ResetForTest();
    AvatarPictures::ResetForTest();
    ResetServices();
    SetWall(std::make_shared<SystemWallClock>());
    SetAudio(nullptr);
  }

  void LogIn(const std::string& id = "100", const std::string& name = "Robin") {
    device->loggedIn = true;
    // With the defaults this gives "100|Robin": the id, a bar, the name.
    device->selfInfo = id + "|" + name;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // The wall clock moves first so that code run by the engine step reads the new time; Pump
      // comes last so that messages raised in the step arrive within the same frame.
      clock->Advance(kStep);
      engine.Step(kStep, {});
      Platform().Pump();
    }
  }
  // Rounds to whole frames: 0.5 s is 30. Truncating could lose a frame when the division lands
  // just under a whole number.
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kStep))); }

  PlayerRankingsPanel* Open() {
    PanelHelper::Instance().OpenWindow(PlayerRankingsPanel::kType);
    Frames(2);
    return PlayerRankingsPanel::Instance;
  }
  void Close() {
    PanelHelper::Instance().HideWindow(PlayerRankingsPanel::kType);
    Frames(1);
  }
  Node* Find(const char* name) {
    Node* w = PanelHelper::Instance().GetWindow(PlayerRankingsPanel::kType);
    return w ? w->FindDeep(name) : nullptr;
  }
  // False covers a closed window, an unknown name, and a node that is inactive itself or under an
  // inactive parent.
  bool Shown(const char* name) {
    Node* n = Find(name);
    return n && n->ActiveInHierarchy();
  }

  // Declared before the engine, which keeps its address: members are built in this order and
  // destroyed in reverse.
  NullRenderer renderer{720, 1280};
  Engine engine{&renderer};
  std::shared_ptr<ManualWallClock> clock;
  std::shared_ptr<NullAudioDevice> audio;
  std::shared_ptr<LoginDevice> device;
  std::shared_ptr<PlatformBridge> bridge;
};

}  // namespace pf::test
