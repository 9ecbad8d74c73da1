#include "app/boot/home_wiring.hpp"

#include "frame/services/feature_links.hpp"
#include "frame/services/home_entry_links.hpp"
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
#include "map/home_level_panel/home_level_panel.hpp"
#include "map/main_window.hpp"
#include "map/map_refresh_table.hpp"
#include "map/map_scene_controller.hpp"
#include "map/settings/avatar_icon.hpp"
#include "map/settings/settings_windows.hpp"
#include "platform/social/rankings/avatar_pictures.hpp"

#include <map>
#include <memory>
#include <string>

namespace pf {

namespace {

// The player's own picture for the settings window and the map's avatar: the rankings' picture
// cache, so one download serves every screen. An answer waits for the cache's Loaded signal;
// a failed fetch answers nothing, and the icon asks again a minute later.
void LoadAvatarPicture(const std::string& fbid, std::function<void(std::string sprite)> done) {
  AvatarPictures& pictures = AvatarPictures::Instance();
  if (std::string path = pictures.PathFor(fbid); !path.empty()) {
    done(path);
    return;
  }
  // One waiting answer per id: a newer request replaces the older.
  static std::map<std::string, Subscription> waiting;
  auto fired = std::make_shared<bool>(false);
  waiting[fbid] = pictures.Loaded.Connect([fbid, done, fired](const std::string& id) {
    if (*fired || id != fbid) return;
    *fired = true;
    done(AvatarPictures::Instance().PathFor(fbid));
  });
  pictures.Request(fbid);
}

}  // namespace

void RegisterHomeScreen() {
  TravelgramLoaded::RegisterScene();
  MainWindow::RegisterWindows();
  RegisterSettingsWindows();
  AvatarIcon::SetPictureLoader(LoadAvatarPicture);
  EntryPopupChain::Register();
  AchievementTipWindow::RegisterWindows();
  RegisterHomeLevelPanel();
  // The no-ads entry waits for the level the interstitials start from.
  EntryLinks().interstitialStartLevel = [] { return InsertScreenAdsManager::Instance().LevelThreshold(); };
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
