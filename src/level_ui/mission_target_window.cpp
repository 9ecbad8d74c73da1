/*
 * Builds the goal dialog, runs its timed showing and handles the free-bonus video. Fill creates
 * the nodes under fixed names, Awake finds them again by those names, and OnEnable starts
 * ShowGameTarget, which drops the panel, holds it and passes on to SlideOut. A tap stops that task
 * and starts SlideOut directly, so sequence_ holds whichever task now drives the dialog. closing_
 * marks that the way out has begun. The video's payout comes in through a static method, because
 * it can arrive when no dialog is showing.
 */
#include "level_ui/mission_target_window.hpp"

#include <algorithm>

#include "board/core/game_play.hpp"
#include "level_ui/target_element.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "level_ui/goal_tips_manager.hpp"
#include "platform/analytics/ad_funnel_analytics.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/progress_manager.hpp"

namespace pf {

MissionTargetWindow* MissionTargetWindow::sInstance = nullptr;
// A one-shot request: ShowGameTarget clears it when it starts the fade, so a later showing has its
// backdrop at full strength at once unless the flag is set again.
bool MissionTargetWindow::mFadeIn = false;
std::function<void()> MissionTargetWindow::sLatePrize;

namespace {

constexpr Vec2 kPanelSize{640, 470};
constexpr float kAbove = -1000;  // canvas y runs down: above the screen
constexpr float kDropped = 50;
constexpr float kEntryStep = 150;
constexpr float kBackdropAlpha = 0.8f;
constexpr auto kPlacement = RewardedVideoPlacement::missionTarget_ads;

// Events are looked up by name, and one with an empty token is skipped instead of being sent.
void SendToken(const char* name) {
  const std::string& token = Platform().Analytics().TokenFor(name);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

RectTransform& PanelRect(Node* ui) { return *ui->Rect(); }

}  // namespace

void MissionTargetElement::SetTarget(const TargetData& target) {
  Target = target;
  if (mIcon) mIcon->SetOverrideSprite(TargetElement::IconFor(target));
  if (mTextNum) {
    mTextNum->SetText(std::to_string(target.required));
    mTextNum->SetBold(false);
  }
}

// The node names are a contract with Awake, which looks up "UI", "Entry0", "Line0" and the rest by
// text. Renaming one here without changing Awake leaves that member null.
void MissionTargetWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  Node* bg = ui::MakeStretched(&window, "BG");
  auto* bgImage = bg->AddComponent<Image>();
  bgImage->SetColor({0, 0, 0, kBackdropAlpha});
  // A tap anywhere closes the dialog early.
  Node* speed = ui::MakeStretched(&window, "ButtonSpeedUp");
  auto* speedImage = speed->AddComponent<Image>();
  speedImage->SetColor({0, 0, 0, 0});
  speed->AddComponent<Button>();

