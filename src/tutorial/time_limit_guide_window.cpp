/*
 * Teaches the first timed level in up to three steps: the lit board and target, the clock, then
 * everything back to normal. OnNextClick moves mStep on and ShowStep sets the board tints, the
 * timed HUD and the mine cover for it. The HUD and the cover are reached through links that may be
 * unset, so the small helpers test them before calling.
 */
#include "tutorial/time_limit_guide_window.hpp"

#include "board_views/board_element_views.hpp"
#include "engine/scene/node.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/tutorial_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "tutorial/guide_layout.hpp"

namespace pf {
namespace {

// An unset link counts as on, so the clock step is dropped only when countDownEnabled is set and
// answers false.
bool CountDownOn() { return !Tutorial().countDownEnabled || Tutorial().countDownEnabled(); }

void TimedHud(bool closeButton, bool countDown, bool target) {
  if (Tutorial().showTimedHud) Tutorial().showTimedHud(closeButton, countDown, target);
}

void MineCover(bool shown, int order) {
  if (Tutorial().showMineCover) Tutorial().showMineCover(shown, order);
}

}  // namespace

Guide_TimeLimit_1_Window::Guide_TimeLimit_1_Window()
    : GuideWindow(kType, {"Guide_TimeLimit_Step_1", "Guide_TimeLimit_Step_2"}) {}

void Guide_TimeLimit_1_Window::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  guide_layout::Tip(window, "Tip_1", {0, 330});
  guide_layout::Tip(window, "Tip_2", {0, -230});
  guide_layout::TextButton(window, "Next", {0, 480}, "Next");
  window.AddComponent<Guide_TimeLimit_1_Window>();
}

void Guide_TimeLimit_1_Window::Awake() {
  GuideWindow::Awake();
  sInstance = this;
}

void Guide_TimeLimit_1_Window::OnDisable() {
  GuideWindow::OnDisable();
  // Closed before its last step: the timed HUD and the mine get their looks back.
  if (mStep < 2) {
    // Step 2 makes these same two calls itself, which is why they are needed here only below step
    // 2.
    TimedHud(true, CountDownOn(), true);
    MineCover(false, kCoverOverBoard);
  }
}

void Guide_TimeLimit_1_Window::OnDestroy() {
  if (sInstance == this) sInstance = nullptr;
}

// The first loop gives a block of 6 by 9, 54 cells. In the second, top drops from 52 to 50 as a
// rises, adding 8, 7 and 6 cells, so the list holds 75.
std::vector<GridPos> Guide_TimeLimit_1_Window::LitArea() {
  std::vector<GridPos> cells;
  for (int a = 46; a <= 51; ++a)
    for (int b = 45; b <= 53; ++b) cells.push_back({a, b});
  for (int a = 52, top = 52; a <= 54; ++a, --top)
    for (int b = 45; b <= top; ++b) cells.push_back({a, b});
  return cells;
}

void Guide_TimeLimit_1_Window::OnNextClick() {
  AudioManager::Instance().PlaySound(kClickSound);
  // From step 0 this leads to step 1 with a clock and straight to step 2 without one.
  mStep += CountDownOn() ? 1 : 2;  // no clock to explain: straight to the end
  ShowStep();
}

void Guide_TimeLimit_1_Window::ShowStep() {
  BoardElementViews* v = BoardElementViews::Current();
  switch (mStep) {
    case 0:
      Show(mTip_1, true);
      Show(mTip_2, false);
      Show(mNext, true);
      DimBoard();
      if (v)
        for (GridPos p : LitArea()) v->TintElementAt(p, kWhite);
      TimedHud(false, false, true);
      MineCover(true, kCoverOverBoard);
      break;
    case 1:
      Show(mTip_1, false);
      Show(mTip_2, true);
      // Dims the elements that step 0 had lit as well, leaving the clock as the part of the HUD
      // that is shown.
      if (v) v->TintAllElements(UIHelper::DimColor);
      TimedHud(false, true, false);
      MineCover(true, kCoverOverElements);
      break;
    case 2:
      Show(mTip_1, false);
      Show(mTip_2, false);
      Show(mNext, false);
      if (v) {
        v->TintAllCells(kWhite);
        v->TintAllElements(kWhite);
      }
      TimedHud(true, CountDownOn(), true);
      MineCover(false, kCoverOverBoard);
      DelayToClose(kCloseDelay);
      break;
    default:
      break;
  }
}

}  // namespace pf
