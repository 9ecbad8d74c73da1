/*
 * Runs the prop and combine lessons through one four-step sequence. Steps 0 and 1 pause, step 2
 * dims everything and points the hand and tip at the cells to tap, and step 3 gives the board, the
 * HUD and the settings button back. Both lessons share the layout and PointAt; they differ in how
 * they pause and where their cells come from.
 */
#include "tutorial/test_b_guides.hpp"

#include "board/core/game_play.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "tutorial/guide_layout.hpp"

namespace pf {
namespace {

struct PropLesson {
  EItemType kind;
  const char* key;
};
// Looked for in this order: the tip names the first kind the board holds.
constexpr PropLesson kPropLessons[] = {
    {EItemType::rocket, "guide_2_1"}, {EItemType::bomb, "guide_3_1"}, {EItemType::colorBall, "guide_4_1"}};

}  // namespace

TestBGuideWindow::TestBGuideWindow(Lesson lesson)
    : GuideWindow(lesson == Lesson::prop ? kPropType : kCombineType,
                  {"guide_2", lesson == Lesson::prop ? "guide_2_1" : "guide_5"}),
      lesson_(lesson) {}

void TestBGuideWindow::Fill(Node& window, Lesson lesson) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  guide_layout::Tip(window, "Tip_1", {0, 330});
  guide_layout::Tip(window, "Tip_2", {0, 330});
  guide_layout::Hand(window);
  window.AddComponent<TestBGuideWindow>(lesson);
}

void TestBGuideWindow::Register() {
  PanelHelper::RegisterWindow(kPropType, [](Node& w) { Fill(w, Lesson::prop); });
  PanelHelper::RegisterWindow(kCombineType, [](Node& w) { Fill(w, Lesson::combine); });
}

// The hand goes to the first cell and the tip takes its height from the hand, so PlaceHand must
// run first. With the hand at y -100 and a gap of 200 the tip sits at y -300, which is higher on
// the screen.
void TestBGuideWindow::PointAt(const std::vector<GridPos>& cells, float tipAboveHand) {
  for (GridPos p : cells) RaiseCell(p);
  if (cells.empty()) return;
  PlaceHand(cells.front());
  RectTransform* hand = mHand ? mHand->Rect() : nullptr;
  if (RectTransform* tip = mTip_2 ? mTip_2->Rect() : nullptr; tip && hand)
    tip->SetAnchoredPosition({0, hand->AnchoredPosition().y - tipAboveHand});
}

void TestBGuideWindow::ShowStep() {
  const bool prop = lesson_ == Lesson::prop;
  switch (mStep) {
    case 0:
      BlockBoard();
      LockSettingsButton();
      // The combine lesson waits 0.2 s here and 0.2 s in step 1. The prop lesson sets no timer in
      // this step, so a GuideNext from outside has to move it on; it then waits 0.4 s.
      if (!prop) DelayGuideNext(kCombinePause);
      break;
    case 1:
      DelayGuideNext(prop ? kPropPause : kCombinePause);
      break;
    case 2: {
      BlockBoard();
      LockSettingsButton();
      Show(mTip_2, true);
      Show(mHand, true);
      DimBoard();
      DimHud();
      if (prop) {
        std::vector<GridPos> cells;
        const char* key = nullptr;
        // The loop stops at the first kind with cells, so cells and key come from the same row;
        // cells is empty afterwards only when no kind was found.
        for (const PropLesson& l : kPropLessons) {
          cells = CellsOfKind(l.kind, true);
          key = l.key;
          if (!cells.empty()) break;
        }
        if (cells.empty()) {
          // The prop is gone (set off by the same move): nothing to tap.
          ++mStep;
          // mStep is now 3, so this call runs the closing step and undoes the blocking and dimming
          // done above.
          ShowStep();
          return;
        }
        SetTipText(mTip_2, key);
        PointAt(cells, kPropTipAboveHand);
      } else {
        const GamePlay* board = Board();
        const std::vector<GridPos> cells = board ? board->Status().CombineGuideCells : std::vector<GridPos>{};
        if (cells.empty()) {
          GiveBackAndClose();  // nothing to raise: the board would stay blocked
          return;
        }
        PointAt(cells, kCombineTipAboveHand);
      }
      break;
    }
    case 3:
      FreeBoard();
      UndimAll();
      UnlockSettingsButton();
      HideNow();
      break;
    default:
      break;
  }
}

}  // namespace pf
