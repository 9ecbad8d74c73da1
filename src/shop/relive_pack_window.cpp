/*
 * Builds and runs the dialog that sells the revive pack currently in rotation. Offer decides
 * whether the dialog is due, records the showing and hands over two callbacks, of which one at
 * most is run. Close passes the first on to the closing animation, while a purchase of the pack
 * shown runs the second and advances the rotation. The pack is read again from RelivePackManager
 * on every enable, and closing_ blocks input and purchase answers once closing has begun.
 */
#include "shop/relive_pack_window.hpp"

#include "engine/motion/task.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/panel_helper.hpp"
#include "player/player_services.hpp"
#include "player/progress_manager.hpp"
#include "shop/pack_panel.hpp"
#include "shop/purchase_event_formatter.hpp"
#include "shop/relive_pack_manager.hpp"
#include "shop/shop_ui.hpp"

namespace pf {
namespace {
RelivePackWindow* gInstance = nullptr;
}

RelivePackWindow* RelivePackWindow::Instance() { return gInstance; }

// The component is added last, when the nodes that Awake looks up by name already exist.
void RelivePackWindow::Fill(Node& window) {
  Node* ui = shop_ui::DialogFrame(window, kSortingOrder, {640, 860});
  Text* title = shop_ui::Label(ui, "TextTitle", {0.5f, 0.08f}, {520, 70}, 46);
  title->SetWrap(true);
  Image* art = ui::MakeImage(ui, "Art", "art/app/shop/gift_box.svg", {0.5f, 0.24f}, {170, 170});
  art->SetRaycastTarget(false);
  pack_panel::Build(ui, 0.5f, true);
  Image* ad = ui::MakeImage(ui, "Ad", "art/items/remove_ads.svg", {0.15f, 0.2f}, {80, 80});
  ad->SetRaycastTarget(false);
  Button* buy = shop_ui::TextButton(ui, "ButtonBuy", {0.5f, 0.9f}, {300, 104});
  // TextButton names its label "Text"; Awake and RefreshPack rely on the new name to find the
  // price.
  buy->GetNode().FindChild("Text")->SetName("TextPrice");
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.04f});
  window.AddComponent<RelivePackWindow>();
}

bool RelivePackWindow::Offer(Callback closed, Callback afterPurchase) {
  auto& levelInPlay = Services().levelInPlay;
  // With no level in play the index is -1, level stays null and the fail count passed on is 0.
  const int index = levelInPlay ? levelInPlay() : -1;
  const LevelInfo* level = index >= 0 ? ProgressManager::Instance().GetLevel(index) : nullptr;
  auto& manager = RelivePackManager::Instance();
  if (!RelivePackManager::OfferWanted(level ? level->failCount : 0) || !manager.CanPop()) return false;
  // Recorded before the window opens, so the ten-minute gap starts even if OpenWindow then returns
  // false.
  manager.RecordPop();
  bool opened = PanelHelper::Instance().OpenWindow(kType, [&](Node* w) {
    if (auto* r = w ? w->GetComponent<RelivePackWindow>() : nullptr) r->SetCallbacks(closed, afterPurchase);
  });
  return opened;
}

void RelivePackWindow::Awake() {
  gInstance = this;
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = shop_ui::FindText(w, "TextTitle");
  mTextPrice = shop_ui::FindText(w, "TextPrice");
  mButtonBuy = shop_ui::FindButton(w, "ButtonBuy");
  mButtonClose = shop_ui::FindButton(w, "ButtonClose");
  mAd = w.FindDeep("Ad");
  if (mButtonBuy) mButtonBuy->OnClick([this] { Buy_Click(); });
  if (mButtonClose) mButtonClose->OnClick([this] { Close(); });
  mAc_ESC = [this](Node*) { Close(); };
}

void RelivePackWindow::Start() {
  shop_ui::ApplyKey(mTextTitle, "RelivePackTitle");
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { shop_ui::ApplyKey(mTextTitle, "RelivePackTitle"); });
}

void RelivePackWindow::OnEnable() {
  WindowBase::OnEnable();
  // Cleared on each enable, since a window shown again after Close would otherwise ignore every
  // button.
  closing_ = false;
  UIHelper::UI_Open(mUI, mBG);
  RefreshPack();
}

void RelivePackWindow::OnDisable() { Tasks().StopOwner(this); }

void RelivePackWindow::OnDestroy() {
  // Clears the pointer only if it still refers to this window, so a newer one that has taken over
  // stays registered.
  if (gInstance == this) gInstance = nullptr;
}

void RelivePackWindow::SetCallbacks(Callback closed, Callback afterPurchase) {
  closed_ = std::move(closed);
  afterPurchase_ = std::move(afterPurchase);
}

void RelivePackWindow::RefreshPack() {
  auto& manager = RelivePackManager::Instance();
  pack_ = manager.GetPack(manager.GetPackId());
  if (!pack_) return;
  if (mAd) mAd->SetActive(pack_->mRemoveAds);
  pack_panel::Fill(GetNode(), *pack_, 0.001f);
  if (mTextPrice) {
    mTextPrice->SetText(shop_ui::PriceText(*pack_));
    shop_ui::ApplyLanguageStyle(mTextPrice);
  }
}

void RelivePackWindow::Buy_Click() {
  AudioManager::Instance().PlaySound(shop_ui::kClickSound);
  if (!pack_ || closing_) return;
  if (shop_ui::InLevel()) PurchaseEventFormatter::Instance().SetPlace("G8");
  shop_ui::Buy(pack_->mCommodityId);
}

void RelivePackWindow::OnPackBought(int commodityId) {
  // A late answer to an earlier purchase is granted elsewhere; it neither re-shows the
  // continue offer nor moves the rotation.
  if (!pack_ || commodityId != pack_->mCommodityId || closing_) return;
  // The callback is moved to a local and both members are emptied before it runs, so the fail flow
  // cannot follow a purchase and the callback cannot run twice.
  Callback after = std::move(afterPurchase_);
  afterPurchase_ = nullptr;
  closed_ = nullptr;
  if (after) after();
  PanelHelper::Instance().HideWindow(kType);
  // The rotation moves after the comparison with the pack shown, so the next enable picks up the
  // following pack.
  RelivePackManager::Instance().NextPack();
}

void RelivePackWindow::Close() {
  if (closing_) return;
  // Set before the animation starts: a second tap or ESC returns early, and a purchase answer that
  // arrives meanwhile is ignored.
  closing_ = true;
  Callback closed = std::move(closed_);
  closed_ = afterPurchase_ = nullptr;
  shop_ui::CloseAnimated(mUI, mBG, kType, std::move(closed));
}

}  // namespace pf
