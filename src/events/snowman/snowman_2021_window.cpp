/*
 * Builds and drives the event window, its prize boxes, the video offer, the snowman's jump to the
 * map and the finished figure on the home screen. Fill creates the node tree and Awake finds the
 * nodes again by name, so the names tie the two together. OnEnable draws the state without
 * callbacks, and Show then supplies them and redraws. A claim pays through Snowman2021Manager
 * first, then goes through the offer or straight to the reward display, and ends in AfterReward.
 * Closing either slides the panel away or sends the figure to the current level's node.
 */
#include "events/snowman/snowman_2021_window.hpp"

#include <string>
#include <utility>

#include "engine/fx/skeleton_animation.hpp"
#include "engine/motion/sequence.hpp"
#include "engine/motion/tween.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "events/common/staged_event_ui.hpp"
#include "events/snowman/snow_widgets.hpp"
#include "events/snowman/snowman_2021_manager.hpp"
#include "events/snowman/snowman_art.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/services/snowman_links.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/ad_funnel_analytics.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {

using staged_ui::Click;
using staged_ui::Key;
using staged_ui::SetShown;

Snowman2021Window* Snowman2021Window::Instance = nullptr;
SnowManWidget2021* SnowManWidget2021::Instance = nullptr;

namespace {

// Shared by the entrance in OnEnable and the exit in OnCloseClick, so the groups leave by the way
// they came.
constexpr float kSlide = 500, kSlideSeconds = 0.3f;

bool Shown(Button* b) { return b && b->GetNode().ActiveSelf(); }

// Falls back to the zero vector when the node or its rect is missing.
Vec2 Home(Node* n) { return n && n->Rect() ? n->Rect()->AnchoredPosition() : Vec2{}; }

Snowman2021Manager& M() { return Snowman2021Manager::Instance(); }

}  // namespace

// ---- prize box ----

void Snowman2021PrizeDetailElement::Start() {
  HideDetail();
  if (mButtonBox) mButtonBox->OnClick([this] { Box_Click(); });
}

void Snowman2021PrizeDetailElement::Box_Click() { staged_ui::PopDetail(mDetailObj, mRoot); }

void Snowman2021PrizeDetailElement::HideDetail() { staged_ui::HideDetail(mDetailObj); }

// ---- double offer ----

void Snowman2021AdsElement::Setup(const RewardItem& reward, float delay) {
  // Star and icon are reset before the delay, so a reused row does not show its last reward while
  // it waits.
  if (Node* star = GetNode().FindChild("effect_dj_star")) star->SetActive(false);
  if (mIcon) mIcon->GetNode().SetLocalScale(0.f);
  // The lambda captures nothing and takes its values as parameters. Parameters are copied into the
  // coroutine frame, while captures would sit in the temporary lambda, which is gone by the time
  // the delay ends.
  Tasks().Start(this, [](Snowman2021AdsElement* e, RewardItem r, float delay) -> Task {
    co_await Seconds(delay);
    if (e->mIcon) {
      e->mIcon->SetSprite(IconContainer::Instance().GetIcon(r.IconName));
      ScaleTo(e->mIcon->GetNode(), 1.f, 0.3f, Ease::OutBack).Run();
    }
    if (e->mTextNum) e->mTextNum->SetText("*" + r.Text);
    AudioManager::Instance().PlaySound("qox_sound_button_clicked");
    if (Node* star = e->GetNode().FindChild("effect_dj_star")) star->SetActive(true);
  }(this, reward, delay));
}

// Cancels a reveal still waiting on its delay, so a hidden row plays no sound later.
void Snowman2021AdsElement::OnDisable() { Tasks().StopOwner(this); }