  // The panel comes after the full-screen tap button and takes no raycasts, nor do its pictures
  // and texts, so a tap on them still counts as a tap to speed up. The ads button is the
  // exception.
  Image* panel = ui::MakeImage(&window, "UI", "art/level_ui/start_goal_panel.svg", {0.5f, 0.5f}, kPanelSize);
  panel->SetRaycastTarget(false);
  Node* title = ui::MakeNode(panel, "TextGoal", {0.5f, 0}, {420, 70});
  title->Rect()->SetAnchoredPosition({0, 29});
  auto* titleText = title->AddComponent<Text>();
  titleText->SetText("Goal");
  titleText->SetFontSize(54);
  titleText->SetAlign(TextAlign::Center);
  titleText->SetOutline(true, {0.11f, 0.17f, 0.35f, 1}, 3);
  titleText->SetRaycastTarget(false);
  for (int i = 0; i < kMaxEntries; ++i) {
    Node* entry = ui::MakeNode(panel, "Entry" + std::to_string(i), {0.5f, 0.5f}, {130, 150});
    Image* icon = ui::MakeImage(entry, "Icon", "", {0.5f, 0.4f}, {96, 96});
    icon->SetRaycastTarget(false);
    Node* num = ui::MakeNode(entry, "TextNum", {0.5f, 1}, {130, 50});
    auto* numText = num->AddComponent<Text>();
    numText->SetFontSize(40);
    numText->SetAlign(TextAlign::Center);
    numText->SetOutline(true, {0.11f, 0.17f, 0.35f, 1}, 3);
    numText->SetRaycastTarget(false);
    // Separators stand between entries, so there is one fewer of them: four entries get Line0 to
    // Line2.
    if (i + 1 < kMaxEntries) {
      Image* line = ui::MakeImage(panel, "Line" + std::to_string(i), "art/level_ui/start_goal_line.svg", {0.5f, 0.5f},
                                  {6, 110});
      line->SetRaycastTarget(false);
    }
  }
  Node* ads = ui::MakeNode(panel, "AdsGroup", {0.5f, 1}, {300, 100});
  ads->Rect()->SetAnchoredPosition({0, -26});
  Button* adsButton = ui::MakeButton(ads, "ButtonAds", "art/level_ui/start_free_button.svg", {300, 100});
  Image* video = ui::MakeImage(adsButton, "IconVideo", "art/level_ui/start_video_icon.svg", {0.2f, 0.5f}, {64, 52});
  video->SetRaycastTarget(false);
  Node* adsLabel = ui::MakeNode(adsButton, "TextAds", {0.6f, 0.5f}, {170, 70});
  auto* adsText = adsLabel->AddComponent<Text>();
  adsText->SetText("Free");
  adsText->SetFontSize(44);
  adsText->SetAlign(TextAlign::Center);
  adsText->SetBestFit(true, 20);
  adsText->SetOutline(true, {0.1f, 0.35f, 0.1f, 1}, 3);
  adsText->SetRaycastTarget(false);
  // It starts hidden because RefreshAdsOffer counts an impression when the group goes from hidden
  // to shown.
  ads->SetActive(false);
  window.AddComponent<MissionTargetWindow>();
}

MissionTargetWindow::MissionTargetWindow() { sInstance = this; }

MissionTargetWindow::~MissionTargetWindow() {
  // A newer window may have registered itself already, and destroying the older one must not clear
  // that pointer.
  if (sInstance == this) sInstance = nullptr;
}

void MissionTargetWindow::Awake() {
  Node& w = GetNode();
  if (Node* bg = w.FindChild("BG")) mBG = bg->GetComponent<Image>();
  if (Node* speed = w.FindChild("ButtonSpeedUp")) mButtonSpeedUp = speed->GetComponent<Button>();
  mUI = w.FindChild("UI");
  if (!mUI) return;
  if (Node* t = mUI->FindChild("TextGoal")) mTextGoal = t->GetComponent<Text>();
  for (int i = 0; i < kMaxEntries; ++i) {
    Node* entry = mUI->FindChild("Entry" + std::to_string(i));
    if (!entry) continue;
    MissionTargetElement e;
    e.node = entry;
    if (Node* icon = entry->FindChild("Icon")) e.mIcon = icon->GetComponent<Image>();
    if (Node* num = entry->FindChild("TextNum")) e.mTextNum = num->GetComponent<Text>();
    mTargetElementList.push_back(e);
    if (Node* line = mUI->FindChild("Line" + std::to_string(i))) mV_Line_List.push_back(line);
  }
  mAdsGroup = mUI->FindChild("AdsGroup");
  if (Node* b = mUI->FindDeep("ButtonAds")) mButtonAds = b->GetComponent<Button>();
  if (Node* t = mUI->FindDeep("TextAds")) mTextAds = t->GetComponent<Text>();
}

void MissionTargetWindow::Start() {
  if (mButtonSpeedUp) mButtonSpeedUp->OnClick([this] { SpeedUp_Click(); });
  if (mButtonAds) mButtonAds->OnClick([this] { Ads_Click(); });
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
  mAc_ESC = [](Node*) {};  // the back key does nothing while the goals show
}

void MissionTargetWindow::ApplyTexts() {
  if (mTextGoal) cover_layout::ApplyText(*mTextGoal, "Goal");
  if (mTextAds) cover_layout::ApplyText(*mTextAds, "Free");
}

// Each showing starts from the same state: panel above the screen, tap button off, closing_
// cleared. The goals are not filled in here but later, in ShowGameTarget.
void MissionTargetWindow::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  if (mButtonSpeedUp) mButtonSpeedUp->GetNode().SetActive(false);
  if (mUI) PanelRect(mUI).SetAnchoredPosition({0, kAbove});
  sequence_ = Tasks().Start(this, ShowGameTarget(kShowDelay));
  RefreshAdsOffer();
}

