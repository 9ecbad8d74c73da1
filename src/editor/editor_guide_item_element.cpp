#include "editor/editor_guide_item_element.hpp"

#include "board/core/target_data.hpp"
#include "board/item_types.hpp"
#include "board_views/goal_icon.hpp"
#include "editor/card_edit_element.hpp"
#include "editor/editor_guide_white_item_element.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_factory.hpp"

namespace pf {
namespace {

constexpr float kCell = EditorGuideWhiteItem_Element::kCell;

}  // namespace

EditorGuideItem_Element* EditorGuideItem_Element::Make(Node* parent, const EditorCell& cell) {
  const std::string name = "Item_" + std::to_string(cell.x) + "_" + std::to_string(cell.y);
  Node* root = ui::MakeNode(parent, name, {0.5f, 0.5f}, {kCell, kCell});
  // Over the cell's marker; a big element grows from its anchor cell to the right and up.
  root->Rect()->SetAnchoredPosition({cell.x * kCell, -cell.y * kCell});
  Image* item = ui::MakeImage(root, "Item", "", {0.5f, 0.5f}, {kCell, kCell});
  item->SetRaycastTarget(false);
  auto* e = root->AddComponent<EditorGuideItem_Element>();
  e->mData = cell;
  e->mItem = item;
  e->Display();
  return e;
}

void EditorGuideItem_Element::Display() {
  if (!mItem) return;
  const auto kind = static_cast<EItemType>(mData.kind);
  if (kind == EItemType::none) {
    mItem->GetNode().SetActive(false);
    return;
  }
  mItem->GetNode().SetActive(true);
  // Drawn as the editor's grid draws the cell; a kind without a board look shows its goal icon.
  const CellIconInfo icon = CardEditElement::GetCellIcon(mData);
  mItem->SetSprite(!icon.sprite.empty() ? icon.sprite : GoalIcon({kind, static_cast<EColorType>(mData.colour)}));
  const float size = mData.size > 0 ? float(mData.size) : 1.f;
  RectTransform* r = mItem->GetNode().Rect();
  if (kind == EItemType::big_rocket && mData.dir >= 1 && mData.dir <= 4) {
    // A big rocket lies across two cells: along the row when it points sideways.
    const bool sideways = mData.dir == 2 || mData.dir == 4;
    r->SetSizeDelta(sideways ? Vec2{2 * kCell, kCell} : Vec2{kCell, 2 * kCell});
    r->SetAnchoredPosition(sideways ? Vec2{kCell / 2, 0} : Vec2{0, -kCell / 2});
    return;
  }
  r->SetSizeDelta({size * kCell, size * kCell});
  r->SetAnchoredPosition({(size - 1) * kCell / 2 + icon.offsetX * kCell, -(size - 1) * kCell / 2 + icon.offsetY * kCell});
  mItem->GetNode().SetLocalScale(icon.scale);
}

}  // namespace pf
