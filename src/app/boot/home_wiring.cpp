#include "app/boot/home_wiring.hpp"

#include "frame/services/feature_links.hpp"
#include "level_ui/free_booster_before_manager.hpp"
#include "level_ui/gold_level_manager.hpp"
#include "level_ui/insert_screen_ads_manager.hpp"
#include "level_ui/replay_ads_manager.hpp"
#include "level_ui/special_windows.hpp"
#include "level_ui/time_limited_level_manager.hpp"
#include "map/achievement_tip_window.hpp"
#include "map/buy_live_ads_manager.hpp"
#include "map/entry_popup_chain.hpp"
#include "map/event_window_state_managers.hpp"
#include "map/main_window.hpp"
#include "map/map_refresh_table.hpp"
#include "map/map_scene_controller.hpp"

namespace pf {

void RegisterHomeScreen() {
  TravelgramLoaded::RegisterScene();
  MainWindow::RegisterWindows();
  EntryPopupChain::Register();
  AchievementTipWindow::RegisterWindows();
  // The rankings entry opens the friends leaderboard from the ranking unlock level on.
  MainWindow::SetEntryState("ButtonRanking", [] { return true; });
  MapRefreshTable::Fill(43, [] { FreeBoosterBeforeManager::Instance().ResetDaily(); });
  MapRefreshTable::Fill(44, [] { ReplayAdsManager::Instance().ResetDaily(); });
  MapRefreshTable::Fill(45, [] { BuyLiveAdsManager::Instance().CheckDailyReset(); });
  MapRefreshTable::Fill(46, [] { InsertScreenAdsManager::Instance().ResetDaily(); });
  MapRefreshTable::Fill(41, [] { GoldLevelManager::Instance().ResetDaily(); });
  MapRefreshTable::Fill(47, [] { TimeLimitedLevelManager::Instance().IsEnabled(); });
  // The coins a bonus level won since the last visit, credited and shown on the way in: the
  // chain's gold-level step.
  EntryPopupChain::SetCheck(EntryPopupChain::kGoldLevelStep, [](EntryPopupChain::Next next) {
    const GoldLevelManager& gold = GoldLevelManager::Instance();
    if (gold.GoldNum() + gold.GoldNumAds() < 1) return false;
    CreditGoldLevelCoins(std::move(next));
    return true;
  });
  // Reward coins fly to the home screen's coin counter and count it up as they land.
  Links().coinCounterPoint = [](bool shop) -> std::optional<Vec2> {
    if (shop || !MainWindow::Instance) return std::nullopt;
    return MainWindow::Instance->GetTopBarTargetPosition();
  };
  Links().coinLanded = [] {
    if (MainWindow::Instance) MainWindow::Instance->RefreshTopBar();
  };
  MapRefreshTable::Fill(53, [] {
    Christmas2023WindowManager::Instance().CheckExpire();
    Christmas2023WindowManager::Instance().RefreshOpenState();
  });
  MapRefreshTable::Fill(54, [] {
    NewYear2024WindowManager::Instance().CheckExpire();
    NewYear2024WindowManager::Instance().RefreshOpenState();
  });
}

}  // namespace pf
