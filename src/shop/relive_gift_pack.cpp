/*
 * Runs the gift panel inside the continue window. Build makes one hidden sub-panel for each gift,
 * and OnEnable picks the current gift, keeps a copy in gift_ and shows the sub-panel of the same
 * index. Buy_Click starts the purchase of that copy, and ShowItemGet ends the offer by hiding the
 * panels, showing the rewards and calling the owner back. The last panel built is reachable
 * through Instance() until it is destroyed.
 */
#include "shop/relive_gift_pack.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "shop/gift_package_item_element.hpp"
#include "shop/gift_package_manager.hpp"
#include "shop/purchase_event_formatter.hpp"
#include "shop/shop_ui.hpp"

namespace pf {
namespace {
ReliveGiftPack* gInstance = nullptr;
}

ReliveGiftPack* ReliveGiftPack::Instance() { return gInstance; }

ReliveGiftPack& ReliveGiftPack::Build(Node* parent) {
  Node* holder = ui::MakeNode(parent, "ReliveGiftPack", {0.5f, 1}, {640, 420});
  auto* p = holder->AddComponent<ReliveGiftPack>();
  gInstance = p;
  // The three lists are filled in step, so one index means the same gift in each of them and in
  // GiftPackageManager.
  for (int i = 0; i < GiftPackageManager::kGiftCount; ++i) {
    Image* panel = ui::MakeImage(holder, "SubUI_" + std::to_string(i), "art/app/shop/row_special.svg", {0.5f, 0.5f}, {640, 420});
    panel->SetSlice({40, 40, 40, 40});
    panel->SetRaycastTarget(true);
    Node* bg = ui::MakeStretched(&panel->GetNode(), "bg");
    ui::MakeImage(bg, "ImageAd", "art/items/remove_ads.svg", {0.1f, 0.2f}, {80, 80})->SetRaycastTarget(false);
    p->mGiftNameList.push_back(shop_ui::Label(&panel->GetNode(), "TextName", {0.5f, 0.08f}, {500, 56}, 38));
    GiftPackageItemElement::Build(&panel->GetNode());
    Button* buy = shop_ui::TextButton(&panel->GetNode(), "ButtonBuy", {0.5f, 0.9f}, {260, 92});
    // OnEnable looks the price label up by this name.
    buy->GetNode().FindChild("Text")->SetName("TextPrice");
    buy->OnClick([p] { p->Buy_Click(); });
    p->mButtonBuy_List.push_back(buy);
    p->mSubUI_List.push_back(&panel->GetNode());
    panel->GetNode().SetActive(false);
  }
  return *p;
}

void ReliveGiftPack::Start() {
  for (std::size_t i = 0; i < mGiftNameList.size(); ++i) shop_ui::ApplyKey(mGiftNameList[i], GiftPackageManager::kNameKeys[i]);
}

void ReliveGiftPack::OnEnable() {
  // The daily reset comes first, so that index and gift are both read after it.
  auto& manager = GiftPackageManager::Instance();
  manager.ResetDaily(1);  // shown with the continue offer, which counts as a start of the day
  const int index = manager.CurrentGiftIndex();
  gift_ = manager.GetCurrentGift();
  // With no gift on offer every sub-panel ends up hidden.
  for (std::size_t i = 0; i < mSubUI_List.size(); ++i) mSubUI_List[i]->SetActive(gift_ && static_cast<int>(i) == index);
  // Also covers an index for which no sub-panel has been built.
  if (!gift_ || index < 0 || index >= static_cast<int>(mSubUI_List.size())) return;
  const std::string& token = Platform().Analytics().UnlistedToken("gift_shown", static_cast<std::size_t>(index));
  // An empty token means there is no milestone to report for this gift.
  if (!token.empty()) Platform().Native().TrackMilestone(token);
  Node* panel = mSubUI_List[static_cast<std::size_t>(index)];
  if (Node* e = panel->FindDeep("GiftPackageItemElement"))
    if (auto* item = e->GetComponent<GiftPackageItemElement>()) item->SetPack(*gift_);
  if (Node* ad = panel->Find("bg/ImageAd")) ad->SetActive(gift_->mRemoveAds);
  if (Text* price = shop_ui::FindText(*panel, "TextPrice")) {
    price->SetText(shop_ui::PriceText(*gift_));
    shop_ui::ApplyLanguageStyle(price);
  }
}

void ReliveGiftPack::OnDisable() {
  for (Node* p : mSubUI_List) p->SetActive(false);
}

void ReliveGiftPack::OnDestroy() {
  // A newer panel may have taken the slot already; destroying the old one must not clear it.
  if (gInstance == this) gInstance = nullptr;
}

void ReliveGiftPack::Buy_Click() {
  AudioManager::Instance().PlaySound(shop_ui::kClickSound);
  if (!gift_) return;
  // Set before the purchase starts, because the state snapshot sent with it ends in this place.
  PurchaseEventFormatter::Instance().SetPlace("G9");
  shop_ui::Buy(gift_->mCommodityId);
}

void ReliveGiftPack::ShowItemGet(const std::vector<RewardItem>& items) {
  for (Node* p : mSubUI_List) p->SetActive(false);
  // With the gift gone, Buy_Click does nothing and Shown() is empty until the next OnEnable.
  gift_.reset();
  ShowRewards(items);
  // Called last, after the panel's own state is cleared and the rewards are up.
  if (afterPurchase_) afterPurchase_();
}

}  // namespace pf
