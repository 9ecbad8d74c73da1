#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/windows/panel_helper.hpp"
#include "engine/audio_device.hpp"
#include "engine/clock.hpp"
#include "engine/data_dir.hpp"
#include "engine/log.hpp"
#include "engine/loop/engine.hpp"
#include "engine/preferences.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/ui/rect_transform.hpp"
#include "platform/native/desktop_device.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/player_wiring.hpp"
#include "platform/standin/stand_in_overlays.hpp"
#include "player/player_data_manager.hpp"
#include "player/player_services.hpp"

namespace pf::test {

// A desktop player: the real platform bridge over a desktop device, wired to the real player
// state, a headless engine in fixed 1/60 s steps, and the main loop's order each frame
// (engine step, platform messages, overlays).
class OverlayTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 1.0 / 60;
  // 2024-03-07 10:00:00 UTC.
  static constexpr double kStart = 1709805600;

  void SetUp() override {
    Log::SetMinimumLevel(LogLevel::Error);
    SetPrefs(MakeMemoryPreferences());
    SetWall(std::make_shared<ManualWallClock>(kStart, 0));
    Scenes().Reset();
    PanelHelper::ResetForTest();
    LocalizationManager::ResetForTest();
    AudioManager::ResetForTest();
    StandInOverlays::ResetForTest();
    ResetServices();
    PlayerDataManager::ResetInstanceForTest();
    audio = std::make_shared<NullAudioDevice>(DataDir() + "/sounds");
    SetAudio(audio);
    StandInOverlays::RegisterWindows();
    Scenes().LoadBuilt("test", 4, [](Node&) {}, false);
    // The handler captures this, which is sound because the engine is a member and goes with the
    // fixture.
    engine.SetBackHandler([this] { PanelHelper::Instance().OnBackKey(engine.Clock().RealTime()); });
    UseDevice(true);
    // Loaded last, when the platform and the player services are already connected.
    PlayerDataManager::Instance().Load();
  }

  void TearDown() override {
    SetPlatform(nullptr);
    Scenes().Reset();
    PanelHelper::ResetForTest();
    StandInOverlays::ResetForTest();
    ResetServices();
    PlayerDataManager::ResetInstanceForTest();
    SetWall(std::make_shared<SystemWallClock>());
    SetAudio(nullptr);
  }


 public:
  // The process's bridge over a desktop device, or (desktop = false) over no device at all.
  void UseDevice(bool desktop) {
    StandInSettings settings;
    settings.catalog = LoadStandInCatalog();
    // Without a desktop the pointer is null, so a test must not use device after UseDevice(false).
    device = desktop ? std::make_shared<DesktopDevice>(settings) : nullptr;
    PlatformHost host;
    FillPlayerHooks(host);
    // Set after FillPlayerHooks so that this recorder has the last word on the hook, and before
    // the host goes to the bridge.
    host.openWindow = [this](const std::string& w, const nlohmann::json& setup) { opened.emplace_back(w, setup); };
    bridge = std::make_shared<PlatformBridge>(device, host);
    SetPlatform(bridge);
    ConnectPlayerServices(*bridge);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      InputQueue in;
      // Swapping empties the queue, so an event reaches exactly one frame: the first one run after
      // it was pushed. The wall clock is not moved here, unlike the engine's time.
      in.swap(input);
      engine.Step(kStep, in);
      Platform().Pump();
      UpdateStandInOverlays();
    }
  }
  // Rounded to the nearest frame: 1.1 s is 66 frames.
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kStep))); }

  Node* Window(const char* type) { return PanelHelper::Instance().GetWindow(type); }
  bool IsOpen(const char* type) { return PanelHelper::Instance().IsOpen(type); }
  Node* Find(const char* type, const char* name) {
    Node* w = Window(type);
    return w ? w->FindDeep(name) : nullptr;
  }
  void Tap(const char* type, const char* name) {
    Node* n = Find(type, name);
    // Ends this helper alone on failure; the calling test goes on.
    ASSERT_TRUE(n && n->ActiveInHierarchy() && n->Rect()) << name;
    RectF r = n->Rect()->ScreenBounds();
    // The centre of the button, read once: x 100 with width 200 gives 200. Press and release use
    // the same point in two successive frames, so the button should have stopped moving before the
    // tap.
    Vec2 p{r.x + r.w / 2, r.y + r.h / 2};
    input.push_back({InputEvent::Kind::PointerDown, p});
    Frames(1);
    input.push_back({InputEvent::Kind::PointerUp, p});
    Frames(1);
  }
  void BackKey() {
    input.push_back({InputEvent::Kind::Back});
    Frames(1);
  }
  int Gold() const { return PlayerDataManager::Instance().Inventory().gold; }
  int OpenedCount(const std::string& window) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise. The list is not cleared during a test, so
    // this counts all requests since it began, not the windows now open.
    for (const auto& o : opened) n += o.first == window;
    return n;
  }

  // Must stay above the engine, which holds its address and has to be destroyed first.
  NullRenderer renderer{720, 1280};
  Engine engine{&renderer};
  InputQueue input;
  std::shared_ptr<NullAudioDevice> audio;
  std::shared_ptr<DesktopDevice> device;
  std::shared_ptr<PlatformBridge> bridge;
  std::vector<std::pair<std::string, nlohmann::json>> opened;  // windows the platform asked for
};

}  // namespace pf::test
