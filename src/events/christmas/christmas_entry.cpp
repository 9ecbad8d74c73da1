/*
 * Connects the Christmas tree and the Christmas pack offer to windows, map and purchases. The
 * register functions must run before the check functions can open their windows. Each check
 * returns false without running next when there is nothing to show; otherwise next is handed to
 * the window as its close callback.
 */
#include "events/christmas/christmas_entry.hpp"

#include <utility>

#include "engine/scene/node.hpp"
#include "events/christmas/christmas_pack_manager.hpp"
#include "events/christmas/christmas_pack_window.hpp"
#include "events/christmas/christmas_tree_2021_manager.hpp"
#include "events/christmas/christmas_tree_2021_window.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/player_services.hpp"

namespace pf {

void RegisterChristmasTree() {
  PanelHelper::RegisterWindow(ChristmasTree2021Window::kType, ChristmasTree2021Window::Fill);
}

void AddHomeChristmasTree(Node& homeScreen) { ChristmasTree2021::Make(homeScreen); }

bool CheckChristmasTree2021(std::function<void()> next) {
  if (!ChristmasTree2021Manager::Instance().ShouldShowWindow()) return false;
  // The lambda moves next out through a reference, so it must run before OpenWindow returns.
  return PanelHelper::Instance().OpenWindow(ChristmasTree2021Window::kType, [&](Node* w) {
    if (auto* win = w ? w->GetComponent<ChristmasTree2021Window>() : nullptr) win->SetCloseCallback(std::move(next));
  });
}

void OnChristmasTreeOrdered() {
  ChristmasTree2021Manager::Instance().SetHasReceived(1);
  // The home screen may have no tree at this moment; the saved state alone is then enough.
  if (ChristmasTree2021::Current) ChristmasTree2021::Current->Refresh();
}

void RegisterChristmasPack() {
  PanelHelper::RegisterWindow(ChristmasPackWindow::kType, ChristmasPackWindow::Fill);
  // The Christmas products are this offer's alone: a purchase of one pays its own pack.
  Services().packSources.push_back([](int id) {
    std::optional<PackInfo> pack = ChristmasPackManager::Instance().FindPack(id);
    ChristmasPackWindow* w = ChristmasPackWindow::Current;
    // The lookup also redraws the offer if it is on screen, because the rows shown depend on
    // whether the player has paid before.
    if (pack && w && w->GetNode().ActiveInHierarchy()) w->RefreshPacks();
    return pack;
  });
}

void RefreshChristmasPackOnMap() {
  // Expiry goes before opening, so a run that has ended is dealt with before a new one is
  // considered.
  ChristmasPackManager::Instance().ExpireIfEnded();
  ChristmasPackManager::Instance().RefreshOpenState();
}

bool CheckChristmasPack(std::function<void()> next) {
  ChristmasPackManager& m = ChristmasPackManager::Instance();
  // The template is tested before the pop is recorded, so a missing window does not use up the
  // single pop-up.
  if (!m.CanPop() || !PanelHelper::HasTemplate(ChristmasPackWindow::kType)) return false;
  // Recorded before the window opens, so the pop counts from here on whatever the player does with
  // it.
  m.MarkPopped();
  return PanelHelper::Instance().OpenWindow(ChristmasPackWindow::kType, [&](Node* w) {
    if (auto* win = w ? w->GetComponent<ChristmasPackWindow>() : nullptr) win->SetCloseCallback(std::move(next));
  });
}

}  // namespace pf