void MissionTargetWindow::OnDisable() {
  sequence_ = {};
  closing_ = false;
}

bool MissionTargetWindow::Shown() const { return GetNode().ActiveInHierarchy(); }
bool MissionTargetWindow::AdsOffered() const { return mAdsGroup && mAdsGroup->ActiveSelf(); }

// True while the receiver still has this dialog's video pending. It holds SlideOut back, hides the
// offer and turns away a second tap on the ads button.
bool MissionTargetWindow::WaitingForVideo() const {
  return Platform().Receiver().PendingVideo() == kPlacement;
}

// With the default times the panel starts to move after 0.8 + 0.5 = 1.3 seconds, lands at 1.6, and
// SlideOut begins at 2.8 unless a tap comes first.
Task MissionTargetWindow::ShowGameTarget(double delay) {
  co_await Seconds(delay);
  if (mUI) PanelRect(mUI).SetAnchoredPosition({0, kAbove});
  if (mBG) {
    if (mFadeIn) {
      mFadeIn = false;
      mBG->SetColor({0, 0, 0, 0});
      FadeTo(*mBG, kBackdropAlpha, kSlide).Run();
    } else {
      mBG->SetColor({0, 0, 0, kBackdropAlpha});
    }
  }
  RefreshEntries();
  co_await Seconds(kDropDelay);
  AudioManager::Instance().PlaySound("qox_dialogin");
  if (mUI) co_await WaitTween(AnchoredMoveTo(PanelRect(mUI), {0, kDropped}, kSlide, Ease::OutBack).Run());
  // Taps count from here on, once the panel has landed; SpeedUp_Click turns them away while this
  // node is off.
  if (mButtonSpeedUp) mButtonSpeedUp->GetNode().SetActive(true);
  co_await Seconds(kShown);
  co_await SlideOut(false);
}

Task MissionTargetWindow::SlideOut(bool speedUp) {
  // A video the dialog started holds it: its payout lands while the goals still show.
  co_await While([this] { return WaitingForVideo(); });
  if (closing_) co_return;
  // Set after the wait for the video, not before it. From here SpeedUp_Click returns early, so the
  // slide cannot be started over.
  closing_ = true;
  if (!speedUp) AudioManager::Instance().PlaySound("qox_dialogout");
  if (mBG) FadeTo(*mBG, 0, kSlide).Run();
  if (mUI)
    co_await WaitTween(
        AnchoredMoveTo(PanelRect(mUI), {0, kAbove}, kSlide, speedUp ? Ease::OutSine : Ease::InBack).Run());
  // The callback runs while the window is still active, and the window is hidden one frame later.
  ToClose();
  co_await NextFrame();
  PanelHelper::Instance().HideWindow(kType);
}

