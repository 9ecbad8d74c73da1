/*
 * Builds the shared pieces of the home screen's windows: backdrop, framed panel, labels, buttons
 * and counters. Each builder creates its nodes under the given parent and returns the node, text
 * or button the caller goes on with; no state is kept here. The labels, buttons and counters all
 * shrink their text to at least half its font size and leave taps to what lies behind.
 */
#include "map/home_ui.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf::home_ui {

Node* MakeBackdrop(Node& window) {
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* dim = bg->AddComponent<Image>();
  dim->SetColor({0, 0, 0, 0.8f});
  dim->SetRaycastTarget(true);
  return bg;
}

Node* MakePanel(Node& window, Vec2 size) {
  Image* panel = ui::MakeImage(&window, "UI", "art/ui/panel_frame.svg", {0.5f, 0.5f}, size);
  // The sliced border keeps the frame's corners in shape at whatever size the window asks for.
  panel->SetSlice({56, 56, 56, 56});
  panel->SetRaycastTarget(true);
  return &panel->GetNode();
}

Text* MakeLabel(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, float fontSize, Color colour) {
  Node* n = ui::MakeNode(parent, name, anchor, size);
  n->Rect()->SetPivot({0.5f, 0.5f});
  // The text node gets its own name so it can be searched for directly: "TextTitle" holds
  // "TextTitleLabel", which is the name InfoTipWindow::Awake looks up.
  Text* t = ui::MakeText(n, name + "Label", "", fontSize, colour);
  // A longer translation shrinks into the box instead of running out of it.
  t->SetBestFit(true, fontSize / 2);
  t->SetRaycastTarget(false);
  t->SetLanguage("en");
  return t;
}

Button* MakeTextButton(Node* parent, const std::string& name, const std::string& sprite, Vec2 size, Vec2 anchor,
                       const std::string& templateText) {
  Button* b = ui::MakeButton(parent, name, sprite, size, anchor);
  b->GetNode().Rect()->SetPivot({0.5f, 0.5f});
  // rfind at position 0 is a prefix test, so "art/ui/button_green.svg" is sliced, while a close
  // button or art from elsewhere stretches whole.
  if (auto* img = b->GetNode().GetComponent<Image>(); img && sprite.rfind("art/ui/button_", 0) == 0 &&
                                                      sprite.find("close") == std::string::npos)
    img->SetSlice({44, 40, 44, 48});
  Text* t = ui::MakeText(&b->GetNode(), "Text", templateText, 38);
  t->SetBestFit(true, 19);
  t->SetRaycastTarget(false);
  t->SetOutline(true, kDark, 3);
  return b;
}

Text* MakeNumber(Node* parent, const std::string& name, const std::string& text, float fontSize) {
  Text* t = ui::MakeText(parent, name, text, fontSize);
  t->SetBestFit(true, fontSize / 2);  // a long word or amount shrinks into the box
  t->SetRaycastTarget(false);
  t->SetBold(true);
  // The outline grows with the font: size 32 gets a width of 3.
  t->SetOutline(true, kDark, fontSize * 3 / 32);
  t->SetShadow(true);
  t->SetLanguage("en");
  return t;
}

void Centre(Node* node) {
  if (node && node->Rect()) node->Rect()->SetPivot({0.5f, 0.5f});
}


}  // namespace pf::home_ui
