/*
 * Builds and runs the sale window. Fill creates nodes under fixed names, and Awake finds them
 * again by those names, so a rename has to be made in both. Each OnEnable loads the current gift
 * into its panel and starts the count-down, which OnDisable stops. The window ends through Close,
 * which hands on the closed callback, or through ShowItemGet, which keeps only the one for after a
 * purchase.
 */
#include "shop/gift_package_window.hpp"

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "shop/gift_package_item_element.hpp"
#include "shop/gift_package_manager.hpp"
#include "shop/purchase_event_formatter.hpp"
#include "shop/shop_ui.hpp"

namespace pf {
namespace {

GiftPackageWindow* gInstance = nullptr;

// A missing token comes back as an empty string, and then nothing is tracked.
void SendToken(const std::string& key, std::size_t index = 0) {
  const std::string& token = Platform().Analytics().UnlistedToken(key, index);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

// Loops without an end of its own and holds a plain pointer to the window, so it has to be stopped
// by its owner; OnDisable does that. Reading the remaining seconds also lets the manager end an
// expired offer.
Task CountDown(GiftPackageWindow* w) {
  while (true) {
    if (w->mTextCountDown) w->mTextCountDown->SetText(UIHelper::FormatTime(GiftPackageManager::Instance().GetRemainingSeconds()));
    co_await RealSeconds(1);
  }
}

}  // namespace

GiftPackageWindow* GiftPackageWindow::Instance() { return gInstance; }

void GiftPackageWindow::Fill(Node& window) {
  Node* ui = shop_ui::DialogFrame(window, kSortingOrder, {640, 900});
  Image* clock = ui::MakeImage(ui, "Clock", "art/app/shop/clock.svg", {0.36f, 0.14f}, {56, 56});
  clock->SetRaycastTarget(false);
  shop_ui::Label(ui, "TextCountDown", {0.56f, 0.14f}, {220, 56}, 38);
  for (int i = 0; i < GiftPackageManager::kGiftCount; ++i) {
    Node* panel = ui::MakeStretched(ui, "SubUI_" + std::to_string(i));
    shop_ui::Label(panel, "TextName", {0.5f, 0.06f}, {380, 64}, 44);
    Image* box = ui::MakeImage(panel, "Box", "art/app/shop/gift_box.svg", {0.5f, 0.26f}, {150, 150});
    box->SetRaycastTarget(false);
    Image* ad = ui::MakeImage(panel, "ImageAd", "art/items/remove_ads.svg", {0.8f, 0.28f}, {90, 90});
    ad->SetRaycastTarget(false);
    GiftPackageItemElement::Build(panel);
    Button* buy = shop_ui::TextButton(panel, "ButtonBuy", {0.5f, 0.9f}, {300, 104});
    // The label gets its own name so that RefreshGift can find the price by it.
    buy->GetNode().FindChild("Text")->SetName("TextPrice");
  }
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f});
  // Added last, when the nodes that Awake looks up exist.
  window.AddComponent<GiftPackageWindow>();
}

void GiftPackageWindow::Awake() {
  gInstance = this;
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextCountDown = shop_ui::FindText(w, "TextCountDown");
  mButtonClose = shop_ui::FindButton(w, "ButtonClose");
  for (int i = 0; i < GiftPackageManager::kGiftCount; ++i) {
    Node* panel = mUI ? mUI->FindChild("SubUI_" + std::to_string(i)) : nullptr;
    // The three lists grow together, so one position means the same panel in each. That position
    // is also used as the gift index, which holds because Fill makes the panels in gift order.
    if (!panel) continue;
    mSubUI_List.push_back(panel);
    mGiftNameList.push_back(shop_ui::FindText(*panel, "TextName"));
    Button* buy = shop_ui::FindButton(*panel, "ButtonBuy");
    mButtonBuy_List.push_back(buy);
    if (buy) buy->OnClick([this] { Buy_Click(); });
  }
  if (mButtonClose) mButtonClose->OnClick([this] { Close(); });
  mAc_ESC = [this](Node*) { Close(); };
}

void GiftPackageWindow::Start() {
  RefreshNames();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshNames(); });
}

