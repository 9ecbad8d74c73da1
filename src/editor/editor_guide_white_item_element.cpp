/*
 * Draws one board cell as a button with two overlays and keeps them in step with the guide. The
 * lit state is not stored here: a tap asks the guide window to toggle the cell, the window changes
 * its list and refreshes the markers, and Refresh reads the result back through IsWhite.
 */
#include "editor/editor_guide_white_item_element.hpp"

#include <string>

#include "editor/editor_guide_ui.hpp"
#include "editor/editor_guide_window.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf {

// With 76-pixel cells, the marker for (2, 3) is centred at (152, -228).
EditorGuideWhiteItem_Element* EditorGuideWhiteItem_Element::Make(Node* parent, GridPos pos) {
  const std::string name = "Cell_" + std::to_string(pos.x) + "_" + std::to_string(pos.y);
  Button* bg = ui::MakeButton(parent, name, "art/app/editor_guide/marker_bg.svg", {kCell, kCell});
  // The marker is placed by its centre; rows grow upwards on the board and downwards on the
  // canvas.
  bg->GetNode().Rect()->SetAnchoredPosition({pos.x * kCell, -pos.y * kCell});
  Image* select = ui::MakeImage(&bg->GetNode(), "Select", "art/app/editor_guide/marker_select.svg", {0.5f, 0.5f},
                                {kCell, kCell});
  // Both overlays cover the whole button, so they must let taps through to it.
  select->SetRaycastTarget(false);
  Image* black = ui::MakeImage(&bg->GetNode(), "Black", "art/app/editor_guide/marker_black.svg", {0.5f, 0.5f},
                               {kCell, kCell});
  black->SetRaycastTarget(false);
  auto* marker = bg->GetNode().AddComponent<EditorGuideWhiteItem_Element>();
  marker->pos_ = pos;
  marker->mSelect = &select->GetNode();
  marker->mBlack = &black->GetNode();
  // These two calls come last because Refresh needs pos_ and both overlay nodes to be set.
  marker->Bind();
  marker->Refresh();
  return marker;
}

void EditorGuideWhiteItem_Element::Bind() {
  mBG = GetNode().GetComponent<Button>();
  if (mBG) mBG->OnClick([this] {
      guide_ui::PlayClick();
      if (auto* window = EditorGuideWindow::Instance()) window->ToggleWhiteCell(pos_);
    });
}

// Exactly one overlay is shown; without a guide window the cell counts as dimmed.
void EditorGuideWhiteItem_Element::Refresh() {
  auto* window = EditorGuideWindow::Instance();
  const bool lit = window && window->IsWhite(pos_);
  if (mSelect) mSelect->SetActive(lit);
  if (mBlack) mBlack->SetActive(!lit);
}

}  // namespace pf
