/*
 * Builds and runs the single-obstacle lessons. Register ties each row of kKinds to a builder, Fill
 * lays out just the nodes that lesson needs and adds the component, and ShowStep dims and lights
 * the board at step 0, then gives it back at step 1.
 */
#include "tutorial/obstacle_guides.hpp"

#include "board/core/game_play.hpp"
#include "board_views/board_element_views.hpp"
#include "engine/scene/node.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "tutorial/guide_layout.hpp"

namespace pf {

ObstacleGuideWindow::ObstacleGuideWindow(const Kind& kind) : GuideWindow(kind.type, {kind.tipKey}), kind_(kind) {}

void ObstacleGuideWindow::Fill(Node& window, const Kind& kind) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  guide_layout::Tip(window, "Tip_1", {0, 330});
  if (kind.lesson != Lesson::bubble) guide_layout::TextButton(window, "Next", {0, 480}, "Next");
  if (kind.lesson != Lesson::bear) guide_layout::Hand(window);
  window.AddComponent<ObstacleGuideWindow>(kind);
}

void ObstacleGuideWindow::Register() {
  // The lambda and kind_ both hold a reference to the row, so the row must outlive every window;
  // kKinds is static, which guarantees that.
  for (const Kind& k : kKinds) PanelHelper::RegisterWindow(k.type, [&k](Node& w) { Fill(w, k); });
}

void ObstacleGuideWindow::ShowStep() {
  const GamePlay* board = Board();
  // With no board the list is empty, which sends the two tap lessons into the early close at the
  // end of step 0.
  const std::vector<GridPos> cells = board ? board->Status().GuideCells : std::vector<GridPos>{};
  if (mStep == 0) {
    Show(mTip_1, true);
    Show(mNext, kind_.lesson == Lesson::bear);
    Show(mHand, kind_.lesson != Lesson::bear);
    BlockBoard();
    DimBoard();
    for (GridPos p : cells) {
      if (kind_.lesson == Lesson::bear) {
        LightCell(p);
        continue;
      }
      RaiseCell(p);
      if (kind_.lesson == Lesson::bubble)
        if (BoardElementViews* v = BoardElementViews::Current()) v->TintCellBubble(p, kWhite);
    }
    if (kind_.lesson != Lesson::bear) PlaceHand(kHandCell);
    DimHud();
    LockSettingsButton();
    // The tap lessons have no Next: without a lit cell nothing could end them.
    if (kind_.lesson != Lesson::bear && cells.empty()) GiveBackAndClose();
  } else if (mStep == 1) {
    Restore();
    if (kind_.lesson == Lesson::bear) DelayToClose(kCloseDelay);
    else HideNow();
  }
}

}  // namespace pf
