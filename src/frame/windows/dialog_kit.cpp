/*
 * Assembles pop-ups from common pieces and closes them the same way. DialogFrame makes the canvas,
 * backdrop and panel, and the label and button makers fill the panel with text in the English font
 * until a caller applies the current language. CloseAnimated ends the dialog through the window
 * manager, so the window must have been opened there under the same type name.
 */
#include "frame/windows/dialog_kit.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf::dialog_kit {

namespace {
constexpr const char* kClickSound = "qox_sound_button_clicked";
}

Text* Label(Node* parent, const char* name, Vec2 anchor, Vec2 size, float fontSize, Color colour) {
  Node* n = ui::MakeNode(parent, name, anchor, size);
  auto* t = n->AddComponent<Text>();
  t->SetFontSize(fontSize);
  t->SetColor(colour);
  t->SetAlign(TextAlign::Center);
  // A longer translation shrinks into the label's box instead of running out of it.
  t->SetBestFit(true, fontSize / 2);
  t->SetRaycastTarget(false);
  t->SetLanguage("en");
  return t;
}

Text* Heading(Node* parent, const char* name, Vec2 anchor, Vec2 size, float fontSize) {
  Text* t = Label(parent, name, anchor, size, fontSize, {1, 1, 1, 1});
  t->SetOutline(true, kDark, 4);
  // Replaces the half-size minimum that Label has just set: a heading of 60 may shrink to 24
  // rather than stop at 30.
  t->SetBestFit(true, 24);
  return t;
}

Text* Paragraph(Node* parent, const char* name, Vec2 anchor, Vec2 size, float fontSize) {
  Text* t = Label(parent, name, anchor, size, fontSize);
  t->SetWrap(true);
  t->SetBestFit(true, 18);
  return t;
}

Button* TextButton(Node* parent, const char* name, Vec2 anchor, Vec2 size, const char* sprite) {
  Button* b = ui::MakeButton(parent, name, sprite, size, anchor);
  // Relies on MakeButton putting the Image on the button's own node.
  b->GetNode().GetComponent<Image>()->SetSlice({44, 40, 44, 48});
  // The text starts empty and is reached by callers through the child name "Text".
  Text* t = ui::MakeText(&b->GetNode(), "Text", "", 36);
  t->SetRaycastTarget(false);
  t->SetOutline(true, kDark, 3);
  return b;
}

// Both nodes must share one parent, because the icon's rectangle is read in its parent's space and
// compared with the label's parent.
void LabelBeside(Node* label, const Node* icon) {
  if (!label || !icon || !label->Rect() || !icon->Rect() || !label->Parent() || !label->Parent()->Rect()) return;
  constexpr float kGap = 4, kPad = 12, kTopPad = 6;
  const RectF button = label->Parent()->Rect()->LocalRect();
  const RectF pic = icon->Rect()->RectInParent();
  // The icon's centre decides the side. On a button from 0 to 300, an icon at 20 and 60 wide has
  // its centre at 50, so the label starts at 20 + 60 + 4 = 84 and ends 12 before the right edge.
  // An icon at 220 has its centre at 250, so the right inset is 300 - 220 + 4 = 84.
  if (pic.x + pic.w / 2 < button.x + button.w / 2)
    label->Rect()->Stretch(pic.x + pic.w - button.x + kGap, kTopPad, kPad, kTopPad);
  else
    label->Rect()->Stretch(kPad, kTopPad, button.x + button.w - pic.x + kGap, kTopPad);
  if (auto* t = label->GetComponent<Text>()) {
    t->SetWrap(false);
    t->SetBestFit(true, t->FontSize() / 2);
  }
}

Node* DialogFrame(Node& window, int sortingOrder, Vec2 panelSize) {
  cover_layout::MakeWindowCanvas(window, sortingOrder);
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* backdrop = bg->AddComponent<Image>();
  backdrop->SetColor({0, 0, 0, 0.8f});
  backdrop->SetRaycastTarget(true);  // taps outside the panel go nowhere
  // Made after the backdrop, so it is the later sibling and lies in front of it.
  Image* panel = ui::MakeImage(&window, "UI", "art/ui/panel_frame.svg", {0.5f, 0.5f}, panelSize);
  panel->SetSlice({56, 56, 56, 56});
  panel->SetRaycastTarget(true);
  return &panel->GetNode();
}

void CloseAnimated(Node* panel, Node* background, const char* windowType, std::function<void()> then) {
  AudioManager::Instance().PlaySound(kClickSound);
  // The type name is captured as a bare pointer, so it must outlive the animation; a string
  // literal or a kType constant does. Hiding comes before the follow-up, which can therefore open
  // the next window.
  UIHelper::UI_Close(panel, background, [windowType, then = std::move(then)] {
    PanelHelper::Instance().HideWindow(windowType);
    if (then) then();
  });
}

// Changes font and weight but not the text, for labels whose content does not come from a
// localization key.
void ApplyLanguageStyle(Text* label) {
  if (!label) return;
  auto& loc = LocalizationManager::Instance();
  label->SetLanguage(loc.GetFont());
  label->SetBold(loc.IsNotEnglish() == 1);
}


}  // namespace pf::dialog_kit
