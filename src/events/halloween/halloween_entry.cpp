#include "events/halloween/halloween_entry.hpp"

#include <utility>

#include "engine/scene/node.hpp"
#include "events/halloween/hallow_pack_window.hpp"
#include "events/halloween/halloween_pack_manager.hpp"
#include "frame/windows/panel_helper.hpp"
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
  s.packWindowTakers.push_back([](const std::vector<RewardItem>& items) {
    HallowPackWindow* w = ShownPackWindow();
    if (!w) return false;
    w->ShowItemGet(items);
    return true;
  });
}

void ConnectHalloweenPackGrant() {
  PlayerServices& s = Services();
  s.onPackGranted = [before = std::move(s.onPackGranted)](const PackInfo& pack) {
    if (before) before(pack);
    if (Pack().GetPack(pack.mCommodityId)) Pack().OnPackBought();
  };
}

void RefreshHalloweenPackOnMap() {
  Pack().ExpireIfOver();
  Pack().RefreshOpenState();
}

bool CheckHallowPack(std::function<void()> next) {
  if (!Pack().CanPop() || !PanelHelper::HasTemplate(HallowPackWindow::kType)) return false;
  Pack().MarkPopped();
  return PanelHelper::Instance().OpenWindow(HallowPackWindow::kType, [&next](Node* w) {
    if (auto* win = w ? w->GetComponent<HallowPackWindow>() : nullptr) win->SetCloseCallback(std::move(next));
  });
}

}  // namespace pf
