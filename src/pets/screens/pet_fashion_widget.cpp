/*
 * Runs the outfit tab, where a pet's skins appear as tiles to be previewed, bought and put on. A
 * refresh of the panel reads the current pet's skins anew, hands them out to the tiles and picks
 * the one being previewed. A tap on a tile goes up to the PetListWindow, whose ShownFashionId then
 * decides which tile looks selected and what the panel's Buy button sells. Tiles and panel hold
 * raw pointers to the skins PetManager supplies, so they read the same owned and worn flags.
 */
#include "pets/screens/pet_fashion_widget.hpp"

#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "pets/pet_manager.hpp"
#include "pets/screens/pet_care_rules.hpp"
#include "pets/screens/pet_list_window.hpp"
#include "pets/screens/pet_screen_kit.hpp"

namespace pf {

using pet_screen::Click;
using pet_screen::Show;

namespace {
Node* NodeOf(Button* b) { return b ? &b->GetNode() : nullptr; }

// Sells the skin; short of coins the shop opens and nothing changes. True when it was bought.
bool Buy(PetListWindow* root, PetFashionInfo* fashion) {
  const pet_care::Outcome o = pet_care::BuyFashion(fashion);
  if (o == pet_care::Outcome::shop) OpenShop("");
  if (o != pet_care::Outcome::done) return false;
  if (root) root->BuyFashion(fashion->mId);
  return true;
}
}  // namespace

void PetFashionElement::Awake() { BindParts(); }

// Refresh calls this as well as Awake, so a tile given its data early still finds its parts;
// bound_ keeps the BG handler from being registered twice.
void PetFashionElement::BindParts() {
  if (bound_) return;
  bound_ = true;
  Node& n = GetNode();
  mBG = FindButton(n, "BG");
  mButtonBuy = FindButton(n, "ButtonBuy");
  mTextPrice_Gold = FindText(n, "TextPrice_Gold");
  mButtonPutOn = FindButton(n, "ButtonPutOn");
  mTextPutOn = FindText(n, "TextPutOn");
  if (Node* icon = n.FindDeep("Icon")) mIcon = icon->GetComponent<Image>();
  mTextName = FindText(n, "TextName");
  mBG_Normal = n.FindDeep("BG_Normal");
  mBG_Select = n.FindDeep("BG_Select");
  mIsUsing = n.FindDeep("IsUsing");
  if (mBG) mBG->OnClick([this] { BG_Click(); });
}

void PetFashionElement::SetData(PetFashionInfo* fashion) {
  mFashion = fashion;
  Refresh();
}

void PetFashionElement::Refresh() {
  if (!mFashion) return;
  BindParts();
  if (mIcon) mIcon->SetSprite(IconContainer::Instance().GetIcon(mFashion->mIconKey));
  if (mTextName) mTextName->SetText("");
  pet_screen::Key(mTextPutOn, "PutOn");
  pet_screen::Number(mTextPrice_Gold, mFashion->mPrice);
  const bool selected = mRoot && mRoot->ShownFashionId() == mFashion->mId;
  Show(mIsUsing, mFashion->mIsUsing);
  if (mFashion->mIsUsing || !selected) {
    Show(NodeOf(mButtonBuy), false);
    Show(NodeOf(mButtonPutOn), false);
  }
  Show(mBG_Select, selected);
  Show(mBG_Normal, !selected);
}

void PetFashionElement::BG_Click() {
  Click();
  if (!mFashion || !mRoot) return;
  // The preview comes first whether or not the skin is owned; an owned one is then worn at once,
  // an unowned one is left for the panel's Buy button.
  mRoot->PreviewFashion(mFashion);
  if (mFashion->mHasGet) mRoot->PutOnFashion(mFashion->mId);
}

void PetFashionElement::Buy_Click() {
  Click();
  Buy(mRoot, mFashion);
}

void PetFashionElement::PutOn_Click() {
  Click();
  if (mFashion && mFashion->mHasGet && mRoot) mRoot->PutOnFashion(mFashion->mId);
}

void PetFashionWidget::Awake() {
  Node& n = GetNode();
  mContent = n.FindDeep("Content");
  // The tiles have buttons of the same names: the panel's are its direct children.
  if (Node* buy = n.FindChild("ButtonBuy")) {
    mButtonBuy = buy->GetComponent<Button>();
    mTextPrice_Gold = FindText(*buy, "TextPrice_Gold");
  }
  if (mContent) mContent->GetComponentsInChildren(mElementList, true);
  if (mButtonBuy) mButtonBuy->OnClick([this] { Buy_Click(); });
}

void PetFashionWidget::Refresh() {
  // The tiles need the window before SetData below: their Refresh compares ids through mRoot and
  // selects nothing without it.
  for (PetFashionElement* e : mElementList) e->mRoot = mRoot;
  const PetInfo* pet = mRoot ? mRoot->CurPet() : nullptr;
  std::vector<PetFashionInfo*> skins;
  if (pet) skins = PetManager::Instance().GetFashionsOfPet(pet->mType);
  mSelectedFashion = nullptr;
  // With no skin or a single one there is nothing to choose, so tiles and Buy are hidden. Past
  // this point mRoot is not null, since the skins came from its pet.
  if (skins.size() < 2) {
    for (PetFashionElement* e : mElementList) Show(&e->GetNode(), false);
    Show(NodeOf(mButtonBuy), false);
    return;
  }
  for (std::size_t i = 0; i < mElementList.size(); ++i) {
    PetFashionElement* e = mElementList[i];
    const bool used = i < skins.size();
    Show(&e->GetNode(), used);
    if (!used) continue;
    e->SetData(skins[i]);
    // Tiles sit side by side, centred under the pet.
    if (RectTransform* r = e->GetNode().Rect())
      r->SetAnchoredPosition({kTileWidth * (float(i) - float(skins.size() - 1) / 2), 0});
  }
  // Three skins put the tiles at -150, 0 and 150 and make the strip 450 wide.
  if (mContent && mContent->Rect()) mContent->Rect()->SetSizeDelta({kTileWidth * float(skins.size()), kStripHeight});
  for (PetFashionInfo* f : skins)
    if (f->mId == mRoot->ShownFashionId()) mSelectedFashion = f;
  // mSelectedFashion stays null when the shown id matches none of this pet's skins, and then
  // nothing is offered.
  const bool offer = mSelectedFashion && !mSelectedFashion->mIsUsing && !mSelectedFashion->mHasGet;
  Show(NodeOf(mButtonBuy), offer);
  if (mSelectedFashion) pet_screen::Number(mTextPrice_Gold, mSelectedFashion->mPrice);
}

void PetFashionWidget::Buy_Click() {
  Click();
  // Kept in a local because Refresh resets mSelectedFashion, and the skin is needed again after
  // the sale.
  PetFashionInfo* f = mSelectedFashion;
  if (!f) return;
  if (Buy(mRoot, f) && mRoot) mRoot->PutOnFashion(f->mId);
}

}  // namespace pf
