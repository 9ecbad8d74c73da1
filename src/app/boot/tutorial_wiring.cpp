/*
 * Fills the TutorialLinks callbacks, through which tutorials find and change parts of the level
 * screens. Each callback looks its window up when it is called, since windows come and go. A
 * missing window gives a null or empty result, or no action.
 */
#include "app/boot/tutorial_wiring.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frame/services/tutorial_links.hpp"
#include "level_ui/booster_bar_widget.hpp"
#include "level_ui/booster_slot.hpp"
#include "level_ui/game_window.hpp"
#include "level_ui/time_limited_level_gaming_window.hpp"
#include "level_ui/time_limited_level_manager.hpp"
#include "level_ui/time_limited_level_props.hpp"
#include "tutorial/tutorial_windows.hpp"

namespace pf {
namespace {

// Passes null through, so callers can hand over a window or widget without checking it first.
Node* NodeOf(const Component* c) { return c ? &c->GetNode() : nullptr; }

// Switches the component's parent, so everything grouped with the label is shown or hidden too.
// Without a parent nothing happens.
void ShowGroupOf(const Component* c, bool shown) {
  if (Node* n = NodeOf(c); n && n->Parent()) n->Parent()->SetActive(shown);
}

}  // namespace

void RegisterTutorials() {
  RegisterTutorialWindows();
  TutorialLinks& t = Tutorial();
  t.hud = [] { return NodeOf(GameWindow::Instance()); };
  t.boardBackground = [] { return BoosterBarWidget::BoardBackground(); };
  t.goalPanel = []() -> Node* {
    GameWindow* hud = GameWindow::Instance();
    return hud ? hud->mTargetBG : nullptr;
  };
  // Valid slots are 0 to 2; slot 3 or -1 gives null instead of reaching Slot().
  t.boosterSlot = [](int slot) -> Node* {
    BoosterBarWidget* bar = BoosterBarWidget::Instance();
    return bar && slot >= 0 && slot < 3 ? NodeOf(bar->Slot(slot)) : nullptr;
  };
  // Returns the parent of the fill image, so the tutorial gets the whole bar and not just its
  // filled part.
  t.powerBar = []() -> Node* {
    GameWindow* hud = GameWindow::Instance();
    Node* fill = hud ? NodeOf(hud->mPowerFG) : nullptr;
    return fill ? fill->Parent() : nullptr;
  };
  // Only the image's raycast target changes: the button stops receiving touches but stays visible
  // and active.
  t.lockSettingsButton = [](bool locked) {
    GameWindow* hud = GameWindow::Instance();
    if (Image* image = hud && hud->mButtonConfig ? hud->mButtonConfig->GetNode().GetComponent<Image>() : nullptr)
      image->SetRaycastTarget(!locked);
  };
  // The restriction is a static value shared by all the props, and it stays until it is set again.
  t.restrictBoosters = [](ItemKind kind) { PropElement::mCurCanUseProp = kind; };
  t.cellScreenPoint = [](GridPos cell) -> std::optional<Vec2> {
    GameWindow* hud = GameWindow::Instance();
    return hud ? hud->CellToScreen(cell) : std::nullopt;
  };
  t.showTimedHud = [](bool closeButton, bool countDown, bool target) {
    TimeLimitedLevelGamingWindow* hud = TimeLimitedLevelGamingWindow::Instance();
    if (!hud) return;
    // The three flags are independent, and each call sets all three parts, so a caller must pass
    // the wanted state for every one.
    if (Node* close = NodeOf(hud->mButtonClose)) close->SetActive(closeButton);
    ShowGroupOf(hud->mTextCountDown, countDown);
    ShowGroupOf(hud->mTextTargetNum, target);
  };
  t.countDownEnabled = [] { return TimeLimitedLevelManager::timeLimitOn; };
  // The cover is drawn in the mine's own group, so its order there does not change.
  t.showMineCover = [](bool shown, int) {
    if (MineObject* mine = MineObject::Instance(); mine && mine->mBlackCover) mine->mBlackCover->SetActive(shown);
  };
}

}  // namespace pf
