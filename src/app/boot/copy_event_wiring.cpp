/*
 * Connects the two copy events to start-up, the map and the win handling. Start-up steps load each
 * manager's state, refresh rows bring it up to date, and chain steps decide whether a window
 * opens. A step returns false when it has nothing to open; otherwise it hands `next` to the
 * window, which resumes the chain later. gBackToList carries one fact from the level preview to a
 * later chain step: which event's list the player came from.
 */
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
#include "player/user_region.hpp"

namespace pf {
namespace {

constexpr int kFatherDayCopyRow = 21, kFatherDayCopyNoticeRow = 22, kSummerDayCopyRow = 24, kSummerDayCopyNoticeRow = 25;
constexpr int kFatherDayCopyNoticeStep = 42, kFatherDayCopyStep = 43, kSummerDayCopyNoticeStep = 45, kSummerDayCopyStep = 46;

// Players in the U.S. see the Summer Day event dressed as Independence Day.
const CopyTheme& SummerTheme() { return UserRegion::IsUS() ? IndependenceCopyTheme() : SummerDayCopyTheme(); }

// The list a level was previewed from: the map entry after it leads back to that list.
const CopyTheme* gBackToList = nullptr;

// Returns false before touching the count when today's pop-ups are used up. Otherwise the pop-up
// is counted before the window opens, and `next` is moved into the close callback.
bool CheckNotice(EventWindowState& m, const char* type, EntryPopupChain::Next next) {
  if (!m.CanPopToday()) return false;
  m.IncPopCount();
  return PanelHelper::Instance().OpenWindow(type, [&](Node* w) {
    if (auto* win = w ? w->GetComponent<CopyEventNoticeWindow>() : nullptr) win->SetCloseCallback(std::move(next));
  });
}

bool CheckEntry(const CopyTheme& theme, EntryPopupChain::Next next) {
  CopyEventManager& m = theme.manager();
  // Managers are compared, not themes, so a return noted for one event is left alone by the other
  // event's step.
  if (gBackToList && &gBackToList->manager() == &m) {
    // The marker is cleared before the list opens, so it leads back once. If the event is no
    // longer open, the step falls through to the daily pop-up check.
    const CopyTheme* back = std::exchange(gBackToList, nullptr);
    if (m.IsOpen() == 1) return EntryPopupChain::OpenUntilClosed(back->listType, std::move(next));
  }
  if (!m.CanPopToday()) return false;
  m.IncPopCount();
  // Play leads on to the event's levels; the chain goes on once the list has closed.
  auto play = [next, list = theme.listType] {
    // If the list does not open, no closing will resume the chain, so `next` is called here.
    if (!EntryPopupChain::OpenUntilClosed(list, next) && next) next();
  };
  return PanelHelper::Instance().OpenWindow(theme.entryType, [&](Node* w) {
    // `play` holds its own copy of `next`, so moving the original into the close callback leaves
    // the play path intact.
    if (auto* win = w ? w->GetComponent<CopyEventEntryWindow>() : nullptr) win->SetCallbacks(play, std::move(next));
  });
}

void RefreshCopy(CopyEventManager& m) {
  m.CheckExpire();
  m.RefreshOpenState();
  m.ResetDailyIfNewDay();
}

void RefreshNotice(EventWindowState& m) {
  m.CheckExpire();
  m.RefreshOpenState();
}

}  // namespace

void RegisterCopyEvents() {
  RegisterCopyEventWindows([](const LevelInfo& level) {
    // Set before the preview opens. Every kind other than father_day_level is taken as the summer
    // event.
    gBackToList = level.kind == LevelKind::father_day_level ? &FatherDayCopyTheme() : &SummerTheme();
    LevelPreviewWindow::Open(level);
  });
  StartupSteps::Add("FatherDayCopyManager.LoadState", [] { FatherDayCopyManager::Instance().LoadState(); });
  StartupSteps::Add("FatherDayCopyNoticeManager.LoadState", [] { FatherDayCopyNoticeManager::Instance().LoadState(); });
  StartupSteps::Add("SummerDayCopyManager.LoadState", [] { SummerDayCopyManager::Instance().LoadState(); });
  StartupSteps::Add("SummerDayCopyNoticeManager.LoadState", [] { SummerDayCopyNoticeManager::Instance().LoadState(); });
  MapRefreshTable::Fill(kFatherDayCopyRow, [] { RefreshCopy(FatherDayCopyManager::Instance()); });
  MapRefreshTable::Fill(kFatherDayCopyNoticeRow, [] { RefreshNotice(FatherDayCopyNoticeManager::Instance()); });
  MapRefreshTable::Fill(kSummerDayCopyRow, [] { RefreshCopy(SummerDayCopyManager::Instance()); });
  MapRefreshTable::Fill(kSummerDayCopyNoticeRow, [] { RefreshNotice(SummerDayCopyNoticeManager::Instance()); });
  EntryPopupChain::SetCheck(kFatherDayCopyNoticeStep, [](EntryPopupChain::Next next) {
    return CheckNotice(FatherDayCopyNoticeManager::Instance(), FatherDayCopyTheme().noticeType, std::move(next));
  });
  EntryPopupChain::SetCheck(kFatherDayCopyStep,
                            [](EntryPopupChain::Next next) { return CheckEntry(FatherDayCopyTheme(), std::move(next)); });
  EntryPopupChain::SetCheck(kSummerDayCopyNoticeStep, [](EntryPopupChain::Next next) {
    return CheckNotice(SummerDayCopyNoticeManager::Instance(), SummerTheme().noticeType, std::move(next));
  });
  EntryPopupChain::SetCheck(kSummerDayCopyStep,
                            [](EntryPopupChain::Next next) { return CheckEntry(SummerTheme(), std::move(next)); });
  // Assigned, not appended, so this handler replaces an earlier one. Level kinds other than these
  // two are ignored.
  WinLinks().onCopyLevelWin = [](LevelKind kind, int levelIndex, int stars) {
    if (kind == LevelKind::father_day_level) FatherDayCopyManager::Instance().OnLevelWin(levelIndex, stars);
    if (kind == LevelKind::summer_day_level) SummerDayCopyManager::Instance().OnLevelWin(levelIndex, stars);
  };
}

}  // namespace pf