// Fills as many entries as there are goals and hides the others. Goals beyond the built entries
// get no picture.
void MissionTargetWindow::RefreshEntries() {
  const int n = int(targets_.size());
  for (int i = 0; i < int(mTargetElementList.size()); ++i) {
    MissionTargetElement& e = mTargetElementList[size_t(i)];
    e.node->SetActive(i < n);
    if (i < n) e.SetTarget(targets_[size_t(i)]);
  }
  for (int i = 0; i < int(mV_Line_List.size()); ++i) mV_Line_List[size_t(i)]->SetActive(i < n - 1);
  // The shown entries sit side by side around the centre, each separator between two.
  const float left = -kEntryStep * float(std::max(0, n - 1)) / 2;
  // Three goals give left = -150, so the entries stand at -150, 0 and 150 and the separators at
  // -75 and 75. A single goal sits at 0 with no separator.
  for (int i = 0; i < n && i < int(mTargetElementList.size()); ++i)
    mTargetElementList[size_t(i)].node->Rect()->SetAnchoredPosition({left + kEntryStep * float(i), -30});
  for (int i = 0; i + 1 < n && i < int(mV_Line_List.size()); ++i)
    mV_Line_List[size_t(i)]->Rect()->SetAnchoredPosition({left + kEntryStep * (float(i) + 0.5f), -30});
}

// Level index 0 ignores the tap, so there the dialog runs its full time.
void MissionTargetWindow::SpeedUp_Click() {
  if (ProgressManager::Instance().CurrentLevel() == 0) return;
  if (!mButtonSpeedUp || !mButtonSpeedUp->GetNode().ActiveSelf() || closing_) return;
  mButtonSpeedUp->GetNode().SetActive(false);
  // The running task must stop first, or it would reach its own SlideOut while the new one is
  // already moving the panel.
  sequence_.Stop();
  sequence_ = Tasks().Start(this, SlideOut(true));
}

// The offer is for a start without a bonus: extra start moves hide it, and so does a chosen
// booster that is free and did not come from the streak box. A free booster from the streak box
// does not count.
void MissionTargetWindow::RefreshAdsOffer() {
  if (!mAdsGroup) return;
  const GameStatus& s = GamePlay::mGameStatus;
  bool hide = s.startExtraMoves > 0 || ProgressManager::Instance().CurrentLevel() < kVideoFromLevel;
  for (const SelectedBooster& b : s.chosenBoosters) hide |= b.isFree && !b.fromStreakBox;
  // A video already on its way (a second showing) is not offered again.
  hide = hide || WaitingForVideo() || !Platform().Native().IsRewardedVideoReady(kVideoUnit);
  // The earlier state is read before it changes, so calling this again while the offer stays up
  // reports no second impression.
  const bool was = mAdsGroup->ActiveSelf();
  mAdsGroup->SetActive(!hide);
  if (hide || was) return;
  SendToken("2_levelframe_video_ad_imp");
  Platform().AdFunnel().TrackAdShowButton(kPlacement);
}

void MissionTargetWindow::Ads_Click() {
  AudioManager::Instance().PlaySound("qox_sound_button_clicked");
  if (!AdsOffered() || WaitingForVideo()) return;
  auto& receiver = Platform().Receiver();
  // The placement is set before the video starts, so the receiver knows which offer the video
  // belongs to.
  receiver.SetCurrentPlacement(kPlacement);
  receiver.PlayVideoAds(kVideoUnit);
  SendToken("2_levelframe_video_ad_click");
}

// The prize is granted first, whether or not a dialog exists. If one is showing, its offer is
// worked out again with the new bonus counted; otherwise the handler from SetLatePrizeHandler
// runs, if one is set.
void MissionTargetWindow::PayGoalTipVideo() {
  GrantAdsPrize(RollAdsPrizeType());
  GoalTipsManager& tips = GoalTipsManager::Instance();
  tips.SetTotalCount(tips.TotalCount() + 1);
  if (sInstance && sInstance->Shown()) {
    sInstance->RefreshAdsOffer();
    return;
  }
  // The dialog is gone: the level has passed its start, so the prize is played now.
  if (sLatePrize) sLatePrize();
}


// The callback is taken out before it is called, so it runs once per assignment, and a handler
// that sets a new OnClosed does not have it wiped afterwards.
void MissionTargetWindow::ToClose() {
  auto closed = OnClosed;
  OnClosed = nullptr;
  if (closed) closed();
}

}  // namespace pf
