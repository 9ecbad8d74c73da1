/*
 * Plugs the seasonal events into the app's shared registries: window templates, start-up steps,
 * map refresh rows, entry pop-up steps and link callbacks. RegisterSeasonalFeatures is the single
 * entry point, and it also calls the wiring of the deep sea, staged, Halloween, copy and
 * push-level events. The LoadState calls sit inside start-up lambdas, so they run with the loading
 * scene's steps and not during registration. Callbacks that need the map look up LongMap::Instance
 * when they are called, because the map may not exist at that moment.
 */
#include "app/boot/seasonal_wiring.hpp"

#include "app/boot/copy_event_wiring.hpp"
#include "app/boot/halloween_wiring.hpp"
#include "app/boot/push_level_wiring.hpp"
#include "app/boot/staged_events_wiring.hpp"
#include "events/christmas/christmas_entry.hpp"
#include "events/christmas/christmas_pack_manager.hpp"
#include "events/christmas/christmas_tree_2021_manager.hpp"
#include "events/deep_sea/deep_sea_entry.hpp"
#include "events/deep_sea/deep_sea_manager.hpp"
#include "events/holiday/holiday_entry.hpp"
#include "events/looks/seasonal_looks.hpp"
#include "frame/services/daily_event_links.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/services/win_features.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_services.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/scenes/startup_steps.hpp"
#include "frame/ui/seasonal_flags.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/fail_window.hpp"
#include "level_ui/game_window.hpp"
#include "level_ui/replay_window.hpp"
#include "level_ui/victory_window.hpp"
#include "board/core/game_play.hpp"
#include "map/entry_popup_chain.hpp"
#include "map/long_map.hpp"
#include "map/main_window.hpp"
#include "map/map_refresh_table.hpp"

