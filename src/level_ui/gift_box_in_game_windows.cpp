/*
 * Offers the player a rewarded video for coins when a level ends, and sees that the caller's next
 * step follows. OfferThen either opens the window and leaves that step in OnClosed, or runs it at
 * once. Fill builds the nodes and Awake finds them again by name, so a name changed in one must
 * change in the other. The step has two ways out: Close_Click runs it after the closing animation,
 * and WatchAd_CallBack hands it to the coin pop-up. The payout comes through a dispatch handler
 * that reaches the window by way of gInstance.
 */
#include "level_ui/gift_box_in_game_windows.hpp"

#include <string>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/dialog_layout.hpp"
#include "level_ui/gift_box_in_game_manager.hpp"
#include "level_ui/insert_screen_ads_manager.hpp"
#include "level_ui/item_get_window.hpp"
#include "platform/analytics/ad_funnel_analytics.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

// Set in Awake and cleared in OnDestroy. The payout handler captures no window and asks for this
// instead, so a payout that arrives after the window is gone finds null.
GiftBoxInGameToCoinWindow* gInstance = nullptr;

void SendMilestone(const char* name) {
  const std::string& token = Platform().Analytics().TokenFor(name);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

}  // namespace

void GiftBoxInGameToCoinWindow::RegisterWindow() { PanelHelper::RegisterWindow(kType, Fill); }

GiftBoxInGameToCoinWindow* GiftBoxInGameToCoinWindow::Instance() { return gInstance; }

void GiftBoxInGameToCoinWindow::OfferThen(bool boxUnopened, std::function<void()> next) {
  // The level test is strict: a player standing exactly at kAfterGameLevelIndex gets no offer.
  const bool offer = boxUnopened && Platform().Native().IsRewardedVideoReady(kVideoUnit) &&
                     PlayerDataManager::Instance().IsNonPayer() &&
                     ProgressManager::Instance().CurrentLevel() > GiftBoxInGameManager::kAfterGameLevelIndex;
  // Held by a shared pointer so that the opening callback and the fallback below reach the same
  // function object.
  auto pending = std::make_shared<std::function<void()>>(std::move(next));
  const bool opened = offer && PanelHelper::Instance().OpenWindow(kType, [pending](Node* w) {
    if (auto* window = w ? w->GetComponent<GiftBoxInGameToCoinWindow>() : nullptr) window->OnClosed = std::move(*pending);
  });
  // With no offer, or when the window did not open, the step runs here; an empty `next` is
  // skipped, since calling an empty std::function throws.
  if (!opened && *pending) (*pending)();
}

void GiftBoxInGameToCoinWindow::Fill(Node& window) {
  using namespace dialog_layout;
  Node* ui = MakeDialog(window, kSortingOrder, {600, 620});
  MakeLabel(ui, "TextTitle", {0.5f, 0.11f}, {370, 80}, 50);
  Image* box = ui::MakeImage(ui, "GiftBox", "art/app/special/gift_box.svg", {0.5f, 0.38f}, {200, 200});
  box->SetRaycastTarget(false);
  MakeLabel(ui, "Text_1", {0.5f, 0.64f}, {500, 80}, 30);
  Button* get = MakeTextButton(ui, "ButtonGet", "art/ui/button_green.svg", {300, 110}, {0.5f, 0.86f}, "TextGet", 46);
  Image* film = ui::MakeImage(&get->GetNode(), "Video", "art/app/special/video.svg", {0.12f, 0.2f}, {56, 56});
  film->SetRaycastTarget(false);
  dialog_kit::LabelBeside(get->GetNode().FindChild("TextGet"), &film->GetNode());
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.05f});
  // Added last, so that the nodes Awake looks up by name already exist whenever it runs.
  window.AddComponent<GiftBoxInGameToCoinWindow>();
}

