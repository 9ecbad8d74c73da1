/*
 * Builds and runs the full-screen shop, from its node tree to its fades and its top bar. Fill lays
 * out the nodes, Awake finds them again by name, and Start connects the language and player data
 * signals. Each showing passes through OnEnable, which fades the window in and hides the banner,
 * and OnDisable, which undoes the showing's side effects. Close fades out first, then hides the
 * window and runs the caller's callback.
 */
#include "shop/shop_window.hpp"

#include "engine/motion/task.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/safe_area_manager.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"
#include "shop/purchase_event_formatter.hpp"
#include "shop/remove_ads_widget.hpp"
#include "shop/shop_item_widget.hpp"
#include "shop/shop_ui.hpp"

namespace pf {
namespace {
// Set in Awake and cleared in OnDestroy. It does not own the window, and it stays set while the
// window is merely hidden.
ShopWindow* gInstance = nullptr;
}

ShopWindow* ShopWindow::Instance() { return gInstance; }

// The node names given here are the ones Awake and GetCoinTarget search for, so a rename has to be
// made in both places. A missed one leaves a null pointer, which the methods below skip silently.
void ShopWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  window.AddComponent<CanvasGroup>();
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* back = bg->AddComponent<Image>();
  back->SetSprite("art/app/shop/shop_background.svg");
  back->SetRaycastTarget(true);
  ShopItemWidget::Build(&window);
  Node* top = ui::MakeNode(&window, "Top", {0.5f, 0}, {720, 190});
  Image* strip = ui::MakeImage(top, "Strip", "art/app/shop/top_strip.svg", {0.5f, 0.5f}, {720, 190});
  strip->SetRaycastTarget(true);
  Text* title = shop_ui::Label(top, "TextTitle", {0.5f, 0.72f}, {400, 70}, 48, {1, 1, 1, 1});
  title->SetOutline(true, shop_ui::kDark, 3);
  Node* bar = ui::MakeNode(top, "TopBarWidget", {0.5f, 0.3f}, {560, 70});
  ui::MakeImage(bar, "Heart", "art/ui/heart.svg", {0.05f, 0.5f}, {60, 60})->SetRaycastTarget(false);
  shop_ui::Label(bar, "TextLives", {0.25f, 0.5f}, {160, 60}, 38, {1, 1, 1, 1})->SetOutline(true, shop_ui::kDark, 3);
  ui::MakeImage(bar, "CoinIcon", "art/ui/coin.svg", {0.55f, 0.5f}, {60, 60})->SetRaycastTarget(false);
  shop_ui::Label(bar, "TextGold", {0.8f, 0.5f}, {220, 60}, 38, {1, 1, 1, 1})->SetOutline(true, shop_ui::kDark, 3);
  ui::MakeButton(top, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.94f, 0.3f});
  RemoveAdsWidget::Build(&window);
  window.AddComponent<ShopWindow>();
}

void ShopWindow::Open(const std::string& place, std::function<void()> closed) {
  // An empty place leaves the report's current place as it is instead of clearing it; the clearing
  // happens in OnDisable.
  if (!place.empty()) PurchaseEventFormatter::Instance().SetPlace(place);
  PanelHelper::Instance().OpenWindow(kType, [closed = std::move(closed)](Node* w) {
    // Runs with every opening, so an Open without a callback also replaces one left from before
    // with an empty function.
    if (auto* shop = w ? w->GetComponent<ShopWindow>() : nullptr) shop->SetCloseCallback(closed);
  });
}

void ShopWindow::Awake() {
  gInstance = this;
  Node& w = GetNode();
  mCanvasGroup = w.GetComponent<CanvasGroup>();
  mTop = w.FindChild("Top");
  mTextTitle = shop_ui::FindText(w, "TextTitle");
  mTopBarWidget = w.FindDeep("TopBarWidget");
  mTextGold = shop_ui::FindText(w, "TextGold");
  mTextLives = shop_ui::FindText(w, "TextLives");
  mButtonClose = shop_ui::FindButton(w, "ButtonClose");
  if (Node* n = w.FindChild("ShopItemWidget")) mShopItemWidget = n->GetComponent<ShopItemWidget>();
  if (mButtonClose) mButtonClose->OnClick([this] { Close(); });
  mAc_ESC = [this](Node*) { Close(); };
  // Shifts the top bar by the safe area's inset. This is done once, so a later change of the inset
  // does not move it.
  if (mTop && mTop->Rect()) mTop->Rect()->SetAnchoredPosition({0, SafeAreaManager::Instance().GetTopInset()});
}

