/*
 * Shows the prompt that offers a free booster for a video before a level, and carries the player's
 * answer back to the caller. ShowFreeBoosterBeforeOffer checks the gates, stores the caller's two
 * callbacks in file-level variables and opens the window. Declining runs the plain start; watching
 * only requests the video, and PayFreeBoosterBeforeVideo later runs the paid start. Whichever
 * answer comes first clears both callbacks, so one offer starts at most one level.
 */
#include "level_ui/free_booster_before_window.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/free_booster_before_manager.hpp"
#include "platform/analytics/ad_funnel_analytics.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {

FreeBoosterBeforeWindow* FreeBoosterBeforeWindow::sInstance = nullptr;

namespace {

constexpr auto kPlacement = RewardedVideoPlacement::levelPreviewFreeProp;
constexpr const char* kVideoUnit = "tryagain";
constexpr Vec2 kPanelSize{600, 560};
constexpr float kNoThanksHeight = 70;

// An event that has no token is dropped silently.
void SendToken(const char* name) {
  const std::string& token = Platform().Analytics().TokenFor(name);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

Text* Label(Node* parent, const char* name, const char* text, float size, Vec2 anchor, Vec2 box) {
  Node* n = ui::MakeNode(parent, name, anchor, box);
  auto* t = n->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetAlign(TextAlign::Center);
  t->SetBestFit(true, size / 2);
  t->SetOutline(true, {0.11f, 0.17f, 0.35f, 1}, 3);
  // Labels lie on top of buttons, so they must not catch the taps meant for the button below.
  t->SetRaycastTarget(false);
  return t;
}

// What the map runs once the offer is answered: the level start, plain or after a paid video.
std::function<void()> gStart, gPaid;

// The parameter refers to gStart or gPaid itself, so the callback is moved out before both are
// cleared. Clearing comes before the call: a second answer then finds nothing to run, and a
// callback that sets up another offer does not have it wiped afterwards.
void Answer(std::function<void()>& chosen) {
  auto run = std::move(chosen);
  gStart = gPaid = nullptr;
  if (run) run();
}

}  // namespace

// The node names given here are the ones Awake looks up, so rename them in both places. The
// component is added last, when the nodes it searches for already exist.
void FreeBoosterBeforeWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* bg = ui::MakeStretched(&window, "BG");
  bg->AddComponent<Image>()->SetColor({0, 0, 0, kBackdropAlpha});
  Image* panel = ui::MakeImage(&window, "UI", "art/level_ui/start_free_panel.svg", {0.5f, 0.5f}, kPanelSize);
  Label(&panel->GetNode(), "TextTitle", "Free Reward", 52, {0.5f, 0}, {480, 70})->GetNode().Rect()->SetAnchoredPosition(
      {0, 27});
  Image* gift = ui::MakeImage(panel, "IconGift", "art/level_ui/start_free_gift.svg", {0.5f, 0.34f}, {160, 142});
  gift->SetRaycastTarget(false);
  Label(&panel->GetNode(), "TextDesc", "Watch a video to receive a free booster!", 32, {0.5f, 0.58f}, {500, 86});
  Button* ads = ui::MakeButton(panel, "ButtonAds", "art/level_ui/start_free_button.svg", {360, 100}, {0.5f, 0.81f});
  Image* film = ui::MakeImage(ads, "IconVideo", "art/level_ui/start_video_icon.svg", {0.13f, 0.5f}, {56, 46});
  film->SetRaycastTarget(false);
  Label(&ads->GetNode(), "TextAds", "Free Booster", 36, {0.58f, 0.5f}, {250, 70});
  dialog_kit::LabelBeside(ads->GetNode().FindChild("TextAds"), &film->GetNode());
  Button* no = ui::MakeButton(&window, "ButtonNoThanks", "art/level_ui/start_no_thanks.svg", {240, kNoThanksHeight},
                              {0.5f, 0.5f});
  // Puts the button below the panel: its offset is 560 / 2 + 70 = 350 from the centre, while the
  // panel ends at 280.
  no->GetNode().Rect()->SetAnchoredPosition({0, kPanelSize.y / 2 + 70});
  Label(&no->GetNode(), "TextNoThanks", "No, thanks", 34, {0.5f, 0.5f}, {240, kNoThanksHeight});
  window.AddComponent<FreeBoosterBeforeWindow>();
}

FreeBoosterBeforeWindow::FreeBoosterBeforeWindow() { sInstance = this; }

FreeBoosterBeforeWindow::~FreeBoosterBeforeWindow() {
  // A newer window may have taken over sInstance by now; only the current holder clears it.
  if (sInstance == this) sInstance = nullptr;
}

