/*
 * Builds a shop row and fills it from a PackInfo. Build makes either a tall pack row or a low coin
 * row, and members that a coin row lacks stay null, which is why Bind tests them before use. Bind
 * keeps a copy of the pack and sets bound_; until then the taps on the row and its button neither
 * open a window nor buy. The name key has to be set before Bind, which applies it to the labels.
 */
#include "shop/shop_element.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "shop/shop_item_element.hpp"
#include "shop/shop_pack_window.hpp"
#include "shop/shop_ui.hpp"

namespace pf {
namespace {

// Makes a badge at the row's corner, shifted 8 units outwards on both axes. It starts inactive,
// and Bind turns it on by the pack's flags.
Node* Badge(Node* row, const char* name, Color colour) {
  Image* b = ui::MakeImage(row, name, "art/app/shop/badge.svg", {0, 0}, {120, 60});
  b->SetColor(colour);
  b->SetRaycastTarget(false);
  b->GetNode().Rect()->SetAnchoredPosition({-8, -8});
  shop_ui::Label(&b->GetNode(), "Text", {0.5f, 0.5f}, {112, 52}, 26, {1, 1, 1, 1});
  b->GetNode().SetActive(false);
  return &b->GetNode();
}

}  // namespace

// A pack row is 330 high with the coins near the top to leave room for the item slots; a coin row
// is 120 high with everything at mid-height.
ShopElement& ShopElement::Build(Node* parent, const std::string& name, bool packRow) {
  const Vec2 size = packRow ? Vec2{700, 330} : Vec2{700, 120};
  Node* row = ui::MakeNode(parent, name, {0, 0}, size);
  auto* e = row->AddComponent<ShopElement>();
  Image* normal = ui::MakeImage(row, "BG_Normal", "art/app/shop/row.svg", {0.5f, 0.5f}, size);
  normal->SetSlice({40, 40, 40, 40});
  normal->SetRaycastTarget(true);
  Image* special = ui::MakeImage(row, "BG_Special", "art/app/shop/row_special.svg", {0.5f, 0.5f}, size);
  special->SetSlice({40, 40, 40, 40});
  special->GetNode().SetActive(false);
  e->mBG_Normal = &normal->GetNode();
  e->mBG_Special = &special->GetNode();
  Image* coin = ui::MakeImage(row, "Coin", "art/ui/coin.svg", {0, packRow ? 0.24f : 0.5f}, {70, 70});
  coin->SetRaycastTarget(false);
  coin->GetNode().Rect()->SetAnchoredPosition({30, 0});
  e->mTextGold = shop_ui::Label(row, "TextGold", {0, packRow ? 0.24f : 0.5f}, {220, 64}, 44, shop_ui::kGold);
  e->mTextGold->GetNode().Rect()->SetAnchoredPosition({110, 0});
  e->mTextGold->SetOutline(true, shop_ui::kDark, 3);
  Button* buy = shop_ui::TextButton(row, "ButtonBuy", {1, packRow ? 0.78f : 0.5f}, {220, 92});
  buy->GetNode().Rect()->SetAnchoredPosition({-24, 0});
  e->mButtonBuy = buy;
  // Fetched under the name "Text" before the next line renames the node; the other way round the
  // lookup would find nothing.
  e->mTextPrice = buy->GetNode().FindChild("Text")->GetComponent<Text>();
  buy->GetNode().FindChild("Text")->SetName("TextPrice");
  if (packRow) {
    e->mTextName_Normal = shop_ui::Label(row, "TextName_Normal", {0.5f, 0.1f}, {440, 56}, 38);
    // This label is a child of the special background, so it is hidden along with it.
    e->mTextName_Special = shop_ui::Label(&special->GetNode(), "TextName_Special", {0.5f, 0.1f}, {440, 56}, 38);
    Image* power = ui::MakeImage(row, "Power", "art/items/pet_power.svg", {0.55f, 0.24f}, {60, 60});
    power->SetRaycastTarget(false);
    e->mTextPower = shop_ui::Label(row, "TextPower", {0.66f, 0.24f}, {80, 56}, 36);
    Node* items = ui::MakeNode(row, "ItemList", {0, 0.36f}, {460, 200});
    items->Rect()->SetPivot({0, 0});
    items->Rect()->SetAnchoredPosition({24, 0});
    for (int i = 0; i < kSlotCount; ++i)
      e->mItemList.push_back(
          &ShopItemElement::Build(items, "ShopItemElement" + std::to_string(i), (i % 5) * 92.f, (i / 5) * 96.f));
    e->mHot = Badge(row, "Hot", {0.94f, 0.27f, 0.27f, 1});
    e->mBest = Badge(row, "Best", {0.18f, 0.58f, 0.96f, 1});
    e->mFree = Badge(row, "Free", {0.24f, 0.77f, 0.32f, 1});
  }
  buy->OnClick([e] { e->Buy_Click(); });
  // A pack row opens the pack's own window with its whole contents.
  if (packRow)
    normal->GetNode().AddComponent<Button>()->OnClick([e] {
      AudioManager::Instance().PlaySound(shop_ui::kClickSound);
      // The id is read when the tap comes, so after another Bind the window opens for the new
      // pack.
      if (e->bound_) ShopPackWindow::Open(e->pack_.mCommodityId, nullptr);
    });
  return *e;
}

void ShopElement::Bind(const PackInfo& pack) {
  pack_ = pack;
  bound_ = true;
  for (Text* name : {mTextName_Normal, mTextName_Special}) {
    // Coin rows have no name labels, so both entries are null for them.
    if (!name) continue;
    name->SetText("");
    shop_ui::ApplyKey(name, nameKey_.c_str());
  }
  // The badge node called Free is switched by mIsFree but takes its text from the key "Value".
  const std::pair<Node*, const char*> badges[] = {{mBest, "Best"}, {mHot, "Hot"}, {mFree, "Value"}};
  for (auto [badge, key] : badges)
    if (badge)
      if (Node* t = badge->FindChild("Text")) shop_ui::ApplyKey(t->GetComponent<Text>(), key);
  if (mTextGold) mTextGold->SetText(shop_ui::Thousands(pack.mGold));
  if (mTextPower) mTextPower->SetText(std::to_string(pack.mPetPower));
  if (mTextPrice) {
    mTextPrice->SetText(shop_ui::PriceText(pack));
    shop_ui::ApplyLanguageStyle(mTextPrice);
  }
  if (mHot) mHot->SetActive(pack.mIsHot);
  if (mBest) mBest->SetActive(pack.mIsBest);
  if (mFree) mFree->SetActive(pack.mIsFree);
  // Whatever the pack, the normal background is shown and the special one is kept off.
  if (mBG_Normal) mBG_Normal->SetActive(true);
  if (mBG_Special) mBG_Special->SetActive(false);
  // The slots list what the pack holds, without the coins (they have their own label).
  auto contents = shop_ui::PackContents(pack);
  // Covers every slot so that a later Bind with fewer items clears the old ones: with three
  // contents, slots 0 to 2 show and 3 to 8 go off. Contents past the ninth are not shown, and a
  // coin row has no slots to loop over.
  for (std::size_t i = 0; i < mItemList.size(); ++i) {
    const bool used = i < contents.size();
    mItemList[i]->GetNode().SetActive(used);
    if (used) mItemList[i]->Show({contents[i].icon, contents[i].text});
  }
}

void ShopElement::Buy_Click() {
  AudioManager::Instance().PlaySound(shop_ui::kClickSound);
  if (bound_) shop_ui::Buy(pack_.mCommodityId);
}

}  // namespace pf
