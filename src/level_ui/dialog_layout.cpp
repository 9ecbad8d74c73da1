/*
 * Builds the common dialog parts as named nodes with empty texts, which the dialogs' code later
 * finds by those names and fills.
 */
#include "level_ui/dialog_layout.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/windows/cover_layout.hpp"

namespace pf::dialog_layout {

Node* MakeDialog(Node& window, int sortingOrder, Vec2 size) {
  cover_layout::MakeWindowCanvas(window, sortingOrder);
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* backdrop = bg->AddComponent<Image>();
  backdrop->SetColor({0, 0, 0, 0.8f});
  backdrop->SetRaycastTarget(true);  // nothing below takes a tap while the dialog shows
  Image* panel = ui::MakeImage(&window, "UI", "art/ui/panel_frame.svg", {0.5f, 0.5f}, size);
  panel->SetSlice({56, 56, 56, 56});
  // The panel takes taps as well, so a tap on its empty area does not count as one on the backdrop
  // behind it.
  panel->SetRaycastTarget(true);
  return &panel->GetNode();
}

Text* MakeLabel(Node* parent, const std::string& name, Vec2 anchor, Vec2 size, float fontSize, Color colour) {
  Node* n = ui::MakeNode(parent, name, anchor, size);
  // The suffix is the contract with FindLabel: a label made as "Title" has its text on
  // "TitleLabel", and both places must build the name alike.
  Text* t = ui::MakeText(n, name + "Label", "", fontSize, colour);
  // A longer translation shrinks into the box instead of running out of it.
  t->SetBestFit(true, fontSize / 2);
  t->SetRaycastTarget(false);
  t->SetLanguage("en");
  return t;
}

Button* MakeTextButton(Node* parent, const std::string& name, const std::string& art, Vec2 size, Vec2 anchor,
                       const std::string& label, float fontSize) {
  Button* b = ui::MakeButton(parent, name, art, size, anchor);
  b->GetNode().GetComponent<Image>()->SetSlice({44, 40, 44, 48});
  // Unlike MakeLabel, the name is used as given, with no suffix added, so FindLabel matches it
  // only if the caller's name already ends in "Label".
  Text* t = ui::MakeText(&b->GetNode(), label, "", fontSize);
  t->SetBestFit(true, fontSize / 2);
  t->SetRaycastTarget(false);
  t->SetOutline(true, kDark, 3);
  t->SetLanguage("en");
  return b;
}

Text* FindLabel(Node& root, const std::string& name) { return FindText(root, name + "Label"); }


}  // namespace pf::dialog_layout
