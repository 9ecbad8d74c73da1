/*
 * Builds the parts the ranking windows share: the dimmed frame with its title, the close button,
 * the loading mark's spin and the recycling row list. MakeFrame comes first, since the panel node
 * it returns is the parent for the rest. The node names given here are what a window's own code
 * later searches for.
 */
#include "platform/social/rankings/rankings_frame.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/ui/ui_warp_content.hpp"
#include "frame/windows/cover_layout.hpp"
#include "platform/social/rankings/rankings_art.hpp"

namespace pf::rankings_frame {

Node* TopNode(Node* parent, const char* name, float y, Vec2 size) {
  Node* n = ui::MakeNode(parent, name, {0.5f, 0}, size);
  n->Rect()->SetAnchoredPosition({0, y});
  return n;
}

Node* MakeFrame(Node& window, int sorting_order, const char* label_box, const char* label) {
  cover_layout::MakeWindowCanvas(window, sorting_order);
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* dim = bg->AddComponent<Image>();
  dim->SetColor({0, 0, 0, 0.8f});
  // The dim and the panel both take taps, so these do not fall through to what lies behind the
  // window.
  dim->SetRaycastTarget(true);
  Image* panel = ui::MakeImage(&window, "UI", "art/ui/panel_frame.svg", {0.5f, 0.5f}, kPanelSize);
  panel->SetSlice({56, 56, 56, 56});
  panel->SetRaycastTarget(true);
  Node* root = &panel->GetNode();

  Node* title = TopNode(root, "Title", -36, {520, 120});
  title->AddComponent<Image>()->SetSprite(rankings_art::Path(rankings_art::kRibbon));
  Node* title_text = ui::MakeNode(title, label_box, {0.5f, 0.5f}, {400, 70});
  title_text->Rect()->SetAnchoredPosition({0, -8});
  Text* t = rankings_art::MakeLabel(title_text, label, 46, {1, 1, 1, 1});
  t->SetBold(true);
  t->SetOutline(true, rankings_art::kDark, 4);
  return root;
}

void MakeCloseButton(Node* panel) {
  Button* close = ui::MakeButton(panel, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {1, 0});
  close->GetNode().Rect()->SetPivot({0.5f, 0.5f});
  // Placed by its centre, 34 in from the corner; being 88 wide, it sticks out 44 - 34 = 10 past
  // both edges.
  close->GetNode().Rect()->SetAnchoredPosition({-34, 34});
}

void SpinLoading(Node* loading, double seconds) {
  if (loading && loading->ActiveSelf())
    loading->SetRotation(loading->Rotation() + kLoadingTurnPerSecond * static_cast<float>(seconds));
}

UIWarpContent* MakeRowList(Node* view, float row_height, std::function<Node*(Node&)> make_row) {
  auto* hit = view->AddComponent<Image>();  // catches drags between rows
  hit->SetColor({1, 1, 1, 0});
  view->AddComponent<Mask>();
  Node* content = view->AddChild("Content");
  auto* content_rect = content->AddComponent<RectTransform>();
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->SetContent(content_rect);
  scroll->SetVertical(true);
  scroll->SetHorizontal(false);
  auto* warp = view->AddComponent<UIWarpContent>();
  // Rows are not made yet: the owner still has to set its row callback and call Init.
  warp->itemHeight = row_height;
  warp->makeItem = std::move(make_row);
  return warp;
}

}  // namespace pf::rankings_frame
