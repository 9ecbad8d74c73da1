/*
 * Runs two purchase windows: one shows the whole contents of a pack, the other a single amount of
 * coins. In both, Awake finds the nodes that Fill built, ShowPack stores the pack with a callback
 * for the closing, and RefreshPack writes the texts. closing_ shuts out further taps once closing
 * has begun and is reset on enable. The closing callback is moved out of its member before use, so
 * it is not run again.
 */
#include "shop/shop_pack_window.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/commodities/pack_table.hpp"
#include "shop/pack_panel.hpp"
#include "shop/shop_ui.hpp"

namespace pf {
namespace {

ShopPackWindow* gPackInstance = nullptr;
ShopPackWindow_Item_1* gItemInstance = nullptr;
constexpr const char* kItem1Title = "EasterPackTitle";
constexpr float kMinLifeHours = 0.01f;

// Shared by both windows. A null label is accepted, as the lookup in Awake may have found none.
void SetPrice(Text* label, const PackInfo& pack) {
  if (!label) return;
  label->SetText(shop_ui::PriceText(pack));
  shop_ui::ApplyLanguageStyle(label);
}

}  // namespace

// ---- ShopPackWindow ----

ShopPackWindow* ShopPackWindow::Instance() { return gPackInstance; }

// Ids 7 to 12 map to the six keys in order, so id 9 gives index 2, "PreferentialPack". Other ids
// give null, and RefreshPack then leaves the title alone.
const char* ShopPackWindow::TitleKey(int id) {
  static constexpr const char* kKeys[] = {"NovicePack", "AdvancedPack", "PreferentialPack",
                                          "SupervalvePack", "DeluxePack", "UltimatePack"};
  return id >= 7 && id <= 12 ? kKeys[id - 7] : nullptr;
}

// Node names are the contract with Awake, which finds the title, price, buttons and pictures by
// them; rename one here and it must change there too.
void ShopPackWindow::Fill(Node& window) {
  Node* ui = shop_ui::DialogFrame(window, kSortingOrder, {640, 860});
  shop_ui::Label(ui, "TextTitle", {0.5f, 0.08f}, {520, 70}, 46);
  Image* art = ui::MakeImage(ui, "Art", "art/app/shop/gift_box.svg", {0.5f, 0.24f}, {170, 170});
  art->SetRaycastTarget(false);
  pack_panel::Build(ui, 0.5f, false);
  Image* ads = ui::MakeImage(ui, "Ads", "art/items/remove_ads.svg", {0.15f, 0.2f}, {80, 80});
  ads->SetRaycastTarget(false);
  // Awake gathers all children of this node, so further discount pictures can be added without
  // touching the lookup.
  Node* discounts = ui::MakeNode(ui, "DiscountList", {0.85f, 0.2f}, {100, 100});
  ui::MakeImage(discounts, "Discount", "art/app/shop/badge.svg", {0.5f, 0.5f}, {120, 60})->SetRaycastTarget(false);
  Button* buy = shop_ui::TextButton(ui, "ButtonBuy", {0.5f, 0.9f}, {300, 104});
  buy->GetNode().FindChild("Text")->SetName("TextPrice");
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f});
  window.AddComponent<ShopPackWindow>();
}

// ShowPack is given a copy of the callback, so the original is still there to call if the window
// does not open.
void ShopPackWindow::Open(int commodityId, Callback closed) {
  const bool opened = PanelHelper::Instance().OpenWindow(kType, [&](Node* w) {
    if (auto* p = w ? w->GetComponent<ShopPackWindow>() : nullptr) p->ShowPack(commodityId, closed);
  });
  // No window to show: the caller's chain goes on.
  if (!opened && closed) closed();
}

