/*
 * Gives each map test a fresh preview environment on top of the player state: a headless device,
 * reset managers, the registered windows and a main scene set as number 4. A test sets its state
 * with the helpers, opens a window, steps frames by hand, then reads the window's nodes, the
 * recorded shop places and scene switches, or the event log. The feature links and the game status
 * are global, so set-up saves or clears them and tear-down puts them back.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/core/game_play.hpp"
#include "engine/loop/engine.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/tween.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_tree.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/buy_live_ads_manager.hpp"
#include "map/buy_live_window.hpp"
#include "map/level_preview_window.hpp"
#include "map/preview_windows.hpp"
#include "map/shop_item_1_pop_manager.hpp"
#include "platform/analytics/analytics_log.hpp"
#include "platform/native/headless_device.hpp"
#include "platform/native/remote_config.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_fixture.hpp"

namespace pf {

// The map's preview and lives windows over the player state, with a headless phone (videos,
// remote values, events) and a frame loop; the other features' entries are recorded.
class PreviewFixture : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    device = std::make_shared<HeadlessDevice>(StandInSettings{});
    SetPlatform(std::make_shared<PlatformBridge>(device));
    BuyLiveAdsManager::ResetForTest();
    BuyLiveAdsManager::Instance().Load();
    ShopItem_1_PopManager::ResetForTest();
    ShopItem_1_PopManager::Instance().Load();
    GamePlay::mGameStatus = GameStatus{};
    GamePlay::mLevelInfo.reset();
    Scenes().Reset();
    PanelHelper::ResetForTest();
    LevelManager::ResetForTest();
    // Taken before the first override below, so the saved set holds none of this fixture's
    // lambdas.
    saved_ = Links();
    RegisterPreviewWindows();
    RegisterPreviewVideos(Platform().Dispatch());
    Links().openShop = [this](const std::string& place) { shopPlaces.push_back(place); };
    // With these three left empty, Play goes straight on to the level unless a test installs an
    // offer of its own.
    Links().buyBooster = nullptr;
    Links().offerFreeBoosterBefore = nullptr;
    Links().offerItemPack = nullptr;
    Scenes().LoadBuilt("level_Main", 4, [](Node&) {}, false);
    LevelManager::Instance().SetCurrentScene(4);
    // The handler belongs to the current LevelManager instance. A test that resets the manager has
    // to connect it again, or later switches go unrecorded.
    LevelManager::Instance().SwitchStarted.ConnectForever([this](int from, int to) { switches.push_back({from, to}); });
  }
  void TearDown() override {
    Scenes().Reset();
    Tasks().StopAll();
    Tweens().KillAll();
    PanelHelper::ResetForTest();
    LevelManager::ResetForTest();
    Links() = saved_;
    GamePlay::mGameStatus = GameStatus{};
    GamePlay::mLevelInfo.reset();
    SetPlatform(nullptr);
    PlayerFixture::TearDown();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  // Gives three stars to indexes 0 to index - 1, so ReachLevel(20) fills 0 to 19. It takes no
  // stars away: a smaller index later in the same test does not move the player back.
  void ReachLevel(int index) {
    for (int i = 0; i < index; ++i) Progress().SetStars(i, 3);
  }
  void Remote(const char* name, const char* value) { ASSERT_TRUE(Platform().Remote().SetText(name, value)); }
  // Changes a copy and writes it back whole, so the other inventory fields keep their values.
  void SetInventory(int gold, int lives) {
    PlayerInventory inv = Data().Inventory();
    inv.SetGold(gold);
    inv.lives = lives;
    Data().SetInventory(inv);
  }
  LevelPreviewWindow* OpenPreview(const LevelInfo& level) {
    LevelPreviewWindow* preview = nullptr;
    // The callback fills a local by reference, so the level is set and the pointer returned only
    // if it runs before this function ends.
    PanelHelper::Instance().OpenWindow(LevelPreviewWindow::kType, [&](Node* w) {
      preview = w->GetComponent<LevelPreviewWindow>();
      preview->SetLevel(level);
    });
    Frames(2);
    return preview;
  }
  BuyLiveWindow* OpenLives() {
    PanelHelper::Instance().OpenWindow(BuyLiveWindow::kType);
    Frames(2);
    return BuyLiveWindow::Instance();
  }
  // Names of the events on the channel sent since the last call.
  std::vector<std::string> Events(const char* channel = "design") {
    std::vector<std::string> names;
    for (const auto& e : Platform().Log().Events())
      if (e.value("channel", "") == channel) names.push_back(e.value("name", ""));
    // Clears the events of every channel, not only the one asked for, so a call for one channel
    // also discards what the others logged.
    Platform().Log().ClearMemory();
    return names;
  }

  NullRenderer renderer{720, 1280};
  Engine engine{&renderer};
  std::shared_ptr<HeadlessDevice> device;
  std::vector<std::string> shopPlaces;
  std::vector<std::pair<int, int>> switches;

 private:
  FeatureLinks saved_;
};

}  // namespace pf
