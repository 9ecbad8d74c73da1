#include "map/map_scene_controller.hpp"

#include <memory>

#include "board/core/game_play.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scene_registry.hpp"
#include "engine/ui/canvas.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/services/competition_links.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/fps_manager.hpp"
#include "frame/services/sdk_time_manager.hpp"
#include "frame/ui/bg_image_size.hpp"
#include "frame/windows/loading_window.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/long_map.hpp"
#include "map/main_window.hpp"
#include "map/map_arrival.hpp"
#include "map/map_block.hpp"
#include "map/map_decoration.hpp"
#include "map/map_refresh_table.hpp"
#include "map/treasure_box_blur_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/rewarded_video_availability.hpp"
#include "platform/platform_bridge.hpp"
#include "player/feature_and_strategy_manager.hpp"

namespace pf {

TravelgramLoaded* TravelgramLoaded::sCurrent = nullptr;

namespace {

std::vector<TravelgramLoaded::EntryStep>& Steps() {
  static std::vector<TravelgramLoaded::EntryStep> steps;
  return steps;
}

}  // namespace

void TravelgramLoaded::RegisterScene() { SceneRegistry::Register(kSceneName, kBuildIndex, Build); }

void TravelgramLoaded::Build(Node& root) {
  // Before the map reads them: where the avatar stands and where it walks to.
  MapArrival::SettleLevels();
  // Under everything the home screen's picture, fitted to cover the screen (a downloaded
  // picture replaces it when there is one); then the level map; the home screen opens over both.
  Node* bgRoot = root.AddChild("MapBackground");
  bgRoot->AddComponent<Canvas>();
  BGImageSize* bg = BGImageSize::Build(bgRoot, "Background", kBackground);
  bg->GetNode().AddComponent<MapBackgroundLoader>()->mImageBG = bg->mImage;
  LongMap::Build(root, MapBlockData::Shipped());
  root.AddChild("TravelgramLoaded")->AddComponent<TravelgramLoaded>();
  TreasureBoxBlurManager::Build(root);
}

void TravelgramLoaded::AddEntryStep(EntryStep step) { Steps().push_back(std::move(step)); }

void TravelgramLoaded::ResetForTest() { Steps().clear(); }

TravelgramLoaded::TravelgramLoaded() { sCurrent = this; }

TravelgramLoaded::~TravelgramLoaded() {
  if (sCurrent == this) sCurrent = nullptr;
}

void TravelgramLoaded::Start() {
  PanelHelper& panels = PanelHelper::Instance();
  if (FPSManager::Instance().IsShown()) panels.OpenWindow("FPSWindow");
  Platform().Availability().Refresh("tryagain");
  SDKTimeManager::Instance().RequestServerTime();
  LoadPendingOrders();
  FeatureAndStrategyManager& strategy = FeatureAndStrategyManager::Instance();
  strategy.LoadInfo();
  strategy.CheckNewDay();
  strategy.RefreshFeatures();
  // Each leaderboard asks the server at most once per entry to the map.
  if (CompetitionEntries().mapEntered) CompetitionEntries().mapEntered();
  // The reward-flight overlay comes with the reward pop-ups; without them there is none to open.
  // It is made for the scene and shows only while coins fly.
  if (PanelHelper::HasTemplate(kRewardOverlay)) {
    panels.OpenWindow(kRewardOverlay);
    panels.HideWindow(kRewardOverlay);
  }
  panels.OpenWindow(MainWindow::kType);
  LevelManager::Instance().CloseAllWindows(kBuildIndex);
  AudioManager::Instance().PlayMusic(kMusic, true);
  MapRefreshTable::RunAll();
  Platform().Native().LoadBanner();
  Tasks().Start(this, TryToShowBanner());
  Tasks().Start(this, DoAnimation());
  GamePlay::mLevelInfo.reset();
}

Task TravelgramLoaded::TryToShowBanner() {
  co_await NextFrame();
  co_await While([] { return LoadingWindow::Instance() != nullptr; });
  co_await Seconds(kBannerDelay);
  NativeBridge& native = Platform().Native();
  if (native.BannerAllowed()) native.ShowBanner();
}

Task TravelgramLoaded::DoAnimation() {
  if (MainWindow* home = MainWindow::Instance; home && home->mBlock) home->mBlock->SetActive(true);
  co_await NextFrame();
  // The steps open windows: they start once the switch into the map has finished.
  co_await While([] { return LevelManager::Instance().Switching(); });
  RunStep(0);
}

void TravelgramLoaded::RunStep(std::size_t index) {
  // A step whose window did not open goes on at once, so a missing window never leaves the
  // map blocked.
  const auto& steps = Steps();
  while (index < steps.size()) {
    const std::size_t next = index + 1;
    auto called = std::make_shared<bool>(false);
    auto proceed = [this, next, called] {
      if (*called || sCurrent != this) return;  // once, and only while this map scene lives
      *called = true;
      RunStep(next);
    };
    if (steps[index] && steps[index](proceed)) return;
    index = next;
  }
  Check_End();
}

void TravelgramLoaded::Check_End() {
  if (chainEnded_) return;
  chainEnded_ = true;
  MainWindow* home = MainWindow::Instance;
  if (home && home->mBlock) home->mBlock->SetActive(false);
  GameStatus& status = GamePlay::mGameStatus;
  if (status.playNextOnMap) {
    status.playNextOnMap = false;
    if (home) home->PlayCurrentLv();
  }
}

}  // namespace pf
