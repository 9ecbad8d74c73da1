/*
 * Builds and runs the pop-up that offers coins for watching a video. Fill lays out the nodes and
 * adds the component, and Awake finds those nodes again by name, so a rename in one needs the same
 * change in the other. Get_Click asks for the video; its reward comes back through the dispatcher
 * to Ads_CallBack, which hides the window, claims the coins and shows them. Close_Click is the way
 * out without a reward. Both exits pass on the stored close callback, which is emptied as it is
 * taken, so a callback that was set runs at most once.
 */
#include "map/gift_box_lv_window.hpp"

#include <string>

#include "engine/scene/node.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "map/gift_box_lv_pop_manager.hpp"
#include "map/home_ui.hpp"
#include "platform/analytics/ad_funnel_analytics.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "platform/platform_bridge.hpp"
#include "player/reward_item.hpp"

namespace pf {
namespace {

// The reward handler reads this pointer at delivery time instead of capturing a window, so a
// reward that arrives after the window is gone finds null and stops.
GiftBox_Lv_Window* gInstance = nullptr;

void SendMilestone(const char* name) {
  const std::string& token = Platform().Analytics().TokenFor(name);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

}  // namespace

void GiftBox_Lv_Window::RegisterWindow() { PanelHelper::RegisterWindow(kType, Fill); }

GiftBox_Lv_Window* GiftBox_Lv_Window::Instance() { return gInstance; }

void GiftBox_Lv_Window::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  home_ui::MakeBackdrop(window);
  Node* ui = home_ui::MakePanel(window, {600, 620});
  home_ui::MakeLabel(ui, "TextTitle", {0.5f, 0.11f}, {370, 80}, 50, home_ui::kDark);  // clear of the close button
  Image* box = ui::MakeImage(ui, "GiftBox", "art/app/special/gift_box.svg", {0.5f, 0.38f}, {200, 200});
  box->SetRaycastTarget(false);
  Text* desc = home_ui::MakeLabel(ui, "Text_1", {0.5f, 0.64f}, {500, 80}, 30, home_ui::kDark);
  desc->SetWrap(true);
  Button* get = home_ui::MakeTextButton(ui, "ButtonGet", "art/ui/button_green.svg", {300, 110}, {0.5f, 0.86f}, "Open");
  Image* film = ui::MakeImage(&get->GetNode(), "Video", "art/app/special/video.svg", {0.12f, 0.2f}, {56, 56});
  film->SetRaycastTarget(false);
  dialog_kit::LabelBeside(get->GetNode().FindChild("Text"), &film->GetNode());
  home_ui::Centre(&ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.05f})->GetNode());
  // Added once the nodes exist, because Awake looks them up.
  window.AddComponent<GiftBox_Lv_Window>();
}

void GiftBox_Lv_Window::Awake() {
  gInstance = this;
  Node& w = GetNode();
  mBG = w.FindChild("BG");
  mUI = w.FindChild("UI");
  mTextTitle = home_ui::FindText(w, "TextTitleLabel");
  mText_1 = home_ui::FindText(w, "Text_1Label");
  mButtonGet = home_ui::FindButton(w, "ButtonGet");
  mButtonClose = home_ui::FindButton(w, "ButtonClose");
  if (mButtonGet) mTextGet = home_ui::FindText(mButtonGet->GetNode(), "Text");
  BindClicks();
  // One payout per showing: a late or repeated delivery finds nothing awaiting it.
  Platform().Dispatch().Register(RewardedVideoPlacement::giftBox_Lv, [] {
    GiftBox_Lv_Window* w = Instance();
    if (!w || !w->AwaitingVideo()) return;
    SendMilestone("2_returnmain_videogift_reward");
    w->Ads_CallBack();
  });
}

void GiftBox_Lv_Window::Start() {
  VideoOfferWindow::Start();
  Platform().AdFunnel().TrackAdShowButton(RewardedVideoPlacement::giftBox_Lv);
}

void GiftBox_Lv_Window::OnDestroy() {
  // If a newer window has already taken gInstance, the reward handler belongs to it, and
  // destroying the older one must leave both alone.
  if (gInstance != this) return;
  gInstance = nullptr;
  Platform().Dispatch().Unregister(RewardedVideoPlacement::giftBox_Lv);
}

void GiftBox_Lv_Window::OnEnable() {
  VideoOfferWindow::OnEnable();
  SendMilestone("2_returnmain_videogift_imp");
  PlayOpening();
}

void GiftBox_Lv_Window::Get_Click() {
  // A refused click ends here, before the milestone is sent or a video is asked for.
  if (!ClickGet()) return;
  SendMilestone("2_returnmain_videogift_ad_click");
  GameInterfaceManager& videos = Platform().Receiver();
  // This must be the placement registered in Awake, and it has to be set before the video starts.
  videos.SetCurrentPlacement(RewardedVideoPlacement::giftBox_Lv);
  videos.PlayVideoAds(kVideoUnit);
}

void GiftBox_Lv_Window::Close_Click() {
  if (!ClickClose()) return;
  // The follow-up waits for UI_Close to finish, and the window is hidden before it runs, so a
  // window opened by the follow-up does not meet this one still showing.
  UIHelper::UI_Close(mUI, mBG, [this] {
    PanelHelper::Instance().HideWindow(kType);
    if (auto next = TakeCloseCallback()) next();
  });
}

void GiftBox_Lv_Window::Ads_CallBack() {
  // Both flags are raised before the hide, so code that runs during it already sees the offer as
  // paid and closing.
  paid_ = closing_ = true;
  PanelHelper::Instance().HideWindow(kType);
  GiftBoxLvPopManager::Instance().ClaimCoins();
  SendMilestone("2_returnmain_videogift_ad_imp");
  RewardItem coins;
  coins.Kind = ItemKind::gold;
  coins.Count = GiftBoxLvPopManager::kCoins;
  coins.IconName = "qox_shopItem_Coin";
  coins.Text = std::to_string(GiftBoxLvPopManager::kCoins);
  // The callback is handed to the coin pop-up instead of being called here; calling it now would
  // start the next step while the coins are still on show.
  ShowItemGet(coins, TakeCloseCallback());
}

std::function<void()> GiftBox_Lv_Window::TakeCloseCallback() {
  auto next = std::move(closeCallback_);
  // A moved-from std::function is left in an unspecified state, so this assignment is what
  // guarantees that a second take returns nothing.
  closeCallback_ = nullptr;
  return next;
}

}  // namespace pf
