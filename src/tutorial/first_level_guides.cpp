/*
 * Drives the first-move guides: light a group of cells, let it fall, then show a second tip with
 * either the goals or the prop to tap. Register and Fill build one window per kind, and the kind's
 * ending decides which pieces exist and which branch ShowStep takes. Step 1 moves on by its own
 * timer; the other steps wait for GuideNext.
 */
#include "tutorial/first_level_guides.hpp"

#include "board/core/game_play.hpp"
#include "engine/scene/node.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/platform_bridge.hpp"
#include "tutorial/guide_layout.hpp"

namespace pf {

FirstLevelGuideWindow::FirstLevelGuideWindow(const Kind& kind)
    : GuideWindow(kind.type, {kind.tip1, kind.tip2}), kind_(kind) {}

void FirstLevelGuideWindow::Fill(Node& window, const Kind& kind) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  guide_layout::Tip(window, "Tip_1", {0, 330});
  // An empty tip2 makes no node, so mTip_2 stays null, which Show and SetTipText accept.
  if (*kind.tip2) guide_layout::Tip(window, "Tip_2", {0, 330});
  guide_layout::Hand(window);
  if (kind.ending == Ending::goals) guide_layout::TextButton(window, "Next", {0, 150}, "Next");
  window.AddComponent<FirstLevelGuideWindow>(kind);
}

void FirstLevelGuideWindow::Register() {
  for (const Kind& k : kKinds) PanelHelper::RegisterWindow(k.type, [&k](Node& w) { Fill(w, k); });
}

void FirstLevelGuideWindow::TapTheGroup() {
  Show(mTip_1, true);
  Show(mHand, true);
  Show(mTip_2, false);
  Show(mNext, false);
  BlockBoard();
  DimBoard();
  const GamePlay* board = Board();
  const std::vector<GridPos> cells = board ? board->Status().GuideCells : std::vector<GridPos>{};
  // Cells are raised after BlockBoard and DimBoard, which would otherwise switch them off and
  // darken them again.
  for (GridPos p : cells) RaiseCell(p);
  for (GridPos p : cells)
    if (p.x == 50) {
      PlaceHand(p);
      break;
    }
  DimHud();
  LockSettingsButton();
  // No lit group (every level but the first): nothing could end the guide.
  if (cells.empty()) GiveBackAndClose();
}

void FirstLevelGuideWindow::ShowStep() {
  if (mStep == 0) {
    TapTheGroup();
    return;
  }
  if (kind_.ending == Ending::none) {
    if (mStep == 1) {
      Restore();
      HideNow();
    }
    return;
  }
  switch (mStep) {
    case 1:
      // The group falls with the board blocked and lit.
      Show(mTip_1, false);
      Show(mHand, false);
      UndimAll();
      // After one second this timer calls GuideNext, which leads to step 2.
      DelayGuideNext(kPause);
      break;
    case 2:
      DimBoard();
      DimHud();
      if (kind_.ending == Ending::goals) {
        Show(mNext, true);
        Show(mTip_2, true);
        LightGoals();
        break;
      }
      {
        Show(mTip_2, true);
        Show(mHand, true);
        // Busy props count here, so one still in motion is found as well.
        const std::vector<GridPos> props = CellsOfKind(kind_.prop, true);
        for (GridPos p : props) RaiseCell(p);
        if (props.empty()) {
          GiveBackAndClose();  // the group made no such prop: nothing to tap
          break;
        }
        PlaceHand(props.front());
      }
      break;
    case 3:
      Restore();
      if (kind_.ending == Ending::goals) {
        // A second press of Next during this 0.1 s only raises mStep to 4, which does nothing.
        DelayToClose(kCloseDelay);
        if (kind_.reportsTutorialStep) Platform().Analytics().TutorialStepCompleted();
      } else {
        HideNow();
      }
      break;
    default:
      break;
  }
}

}  // namespace pf