void ShopWindow::Start() {
  // The title record lends only its font and style; the strip's art says "shop".
  auto setTitle = [this] {
    // Applying the key may also write its text, so the blanking has to follow it. Both steps run
    // again at each language change.
    shop_ui::ApplyKey(mTextTitle, "Shop");
    if (mTextTitle) mTextTitle->SetText("");
  };
  setTitle();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, setTitle);
  PlayerDataManager::Instance().mAc_Refresh.Connect(*this, [this] { RefreshTopBar(); });
}

void ShopWindow::OnEnable() {
  WindowBase::OnEnable();
  // Close leaves the flag set, so without this reset a window shown a second time could not be
  // closed.
  closing_ = false;
  if (mCanvasGroup) {
    // Alpha starts from 0 because the previous Close faded it out only if it ran to its end; the
    // fade-in then always covers the full range.
    mCanvasGroup->SetAlpha(0);
    FadeTo(*mCanvasGroup, 1, kFadeIn, Ease::Linear).Run();
  }
  Platform().Native().HideBanner();
  Platform().Native().TrackMilestone(Platform().Analytics().UnlistedToken("shop_open"));
  if (mShopItemWidget) mShopItemWidget->GetNode().SetActive(true);
  RefreshTopBar();
}

// Stops the tweens and tasks still running for this window, so they do not act on it while hidden.
// The banner returns only where it is allowed, and the place is reset so that later purchases are
// not reported as made in the shop.
void ShopWindow::OnDisable() {
  Tweens().KillOwner(&GetNode());
  Tasks().StopOwner(this);
  if (Platform().Native().BannerAllowed()) Platform().Native().ShowBanner();
  PurchaseEventFormatter::Instance().SetPlace("");
}

void ShopWindow::OnDestroy() {
  if (gInstance == this) gInstance = nullptr;
}

// World position of the top bar's coin icon. Without the bar or the icon it is a default Vec2,
// which callers cannot tell from a real position.
Vec2 ShopWindow::GetCoinTarget() const {
  Node* coin = mTopBarWidget ? mTopBarWidget->FindChild("CoinIcon") : nullptr;
  return coin ? coin->WorldPosition() : Vec2{};
}

void ShopWindow::RefreshTopBar() {
  auto& data = PlayerDataManager::Instance();
  if (mTextGold) mTextGold->SetText(shop_ui::Thousands(data.Inventory().gold));
  // While infinite life runs, "~" stands in place of the number of lives.
  if (mTextLives) mTextLives->SetText(data.IsInfiniteLifeRunning() ? "~" : std::to_string(data.Inventory().lives));
}

// The product list is refreshed only while visible, but the top bar is updated in either case.
void ShopWindow::RefreshItems() {
  if (mShopItemWidget && mShopItemWidget->GetNode().ActiveInHierarchy()) mShopItemWidget->Refresh();
  RefreshTopBar();
}

// The flag stays set through the fade-out and until the next OnEnable, so repeated taps or the
// escape action cannot run the callback twice.
void ShopWindow::Close() {
  if (closing_) return;
  closing_ = true;
  AudioManager::Instance().PlaySound(shop_ui::kClickSound);
  auto done = [this] {
    // The callback is moved out and the member emptied before anything else runs. It may therefore
    // open the shop again and set a new callback without that one being wiped here. The explicit
    // null is needed because a moved-from std::function has an unspecified value.
    std::function<void()> callback = std::move(closeCallback_);
    closeCallback_ = nullptr;
    PanelHelper::Instance().HideWindow(kType);
    if (callback) callback();
  };
  // Without a canvas group there is nothing to fade, so the window closes at once.
  if (!mCanvasGroup) {
    done();
    return;
  }
  FadeTo(*mCanvasGroup, 0, kFadeOut, Ease::Linear).OnComplete(done).Run();
}

}  // namespace pf
