/*
 * Hooks the jigsaw into the rest of the game: it registers three windows, fills function links
 * that other features call, and passes the map's refreshes on to two managers. Loading, refreshing
 * and the pop-up check each take the notice manager before the activity manager. A board opened
 * from here gets its puzzle through the shared pointer PinTuManager::mCurData, not through an
 * argument.
 */
#include "rewards/jigsaw/jigsaw_entry.hpp"

#include "engine/scene/node.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/services/jigsaw_links.hpp"
#include "frame/services/win_features.hpp"
#include "frame/windows/panel_helper.hpp"
#include "rewards/jigsaw/puzzle_activity_manager.hpp"
#include "rewards/jigsaw/puzzle_activity_notice_manager.hpp"
#include "rewards/jigsaw/pintu_manager.hpp"
#include "rewards/jigsaw/pintu_window.hpp"
#include "rewards/jigsaw/puzzle_list_window.hpp"
#include "rewards/jigsaw/puzzle_notice_window.hpp"

namespace pf {
namespace {
PuzzleActivityManager& Jigsaw() { return PuzzleActivityManager::Instance(); }
PuzzleActivityNoticeManager& Notice() { return PuzzleActivityNoticeManager::Instance(); }
}  // namespace

void LoadJigsaw() {
  Notice().Load();
  Jigsaw().Load();
}

void RefreshPuzzleNotice() {
  Notice().CheckExpire();
  Notice().Activate();
}

void RefreshPuzzleActivity() {
  Jigsaw().RefreshOnMap();
  Jigsaw().Activate();
}

bool CheckPuzzle(std::function<void()> next) {
  if (!Notice().ShouldPopUp() && !Jigsaw().ShouldPopUp()) return false;
  // The callback given to OpenWindow writes to this local, which is read right after the call. A
  // window that did not open returns before either pop count goes up, so a failed try uses up no
  // pop-up.
  PuzzleNoticeWindow* window = nullptr;
  if (!PanelHelper::Instance().OpenWindow(PuzzleNoticeWindow::kType, [&window](Node* w) {
        window = w ? w->GetComponent<PuzzleNoticeWindow>() : nullptr;
      }))
    return false;
  Notice().AddPopCount();
  Jigsaw().AddPopCount();
  if (window) window->SetCloseCallback(std::move(next));
  return window != nullptr;
}

void RegisterJigsaw() {
  PanelHelper::RegisterWindow(PuzzleNoticeWindow::kType, PuzzleNoticeWindow::Fill);
  PanelHelper::RegisterWindow(PuzzleListWindow::kType, PuzzleListWindow::Fill);
  PanelHelper::RegisterWindow(PinTuWindow::kType, PinTuWindow::Fill);
  // The event entry opens one puzzle straight on the board.
  Links().openJigsawPuzzle = [](int number) {
    PuzzleState* p = Jigsaw().GetPuzzle(number);
    if (!p) return false;
    // The puzzle must be current before the window opens, because the board lays out mCurData
    // while it is being enabled.
    PinTuManager::mCurData = p;
    p->PreparePieces();
    return PanelHelper::Instance().OpenWindow(PinTuWindow::kType);
  };
  EntryLinks().puzzleValid = [] { return Jigsaw().IsValid(); };
  WinLinks().refreshPuzzleStars = [] { Jigsaw().RefreshTotalStars(); };
  JigsawEntry().recountStars = [] {
    Jigsaw().RefreshTotalStars();
    Jigsaw().RecountSpentStars();
  };
}

}  // namespace pf