// A node that is not found is skipped here, and the later uses check each pointer before touching
// it.
void FreeBoosterBeforeWindow::Awake() {
  Node& w = GetNode();
  if (Node* bg = w.FindChild("BG")) mBG = bg->GetComponent<Image>();
  mUI = w.FindChild("UI");
  auto text = [&w](const char* name) {
    Node* n = w.FindDeep(name);
    return n ? n->GetComponent<Text>() : nullptr;
  };
  mTextTitle = text("TextTitle");
  mTextDesc = text("TextDesc");
  mTextAds = text("TextAds");
  mTextNoThanks = text("TextNoThanks");
  if (Node* b = w.FindDeep("ButtonAds")) mButtonAds = b->GetComponent<Button>();
  if (Node* b = w.FindDeep("ButtonNoThanks")) mButtonNoThanks = b->GetComponent<Button>();
}

void FreeBoosterBeforeWindow::Start() {
  if (mButtonNoThanks) mButtonNoThanks->OnClick([this] { NoThanks_Click(); });
  if (mButtonAds) mButtonAds->OnClick([this] { Ads_Click(); });
  // Takes the same path as the button, so leaving this way also answers the offer and starts the
  // level.
  mAc_ESC = [this](Node*) { NoThanks_Click(); };
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
}

void FreeBoosterBeforeWindow::ApplyTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "FreeRewardTitle");
  if (mTextDesc) cover_layout::ApplyText(*mTextDesc, "ReceiveOneGiftText");
  if (mTextAds) cover_layout::ApplyText(*mTextAds, "FreeBooster");
  if (mTextNoThanks) cover_layout::ApplyText(*mTextNoThanks, "NoThanks");
}

void FreeBoosterBeforeWindow::OnEnable() {
  WindowBase::OnEnable();
  SendToken("2_levelframe_video_ad_imp");
  if (mBG) {
    // An earlier showing leaves the backdrop at its final alpha, so it goes back to transparent or
    // the fade would have nothing to do.
    mBG->SetColor({0, 0, 0, 0});
    FadeTo(*mBG, kBackdropAlpha, 0.3f).Run();
  }
  if (mUI) UIHelper::UI_Open(mUI);
}

void FreeBoosterBeforeWindow::Setup(std::function<void()> onWatch, std::function<void()> onNoThanks) {
  OnWatch = std::move(onWatch);
  OnNoThanks = std::move(onNoThanks);
}

// The window stays open while the video is requested, because the payout is made only to a prompt
// that is still active.
void FreeBoosterBeforeWindow::Ads_Click() {
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  if (OnWatch) OnWatch();
}

void FreeBoosterBeforeWindow::NoThanks_Click() {
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  PanelHelper::Instance().HideWindow(kType);
  // Runs a copy, since the callback may lead to a new Setup or to the end of this window while it
  // is still executing.
  auto no = OnNoThanks;
  if (no) no();
}

// False means that no prompt opened and neither callback will run, so starting the level stays
// with the caller. True hands the start over to the player's answer.
bool ShowFreeBoosterBeforeOffer(std::function<void()> start, std::function<void()> paid) {
  auto& offers = FreeBoosterBeforeManager::Instance();
  if (!Platform().Native().IsRewardedVideoReady(kVideoUnit) || !offers.CanOffer()) return false;
  // Stored before the window opens, so an answer finds them as soon as the buttons can be tapped.
  // The handlers below capture nothing and read these variables at the time of the tap.
  gStart = std::move(start);
  gPaid = std::move(paid);
  Platform().AdFunnel().TrackAdShowButton(kPlacement);
  const bool opened = PanelHelper::Instance().OpenWindow(FreeBoosterBeforeWindow::kType, [](Node* w) {
    if (auto* prompt = w->GetComponent<FreeBoosterBeforeWindow>())
      prompt->Setup(
          [] {
            auto& receiver = Platform().Receiver();
            if (receiver.PendingVideo()) return;  // one video at a time
            receiver.SetCurrentPlacement(kPlacement);
            receiver.PlayVideoAds(kVideoUnit);
            SendToken("2_levelframe_video_ad_click");
          },
          [] { Answer(gStart); });
  });
  if (!opened) {
    // Without a prompt nobody can answer, and a leftover gPaid would look like a waiting offer.
    gStart = gPaid = nullptr;
    return false;
  }
  // Counted only after a successful opening, so a failed one uses up neither the daily limit nor
  // the waiting time.
  offers.CountOfferShown();
  return true;
}

void PayFreeBoosterBeforeVideo() {
  // Only the prompt that asked for the video is paid, once: its answer starts the level.
  FreeBoosterBeforeWindow* prompt = FreeBoosterBeforeWindow::Instance();
  // An empty gPaid means the offer was already answered, so a repeated payout stops here and does
  // not raise the total.
  if (!prompt || !prompt->GetNode().ActiveInHierarchy() || !gPaid) return;
  auto& offers = FreeBoosterBeforeManager::Instance();
  offers.SetTotalCount(offers.TotalCount() + 1);
  // Hides the window directly: going through NoThanks_Click would run the plain start and clear
  // gPaid before it could be used.
  PanelHelper::Instance().HideWindow(FreeBoosterBeforeWindow::kType);
  Answer(gPaid);
}

}  // namespace pf
