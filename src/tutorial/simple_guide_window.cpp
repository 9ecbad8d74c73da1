/*
 * Shows one text guide taken from a GuideData record. Fill builds the window, Awake publishes it
 * through sInstance, and the lesson starts when ShowGuide stores a record and runs step 0. Step 1
 * restores the board and closes the window after a short delay.
 */
#include "tutorial/simple_guide_window.hpp"

#include "board_views/board_element_views.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/windows/cover_layout.hpp"
#include "tutorial/guide_layout.hpp"

namespace pf {

GuideWindow_Simple::GuideWindow_Simple() : GuideWindow(kType, {}) {
  resetOnShow_ = false;  // the record starts it
}

void GuideWindow_Simple::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  guide_layout::TapArea(window, "Next");
  guide_layout::Tip(window, "Tip_1", {0, 0});
  window.AddComponent<GuideWindow_Simple>();
}

void GuideWindow_Simple::Awake() {
  GuideWindow::Awake();
  sInstance = this;
}

// A newer window may already have replaced sInstance, so it is cleared only while it still points
// here.
void GuideWindow_Simple::OnDestroy() {
  if (sInstance == this) sInstance = nullptr;
}

// The result is a reference, so the fallback string is static and stays valid after the return.
const std::string& GuideWindow_Simple::GetText(const GuideData& data, int language) {
  static const std::string empty;
  return language >= 0 && language < GuideData::kLanguages ? data.texts[size_t(language)] : empty;
}

void GuideWindow_Simple::ShowGuide(const GuideData& data) {
  // Stored before ShowStep and RefreshGuideText, which both read the member and not the argument.
  mGuideData = data;
  mStep = 0;
  ShowStep();
  RefreshGuideText();
}

void GuideWindow_Simple::RefreshGuideText() {
  Node* label = mTip_1 ? mTip_1->FindDeep("Text") : nullptr;
  Text* t = label ? label->GetComponent<Text>() : nullptr;
  if (!t) return;
  const LocalizationManager& loc = LocalizationManager::Instance();
  t->SetLanguage(loc.GetFont());
  t->SetText(GetText(mGuideData, int(loc.CurrentLanguage())));
}

void GuideWindow_Simple::ShowStep() {
  if (mStep == 0) {
    Show(mTip_1, true);
    // The file's y points up the screen.
    const Vec2 tip{float(mGuideData.textX), -float(mGuideData.textY)};
    // For textX 0 and textY 200 the tip lands at (0, -200) and the caption, 160 lower, at (0,
    // -40).
    if (RectTransform* r = mTip_1 ? mTip_1->Rect() : nullptr) r->SetAnchoredPosition(tip);
    // The Next look sits under the tip, where the eye already is.
    if (Node* caption = mNext ? mNext->FindChild("Caption") : nullptr)
      caption->Rect()->SetAnchoredPosition({tip.x, tip.y + kCaptionBelowTip});
    Show(mNext, true);
    BlockBoard();
    DimBoard();
    if (BoardElementViews* v = BoardElementViews::Current())
      for (GridPos p : mGuideData.cells) {
        // Runs after DimBoard, which would undo it; the element, bubble and cage of a cell are
        // tinted separately.
        v->TintElementAt(p, kWhite);
        v->TintCellBubble(p, kWhite);
        v->TintCellCage(p, kWhite);
      }
    DimHud();
    LockSettingsButton();
  } else if (mStep == 1) {
    Restore();
    DelayToClose(kCloseDelay);
  }
}

}  // namespace pf
