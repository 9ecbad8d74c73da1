/*
 * Ties the Halloween pack offer and the collect event to the window registry, the purchase hooks
 * and the map. On the map, each refresh function closes what is over before it tries to open
 * anything, and each check function returns false when it has nothing to pop, otherwise the result
 * of opening its window with `next` as the follow-up.
 */
#include "events/halloween/halloween_entry.hpp"

#include <utility>

#include "engine/scene/node.hpp"
#include "events/halloween/hallow_collect_manager.hpp"
#include "events/halloween/hallow_collect_window.hpp"
#include "events/halloween/hallow_pack_window.hpp"
#include "events/halloween/halloween_pack_manager.hpp"
#include "events/halloween/pumpkin_collect_window.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_services.hpp"

namespace pf {
namespace {

HalloweenPackManager& Pack() { return HalloweenPackManager::Instance(); }

HallowPackWindow* ShownPackWindow() {
  HallowPackWindow* w = HallowPackWindow::Instance;
  return w && w->GetNode().ActiveInHierarchy() ? w : nullptr;
}

}  // namespace

void RegisterHalloweenPack() {
  PanelHelper::RegisterWindow(HallowPackWindow::kType, HallowPackWindow::Fill);
  PlayerServices& s = Services();
  // The Halloween products are this offer's alone: a purchase of one pays its own pack.
  s.packSources.push_back([](int id) { return Pack().GetPack(id); });
  // Returns false, leaving the items untouched, unless the pack window is active in the scene.
  s.packWindowTakers.push_back([](const std::vector<RewardItem>& items) {
    HallowPackWindow* w = ShownPackWindow();
    if (!w) return false;
    w->ShowItemGet(items);
    return true;
  });
}

void ConnectHalloweenPackGrant() {
  PlayerServices& s = Services();
  // The earlier hook moves into the new one and runs first, so a later plain assignment to
  // onPackGranted would drop both. GetPack also answers for a closed offer: granting 27 late still
  // records the purchase, while 28 finds no pack and changes nothing.
  s.onPackGranted = [before = std::move(s.onPackGranted)](const PackInfo& pack) {
    if (before) before(pack);
    if (Pack().GetPack(pack.mCommodityId)) Pack().OnPackBought();
  };
}

void RefreshHalloweenPackOnMap() {
  // Expiry must come first: RefreshOpenState returns early while IsValid is 1, so an offer left
  // over from last year would otherwise block this year's opening.
  Pack().ExpireIfOver();
  Pack().RefreshOpenState();
}

bool CheckHallowPack(std::function<void()> next) {
  if (!Pack().CanPop() || !PanelHelper::HasTemplate(HallowPackWindow::kType)) return false;
  Pack().MarkPopped();
  // `next` is captured by reference, so this callback is usable only while CheckHallowPack is
  // still running.
  return PanelHelper::Instance().OpenWindow(HallowPackWindow::kType, [&next](Node* w) {
    if (auto* win = w ? w->GetComponent<HallowPackWindow>() : nullptr) win->SetCloseCallback(std::move(next));
  });
}

void RegisterHallowCollect() {
  PanelHelper::RegisterWindow(HallowCollectWindow::kType, HallowCollectWindow::Fill);
  PanelHelper::RegisterWindow(PumpkinCollectWindow::kType, PumpkinCollectWindow::Fill);
}

void RefreshHallowCollectOnMap() {
  HallowCollectManager& m = HallowCollectManager::Instance();
  m.CloseIfDone();
  m.RefreshOpenState();
}

bool CheckHallowCollect(std::function<void()> next) {
  HallowCollectManager& m = HallowCollectManager::Instance();
  // A waiting prize is enough even when CanPop refuses. The template is tested before MarkPopped,
  // so a missing window does not use up the pop.
  if ((!m.HasPrizeToClaim() && !m.CanPop()) || !PanelHelper::HasTemplate(HallowCollectWindow::kType)) return false;
  if (m.PopCount < 1) {
    const std::string& token = Platform().Analytics().TokenFor("2_hallowcollect_first_pop");
    if (!token.empty()) Platform().Native().TrackMilestone(token);
  }
  m.MarkPopped();
  return PanelHelper::Instance().OpenWindow(HallowCollectWindow::kType, [&next](Node* w) {
    if (auto* win = w ? w->GetComponent<HallowCollectWindow>() : nullptr) win->SetCallbacks(nullptr, std::move(next));
  });
}

void OnHallowCollectFirstWin() { HallowCollectManager::Instance().AddProgress(); }

}  // namespace pf