void GiftBoxInGameToCoinWindow::Awake() {
  gInstance = this;
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  mUI = w.FindChild("UI");
  using namespace dialog_layout;
  mTextTitle = FindLabel(w, "TextTitle");
  mText_1 = FindLabel(w, "Text_1");
  mTextGet = FindText(w, "TextGet");
  mButtonGet = FindButton(w, "ButtonGet");
  mButtonClose = FindButton(w, "ButtonClose");
  BindClicks();
  // One payout per offer: a late or repeated delivery finds nothing awaiting it.
  Platform().Dispatch().Register(RewardedVideoPlacement::giftBoxInGame_Coin, [] {
    GiftBoxInGameToCoinWindow* w = Instance();
    if (!w || !w->AwaitingVideo()) return;
    // Marked before the manager is told, so the window already reads as paid during whatever the
    // manager does in that call.
    w->paid_ = true;
    GiftBoxInGameManager::Instance().OnAfterGameAdRewarded();
  });
}

void GiftBoxInGameToCoinWindow::Start() {
  VideoOfferWindow::Start();
  Platform().AdFunnel().TrackAdShowButton(RewardedVideoPlacement::giftBoxInGame_Coin);
}

void GiftBoxInGameToCoinWindow::OnDestroy() {
  // An instance that gInstance no longer names must leave the handler alone: by then it belongs to
  // the window that took its place.
  if (gInstance != this) return;
  gInstance = nullptr;
  Platform().Dispatch().Unregister(RewardedVideoPlacement::giftBoxInGame_Coin);
}

void GiftBoxInGameToCoinWindow::OnEnable() {
  VideoOfferWindow::OnEnable();
  InsertScreenAdsManager::Instance().CountTrigger();
  SendMilestone("2_gamefinished_videogift_imp");
  PlayOpening();
}

void GiftBoxInGameToCoinWindow::Get_Click() {
  // A refused click ends here, before the milestone and the video.
  if (!ClickGet()) return;
  SendMilestone("2_gamefinished_videogift_ad_click");
  GameInterfaceManager& videos = Platform().Receiver();
  // Named before the video starts, and the same placement that Awake registered its payout handler
  // under.
  videos.SetCurrentPlacement(RewardedVideoPlacement::giftBoxInGame_Coin);
  videos.PlayVideoAds(kVideoUnit);
}

void GiftBoxInGameToCoinWindow::Close_Click() {
  if (!ClickClose()) return;
  PlayerDataManager& data = PlayerDataManager::Instance();
  // If blShowAdGameOver is already set, closing asks for no interstitial and leaves
  // blShowGifDlgInGame as it is.
  if (!data.blShowAdGameOver) {
    data.blShowGifDlgInGame = true;
    Platform().Native().ShowInterstitial();
  }
  // The window is hidden before the next step runs, so a screen opened by that step does not meet
  // this one still showing.
  UIHelper::UI_Close(mUI, mBG, [this] {
    PanelHelper::Instance().HideWindow(kType);
    RunClosed();
  });
}

void GiftBoxInGameToCoinWindow::WatchAd_CallBack() {
  SendMilestone("2_gamefinished_videogift_ad_imp");
  PlayerDataManager& data = PlayerDataManager::Instance();
  if (!data.blShowAdGameOver) data.blShowGifDlgInGame = true;
  closing_ = true;
  // Hidden directly, without the closing animation of Close_Click, because the coin pop-up takes
  // over at once.
  PanelHelper::Instance().HideWindow(kType);
  RewardItem coins;
  coins.Kind = ItemKind::gold;
  coins.Count = GiftBoxInGameManager::kAfterGameCoins;
  coins.IconName = "qox_shopItem_Coin";
  coins.Text = std::to_string(GiftBoxInGameManager::kAfterGameCoins);
  // Taken out of the member before the pop-up opens, so that a later RunClosed finds nothing and
  // the next screen is not started twice.
  auto next = std::move(OnClosed);
  OnClosed = nullptr;
  ItemGetWindow::Open(coins, [next = std::move(next)] {
    if (next) next();
  });
}

void GiftBoxInGameToCoinWindow::RunClosed() {
  auto next = std::move(OnClosed);
  // A moved-from std::function may still hold something, hence the explicit null. Emptying the
  // member before the call also keeps a new OnClosed, set during that call, from being wiped.
  OnClosed = nullptr;
  if (next) next();
}

}  // namespace pf