void ShopPackWindow::Awake() {
  gPackInstance = this;
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = shop_ui::FindText(w, "TextTitle");
  mTextPrice = shop_ui::FindText(w, "TextPrice");
  mButtonBuy = shop_ui::FindButton(w, "ButtonBuy");
  mButtonClose = shop_ui::FindButton(w, "ButtonClose");
  mAds = w.FindDeep("Ads");
  // The list holds plain pointers; the child nodes stay owned by their parent.
  if (Node* list = w.FindDeep("DiscountList"))
    for (const auto& c : list->Children()) mDiscountList.push_back(c.get());
  if (mButtonBuy) mButtonBuy->OnClick([this] { Buy_Click(); });
  if (mButtonClose) mButtonClose->OnClick([this] { Close(); });
  mAc_ESC = [this](Node*) { Close(); };
}

void ShopPackWindow::Start() {
  // Falls back to a default pack only if none has been set by now, so a pack given through Open is
  // kept.
  if (!pack_) ShowPack(kDriverPack, nullptr);
}

void ShopPackWindow::OnEnable() {
  WindowBase::OnEnable();
  // Reset here so that a window closed before can be used and closed again.
  closing_ = false;
  UIHelper::UI_Open(mUI, mBG);
}

void ShopPackWindow::OnDestroy() {
  // A newer window may have replaced the pointer already, and then it is left as it is.
  if (gPackInstance == this) gPackInstance = nullptr;
}

// Replaces any earlier callback without running it, then looks the pack up by id; an unknown id
// leaves pack_ empty.
void ShopPackWindow::ShowPack(int commodityId, Callback closed) {
  closed_ = std::move(closed);
  pack_ = PackTable::Instance().GetPack(commodityId);
  RefreshPack();
}

void ShopPackWindow::RefreshPack() {
  // An id with no pack keeps the texts; the buy button then buys nothing.
  if (!pack_) return;
  pack_panel::Fill(GetNode(), *pack_, kMinLifeHours);
  if (Text* gold = shop_ui::FindText(GetNode(), "TextGold")) gold->SetText(std::to_string(pack_->mGold));
  SetPrice(mTextPrice, *pack_);
  if (mAds) mAds->SetActive(true);  // adverts are always enabled here
  if (const char* key = TitleKey(pack_->mCommodityId)) shop_ui::ApplyKey(mTextTitle, key);
  // The discount pictures are switched off for every pack.
  for (Node* n : mDiscountList) n->SetActive(false);
  // A pack that the store does not offer can still be viewed, but without a buy button.
  if (mButtonBuy) mButtonBuy->GetNode().SetActive(shop_ui::IsOffered(pack_->mCommodityId));
}

void ShopPackWindow::Buy_Click() {
  AudioManager::Instance().PlaySound(shop_ui::kClickSound);
  if (pack_ && !closing_) shop_ui::Buy(pack_->mCommodityId);
}

// Reached from the close button and from ESC. The first call wins, and the callback goes to
// CloseAnimated while the member is left empty.
void ShopPackWindow::Close() {
  if (closing_) return;
  closing_ = true;
  Callback closed = std::move(closed_);
  closed_ = nullptr;
  shop_ui::CloseAnimated(mUI, mBG, kType, std::move(closed));
}

// ---- ShopPackWindow_Item_1 ----

ShopPackWindow_Item_1* ShopPackWindow_Item_1::Instance() { return gItemInstance; }

// As in the other window, the component comes after the nodes so that Awake can find them.
void ShopPackWindow_Item_1::Fill(Node& window) {
  Node* ui = shop_ui::DialogFrame(window, kSortingOrder, {600, 640});
  shop_ui::Label(ui, "TextTitle", {0.5f, 0.1f}, {500, 70}, 46);
  Image* art = ui::MakeImage(ui, "Art", "art/items/gold.svg", {0.5f, 0.38f}, {200, 200});
  art->SetRaycastTarget(false);
  Text* gold = shop_ui::Label(ui, "TextGold", {0.5f, 0.62f}, {300, 70}, 52, shop_ui::kGold);
  gold->SetOutline(true, shop_ui::kDark, 3);
  Button* buy = shop_ui::TextButton(ui, "ButtonBuy", {0.5f, 0.86f}, {300, 104});
  buy->GetNode().FindChild("Text")->SetName("TextPrice");
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.05f});
  window.AddComponent<ShopPackWindow_Item_1>();
}

