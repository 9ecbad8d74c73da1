#include "app/boot/copy_event_wiring.hpp"

#include <utility>

#include "engine/scene/node.hpp"
#include "events/copy/copy_event_manager.hpp"
#include "events/copy/copy_event_windows.hpp"
#include "frame/scenes/startup_steps.hpp"
#include "frame/services/win_features.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/entry_popup_chain.hpp"
#include "map/level_preview_window.hpp"
#include "map/map_refresh_table.hpp"

namespace pf {
namespace {

constexpr int kFatherDayCopyRow = 21, kFatherDayCopyNoticeRow = 22;
constexpr int kFatherDayCopyNoticeStep = 42, kFatherDayCopyStep = 43;

// A level previewed from the event's list: the map entry after it leads back to the list.
bool gBackToList = false;

bool CheckNotice(EntryPopupChain::Next next) {
  FatherDayCopyNoticeManager& m = FatherDayCopyNoticeManager::Instance();
  if (!m.CanPopToday()) return false;
  m.IncPopCount();
  return PanelHelper::Instance().OpenWindow(FatherDayCopyNoticeWindow::kType, [&](Node* w) {
    if (auto* win = w ? w->GetComponent<FatherDayCopyNoticeWindow>() : nullptr) win->SetCloseCallback(std::move(next));
  });
}

bool CheckEntry(EntryPopupChain::Next next) {
  FatherDayCopyManager& m = FatherDayCopyManager::Instance();
  if (std::exchange(gBackToList, false) && m.IsOpen() == 1)
    return EntryPopupChain::OpenUntilClosed(FatherDayCopyWindow::kType, std::move(next));
  if (!m.CanPopToday()) return false;
  m.IncPopCount();
  // Play leads on to the event's levels; the chain goes on once the list has closed.
  auto play = [next] {
    if (!EntryPopupChain::OpenUntilClosed(FatherDayCopyWindow::kType, next) && next) next();
  };
  return PanelHelper::Instance().OpenWindow(FatherDayCopyEntryWindow::kType, [&](Node* w) {
    if (auto* win = w ? w->GetComponent<FatherDayCopyEntryWindow>() : nullptr) win->SetCallbacks(play, std::move(next));
  });
}

}  // namespace

void RegisterCopyEvents() {
  RegisterFatherDayCopyWindows([](const LevelInfo& level) {
    gBackToList = true;
    LevelPreviewWindow::Open(level);
  });
  StartupSteps::Add("FatherDayCopyManager.LoadState", [] { FatherDayCopyManager::Instance().LoadState(); });
  StartupSteps::Add("FatherDayCopyNoticeManager.LoadState", [] { FatherDayCopyNoticeManager::Instance().LoadState(); });
  MapRefreshTable::Fill(kFatherDayCopyRow, [] {
    FatherDayCopyManager& m = FatherDayCopyManager::Instance();
    m.CheckExpire();
    m.RefreshOpenState();
    m.ResetDailyIfNewDay();
  });
  MapRefreshTable::Fill(kFatherDayCopyNoticeRow, [] {
    FatherDayCopyNoticeManager& m = FatherDayCopyNoticeManager::Instance();
    m.CheckExpire();
    m.RefreshOpenState();
  });
  EntryPopupChain::SetCheck(kFatherDayCopyNoticeStep, CheckNotice);
  EntryPopupChain::SetCheck(kFatherDayCopyStep, CheckEntry);
  WinLinks().onCopyLevelWin = [](LevelKind kind, int levelIndex, int stars) {
    if (kind == LevelKind::father_day_level) FatherDayCopyManager::Instance().OnLevelWin(levelIndex, stars);
  };
}

}  // namespace pf
