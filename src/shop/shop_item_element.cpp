/*
 * Makes one item slot, an icon above a count label, and fills it from an icon name and a text.
 */
#include "shop/shop_item_element.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/services/icon_container.hpp"
#include "shop/shop_ui.hpp"

namespace pf {

// x and y are the offset from the parent's corner; the caller works out the grid.
ShopItemElement& ShopItemElement::Build(Node* parent, const std::string& name, float x, float y) {
  Node* slot = ui::MakeNode(parent, name, {0, 0}, {100, 100});
  slot->Rect()->SetAnchoredPosition({x, y});
  auto* e = slot->AddComponent<ShopItemElement>();
  e->mIcon = ui::MakeImage(slot, "Icon", "", {0.5f, 0.28f}, {kIconSize, kIconSize});
  e->mIcon->SetRaycastTarget(false);
  e->mText = shop_ui::Label(slot, "Text", {0.5f, 0.9f}, {100, 30}, 26, {1, 1, 1, 1});
  e->mText->SetOutline(true, shop_ui::kDark, 3);
  return *e;
}

void ShopItemElement::Show(const ShopItemDetail& detail) {
  if (mIcon) {
    mIcon->SetOverrideSprite(IconContainer::Instance().GetIcon(detail.icon));
    // The size is set again after the sprite changes, so icons of differing dimensions all take
    // the same square.
    if (mIcon->GetNode().Rect()) mIcon->GetNode().Rect()->SetSizeDelta({kIconSize, kIconSize});
  }
  if (mText) mText->SetText(detail.desc);
}

}  // namespace pf
