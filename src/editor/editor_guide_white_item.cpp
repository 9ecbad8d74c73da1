/*
 * Shows the edited level's board as a picture with a marker on each existing cell, for use by the
 * guide window. OnEnable builds the element pictures, then the markers, then scales the board to
 * fit; OnDisable destroys them, so each showing starts from the level as it is then. Both layers
 * use the same cell walk and the same centring offset, which keeps each marker lined up with its
 * picture.
 */
#include "editor/editor_guide_white_item.hpp"

#include <algorithm>

#include "editor/editor_guide_item_element.hpp"
#include "editor/editor_guide_ui.hpp"
#include "editor/editor_guide_window.hpp"
#include "editor/editor_guide_white_item_element.hpp"
#include "editor/level_editor_scene.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf {
namespace {

constexpr float kCell = EditorGuideWhiteItem_Element::kCell;
constexpr float kHalf = kCell / 2;
constexpr Vec2 kRoom{680, 1000};  // the board picture shrinks to fit the screen

// Calls `fn` column by column over the used bounds, both ends included. Cells that are missing or
// not marked as existing are skipped, and inverted bounds give no calls.
template <class Fn>
void ForEachExistingCell(Fn fn) {
  auto* scene = LevelEditorScene::Instance();
  if (!scene) return;
  const BoardBounds b = scene->Info().usedBounds;
  for (int x = b.minX; x <= b.maxX; ++x)
    for (int y = b.minY; y <= b.maxY; ++y)
      if (const EditorCell* cell = scene->Cell(x, y); cell && cell->exists == 1) fn(*cell, GridPos{x, y});
}

// Centres the used bounds on the picture (the board's rows grow up, the canvas's down).
Vec2 CentringOffset() {
  auto* scene = LevelEditorScene::Instance();
  if (!scene) return {0, 0};
  const BoardBounds b = scene->Info().usedBounds;
  // The middle of the bounds moves to the origin. For columns 0 to 8 the x offset is -8 * kHalf,
  // or four cells to the left, so column 4 lands on 0; y has the opposite sign because cells are
  // placed at -y.
  return {-float(b.minX + b.maxX) * kHalf, float(b.minY + b.maxY) * kHalf};
}

}  // namespace

void EditorGuideWhiteItem::Build(Node& window) {
  Node* root = ui::MakeStretched(&window, kName);
  auto* dim = root->AddComponent<Image>();
  dim->SetColor({0, 0, 0, 0.7f});
  dim->SetRaycastTarget(true);
  // Parent of both layers, so the one scale set in FitBoard shrinks pictures and markers together.
  Node* board = ui::MakeNode(root, "Board", {0.5f, 0.45f}, {0, 0});
  ui::MakeNode(board, "Content_Item", {0.5f, 0.5f}, {0, 0});
  ui::MakeNode(board, "Content_Element", {0.5f, 0.5f}, {0, 0});
  guide_ui::TextButton(root, "ButtonClose", {0.5f, 0.93f}, {260, 90}, "art/ui/button_green.svg", "EdGuide_Close");
  root->AddComponent<EditorGuideWhiteItem>();
  root->SetActive(false);
}

void EditorGuideWhiteItem::Awake() {
  mContent_Item = GetNode().FindDeep("Content_Item");
  mContent_Element = GetNode().FindDeep("Content_Element");
  mButtonClose = guide_ui::FindButton(GetNode(), "ButtonClose");
  if (mButtonClose) mButtonClose->OnClick([this] {
      guide_ui::PlayClick();
      GetNode().SetActive(false);
      if (auto* window = EditorGuideWindow::Instance()) window->SubPanelClosed();
    });
}

void EditorGuideWhiteItem::OnEnable() {
  BuildPreviews();
  BuildMarkers();
  FitBoard();
}

void EditorGuideWhiteItem::OnDisable() { Clear(); }

// The lists are emptied along with the nodes, so RefreshMarkers finds no stale pointers while the
// panel is hidden.
void EditorGuideWhiteItem::Clear() {
  for (auto* m : markers_) m->GetNode().Destroy();
  for (auto* p : previews_) p->GetNode().Destroy();
  markers_.clear();
  previews_.clear();
}

void EditorGuideWhiteItem::BuildMarkers() {
  if (!mContent_Element) return;
  ForEachExistingCell([&](const EditorCell&, GridPos p) {
    markers_.push_back(EditorGuideWhiteItem_Element::Make(mContent_Element, p));
  });
  mContent_Element->Rect()->SetAnchoredPosition(CentringOffset());
}

void EditorGuideWhiteItem::BuildPreviews() {
  if (!mContent_Item) return;
  ForEachExistingCell([&](const EditorCell& cell, GridPos p) {
    // A copy, so that setting the coordinates leaves the level untouched. Make places the picture
    // by the cell's own x and y, which therefore must be the grid position.
    EditorCell shown = cell;
    shown.x = p.x;
    shown.y = p.y;
    previews_.push_back(EditorGuideItem_Element::Make(mContent_Item, shown));
  });
  mContent_Item->Rect()->SetAnchoredPosition(CentringOffset());
}

void EditorGuideWhiteItem::RefreshMarkers() {
  for (auto* m : markers_) m->Refresh();
}

void EditorGuideWhiteItem::FitBoard() {
  auto* scene = LevelEditorScene::Instance();
  Node* board = mContent_Item ? mContent_Item->Parent() : nullptr;
  if (!scene || !board) return;
  const BoardBounds b = scene->Info().usedBounds;
  // Inverted bounds hold no cells, and their size must not reach the divisions below.
  if (b.maxX < b.minX || b.maxY < b.minY) return;
  const float w = float(b.Width()) * kCell, h = float(b.Height()) * kCell;
  // One factor for both axes keeps the cells square, and the 1 stops small boards from growing. A
  // board 850 wide and 900 high gets 680 / 850 = 0.8, since its height already fits in 1000.
  board->SetLocalScale(std::min({1.f, kRoom.x / w, kRoom.y / h}));
}

}  // namespace pf