namespace pf {
namespace {
// Steps index the entry pop-up chain and rows index the map refresh table. These are two separate
// number spaces: step 7 is the anniversary's, while row 7 is the Christmas pack's.
constexpr int kChristmasTreeStep = 6, kChristmasPackStep = 30;
constexpr int kChristmasPackRow = 7;
constexpr int kDeepSeaStep = 2, kDeepSeaNoticeStep = 49, kDeepSeaStartStep = 51;
constexpr int kDeepSeaRow = 39, kDeepSeaNoticeRow = 40;

void RegisterDeepSeaRun() {
  RegisterDeepSea();
  StartupSteps::Add("DeepSeaManager.LoadState", [] { DeepSeaManager::Instance().LoadState(); });
  StartupSteps::Add("DeepSeaNoticeManager.LoadState", [] { DeepSeaNoticeManager::Instance().LoadState(); });
  // Platform().Dispatch() is asked for inside the step, so the dispatcher is needed only when the
  // steps run, not at registration.
  StartupSteps::Add("DeepSeaVideo", [] { RegisterDeepSeaVideo(Platform().Dispatch()); });
  // Pushed at registration, so the hook is already in the list when the start-up steps load the
  // player's data.
  Services().resetsAfterKilledLevel.push_back(CloseDeepSeaAfterKilledLevel);
  MapRefreshTable::Fill(kDeepSeaRow, RefreshDeepSeaOnMap);
  MapRefreshTable::Fill(kDeepSeaNoticeRow, RefreshDeepSeaNoticeOnMap);
  EntryPopupChain::SetCheck(kDeepSeaStep, [](EntryPopupChain::Next next) { return CheckDeepSea(std::move(next)); });
  EntryPopupChain::SetCheck(kDeepSeaNoticeStep, [](EntryPopupChain::Next next) { return CheckDeepSeaNotice(std::move(next)); });
  EntryPopupChain::SetCheck(kDeepSeaStartStep, [](EntryPopupChain::Next next) {
    // The flag is read each time the check runs, not at registration, so fatherDayPackValid may be
    // filled in after this function has returned.
    return CheckDeepSeaStart(std::move(next), entry_links::Flag(EntryLinks().fatherDayPackValid));
  });
  // Appended to a list that other events share, so the order of registration is the order in the
  // list. The two arguments are not used here.
  WinLinks().onFirstWin.push_back([](int, int) { OnDeepSeaFirstWin(); });
}
}  // namespace

void RegisterSeasonalFeatures() {
  // The screens' own templates, with their holiday variants added on.
  PanelHelper::RegisterWindow(MainWindow::kType, [](Node& w) {
    // Fill comes first in each of these templates, so the decorators receive a window that already
    // has its own content.
    MainWindow::Fill(w);
    seasonal_looks::DecorateHomeScreen(w);
    AddHomeChristmasTree(w);
    AddHomeHolidayEntries(w);
    AddStagedEventsToHome(w);
  });
  PanelHelper::RegisterWindow(VictoryWindow::kType, [](Node& w) {
    VictoryWindow::Fill(w);
    seasonal_looks::DecorateVictory(w);
  });
  PanelHelper::RegisterWindow(FailWindow::kType, [](Node& w) {
    FailWindow::Fill(w);
    seasonal_looks::DecorateRetryScreen(w);
  });
  PanelHelper::RegisterWindow(ReplayWindow::kType, [](Node& w) {
    ReplayWindow::Fill(w);
    // The replay window takes the same decorator as the fail window, so a change to
    // DecorateRetryScreen shows on both.
    seasonal_looks::DecorateRetryScreen(w);
  });
  RegisterPreviewLooks();
  PanelHelper::RegisterWindow(GameWindow::kType, [](Node& w) {
    GameWindow::Fill(w);
    seasonal_looks::DecorateHud(w);
  });
  RegisterChristmasTree();
  StartupSteps::Add("ChristmasTree2021Manager.LoadState", [] { ChristmasTree2021Manager::Instance().LoadState(); });
  EntryPopupChain::SetCheck(kChristmasTreeStep, [](EntryPopupChain::Next next) {
    // After the tree's window the capped pop-ups and the next level's preview wait for another entry.
    return CheckChristmasTree2021([next = std::move(next)] {
      // Both writes happen inside the wrapped continuation and before next(), so the chain resumes
      // with the new pop count and no preview pending. If CheckChristmasTree2021 never calls the
      // continuation, neither value changes.
      EntryPopupChain::SetPopCount(EntryPopupChain::kEndCapped);
      GamePlay::mGameStatus.playNextOnMap = false;
      next();
    });
  });
  DailyEventLinks& links = DailyEvents();
  links.christmasTreeOrdered = [] { OnChristmasTreeOrdered(); };
  // Only a HasReceive of exactly 1 shows the tree; any other value hides it.
  LongMap::ChristmasTreeShown = [] { return ChristmasTree2021Manager::Instance().HasReceive == 1; };
  // Gives no point when the map is not loaded, so the caller needs a path without a scroll. The
  // return type is spelled out because the two returns differ in type.
  links.scrollToChristmasTree = []() -> std::optional<Vec2> {
    if (!LongMap::Instance) return std::nullopt;
    return LongMap::Instance->MoveToChristmasTree();
  };
  links.refreshMapChristmasTree = [] {
    if (LongMap::Instance) LongMap::Instance->PlaceChristmasTree();
  };
  RegisterChristmasPack();
  StartupSteps::Add("ChristmasPackManager.LoadState", [] { ChristmasPackManager::Instance().LoadState(); });
  MapRefreshTable::Fill(kChristmasPackRow, RefreshChristmasPackOnMap);
  EntryPopupChain::SetCheck(kChristmasPackStep, [](EntryPopupChain::Next next) { return CheckChristmasPack(std::move(next)); });
  // These functions add start-up steps of their own, so their place here puts those steps after
  // the Christmas loads and before ChristmasLookState.Init.
  RegisterDeepSeaRun();
  RegisterStagedEvents();
  RegisterHalloween();
  RegisterCopyEvents();
  RegisterPushLevelEvents();
  StartupSteps::Add("ChristmasLookState.Init", [] {
    // The subscription is made once, with the step. Clear drops all subscribers, not just the
    // snow, so whatever needs look changes in the new scene has to subscribe again there.
    ChristmasLookState::Instance().Init();
    // Every scene switch drops what the old scene's snow had subscribed.
    LevelManager::Instance().SwitchStarted.ConnectForever([](int, int) { ChristmasLookState::Instance().OnLookChanged.Clear(); });
  });
}

}  // namespace pf
