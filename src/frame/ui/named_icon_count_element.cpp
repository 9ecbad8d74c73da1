/*
 * Fills a card's name, icon and count from one present item, finding the parts by node name once
 * and skipping those the card lacks.
 */
#include "frame/ui/named_icon_count_element.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"

namespace pf {

void NamedIconCountElement::Awake() { Bind(); }

// Cards are filled before they first show, so the parts are found on first use too.
void NamedIconCountElement::Bind() {
  // Set before the lookups, so a part missing at the first call stays null afterwards.
  if (bound_) return;
  bound_ = true;
  Node& n = GetNode();
  mTextName = FindText(n, "TextName");
  mTextNum = FindText(n, "TextNum");
  if (Node* icon = n.FindDeep("Icon")) mIcon = icon->GetComponent<Image>();
}

void NamedIconCountElement::SetData(const PresentItem& item) {
  Bind();
  if (mTextName) {
    auto t = LocalizationManager::Instance().GetText(item.name);
    // Writing the empty text matters on a reused card, which would otherwise keep the previous
    // prize's name.
    mTextName->SetText(t ? t->text : "");
    dialog_kit::ApplyLanguageStyle(mTextName);
  }
  if (mIcon) mIcon->SetOverrideSprite(IconContainer::Instance().GetIcon(item.spriteName));
  if (mTextNum) mTextNum->SetText(item.countText);
}

}  // namespace pf
