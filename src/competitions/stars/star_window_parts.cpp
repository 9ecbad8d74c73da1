/*
 * Builds and updates the small pieces that the star windows have in common. The builders hang
 * named nodes under a panel, and the windows later find them by those names. The updating helpers
 * accept null, so a window lacking a piece can call them without checking.
 */
#include "competitions/stars/star_window_parts.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "platform/social/rankings/rankings_art.hpp"
#include "platform/social/rankings/rankings_frame.hpp"

namespace pf::star_windows {

void ShowCountDown(Text* label, int secondsLeft) {
  if (!label) return;
  // Takes in both 0 and the -1 that star_run::SecondsLeft gives for an ended run; 1 is still shown
  // as a time.
  if (secondsLeft < 1) {
    cover_layout::ApplyText(*label, "Finished");
    return;
  }
  label->SetText(UIHelper::FormatTime(secondsLeft));
  dialog_kit::ApplyLanguageStyle(label);
}

void Caption(Button* button, const char* key) {
  if (!button) return;
  if (Text* t = FindText(button->GetNode(), "Text")) cover_layout::ApplyText(*t, key);
}

Node* CountDownBar(Node* panel, float y) {
  Node* bar = rankings_frame::TopNode(panel, "CountDownBar", y, {300, 56});
  Image* plate = bar->AddComponent<Image>();
  plate->SetSprite("art/app/competitions/count_down_bar.svg");
  plate->SetSlice({28, 28, 28, 28});
  ui::MakeImage(bar, "Clock", "art/app/competitions/clock.svg", {0, 0.5f}, {48, 48});
  // The label sits in a box inside the bar, two levels below it; code that wants the whole bar has
  // to climb by name.
  Text* t = rankings_art::MakeLabel(ui::MakeNode(bar, "TextCountDownBox", {0.55f, 0.5f}, {220, 44}), "TextCountDown", 30,
                                    {1, 1, 1, 1});
  t->SetOutline(true, rankings_art::kDark, 3);
  return bar;
}

Button* BottomButton(Node* panel, const char* name, float x, const char* sprite) {
  Button* b = dialog_kit::TextButton(panel, name, {0.5f, 1}, {300, 110}, sprite);
  // The anchor is the panel's bottom edge and y counts downwards, so -90 raises the button.
  b->GetNode().Rect()->SetAnchoredPosition({x, -90});
  return b;
}

Node* Loading(Node* panel, float y) {
  Image* loading = ui::MakeImage(panel, "Loading", rankings_art::Path(rankings_art::kLoading), {0.5f, 0}, {120, 120});
  // With the pivot in the middle, `y` is the mark's centre and it spins in place.
  loading->GetNode().Rect()->SetPivot({0.5f, 0.5f});
  loading->GetNode().Rect()->SetAnchoredPosition({0, y});
  // Lets touches through to the list beneath the mark.
  loading->SetRaycastTarget(false);
  loading->GetNode().SetActive(false);
  return &loading->GetNode();
}

void Show(Node* node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace pf::star_windows
