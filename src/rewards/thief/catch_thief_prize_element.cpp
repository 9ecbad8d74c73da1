/*
 * Builds a prize cell in code and later fills it with an icon and a count. Build creates the child
 * nodes before it adds the component, because Awake finds them by name.
 */
#include "rewards/thief/catch_thief_prize_element.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"

namespace pf {

CatchThiefPrizeElement* CatchThiefPrizeElement::Build(Node* parent, int i) {
  // Cells 0, 1 and 2 sit at 0.2, 0.5 and 0.8 across the parent.
  Image* cell = ui::MakeImage(parent, "CatchThiefPrizeElement_" + std::to_string(i), "art/app/thief/prize_cell.svg",
                              {0.2f + 0.3f * static_cast<float>(i), 0.5f}, {150, 150});
  cell->SetRaycastTarget(false);
  ui::MakeImage(cell, "Icon", "art/items/gold.svg", {0.5f, 0.42f}, {96, 96})->SetRaycastTarget(false);
  Text* num = dialog_kit::Label(&cell->GetNode(), "TextNum", {0.5f, 0.85f}, {140, 44}, 32, {1, 1, 1, 1});
  num->SetOutline(true, dialog_kit::kDark, 3);
  return cell->GetNode().AddComponent<CatchThiefPrizeElement>();
}

void CatchThiefPrizeElement::Awake() {
  if (Node* n = GetNode().FindChild("Icon")) mIcon = n->GetComponent<Image>();
  mTextNum = FindText(GetNode(), "TextNum");
}

void CatchThiefPrizeElement::SetData(const PrizeText& prize) {
  // Data may come before Awake has run, so the lookup is done here when needed; a child that isn't
  // found is skipped.
  if (!mIcon) Awake();
  if (mIcon) mIcon->SetOverrideSprite(IconContainer::Instance().GetIcon(prize.icon));
  if (mTextNum) {
    mTextNum->SetText(prize.count);
    dialog_kit::ApplyLanguageStyle(mTextNum);
  }
}

}  // namespace pf