void Snowman2021AdsWidget::Start() {
  if (mButtonAds) mButtonAds->OnClick([this] {
      Click();
      // watch_ is kept after the click and the offer stays up. It is OnAdsRewarded that takes the
      // offer down, so a video without a reward leaves both choices open.
      if (watch_) watch_();
    });
  if (mButtonNoThanks) mButtonNoThanks->OnClick([this] {
      Click();
      GetNode().SetActive(false);
      // Moved out before it runs, so the callback fires once, and a new Show made from inside it
      // keeps the callbacks it sets.
      std::function<void()> run = std::exchange(noThanks_, nullptr);
      if (run) run();
    });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void Snowman2021AdsWidget::RefreshTexts() {
  Key(mTextAds, "Double");
  Key(mTextNoThanks, "NoThanks");
}

void Snowman2021AdsWidget::Show(const std::vector<RewardItem>& rewards, std::function<void()> watch,
                                std::function<void()> noThanks) {
  watch_ = std::move(watch);
  noThanks_ = std::move(noThanks);
  GetNode().SetActive(true);
  // Loops over the rows, not the rewards: spare rows are hidden, and rewards beyond the last row
  // are not displayed. Rows appear 0.1 seconds apart, the first at once and the fourth after 0.3.
  for (std::size_t i = 0; i < mElementList.size(); ++i) {
    Snowman2021AdsElement* row = mElementList[i];
    row->GetNode().SetActive(i < rewards.size());
    if (i < rewards.size()) row->Setup(rewards[i], 0.1f * float(i));
  }
  SetShown(mButtonAds, false);
  SetShown(mButtonNoThanks, false);
  // The video button waits until the rows have started to appear, and the refusal comes two
  // seconds after it. With four rewards that is 0.4 and 2.4 seconds.
  Tasks().Start(this, [](Snowman2021AdsWidget* w, float delay) -> Task {
    co_await Seconds(delay);
    auto pop = [](Button* b) {
      SetShown(b, true);
      if (Node* image = b ? b->GetNode().FindChild("Image") : nullptr) {
        image->SetLocalScale(0.f);
        ScaleTo(*image, 1.f, 0.25f, Ease::OutBack).Run();
      }
    };
    pop(w->mButtonAds);
    co_await Seconds(2);
    pop(w->mButtonNoThanks);
  }(this, 0.1f * float(rewards.size())));
}

void Snowman2021AdsWidget::OnDisable() {
  // Without this, the waiting task could bring the buttons back after the offer was closed.
  // Buttons and rows are hidden as well, so the next Show starts from an empty plate.
  Tasks().StopOwner(this);
  SetShown(mButtonAds, false);
  SetShown(mButtonNoThanks, false);
  for (Snowman2021AdsElement* row : mElementList) row->GetNode().SetActive(false);
}

// ---- jump ----

void Snowman2021JumpToMap::ToJump(Node& snowman, Vec2 target, std::function<void()> landed) {
  snowman.SetLocalScale(1.f);
  // A local offset, so it counts from the parent at this moment. OnCloseClick has already moved
  // the figure under the window root.
  snowman.SetLocalPosition({0, -275});
  Node* n = &snowman;
  Sequence s;
  // A screen point as target: the hop runs in screen space, where "up" is a negative power.
  s.Append(Jump(n, [n] { return n->WorldPosition(); }, [n](Vec2 p) { n->SetWorldPosition(p); }, target, -kPower, 1,
                kSeconds))
      .Join(ScaleTo(snowman, kScale, kSeconds));
  // The figure is hidden before landed runs, so it is not seen at map size while the callback puts
  // it back into the panel. OnDisable makes it active again.
  s.OnComplete([n, landed = std::move(landed)] {
    n->SetActive(false);
    if (landed) landed();
  });
  std::move(s).Run(&snowman);
}

// ---- window ----

void Snowman2021Window::BuildRewardLists(const StagePrizeCounts& prize, std::vector<RewardItem>& granted,
                                         std::vector<RewardItem>& doubled) {
  // The second list is the total over both payments: stage 0 pays 2 of an item on the claim and 2
  // more for the video, so its doubled line stands for 4. The payments themselves are made by the
  // manager.
  granted = staged_event::RewardLines(prize, 1);
  doubled = staged_event::RewardLines(prize, 2);
}

Snowman2021Window::Snowman2021Window() { Instance = this; }

Snowman2021Window::~Snowman2021Window() {
  if (Instance == this) Instance = nullptr;
}

// Builds the tree from nothing. The window component is added last, once the nodes that Awake
// looks up exist. Renaming a node here means changing its lookup too, as the finders are written
// to cope with a missing node and the part would just stay unbound.
void Snowman2021Window::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {660, 1000});
  window.AddComponent<CanvasGroup>();
  Node* top = ui::MakeNode(ui, "TopGroup", {0.5f, 0.08f}, {640, 120});
  ui::MakeNode(top, "Top", {0.5f, 0.5f}, {640, 120});
  dialog_kit::Heading(top, "TextTitle", {0.5f, 0.5f}, {380, 80}, 50);  // clear of the close button
  ui::MakeButton(top, "ButtonClose", "art/ui/button_close.svg", {80, 80}, {0.94f, 0.3f});
  Node* center = ui::MakeNode(ui, "CenterGroup", {0.5f, 0.45f}, {640, 560});
  dialog_kit::Paragraph(center, "Text_1", {0.5f, 0.06f}, {580, 80}, 28);
  // A separate holder gives the figure a place to return to after the jump, when it has been moved
  // under the window root.
  Node* figure = ui::MakeNode(center, "SnowmanHolder", {0.5f, 0.78f}, {300, 420});
  Node* sk = ui::MakeNode(figure, "Snowman", {0.5f, 1.f}, {300, 420});
  sk->AddComponent<SkeletonAnimation>()->Load(snowman_art::kSkeleton2021);
  Node* boxes = ui::MakeNode(center, "Boxes", {0.85f, 0.5f}, {120, 120});
  // The boxes lie on top of each other at one spot; RefreshStage leaves only the current stage's
  // box active.
  for (int i = 0; i < Snowman2021Manager::kStages; ++i) {
    Node* box = ui::MakeNode(boxes, "Box_" + std::to_string(i), {0.5f, 0.5f}, {120, 120});
    ui::MakeButton(box, "ButtonBox", snowman_art::kPrizeBox, {110, 110}, {0.5f, 0.5f});
    Node* detail = &ui::MakeImage(box, "DetailObj", "art/ui/panel_frame.svg", {-0.9f, 0.5f}, {340, 120})->GetNode();
    // Reads the static prize row, so the window can be built before the manager has loaded its
    // table.
    snowman_art::PrizeCells(*detail, staged_event::RewardLines(Snowman2021Manager::StagePrize(i)));
    detail->SetActive(false);
  }
  Node* bottom = ui::MakeNode(ui, "BottomGroup", {0.5f, 0.86f}, {640, 260});
  // Shares its place with ProgressGroup below; RefreshStage shows one or the other.
  Node* statusHolder = ui::MakeNode(bottom, "StatusHolder", {0.5f, 0.18f}, {560, 70});
  dialog_kit::Paragraph(statusHolder, "Text_2", {0.5f, 0.5f}, {560, 70}, 32);
  Node* progress = ui::MakeNode(bottom, "ProgressGroup", {0.5f, 0.18f}, {480, 60});
  ui::MakeImage(progress, "Frame", "art/ui/progress_frame.svg", {0.55f, 0.5f}, {420, 44})->SetRaycastTarget(false);
  Image* fill = ui::MakeImage(progress, "ProgressFG", "art/ui/progress_fill.svg", {0.55f, 0.5f}, {408, 32});
  fill->SetFill(FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  dialog_kit::Label(progress, "TextProgress", {0.55f, 0.5f}, {300, 40}, 26, {1, 1, 1, 1});
  ui::MakeImage(progress, "TargetIcon", "", {0.05f, 0.5f}, {64, 64})->SetRaycastTarget(false);
  // The three buttons share one position, so at most one of them may be shown at a time.
  // RefreshStage keeps to that.
  for (const char* b : {"ButtonClaim", "ButtonPlay", "ButtonContinue"}) dialog_kit::TextButton(bottom, b, {0.5f, 0.68f}, {300, 104});
  // The catcher behind an open prize detail, and the blocker of a stage change.
  Button* block = ui::MakeButton(&window, "Block", "", {720, 1600}, {0.5f, 0.5f});
  block->GetNode().SetActive(false);
  ui::MakeImage(&window, "Block_StageAdd", "", {0.5f, 0.5f}, {720, 1600})->GetNode().SetActive(false);
  // The double offer over the panel.
  Node* ads = ui::MakeNode(ui, "AdsWidget", {0.5f, 0.5f}, {640, 520});
  ui::MakeImage(ads, "Plate", "art/ui/panel_frame.svg", {0.5f, 0.5f}, {620, 500})->SetRaycastTarget(false);
  auto* offer = ads->AddComponent<Snowman2021AdsWidget>();
  for (int i = 0; i < 4; ++i) {
    // Columns at 0.2, 0.4, 0.6 and 0.8 of the plate's width.
    Node* row = ui::MakeNode(ads, "Element_" + std::to_string(i), {0.2f + 0.2f * float(i), 0.35f}, {110, 140});
    auto* e = row->AddComponent<Snowman2021AdsElement>();
    e->mIcon = ui::MakeImage(row, "Icon", "", {0.5f, 0.4f}, {90, 90});
    e->mIcon->SetRaycastTarget(false);
    e->mTextNum = dialog_kit::Label(row, "TextNum", {0.5f, 0.9f}, {120, 40}, 28);
    ui::MakeImage(row, "effect_dj_star", snowman_art::kStarBurst, {0.5f, 0.4f}, {120, 120})->SetRaycastTarget(false);
    offer->mElementList.push_back(e);
  }
  offer->mButtonAds = dialog_kit::TextButton(ads, "ButtonAds", {0.5f, 0.72f}, {300, 100});
  // The child has to be called Image: Show looks it up by that name to scale it in.
  ui::MakeImage(&offer->mButtonAds->GetNode(), "Image", snowman_art::kVideo, {0.15f, 0.45f}, {56, 56})->SetRaycastTarget(false);
  offer->mTextAds = FindText(offer->mButtonAds->GetNode(), "Text");
  offer->mButtonNoThanks = ui::MakeButton(ads, "ButtonNoThanks", "", {300, 70}, {0.5f, 0.92f});
  ui::MakeNode(&offer->mButtonNoThanks->GetNode(), "Image", {0.5f, 0.5f}, {300, 70});
  offer->mTextNoThanks = dialog_kit::Label(&offer->mButtonNoThanks->GetNode(), "TextNoThanks", {0.5f, 0.5f}, {300, 70}, 28);
  ads->SetActive(false);
  DropSnowWidget::Make(window);
  window.AddComponent<Snowman2021Window>();
}