// Unlike ShopPackWindow::Open, this does not run the callback when the window fails to open: it
// returns false and the caller has to carry on itself.
bool ShopPackWindow_Item_1::Offer(int commodityId, Callback closed) {
  return PanelHelper::Instance().OpenWindow(kType, [&](Node* w) {
    if (auto* p = w ? w->GetComponent<ShopPackWindow_Item_1>() : nullptr) p->ShowPack(commodityId, closed);
  });
}

void ShopPackWindow_Item_1::Awake() {
  gItemInstance = this;
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = shop_ui::FindText(w, "TextTitle");
  mTextGold = shop_ui::FindText(w, "TextGold");
  mTextPrice = shop_ui::FindText(w, "TextPrice");
  mButtonBuy = shop_ui::FindButton(w, "ButtonBuy");
  mButtonClose = shop_ui::FindButton(w, "ButtonClose");
  if (mButtonBuy) mButtonBuy->OnClick([this] { Buy_Click(); });
  if (mButtonClose) mButtonClose->OnClick([this] { Close(); });
  mAc_ESC = [this](Node*) { Close(); };
}

void ShopPackWindow_Item_1::Start() {
  // Fills in a preview pack only when nothing has been shown yet.
  if (!pack_) ShowPack(kPreviewPack, nullptr);
}

void ShopPackWindow_Item_1::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  UIHelper::UI_Open(mUI, mBG);
}

void ShopPackWindow_Item_1::OnDestroy() {
  if (gItemInstance == this) gItemInstance = nullptr;
}

void ShopPackWindow_Item_1::ShowPack(int commodityId, Callback closed) {
  closed_ = std::move(closed);
  pack_ = PackTable::Instance().GetPack(commodityId);
  RefreshPack();
}

void ShopPackWindow_Item_1::RefreshPack() {
  if (!pack_) return;
  if (mTextGold) mTextGold->SetText(std::to_string(pack_->mGold));
  SetPrice(mTextPrice, *pack_);
  // The title is the same for every pack, whereas ShopPackWindow picks it by id.
  shop_ui::ApplyKey(mTextTitle, kItem1Title);
  if (mButtonBuy) mButtonBuy->GetNode().SetActive(shop_ui::IsOffered(pack_->mCommodityId));
}

void ShopPackWindow_Item_1::Buy_Click() {
  AudioManager::Instance().PlaySound(shop_ui::kClickSound);
  if (pack_ && !closing_) shop_ui::Buy(pack_->mCommodityId);
}

// closing_ is set first so that neither a buy tap nor Close can act while the rewards are on show;
// Finish then ends the window when ShowRewards calls back.
void ShopPackWindow_Item_1::BuyItem_CallBack(const std::vector<RewardItem>& items) {
  closing_ = true;
  ShowRewards(items, [this] { Finish(); });
}

// The common end of a purchase and a plain close. The callback is taken out before the window is
// hidden and run afterwards, so it may open this window again and store a new callback without
// losing it.
void ShopPackWindow_Item_1::Finish() {
  Callback closed = std::move(closed_);
  closed_ = nullptr;
  PanelHelper::Instance().HideWindow(kType);
  if (closed) closed();
}

void ShopPackWindow_Item_1::Close() {
  if (closing_) return;
  closing_ = true;
  AudioManager::Instance().PlaySound(shop_ui::kClickSound);
  // closed_ stays in its member until the animation is over, when Finish takes it.
  UIHelper::UI_Close(mUI, mBG, [this] { Finish(); });
}

}  // namespace pf