void GiftPackageWindow::RefreshNames() {
  // The list position picks the name key, so the order of kNameKeys has to match that of the
  // gifts.
  for (std::size_t i = 0; i < mGiftNameList.size(); ++i) shop_ui::ApplyKey(mGiftNameList[i], GiftPackageManager::kNameKeys[i]);
}

void GiftPackageWindow::OnEnable() {
  WindowBase::OnEnable();
  // Close leaves this flag set, so a window shown again would ignore both closing and buying
  // without the reset.
  closing_ = false;
  if (shop_ui::InLevel()) SendToken("gift_in_level");
  if (mUI && mUI->Rect()) mUI->Rect()->SetAnchoredPosition({0, mUI->Rect()->AnchoredPosition().y});
  UIHelper::UI_Open(mUI, mBG);
  RefreshGift();
  // The window is the task's owner, the same key that StopOwner uses.
  Tasks().Start(this, CountDown(this));
}

void GiftPackageWindow::OnDisable() {
  Tasks().StopOwner(this);
  for (Node* p : mSubUI_List) p->SetActive(false);
}

void GiftPackageWindow::OnDestroy() {
  // Cleared only if it still points here, so a newer window that has registered itself is not
  // lost.
  if (gInstance == this) gInstance = nullptr;
}

void GiftPackageWindow::SetCallbacks(Callback closed, Callback afterPurchase) {
  closed_ = std::move(closed);
  afterPurchase_ = std::move(afterPurchase);
}

// Keeps a copy of the pack in gift_, which Buy_Click uses, so the price shown and the purchase
// started come from the same pack.
void GiftPackageWindow::RefreshGift() {
  auto& manager = GiftPackageManager::Instance();
  int index = manager.CurrentGiftIndex();
  gift_ = manager.GetCurrentGift();
  if (index < 0) {
    // With nothing on offer, both pack and index fall back to the first gift, so the panel and its
    // contents agree.
    gift_ = manager.GetGift(GiftPackageManager::kFirstCommodity);
    index = 0;
  }
  // The token index is the distance from the first commodity: 15 gives 2.
  if (gift_) SendToken("gift_shown", static_cast<std::size_t>(gift_->mCommodityId - GiftPackageManager::kFirstCommodity));
  for (std::size_t i = 0; i < mSubUI_List.size(); ++i) mSubUI_List[i]->SetActive(static_cast<int>(i) == index);
  if (index >= static_cast<int>(mSubUI_List.size()) || !gift_) return;
  Node* panel = mSubUI_List[static_cast<std::size_t>(index)];
  if (Node* e = panel->FindDeep("GiftPackageItemElement"))
    if (auto* item = e->GetComponent<GiftPackageItemElement>()) item->SetPack(*gift_);
  if (Node* ad = panel->FindDeep("ImageAd")) ad->SetActive(gift_->mRemoveAds);
  if (Text* price = shop_ui::FindText(*panel, "TextPrice")) {
    price->SetText(shop_ui::PriceText(*gift_));
    shop_ui::ApplyLanguageStyle(price);
  }
}

void GiftPackageWindow::Buy_Click() {
  AudioManager::Instance().PlaySound(shop_ui::kClickSound);
  if (!gift_ || closing_) return;
  if (shop_ui::InLevel()) {
    // The place is set before the purchase starts.
    PurchaseEventFormatter::Instance().SetPlace("G8");
    SendToken("gift_bought_in_level");
  }
  shop_ui::Buy(gift_->mCommodityId);
}

void GiftPackageWindow::ShowItemGet(const std::vector<RewardItem>& items) {
  PanelHelper::Instance().HideWindow(kType);
  // The callback is moved into a local and captured by value, so the pop-up can run it without
  // touching this window. A moved-from std::function has no specified content, hence the explicit
  // null. The closed callback is dropped, so a purchase does not also count as a plain close.
  Callback after = std::move(afterPurchase_);
  afterPurchase_ = nullptr;
  closed_ = nullptr;
  ShowRewards(items, [after] {
    if (after) after();
  });
}

void GiftPackageWindow::Close() {
  if (closing_) return;
  closing_ = true;
  Callback closed = std::move(closed_);
  // Both callbacks are cleared, so neither can run again on a later showing; only the local copy
  // goes to the closing animation.
  closed_ = afterPurchase_ = nullptr;
  shop_ui::CloseAnimated(mUI, mBG, kType, std::move(closed));
}

}  // namespace pf
