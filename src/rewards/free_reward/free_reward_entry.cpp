/*
 * Connects the free-reward ladder to the home screen, the window panel and the rewarded videos.
 * The two register functions install callbacks that look up the manager when they are called, not
 * when they are registered. A completed video ends in `GrantTier` on either path: through the open
 * window, or directly from here.
 */
#include "rewards/free_reward/free_reward_entry.hpp"

#include <string>

#include "engine/scene/node.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/free_reward_links.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "platform/platform_bridge.hpp"
#include "rewards/free_reward/free_reward_manager.hpp"
#include "rewards/free_reward/free_reward_window.hpp"

namespace pf {
namespace {

bool OpenWindow(std::function<void()> closed) {
  return PanelHelper::Instance().OpenWindow(FreeRewardWindow::kType, [&](Node* w) {
    if (auto* win = w ? w->GetComponent<FreeRewardWindow>() : nullptr) win->SetCloseCallback(std::move(closed));
  });
}

// Amounts of 0 are left out: the first tier, with 250 gold and no hammers, gives one item.
std::vector<RewardItem> Items(const FreeRewardManager::Grant& g) {
  std::vector<RewardItem> items;
  if (g.gold > 0) items.push_back({0, ItemKind::gold, g.gold, "qox_shopItem_Coin", std::to_string(g.gold), {}});
  if (g.hammers > 0) items.push_back({0, ItemKind::prop_hammer, g.hammers, "qox_shopItem_Hammer", std::to_string(g.hammers), {}});
  return items;
}

void HomeButton() {
  FreeRewardManager& m = FreeRewardManager::Instance();
  // The value is -1 while the feature is closed, done for the day or past its end, and the button
  // then does nothing.
  if (m.GetSecondsToEnd() <= 0) return;
  m.IncShowCount();
  // The first tier has no lock, so its video starts directly. Later tiers may still be counting
  // down, which the window shows.
  if (m.Progress() == 0) FreeRewardWindow::PlayAd();
  else OpenWindow(nullptr);
}

}  // namespace

void OnFreeRewardVideo() {
  FreeRewardWindow* w = FreeRewardWindow::Instance;
  if (w && w->GetNode().ActiveInHierarchy() && !w->Closing()) {
    w->Ads_CallBack();
    return;
  }
  const FreeRewardManager::Grant g = FreeRewardManager::Instance().GrantTier();
  if (!g.IsEmpty()) ShowRewards(Items(g));
}

bool CheckFreeReward(std::function<void()> next) {
  FreeRewardManager& m = FreeRewardManager::Instance();
  // The reset runs first because it can clear the show count and the lock that `CanAutoShow`
  // reads.
  m.CheckDailyReset();
  if (!m.CanAutoShow()) return false;
  m.IncShowCount();
  return OpenWindow(std::move(next));
}

void RegisterFreeRewardVideo(RewardedVideoDispatch& dispatch) {
  dispatch.Register(RewardedVideoPlacement::free_reward, [] { OnFreeRewardVideo(); });
}

void RegisterFreeReward() {
  PanelHelper::RegisterWindow(FreeRewardWindow::kType, FreeRewardWindow::Fill);
  FreeRewardEntry().homeButton = [] { HomeButton(); };
  HomeEntryLinks& home = EntryLinks();
  home.freeRewardSecondsToEnd = [] { return FreeRewardManager::Instance().GetSecondsToEnd(); };
  home.freeRewardLockSecondsLeft = [] { return FreeRewardManager::Instance().GetLockSecondsLeft(); };
}

}  // namespace pf
