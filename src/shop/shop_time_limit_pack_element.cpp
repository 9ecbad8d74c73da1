/*
 * Builds the shop's gift row and binds a pack to it. Build creates the nodes once and stores
 * pointers to them in the component; SetPack can then run repeatedly, rewriting the texts, slots
 * and pictures in place. The row keeps its own copy of the pack, and a tap on the buy button
 * purchases that copy, so nothing is bought before SetPack has run.
 */
#include "shop/shop_time_limit_pack_element.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "shop/gift_package_manager.hpp"
#include "shop/shop_item_element.hpp"
#include "shop/shop_ui.hpp"

namespace pf {
namespace {
// One tint of the gift box per gift, so the six read apart.
constexpr Color kGiftTints[GiftPackageManager::kGiftCount] = {
    {1, 1, 1, 1}, {0.7f, 0.85f, 1, 1}, {1, 0.8f, 0.6f, 1}, {0.8f, 1, 0.7f, 1}, {0.9f, 0.75f, 1, 1}, {1, 0.9f, 0.4f, 1}};
}

ShopTimeLimitPackElement& ShopTimeLimitPackElement::Build(Node* parent) {
  Node* row = ui::MakeNode(parent, "ShopTimeLimitPackElement", {0, 0}, {700, 330});
  auto* e = row->AddComponent<ShopTimeLimitPackElement>();
  Image* bg = ui::MakeImage(row, "BG", "art/app/shop/row_special.svg", {0.5f, 0.5f}, {700, 330});
  bg->SetSlice({40, 40, 40, 40});
  bg->SetRaycastTarget(true);
  // All gift pictures are stacked at one spot, so SetPack has to leave exactly one of them active.
  for (int i = 0; i < GiftPackageManager::kGiftCount; ++i) {
    Image* pic = ui::MakeImage(row, "Image_" + std::to_string(i), "art/app/shop/gift_box.svg", {0.12f, 0.35f}, {130, 130});
    pic->SetColor(kGiftTints[i]);
    pic->SetRaycastTarget(false);
    e->mImage_List.push_back(&pic->GetNode());
  }
  e->mTextName = shop_ui::Label(row, "TextName", {0.5f, 0.1f}, {440, 56}, 38);
  Image* coin = ui::MakeImage(row, "Coin", "art/ui/coin.svg", {0.3f, 0.28f}, {60, 60});
  coin->SetRaycastTarget(false);
  e->mTextGold = shop_ui::Label(row, "TextGold", {0.47f, 0.28f}, {200, 56}, 40, shop_ui::kGold);
  e->mTextGold->SetOutline(true, shop_ui::kDark, 3);
  Image* ad = ui::MakeImage(row, "RemoveAd", "art/items/remove_ads.svg", {0.12f, 0.8f}, {80, 80});
  ad->SetRaycastTarget(false);
  e->mRemoveAd = &ad->GetNode();
  Node* items = ui::MakeNode(row, "ItemList", {0.25f, 0.36f}, {460, 200});
  items->Rect()->SetPivot({0, 0});
  for (int i = 0; i < kSlotCount; ++i)
    e->mItemList.push_back(
        &ShopItemElement::Build(items, "ShopItemElement" + std::to_string(i), (i % 5) * 92.f, (i / 5) * 96.f));
  Button* buy = shop_ui::TextButton(row, "ButtonBuy", {1, 0.78f}, {200, 92});
  buy->GetNode().Rect()->SetAnchoredPosition({-24, 0});
  // The rename has to come before the lookup of "TextPrice" below, which would otherwise find no
  // such child.
  buy->GetNode().FindChild("Text")->SetName("TextPrice");
  e->mButtonBuy = buy;
  e->mTextPrice = buy->GetNode().FindChild("TextPrice")->GetComponent<Text>();
  buy->OnClick([e] { e->Buy_Click(); });
  return *e;
}

void ShopTimeLimitPackElement::SetPack(const PackInfo& pack) {
  pack_ = pack;
  bound_ = true;
  if (mTextGold) mTextGold->SetText(shop_ui::Thousands(pack.mGold));
  if (mTextPrice) {
    mTextPrice->SetText(shop_ui::PriceText(pack));
    shop_ui::ApplyLanguageStyle(mTextPrice);
  }
  auto contents = shop_ui::PackContents(pack);
  // PackContents returns at most nine entries, eight counts and the infinite lives, which is just
  // what kSlotCount holds. A further kind would be dropped here without notice unless the slots
  // grow too. Unused slots are hidden, so a smaller pack leaves nothing behind from a larger one.
  for (std::size_t i = 0; i < mItemList.size(); ++i) {
    const bool used = i < contents.size();
    mItemList[i]->GetNode().SetActive(used);
    if (used) mItemList[i]->Show({contents[i].icon, contents[i].text});
  }
  // Ids outside 14 to 18 fall back to picture 0, so one picture is shown for whatever pack
  // arrives.
  const int k = pack.mCommodityId >= 14 && pack.mCommodityId <= 18 ? pack.mCommodityId - GiftPackageManager::kFirstCommodity : 0;
  for (std::size_t i = 0; i < mImage_List.size(); ++i) mImage_List[i]->SetActive(static_cast<int>(i) == k);
  // The name has its own range check: a pack outside the gift range leaves the label with its
  // previous text.
  const int gift = pack.mCommodityId - GiftPackageManager::kFirstCommodity;
  if (mTextName && gift >= 0 && gift < GiftPackageManager::kGiftCount)
    shop_ui::ApplyKey(mTextName, GiftPackageManager::kNameKeys[gift]);
  if (mRemoveAd) mRemoveAd->SetActive(pack.mRemoveAds);  // adverts are always enabled here
}

void ShopTimeLimitPackElement::Buy_Click() {
  AudioManager::Instance().PlaySound(shop_ui::kClickSound);
  if (bound_) shop_ui::Buy(pack_.mCommodityId);
}

}  // namespace pf