void Snowman2021Window::Awake() {
  Node& w = GetNode();
  mCanvasGroup = w.GetComponent<CanvasGroup>();
  mBG = w.FindChild("BG");
  mUI = w.FindChild("UI");
  mTopGroup = w.FindDeep("TopGroup");
  mCenterGroup = w.FindDeep("CenterGroup");
  mBottomGroup = w.FindDeep("BottomGroup");
  if (Node* sk = w.FindDeep("Snowman")) mSnowman = sk->GetComponent<SkeletonAnimation>();
  holder_ = w.FindDeep("SnowmanHolder");
  mTextTitle = FindText(w, "TextTitle");
  mText_1 = FindText(w, "Text_1");
  mText_2 = FindText(w, "Text_2");
  mTargetIcon = FindImage(w, "TargetIcon");
  mProgressGroup = w.FindDeep("ProgressGroup");
  mProgressFG = FindImage(w, "ProgressFG");
  mTextProgress = FindText(w, "TextProgress");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonClaim = FindButton(w, "ButtonClaim");
  mButtonPlay = FindButton(w, "ButtonPlay");
  mButtonContinue = FindButton(w, "ButtonContinue");
  mBlock = FindButton(w, "Block");
  mBlock_StageAdd = w.FindChild("Block_StageAdd");
  if (Node* ads = w.FindDeep("AdsWidget")) mAdsWidget = ads->GetComponent<Snowman2021AdsWidget>();
  mDropSnowWidget = w.FindChild("DropSnowWidget");
  for (int i = 0; i < Snowman2021Manager::kStages; ++i) {
    Node* box = w.FindDeep("Box_" + std::to_string(i));
    if (!box) continue;
    auto* e = box->AddComponent<Snowman2021PrizeDetailElement>();
    // Searched inside the box, because ButtonBox and DetailObj occur once in each of the four
    // boxes and a search from the window could not tell them apart.
    e->mButtonBox = FindButton(*box, "ButtonBox");
    e->mDetailObj = box->FindChild("DetailObj");
    // Box_Click hands this to PopDetail. The catcher raised here is the one Start binds to
    // HideDetails, so a tap elsewhere closes the bubble.
    e->mRoot = [this] {
      if (mBlock) SetShown(mBlock, true);
      HideDetails();
    };
    mBoxList.push_back(e);
  }
  SetShown(mBlock_StageAdd, false);
  // Resting positions are taken once, before any slide. OnEnable and OnCloseClick move these
  // groups, so a later reading could catch one halfway and shift the layout.
  topHome_ = Home(mTopGroup), centerHome_ = Home(mCenterGroup), bottomHome_ = Home(mBottomGroup);
}

