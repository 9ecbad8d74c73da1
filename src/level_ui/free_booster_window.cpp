/*
 * Builds and runs a small offer panel that ends in one of two callbacks: the video paid, or the
 * player closed it. Fill makes the nodes, Awake finds them again by name, Start wires the buttons
 * once, and OnEnable makes the window ready for another showing. Both ends pass through Finish,
 * which marks the offer done, arranges the hiding and runs the callback; Update does the hiding
 * later. SetCallbacks has to come before the player can answer, since an empty callback is skipped
 * and the window just hides.
 */
#include "level_ui/free_booster_window.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/fail_window.hpp"
#include "level_ui/free_booster_after_manager.hpp"
#include "platform/analytics/ad_funnel_analytics.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {

FreeBoosterWindow* FreeBoosterWindow::sInstance = nullptr;

namespace {

constexpr auto kPlacement = RewardedVideoPlacement::fail_3_ads;
constexpr Vec2 kPanelSize{600, 620};

}  // namespace

void FreeBoosterWindow::Fill(Node& window) {
  Node* ui = &FailPanel(window, kSortingOrder, kPanelSize);
  FailLabel(ui, "TextTitle", "Extra Moves", 48, {0.5f, 0.1f}, {360, 70}, false);
  Image* icon = ui::MakeImage(ui, "IconMoves", "art/app/fail/moves_plus.svg", {0.5f, 0.36f}, {160, 160});
  icon->SetRaycastTarget(false);
  FailLabel(&icon->GetNode(), "TextMovesNum", "5", 44, {0.8f, 0.85f}, {80, 60}, true);
  Text* desc = FailLabel(ui, "TextDesc", "", 30, {0.5f, 0.62f}, {500, 100}, false);
  desc->SetWrap(true);
  Button* ads = ui::MakeButton(ui, "ButtonAds", "art/ui/button_green.svg", {300, 104}, {0.5f, 0.84f});
  ads->GetNode().GetComponent<Image>()->SetSlice({44, 40, 44, 48});
  Image* film = ui::MakeImage(ads, "IconVideo", "art/level_ui/start_video_icon.svg", {0.18f, 0.46f}, {56, 46});
  film->SetRaycastTarget(false);
  FailLabel(&ads->GetNode(), "TextAds", "Go", 40, {0.6f, 0.46f}, {180, 70}, true);
  dialog_kit::LabelBeside(ads->GetNode().FindChild("TextAdsBox"), &film->GetNode());
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.05f});
  // Added last, when the nodes that Awake looks up by name are in place.
  window.AddComponent<FreeBoosterWindow>();
}

FreeBoosterWindow::FreeBoosterWindow() { sInstance = this; }

FreeBoosterWindow::~FreeBoosterWindow() {
  // A newer window may have taken the pointer already, so only the owner clears it.
  if (sInstance == this) sInstance = nullptr;
}

void FreeBoosterWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  auto text = [&w](const char* name) { return FailText(w, name); };
  mTextTitle = text("TextTitle");
  mTextDesc = text("TextDesc");
  mTextAds = text("TextAds");
  mButtonAds = FailButton(w, "ButtonAds");
  mButtonClose = FailButton(w, "ButtonClose");
}

void FreeBoosterWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonAds) mButtonAds->OnClick([this] { Ads_Click(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  // Once per window: the offer's funnel counts windows made, not showings.
  Platform().AdFunnel().TrackAdShowButton(kPlacement);
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void FreeBoosterWindow::OnEnable() {
  WindowBase::OnEnable();
  // If the window is shown again, done_ is still true from the last answer; without this reset
  // Shown() would stay false and both buttons would do nothing but click.
  done_ = false;
  hideInFrames_ = -1;
  UIHelper::UI_Open(mUI, mBG);
}

void FreeBoosterWindow::RefreshTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "MoreSteps");
  if (mTextDesc) cover_layout::ApplyText(*mTextDesc, "MoreStepsDesc");
  if (mTextAds) cover_layout::ApplyText(*mTextAds, "Go");
}

void FreeBoosterWindow::SetCallbacks(std::function<void()> videoPaid, std::function<void()> closed) {
  videoPaid_ = std::move(videoPaid);
  closed_ = std::move(closed);
}

bool FreeBoosterWindow::Shown() const { return GetNode().ActiveInHierarchy() && !done_; }

void FreeBoosterWindow::Ads_Click() {
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  if (!Shown()) return;
  GameInterfaceManager& receiver = Platform().Receiver();
  if (receiver.PendingVideo()) return;  // one video at a time
  receiver.SetCurrentPlacement(kPlacement);
  receiver.PlayVideoAds(kVideoUnit);  // with no video ready it shows its tip and the offer stays
}

void FreeBoosterWindow::OnAdRewarded() {
  if (!Shown()) return;
  Finish(videoPaid_);
  // The callback has run by now, so it saw the total without this video.
  auto& counter = FreeBoosterAfterManager::Instance();
  counter.SetTotalCount(counter.GetTotalCount() + 1);
}

void FreeBoosterWindow::Close_Click() {
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  if (!Shown()) return;
  Finish(closed_);
}

// done_ is set before the action runs, so a second tap or reward, even one made from inside the
// action, fails the Shown() test. The action comes by value: the running copy survives if it calls
// SetCallbacks and replaces the members.
void FreeBoosterWindow::Finish(std::function<void()> action) {
  done_ = true;
  hideInFrames_ = 1;
  if (action) action();
}

void FreeBoosterWindow::Update(const FrameClock&) {
  // Finish sets 1: the first Update finds 1 and leaves 0, the second finds 0 and hides the window.
  // At -1 nothing is pending.
  if (hideInFrames_ >= 0 && hideInFrames_-- == 0) {
    hideInFrames_ = -1;
    PanelHelper::Instance().HideWindow(kType);
  }
}

}  // namespace pf
