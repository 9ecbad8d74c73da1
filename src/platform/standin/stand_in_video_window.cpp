/*
 * Runs the desktop video panel: a countdown that ends as watched, or as unwatched when the player
 * closes it early. OnEnable restarts the countdown and Update advances it each frame until it runs
 * out. The close button, the back key and the countdown's end all go through Finish, which reports
 * to the desktop device and then hides the window. OnDisable reports the remaining case, a window
 * hidden from outside. The flag finished_ links these paths, so one showing gives one report.
 */
#include "platform/standin/stand_in_video_window.hpp"

#include "frame/localization/localization_manager.hpp"
#include "frame/windows/panel_helper.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "platform/native/desktop_device.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/rewarded_video_placement.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/standin/stand_in_layout.hpp"

namespace pf {
namespace {
constexpr Vec2 kScreenSize{600, 400};
constexpr Vec2 kScreenPosition{0, -120};
constexpr Vec2 kProgressSize{480, 48};
constexpr Vec2 kProgressPosition{0, 180};
constexpr Vec2 kCountdownPosition{0, 260};
constexpr Vec2 kTitlePosition{0, -420};
constexpr Vec2 kPlacementPosition{0, 115};
constexpr Vec2 kCloseSize{96, 96};
constexpr Vec2 kCloseFromTopRight{-72, 72};
constexpr const char* kCountdownKey = "StandInVideoCountdown";

// What the offered video pays, in the player's words; the store's unit name means nothing to them.
const char* PurposeKey(std::optional<RewardedVideoPlacement> pending) {
  using P = RewardedVideoPlacement;
  // With no video pending there is no placement to read, so the general reward text is used.
  if (!pending) return "StandInVideoForReward";
  const int n = static_cast<int>(*pending);
  // Pet work uses a run of eight numbers, offset + 1 to offset + 8, with the offset itself left
  // out. The range is tested before the switch, which handles only single placements.
  if (n > kPetWorkPlacementOffset && n <= kPetWorkPlacementOffset + 8) return "StandInVideoForPetWork";
  switch (*pending) {
    case P::freeCoin_ShopUI:
    case P::freeCoin_LvUI:
    case P::giftBoxInGame_Coin:
    case P::giftBox_Lv: return "StandInVideoForCoins";
    case P::levelPreviewFreeProp:
    case P::failFreeProp:
    case P::replayWatchAd:
    case P::giftBoxInGame_Prop:
    case P::fail_3_ads:
    case P::free_reward: return "StandInVideoForBooster";
    case P::watchAdsToAddMoves: return "StandInVideoForMoves";
    case P::watchAdsToAddLive: return "StandInVideoForLife";
    case P::turnTableAds:
    case P::luckDraw_Ads: return "StandInVideoForSpin";
    case P::signInPrizeDouble:
    case P::gold_level_double:
    case P::mini_game_double:
    case P::snowman_2021_ads_double: return "StandInVideoForDouble";
    case P::adsToPower_InGame: return "StandInVideoForPetPower";
    case P::treasureBoxAds:
    case P::levelChestAds: return "StandInVideoForChest";
    // A placement not listed above still gets a true, if general, text, so a new one works before
    // it has its own case.
    default: return "StandInVideoForReward";
  }
}
}  // namespace

void StandInVideoWindow::Fill(Node& window) {
  using namespace stand_in_layout;
  MakeCanvas(window, kSortingOrder);
  MakeBackdrop(window, "art/platform/video_backdrop.svg");
  ui::MakeImage(&window, "ImageScreen", "art/platform/video_screen.svg", {0.5f, 0.5f}, kScreenSize)
      ->GetNode()
      .Rect()
      ->SetAnchoredPosition(kScreenPosition);
  MakeLabel(&window, "TextTitle", "Video", 56, kTitlePosition, {600, 80}, true);
  MakeLabel(&window, "TextPlacement", "", 28, kPlacementPosition, {600, 40}, true);
  MakeProgressBar(window, kProgressPosition, kProgressSize);
  MakeLabel(&window, "TextCountdown", "Reward in 5 s", 40, kCountdownPosition, {600, 60}, true);
  Button* close = ui::MakeButton(&window, "ButtonClose", "art/ui/button_close.svg", kCloseSize, {1, 0});
  // With the pivot in the middle, the offset below places the button's centre 72 left of and 72
  // under the top right corner. Half of its 96 is 48, which leaves 24 to both screen edges.
  close->GetNode().Rect()->SetPivot({0.5f, 0.5f});
  close->GetNode().Rect()->SetAnchoredPosition(kCloseFromTopRight);
  // Comes after the children, since Awake finds them by name.
  window.AddComponent<StandInVideoWindow>();
}

void StandInVideoWindow::Awake() {
  Node& n = GetNode();
  auto text = [&](const char* name) -> Text* {
    Node* c = n.FindDeep(name);
    return c ? c->GetComponent<Text>() : nullptr;
  };
  mTextTitle = text("TextTitle");
  mTextPlacement = text("TextPlacement");
  mTextCountdown = text("TextCountdown");
  // A node that is not found leaves its pointer null, as declared in the header.
  if (Node* p = n.FindDeep("ImageProgress")) mImageProgress = p->GetComponent<Image>();
  if (Node* b = n.FindChild("ButtonClose")) mButtonClose = b->GetComponent<Button>();
  if (mButtonClose)
    mButtonClose->OnClick([this] {
      stand_in_layout::PlayButtonSound();
      Finish(false);
    });
}

void StandInVideoWindow::Start() {
  // The back key counts as closing early, the same as the close button.
  mAc_ESC = [this](Node*) { Finish(false); };
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void StandInVideoWindow::OnEnable() {
  WindowBase::OnEnable();
  // Restarted before RefreshTexts, which draws the countdown and would otherwise show the state
  // left from the last showing.
  countdown_.Restart(kStandInVideoSeconds);
  // Opens this showing for one report; until the first showing the flag is true, so OnDisable
  // stays silent.
  finished_ = false;
  RefreshTexts();
}

void StandInVideoWindow::OnDisable() {
  // Hidden before the end (a driver close, a scene switch): the player did not watch it.
  if (!finished_) Report(false);
}

void StandInVideoWindow::Update(const FrameClock& clock) {
  if (finished_) return;
  // Unscaled time keeps the video running at real speed even if game time is slowed or stopped. On
  // the tick that ends it, the window closes without drawing the countdown again.
  if (countdown_.Tick(clock.UnscaledDelta())) {
    Finish(true);
    return;
  }
  countdown_.Show(mImageProgress, mTextCountdown, kCountdownKey);
}

void StandInVideoWindow::Report(bool watched_to_end) {
  // Set before the call to the device, so a hide caused by its answer cannot report the same video
  // again as unwatched.
  finished_ = true;
  if (DesktopDevice* device = stand_in_layout::Desktop()) device->ReportVideo(watched_to_end);
}

void StandInVideoWindow::Finish(bool watched_to_end) {
  if (finished_) return;
  // The report must come before the hide: OnDisable would otherwise see an unfinished video and
  // report a fully watched one as unpaid.
  Report(watched_to_end);
  PanelHelper::Instance().HideWindow(kType);
}

// Runs at each showing and on a language change, and asks the receiver for the pending video each
// time, so the purpose line follows the current offer.
void StandInVideoWindow::RefreshTexts() {
  stand_in_layout::ApplyText(mTextTitle, "StandInVideoTitle");
  stand_in_layout::ApplyText(mTextPlacement, PurposeKey(Platform().Receiver().PendingVideo()));
  countdown_.ShowAnew(mImageProgress, mTextCountdown, kCountdownKey);
}

}  // namespace pf