void Snowman2021Window::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { OnCloseClick(); });
  // Continue is only another way to close; it runs the same exit, including the jump.
  if (mButtonContinue) mButtonContinue->OnClick([this] { OnCloseClick(); });
  if (mButtonClaim) mButtonClaim->OnClick([this] { OnClaimClick(); });
  if (mButtonPlay) mButtonPlay->OnClick([this] { OnPlayClick(); });
  staged_ui::BindCatcher(mBlock, [this] { HideDetails(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  // Follows the close button. RefreshStage hides that button while a prize waits, and it stays
  // hidden through the video offer, so this handler cannot skip the claim or the reward display.
  mAc_ESC = [this](Node*) {
    if (Shown(mButtonClose)) OnCloseClick();
  };
}

void Snowman2021Window::RefreshTexts() {
  Key(mTextTitle, "SnowManTitle");
  staged_ui::ActionTexts(mButtonClaim, mButtonPlay, mButtonContinue);
  Key(mText_1, "SnowMan2021Desc");
  // These two get only their style here; their words depend on the stage and are set in
  // RefreshStage.
  dialog_kit::ApplyLanguageStyle(mText_2);
  dialog_kit::ApplyLanguageStyle(mTextProgress);
}

void Snowman2021Window::HideDetails() {
  for (Snowman2021PrizeDetailElement* e : mBoxList) e->HideDetail();
}

void Snowman2021Window::OnEnable() {
  WindowBase::OnEnable();
  // The window object is reused, so the flag left by the last exit must be cleared or the buttons
  // would stay dead.
  leaving_ = false;
  // Counts any opening, also one the player asked for, after which CanPopToday answers false until
  // the count is reset.
  M().AddPopCount();
  if (mCanvasGroup) {
    mCanvasGroup->SetAlpha(0);
    FadeTo(*mCanvasGroup, 1, 0.2f, Ease::Linear).Run();
  }
  const std::pair<Node*, Vec2> groups[] = {{mTopGroup, topHome_}, {mCenterGroup, centerHome_}, {mBottomGroup, bottomHome_}};
  for (const auto& [g, home] : groups) {
    // Offset from the stored home, not from the present position, so a reopening after an
    // interrupted slide still starts 500 units away.
    if (!g) continue;
    // Top and centre come down into place, the bottom comes up (canvas y grows downwards).
    g->Rect()->SetAnchoredPosition({home.x, home.y + (g == mBottomGroup ? kSlide : -kSlide)});
    AnchoredMoveTo(*g->Rect(), home, kSlideSeconds, Ease::OutBack).Run();
  }
  if (const auto& fade = SnowmanEntry().fadePreviewBlack) fade(0);
  // Only the last stage's unclaimed prize sets up the jump. It is decided on opening, because by
  // the time of closing the prize has been claimed and the condition no longer holds.
  if (M().HasPrizeToClaim() && M().CurStage == 3) {
    jumpToMap_ = true;
    if (const auto& scroll = SnowmanEntry().scrollToCurrentSection) scroll();
  }
  Platform().Tracking().TrackEvent("snowman_act");
  // Opened by name or by the home entry: no callbacks, and the stage as it stands.
  play_ = close_ = nullptr;
  RefreshStage();
  SetIdleAnimation();
  TryToNextStage();
}

void Snowman2021Window::Show(std::function<void()> play, std::function<void()> close) {
  // Call this after the window is enabled, since OnEnable clears both callbacks. The second
  // refresh then replaces Continue with Play where a play callback was given.
  play_ = std::move(play);
  close_ = std::move(close);
  RefreshStage();
  SetIdleAnimation();
  TryToNextStage();
}

void Snowman2021Window::RefreshStage() {
  const Snowman2021Manager& m = M();
  const bool claim = m.HasPrizeToClaim();
  SetShown(mButtonClaim, claim);
  if (claim) {
    // A waiting prize leaves Claim as the only button, so the window is not left with the prize
    // unclaimed.
    SetShown(mButtonPlay, false), SetShown(mButtonContinue, false), SetShown(mButtonClose, false);
  } else {
    SetShown(mButtonClose, true);
    // Without a play callback there is nothing for Play to start, so Continue takes its place.
    const bool cont = m.IsFinished() || !play_;
    SetShown(mButtonPlay, !cont);
    SetShown(mButtonContinue, cont);
  }
  Node* status = mText_2 ? mText_2->GetNode().Parent() : nullptr;
  if (m.CurStageReceivePrize == 1) {
    Key(mText_2, m.CurStage > 2 ? "Congratulations" : "SeeYouTomorrow");
    SetShown(status, true);
    SetShown(mProgressGroup, false);
  } else {
    SetShown(status, false);
    SetShown(mProgressGroup, true);
  }
  const int target = m.GetStageTarget();
  // Saved progress may exceed the target: 215 of 200 is shown as 200/200 with a full bar.
  const int shown = std::min(m.ProgressInCurStage, target);
  if (mTextProgress) mTextProgress->SetText(std::to_string(shown) + "/" + std::to_string(target));
  if (mProgressFG) mProgressFG->SetFillAmount(target > 0 ? float(shown) / float(target) : 1.f);
  for (int i = 0; i < int(mBoxList.size()); ++i) mBoxList[std::size_t(i)]->GetNode().SetActive(i == m.CurStage);
  if (mTargetIcon)
    mTargetIcon->SetOverrideSprite(
        IconContainer::Instance().GetIcon(UIHelper::GetTargetSpriteName(EItemType::cube, m.GetStageIconKind())));
}

void Snowman2021Window::SetIdleAnimation() {
  // The number of prizes claimed so far. Stage 0 claimed and stage 1 unclaimed both give 1, so the
  // figure keeps its size when the stage changes; the fourth claim gives idle4.
  const int n = M().CurStage + (M().CurStageReceivePrize == 1 ? 1 : 0);
  if (mSnowman && n >= 0 && n <= 4) mSnowman->SetAnimation(0, "idle" + std::to_string(n), true);
}

void Snowman2021Window::PlayGrowUp() {
  // Same count as in SetIdleAnimation, read after the claim: the first prize plays growup1 and
  // then loops idle1. A count of 0 means nothing has grown yet.
  const int n = M().CurStage + (M().CurStageReceivePrize == 1 ? 1 : 0);
  if (!mSnowman || n < 1 || n > 4) return;
  mSnowman->SetAnimation(0, "growup" + std::to_string(n), false);
  mSnowman->AddAnimation(0, "idle" + std::to_string(n), true, 1.f);
  AudioManager::Instance().PlaySound(snowman_art::kGrowSound);
  // Only the first growth gets the star burst.
  if (n == 1)
    Tasks().Start(this, [](Snowman2021Window* w) -> Task {
      co_await Seconds(0.2);
      Node* star = &ui::MakeImage(&w->GetNode(), "StarEffect", snowman_art::kStarBurst, {0.5f, 0.5f}, {128, 128})->GetNode();
      star->SetLocalPosition({0, -154});
      star->SetLocalScale(2.f);
      UIHelper::SetSortingOrder(star, 27);
      AudioManager::Instance().PlaySound("qox_sound_StarArrival");
      co_await Seconds(2);
      star->Destroy();
    }(this));
}

void Snowman2021Window::TryToNextStage() {
  // Reached on opening and again after a reward. The second case matters for a stage completed
  // yesterday and claimed today, which moves on at once.
  if (!M().CanMoveToNextStage()) return;
  SetShown(mBlock_StageAdd, true);
  if (mText_2) SetShown(mText_2->GetNode().Parent(), false);
  M().MoveToNextStage();
  // Redrawn after the move, so target, colour, progress and prize box are those of the new stage.
  RefreshStage();
  SetShown(mBlock_StageAdd, false);
}

void Snowman2021Window::AfterReward() {
  // The common end of the three reward paths: offer refused, no video ready, and video rewarded.
  // Growth is started first, while CurStage and the claim flag still describe the prize just
  // taken.
  PlayGrowUp();
  RefreshStage();
  TryToNextStage();
}

void Snowman2021Window::OnClaimClick() {
  Click();
  if (leaving_ || !M().HasPrizeToClaim()) return;
  // The prize is paid and saved here, before any offer appears, so leaving during the offer or the
  // video does not lose it.
  BuildRewardLists(M().ClaimStagePrize(), granted_, doubled_);
  SetShown(mButtonClaim, false);
  // With no video ready the offer is skipped and the single prize is shown directly.
  if (mAdsWidget && Platform().Native().IsRewardedVideoReady(kVideoUnit)) {
    mAdsWidget->Show(
        granted_,
        [] {
          GameInterfaceManager& receiver = Platform().Receiver();
          // Set before playback starts, so the receiver already holds this placement while the
          // video runs.
          receiver.SetCurrentPlacement(RewardedVideoPlacement::snowman_2021_ads_double);
          receiver.PlayVideoAds(kVideoUnit);
        },
        [this] { AfterReward(); });
    Platform().AdFunnel().TrackAdShowButton(RewardedVideoPlacement::snowman_2021_ads_double);
    return;
  }
  ShowRewards(granted_, [this] { AfterReward(); });
}

void Snowman2021Window::OnAdsRewarded() {
  // Pays only the offer on screen, once: a repeated or late answer grants nothing.
  if (!M().GrantStagePrizeAgain()) return;
  // The offer goes first, so the video cannot be asked for again behind the reward display.
  if (mAdsWidget) mAdsWidget->GetNode().SetActive(false);
  ShowRewards(doubled_, [this] { AfterReward(); });
}

void Snowman2021Window::RunClose() {
  // Both callbacks are emptied before the call. If the callback opens this window again, the ones
  // given to the new Show are not wiped afterwards.
  std::function<void()> run = std::exchange(close_, nullptr);
  play_ = nullptr;
  if (run) run();
}

void Snowman2021Window::OnPlayClick() {
  Click();
  if (leaving_) return;
  // Blocks a second tap on Play or Close while the window is going away.
  leaving_ = true;
  PanelHelper::Instance().HideWindow(kType);
  std::function<void()> run = std::exchange(play_, nullptr);
  // Leaving through Play drops the close callback without running it; the caller hears from one of
  // the two, not both.
  close_ = nullptr;
  if (run) run();
}

void Snowman2021Window::OnCloseClick() {
  Click();
  if (leaving_) return;
  leaving_ = true;
  if (const auto& fade = SnowmanEntry().fadePreviewBlack) fade(0.8f);
  const auto& point = SnowmanEntry().currentLevelPoint;
  // Empty when no jump was set up, when the hook is not installed, or when the hook finds no
  // point. The close then falls through to the ordinary slide.
  const std::optional<Vec2> target = jumpToMap_ && point ? point() : std::nullopt;
  if (target && mSnowman) {
    SetShown(mBG, false), SetShown(mUI, false), SetShown(mDropSnowWidget, false);
    // The figure leaves the panel, which hides, for the current level's node.
    Node* figure = &mSnowman->GetNode();
    // The figure sits inside the UI node that was just hidden, so it has to move to the window
    // root to be seen during the jump.
    figure->SetParent(&GetNode());
    Snowman2021JumpToMap::ToJump(*figure, *target, [this, figure] {
      // The figure returns to its holder before the window hides. The home figure is refreshed by
      // hand, as it may have been enabled since before the last claim. The close callback comes
      // last, when the window is already hidden.
      if (holder_) figure->SetParent(holder_);
      PanelHelper::Instance().HideWindow(kType);
      if (SnowManWidget2021::Instance) SnowManWidget2021::Instance->Refresh();
      RunClose();
    });
    return;
  }
  const std::pair<Node*, Vec2> groups[] = {{mTopGroup, topHome_}, {mCenterGroup, centerHome_}, {mBottomGroup, bottomHome_}};
  for (const auto& [g, home] : groups)
    if (g) AnchoredMoveTo(*g->Rect(), {home.x, home.y + (g == mBottomGroup ? kSlide : -kSlide)}, kSlideSeconds, Ease::InBack).Run();
  auto done = [this] {
    PanelHelper::Instance().HideWindow(kType);
    RunClose();
  };
  // Without a canvas group there is no fade to wait for, so the window hides at once. Otherwise
  // the fade lasts as long as the slide, and hiding waits for its end.
  if (!mCanvasGroup) return done();
  FadeTo(*mCanvasGroup, 0, kSlideSeconds, Ease::Linear).OnComplete(done).Run();
}

void Snowman2021Window::OnDisable() {
  jumpToMap_ = false;
  if (mSnowman) {
    Node& figure = mSnowman->GetNode();
    // Undoes the jump for the next opening, also when the window is hidden in mid-air: the parent,
    // visibility, scale and position of the figure were all changed by it.
    if (holder_ && figure.Parent() != holder_) figure.SetParent(holder_);
    figure.SetActive(true);
    figure.SetLocalScale(1.f);
    figure.SetLocalPosition({0, 0});
  }
  // The jump hides these three, and OnEnable does not show them again, so they are restored here.
  SetShown(mBG, true), SetShown(mUI, true), SetShown(mDropSnowWidget, true);
  Tasks().StopOwner(this);
  staged_ui::ResetActionScales(mButtonClaim, mButtonPlay, mButtonContinue);
  SetShown(mBlock, false);
  SetShown(mBlock_StageAdd, false);
  if (mAdsWidget) mAdsWidget->GetNode().SetActive(false);
}

// ---- home snowman ----

Node* SnowManWidget2021::Make(Node& homeScreen) {
  // Uses idle4, the pose that SetIdleAnimation reaches once the fourth prize is claimed.
  auto* w = staged_ui::AttachHomeFigure<SnowManWidget2021>(homeScreen, "SnowManWidget2021", {0.86f, 0.8f},
                                                           snowman_art::kSkeleton2021, "idle4");
  // The refresh from OnEnable does nothing while mSnowMan is null, so the visibility is settled
  // again after attaching.
  w->Refresh();
  return &w->GetNode();
}

SnowManWidget2021::~SnowManWidget2021() {
  // Clears the pointer only if it is still this widget's, so destroying an old one late does not
  // unregister its successor.
  if (Instance == this) Instance = nullptr;
}

void SnowManWidget2021::Refresh() {
  if (mSnowMan) mSnowMan->SetActive(Snowman2021Manager::Instance().IsFinished());
}

}  // namespace pf
