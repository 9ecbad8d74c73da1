/*
 * Builds the staged event's window, its prize pop-up and its rules window, and drives them from
 * the manager of whichever copy the window belongs to. Fill lays out the nodes, Awake picks them
 * up again by name, and each enable redraws the content and restarts the countdown. A claim takes
 * the prize from the manager first, flies it in, waits for a tap, flies in the next stage's prize
 * and then redraws the window behind. Active flags double as state: an active pop-up holds off ESC
 * and further claims, and an active Block node holds off taps.
 */
#include "events/anniversary/anniversary_2022_windows.hpp"

#include <memory>
#include <string>
#include <utility>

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
#include "events/anniversary/anniversary_2022_manager.hpp"
#include "events/anniversary/anniversary_art.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/anniversary_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {

using staged_ui::Click;
using staged_ui::Key;
using staged_ui::SetShown;
namespace {

// The fade is an optional hook, so without one the window opens and closes with no change to the
// blacks.
void FadeBlacks(float alpha) {
  if (const auto& fade = AnniversaryEntry().fadeBlacks) fade(alpha);
}

// A name the container has no icon for gets the placeholder picture, so the image does not keep
// the sprite of an earlier prize.
void SetIcon(Image* image, const std::string& iconName) {
  if (!image) return;
  const std::string sprite = IconContainer::Instance().GetIcon(iconName);
  image->SetSprite(sprite.empty() ? std::string(anniversary_art::kNoPicture) : sprite);
}

// A missing anchor counts as the origin, which lets the flights read their points without a null
// check each.
Vec2 LocalOf(Node* n) { return n ? n->LocalPosition() : Vec2{}; }

// The quadratic curve from `a` through control `c` to `b`, run over `seconds`.
TweenHandle CurveFlight(Node& n, Vec2 a, Vec2 c, Vec2 b, float seconds, std::function<void()> arrived) {
  // Progress from 0 to 1 sits on the heap because the getter and the setter both need it after
  // this function has returned.
  auto t = std::make_shared<float>(0.f);
  Node* node = &n;
  return To(
             node, [t] { return *t; },
             [t, node, a, b, c](float v) {
               *t = v;
               // The three weights add up to 1. Halfway (v = 0.5) they are 0.25, 0.5 and 0.25, so
               // the path (0, 260), (-220, 60), (0, -40) passes through (-110, 85): it bends
               // towards the control point without touching it.
               const float u = 1 - v;
               node->SetLocalPosition({u * u * a.x + 2 * v * u * c.x + v * v * b.x, u * u * a.y + 2 * v * u * c.y + v * v * b.y});
             },
             1.f, seconds)
      .SetEase(Ease::Linear)
      .OnComplete([node, b, arrived = std::move(arrived)] {
        // Land exactly on the end point before telling the caller, who may start the next step
        // from there.
        node->SetLocalPosition(b);
        if (arrived) arrived();
      })
      .Run();
}

// Makes the start, control and end points in that order; the flights read them as indices 0, 1 and
// 2. Both prize faces get their points under the same parent with the same names Pos0 to Pos2, so
// use the returned pointers, not a search by name.
std::vector<Node*> Anchors(Node* parent, Vec2 from, Vec2 control, Vec2 to) {
  std::vector<Node*> out;
  const Vec2 pts[] = {from, control, to};
  for (int i = 0; i < 3; ++i) {
    Node* a = ui::MakeNode(parent, "Pos" + std::to_string(i), {0.5f, 0.5f}, {10, 10});
    a->SetLocalPosition(pts[i]);
    out.push_back(a);
  }
  return out;
}

// Sizes follow the width: a 120 wide face gets an 84 by 84 icon and a label 168 wide, broader than
// the face so that longer texts have room.
Node* PrizeFace(Node* parent, const char* name, Vec2 size) {
  Node* face = ui::MakeNode(parent, name, {0.5f, 0.5f}, size);
  ui::MakeImage(face, "PrizeIcon", "", {0.5f, 0.4f}, {size.x * 0.7f, size.x * 0.7f})->SetRaycastTarget(false);
  dialog_kit::Label(face, "TextPrize", {0.5f, 0.92f}, {size.x * 1.4f, 40}, 30);
  return face;
}

}  // namespace

// ---- prize pop-up ----

void Anniversary2022GetPrize_Old::Show(const RewardItem& item) {
  // Fills the face and puts the icon and the double badge on the middle anchor. The badge is then
  // hidden, so a claimed prize shows without it.
  SetIcon(mPrizeIcon, item.IconName);
  if (mTextPrize) mTextPrize->SetText(item.Text);
  if (mMid) {
    if (mPrizeGroup) mPrizeGroup->SetLocalPosition(mMid->LocalPosition());
    if (mDoubleObj) mDoubleObj->SetLocalPosition(mMid->LocalPosition());
  }
  SetShown(mDoubleObj, false);
}

void Anniversary2022GetPrize_Old::Fly(std::function<void()> arrived) {
  Node& n = GetNode();
  // Without a full path there is no flight, but the caller is still told, since the widget lifts
  // its tap block from that callback.
  if (mPosList.size() < 3) {
    if (arrived) arrived();
    return;
  }
  n.SetLocalPosition(LocalOf(mPosList[0]));
  // The face is reused: the last Continue_Click shrank it to zero, so the scale must be reset
  // before it grows to 3.
  n.SetLocalScale(1.f);
  ScaleTo(n, 3.f, kFlight, Ease::OutSine).Run();
  CurveFlight(n, LocalOf(mPosList[0]), LocalOf(mPosList[1]), LocalOf(mPosList[2]), kFlight, std::move(arrived));
}

void Anniversary2022GetPrize_New::Show(const RewardItem& item, std::function<void()> done) {
  SetIcon(mPrizeIcon, item.IconName);
  if (mTextPrize) mTextPrize->SetText(item.Text);
  Node& n = GetNode();
  // ShowPrize switched this face off, so it has to come on here before it can animate.
  n.SetActive(true);
  if (mPosList.size() < 3) {
    if (done) done();
    return;
  }
  n.SetLocalPosition(LocalOf(mPosList[0]));
  n.SetLocalScale(0.f);
  // Timeline: 0.2 s to pop in at the start point, held until 0.6 s, then a 0.5 s flight that
  // shrinks it to normal size, so done runs about 1.1 s after the call.
  ScaleTo(n, 3.f, 0.2f, Ease::OutBack).Run();
  anniversary_art::CollectBurst(mPosList[0], 100, 27);
  // Self and done are parameters, not captures: a coroutine copies its parameters into its own
  // frame, while captures would die with this temporary lambda at the end of the statement, before
  // the wait is over.
  Tasks().Start(this, [](Anniversary2022GetPrize_New* self, std::function<void()> done) -> Task {
    co_await Seconds(0.6);
    Node& n = self->GetNode();
    const auto& p = self->mPosList;
    n.SetLocalPosition(LocalOf(p[0]));
    n.SetLocalScale(3.f);
    ScaleTo(n, 1.f, kFlight, Ease::OutSine).Run();
    CurveFlight(n, LocalOf(p[0]), LocalOf(p[1]), LocalOf(p[2]), kFlight, std::move(done));
  }(this, std::move(done)));
}

void Anniversary2022GetPrizeWidget::Start() {
  if (mButtonContinue) mButtonContinue->OnClick([this] { Continue_Click(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void Anniversary2022GetPrizeWidget::RefreshTexts() {
  Key(mTextTitle, "Congratulations");
  Key(mTextContinue, "TapToContinue");
}

// The widget's own active flag is the only record that a prize is being presented; the window
// checks it before closing on ESC or claiming again.
bool Anniversary2022GetPrizeWidget::Showing() const { return GetNode().ActiveSelf(); }

void Anniversary2022GetPrizeWidget::ShowPrize(const std::vector<RewardItem>& items, Anniversary2022Manager& manager,
                                              std::function<void()> done) {
  // Kept until Complete, which runs it once. The manager is held by pointer only, so it must
  // outlive the pop-up.
  done_ = std::move(done);
  manager_ = &manager;
  GetNode().SetActive(true);
  if (!items.empty() && mOldPrize) {
    mOldPrize->GetNode().SetActive(true);
    // Only the first reward is pictured, even when the stage pays several.
    mOldPrize->Show(items.front());
  }
  if (mNewPrize) mNewPrize->GetNode().SetActive(false);
  // From here until the prize has landed and rested, Continue_Click ignores taps.
  SetShown(mBlock, true);
  if (mCanvasGroup) {
    mCanvasGroup->SetAlpha(0);
    FadeTo(*mCanvasGroup, 1, 0.3f).Run();
  }
  // With no face to fly in, nothing would ever lift the block, so it goes at once and the next tap
  // can move on.
  if (!mOldPrize) {
    SetShown(mBlock, false);
    return;
  }
  mOldPrize->Fly([this] {
    if (mOldPrize && mOldPrize->mPosList.size() >= 3) anniversary_art::CollectBurst(mOldPrize->mPosList[2], 100, 27);
    // Half a second to see it land before a tap goes on.
    Tasks().Start(this, [](Anniversary2022GetPrizeWidget* w) -> Task {
      // With the 0.5 s flight this makes about one second from ShowPrize to the first tap that
      // counts.
      co_await Seconds(0.5);
      SetShown(w->mBlock, false);
    }(this));
  });
}

void Anniversary2022GetPrizeWidget::Continue_Click() {
  Click();
  // The block is the lock: a tap counts only while it is off, and turning it back on makes a
  // second tap during the closing steps do nothing.
  if (!mBlock || mBlock->ActiveSelf()) return;
  SetShown(mBlock, true);
  Node* old = mOldPrize ? &mOldPrize->GetNode() : nullptr;
  auto next = [this] {
    // The claim has moved on: this is the next stage's prize, blank after the last.
    const Anniversary2022Manager& m = manager_ ? *manager_ : RunningAnniversary();
    const std::vector<RewardItem> items = m.GetStagePrize(m.CurStage).RewardItems();
    // No next prize to present: fade the pop-up out over 0.3 s and finish, or finish at once when
    // there is nothing to fade.
    if (items.empty() || !mNewPrize) {
      if (!mCanvasGroup) return Complete();
      FadeTo(*mCanvasGroup, 0, 0.3f).OnComplete([this] { Complete(); }).Run();
      return;
    }
    mNewPrize->Show(items.front(), [this] { Complete(); });
    // The fade starts as the new prize takes off and ends at 0.9 s, before the landing at about
    // 1.1 s that calls Complete.
    if (mCanvasGroup) FadeTo(*mCanvasGroup, 0, 0.3f).SetDelay(0.6f).Run();
  };
  // The next prize waits for the old one to shrink away, so the two faces are not shown together.
  if (!old) return next();
  ScaleTo(*old, 0.f, 0.2f, Ease::OutSine).OnComplete(next).Run();
}

// The order matters: the pop-up goes inactive first, so Showing() is already false when the
// callback runs, and done_ is emptied before the call, so it cannot run twice and the callback may
// start a new presentation.
void Anniversary2022GetPrizeWidget::Complete() {
  GetNode().SetActive(false);
  std::function<void()> run = std::exchange(done_, nullptr);
  if (run) run();
}

// The new prize's delayed flight is owned by its face, not by this widget, so stopping the
// widget's tasks alone would leave it running after the pop-up is gone.
void Anniversary2022GetPrizeWidget::OnDisable() {
  Tasks().StopOwner(this);
  if (mOldPrize) Tasks().StopOwner(mOldPrize);
  if (mNewPrize) Tasks().StopOwner(mNewPrize);
}

// ---- event window ----

std::string Anniversary2022Window::CountDownText(int seconds) {
  // Division drops the remainder: 200000 s reads "2 days", while 86399 s is still shown as a
  // clock.
  if (seconds >= 86400) return std::to_string(seconds / 86400) + " days";
  return UIHelper::FormatTime(seconds, false);
}

// Builds the whole tree for either copy; only the banner and the window component differ. The node
// names are a contract with Awake, which looks them up, so rename in both places. The pop-up is
// the exception: its fields are wired by hand here, and so is the window's mGetPrizeWidget.
void Anniversary2022Window::FillFor(Node& window, bool newYear) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {640, 900});
  ui::MakeImage(ui, "Banner", anniversary_art::Banner(newYear), {0.5f, 0.1f}, {600, 170})->SetRaycastTarget(false);
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.09f}, {520, 80}, 50);
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {80, 80}, {0.94f, 0.03f});
  ui::MakeButton(ui, "ButtonDeatil", anniversary_art::kRuleButton, {72, 72}, {0.08f, 0.03f});
  Node* targets = ui::MakeNode(ui, "TargetList", {0.3f, 0.36f}, {160, 160});
  // One picture for each kind from 0 to 14, all stacked on the same spot; RefreshContent leaves
  // just the goal's picture on.
  for (int k = 0; k < int(AnniversaryCollectKind::autoMax); ++k)
    ui::MakeImage(targets, "Target_" + std::to_string(k), anniversary_art::KindPicture(k), {0.5f, 0.5f}, {150, 150})
        ->SetRaycastTarget(false);
  ui::MakeImage(ui, "Arrow", anniversary_art::kArrow, {0.5f, 0.36f}, {80, 60})->SetRaycastTarget(false);
  Node* prize = ui::MakeNode(ui, "Prize", {0.72f, 0.36f}, {160, 160});
  ui::MakeImage(prize, "Plate", anniversary_art::kPrizePlate, {0.5f, 0.5f}, {170, 170})->SetRaycastTarget(false);
  ui::MakeImage(prize, "PrizeIcon", "", {0.5f, 0.3f}, {96, 96})->SetRaycastTarget(false);  // above its count
  dialog_kit::Label(prize, "TextPrize", {0.5f, 0.9f}, {200, 44}, 32);
  Node* bar = ui::MakeNode(ui, "ProgressBar", {0.5f, 0.6f}, {480, 48});
  ui::MakeImage(bar, "Frame", "art/ui/progress_frame.svg", {0.5f, 0.5f}, {480, 48})->SetRaycastTarget(false);
  Image* fill = ui::MakeImage(bar, "ImageProgress", "art/ui/progress_fill.svg", {0.5f, 0.5f}, {466, 36});
  fill->SetFill(FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  dialog_kit::Label(bar, "TextProgress", {0.5f, 0.5f}, {300, 44}, 28, {1, 1, 1, 1});
  dialog_kit::Paragraph(ui, "TextAllIsComplete", {0.5f, 0.6f}, {520, 70}, 34);
  ui::MakeImage(ui, "Clock", anniversary_art::kClock, {0.36f, 0.7f}, {44, 44})->SetRaycastTarget(false);
  dialog_kit::Label(ui, "TextCountDown", {0.56f, 0.7f}, {260, 44}, 30);
  dialog_kit::TextButton(ui, "ButtonPlay", {0.5f, 0.86f}, {300, 104});
  // Shares its place with ButtonPlay, which works because RefreshContent shows exactly one of the
  // two.
  dialog_kit::TextButton(ui, "ButtonClaim", {0.5f, 0.86f}, {300, 104});
  // The prize pop-up covers the panel.
  Node* pop = ui::MakeNode(ui, "GetPrizeWidget", {0.5f, 0.5f}, {640, 900});
  pop->AddComponent<CanvasGroup>();
  ui::MakeImage(pop, "Shade", "art/ui/panel_frame.svg", {0.5f, 0.5f}, {620, 880})->SetRaycastTarget(false);
  dialog_kit::Heading(pop, "TextTitle", {0.5f, 0.12f}, {520, 80}, 48);
  // Has no art and covers the full pop-up, so a tap anywhere on it continues.
  Button* cont = ui::MakeButton(pop, "ButtonContinue", "", {640, 900}, {0.5f, 0.5f});
  dialog_kit::Label(&cont->GetNode(), "TextContinue", {0.5f, 0.9f}, {500, 50}, 30);
  Node* oldFace = PrizeFace(pop, "GetPrize_Old", {120, 120});
  Node* newFace = PrizeFace(pop, "GetPrize_New", {120, 120});
  ui::MakeImage(pop, "Block", "", {0.5f, 0.5f}, {640, 900});
  auto* w = newYear ? window.AddComponent<Anniversary2022Window_NewYear_2023>() : window.AddComponent<Anniversary2022Window>();
  auto* popup = pop->AddComponent<Anniversary2022GetPrizeWidget>();
  popup->mCanvasGroup = pop->GetComponent<CanvasGroup>();
  // The window has a TextTitle of its own, so the search has to start at the pop-up.
  popup->mTextTitle = FindText(*pop, "TextTitle");
  popup->mButtonContinue = cont;
  popup->mTextContinue = FindText(*pop, "TextContinue");
  popup->mBlock = pop->FindChild("Block");
  auto* oldP = oldFace->AddComponent<Anniversary2022GetPrize_Old>();
  oldP->mPrizeIcon = FindImage(*oldFace, "PrizeIcon");
  oldP->mTextPrize = FindText(*oldFace, "TextPrize");
  oldP->mPrizeGroup = oldFace->FindChild("PrizeIcon");
  ui::MakeImage(oldFace, "DoubleObj", anniversary_art::kDouble, {0.8f, 0.2f}, {50, 50})->SetRaycastTarget(false);
  oldP->mDoubleObj = oldFace->FindChild("DoubleObj");
  oldP->mMid = ui::MakeNode(oldFace, "Mid", {0.5f, 0.4f}, {10, 10});
  oldP->mPosList = Anchors(pop, {0, 260}, {-220, 60}, {0, -40});
  auto* newP = newFace->AddComponent<Anniversary2022GetPrize_New>();
  newP->mPrizeIcon = FindImage(*newFace, "PrizeIcon");
  newP->mTextPrize = FindText(*newFace, "TextPrize");
  // From the middle of the pop-up to the prize plate of the window.
  newP->mPosList = Anchors(pop, {0, -40}, {200, 40}, {0.22f * 640, -0.14f * 900});
  popup->mOldPrize = oldP;
  popup->mNewPrize = newP;
  w->mGetPrizeWidget = popup;
  pop->SetActive(false);
}

void Anniversary2022Window::Fill(Node& window) { FillFor(window, false); }
void Anniversary2022Window_NewYear_2023::Fill(Node& window) { FillFor(window, true); }

// The choice of manager is what separates the two copies: the shared window code reaches the event
// state through this override alone.
Anniversary2022Manager& Anniversary2022Window::Manager() const { return Anniversary2022Manager::Instance(); }
Anniversary2022Manager& Anniversary2022Window_NewYear_2023::Manager() const {
  return Anniversary2022Manager_NewYear_2023::Instance();
}

void Anniversary2022Window::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = FindText(w, "TextTitle");
  mTextAllIsComplete = FindText(w, "TextAllIsComplete");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonPlay = FindButton(w, "ButtonPlay");
  mButtonClaim = FindButton(w, "ButtonClaim");
  mButtonDeatil = FindButton(w, "ButtonDeatil");
  if (mButtonPlay) mTextPlay = FindText(mButtonPlay->GetNode(), "Text");
  if (mButtonClaim) mTextClaim = FindText(mButtonClaim->GetNode(), "Text");
  // Pushed in order of kind, so the index in mTargetList equals the kind's number; RefreshContent
  // relies on that.
  if (Node* targets = w.FindDeep("TargetList"))
    for (int k = 0; k < int(AnniversaryCollectKind::autoMax); ++k) mTargetList.push_back(targets->FindChild("Target_" + std::to_string(k)));
  // Both faces in the pop-up also have a PrizeIcon and a TextPrize, so these are looked up inside
  // the Prize node only.
  if (Node* prize = w.FindDeep("Prize")) {
    mPrizeIcon = FindImage(*prize, "PrizeIcon");
    mTextPrize = FindText(*prize, "TextPrize");
  }
  mImageProgress = FindImage(w, "ImageProgress");
  mTextProgress = FindText(w, "TextProgress");
  mTextCountDown = FindText(w, "TextCountDown");
}

void Anniversary2022Window::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonPlay) mButtonPlay->OnClick([this] { Play_Click(); });
  if (mButtonClaim) mButtonClaim->OnClick([this] { Claim_Click(); });
  if (mButtonDeatil) mButtonDeatil->OnClick([this] { Detail_Click(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  mAc_ESC = [this](Node*) {
    // While the prize pop-up shows, the only way on is its tap.
    if (mGetPrizeWidget && mGetPrizeWidget->Showing()) return;
    Close_Click();
  };
}

void Anniversary2022Window::RefreshTexts() {
  Key(mTextTitle, TitleKey());
  Key(mTextPlay, "Go");
  Key(mTextClaim, "Claim");
  Key(mTextAllIsComplete, "AllTaskIsComplete");
  // These three hold numbers and prize texts set elsewhere, not translated keys, so they need the
  // language's style applied on their own.
  dialog_kit::ApplyLanguageStyle(mTextProgress);
  dialog_kit::ApplyLanguageStyle(mTextCountDown);
  dialog_kit::ApplyLanguageStyle(mTextPrize);
}

// Call this after the window is enabled, because OnEnable clears both callbacks.
void Anniversary2022Window::SetCallbacks(std::function<void()> play, std::function<void()> close) {
  play_ = std::move(play);
  close_ = std::move(close);
}

void Anniversary2022Window::OnEnable() {
  WindowBase::OnEnable();
  leaving_ = false;
  play_ = close_ = nullptr;  // the opener hands its own after this
  Anniversary2022Manager& m = Manager();
  // Comes before the tracking event below, which reads PopCount after this showing has been added.
  m.AddPopCount();
  FadeBlacks(0);
  UIHelper::UI_Open(mUI, mBG);
  // A window closed in the middle of a presentation must not reopen with the pop-up still up, as
  // that would block claiming and ESC.
  if (mGetPrizeWidget) mGetPrizeWidget->GetNode().SetActive(false);
  RefreshContent();
  // Stop the loop of an earlier showing first, so that only one countdown writes the text.
  countdown_.Stop();
  countdown_ = Tasks().Start(this, CountDown());
  Platform().Tracking().TrackEvent("winLevel_show", TrackingProperties{{"winLevel_stage", m.CurStage},
                                                                       {"UI_showTimeToday", m.PopCount}});
}

// Writes the time at once and then every second. The loop has no end of its own: Leave stops it,
// and so does the next OnEnable.
Task Anniversary2022Window::CountDown() {
  while (true) {
    if (mTextCountDown) mTextCountDown->SetText(CountDownText(Manager().GetRemainingSeconds()));
    co_await Seconds(1);
  }
}

void Anniversary2022Window::RefreshContent() {
  const Anniversary2022Manager& m = Manager();
  const AnniversaryStageGoal goal = m.GetStage(m.CurStage);
  // A goal of kind cube_blue (3) leaves only Target_3 shown.
  for (int k = 0; k < int(mTargetList.size()); ++k) SetShown(mTargetList[std::size_t(k)], k == int(goal.Kind));
  std::string icon, text;
  m.GetStagePrize(m.CurStage).Display(icon, text);
  // Display leaves the icon empty when the prize has no fields set; the picture then stays as it
  // was while the text is cleared.
  if (!icon.empty()) SetIcon(mPrizeIcon, icon);
  if (mTextPrize) mTextPrize->SetText(text);
  // Keeps the division below from hitting zero; the text still prints the goal's own target.
  // Progress 30 of 120 fills a quarter of the bar.
  const int target = goal.Target > 0 ? goal.Target : 1;
  if (mImageProgress) mImageProgress->SetFillAmount(float(m.ProgressInCurStage) / float(target));
  if (mTextProgress) mTextProgress->SetText(std::to_string(m.ProgressInCurStage) + "/" + std::to_string(goal.Target));
  // A waiting prize replaces both Play and Close with Claim, so the buttons steer the player to
  // take it before moving on.
  const bool claim = m.HasPrizeToClaim();
  SetShown(mButtonPlay, !claim);
  SetShown(mButtonClaim, claim);
  SetShown(mButtonClose, !claim);
  const bool done = m.IsAllStagesDone();
  // Hides the bar's parent, so that frame, fill and numbers go together and the completion text
  // can take the same place.
  if (mImageProgress) SetShown(mImageProgress->GetNode().Parent(), !done);
  if (mTextAllIsComplete) SetShown(&mTextAllIsComplete->GetNode(), done);
}

// Shared exit for Close and Play. The close animation takes time and the buttons stay live
// meanwhile, so leaving_ lets only the first tap through; later ones just click.
void Anniversary2022Window::Leave(bool play) {
  Click();
  if (leaving_) return;
  leaving_ = true;
  countdown_.Stop();
  FadeBlacks(0.8f);
  UIHelper::UI_Close(mUI, mBG, [this, play] {
    PanelHelper::Instance().HideWindow(Type());
    // Both callbacks are moved out before either runs, so whichever is called may open this window
    // again and set new ones. Play falls back to the close callback when no play callback was
    // given.
    std::function<void()> playFn = std::exchange(play_, nullptr);
    std::function<void()> closeFn = std::exchange(close_, nullptr);
    if (play && playFn) playFn();
    else if (closeFn) closeFn();
  });
}

void Anniversary2022Window::Close_Click() { Leave(false); }
void Anniversary2022Window::Play_Click() { Leave(true); }

void Anniversary2022Window::Claim_Click() {
  Click();
  if (leaving_ || (mGetPrizeWidget && mGetPrizeWidget->Showing())) return;
  Anniversary2022Manager& m = Manager();
  if (!m.HasPrizeToClaim()) return;
  // The claim is made before any animation, so the pop-up only presents a prize already taken, and
  // CurStage has moved on by the time it looks up the next one.
  claimed_ = m.ClaimStagePrize().RewardItems();
  // Runs after the pop-up is gone; until then the window behind still shows the claimed stage. The
  // burst marks the spot where the next prize has just landed.
  auto finished = [this] {
    RefreshContent();
    if (mPrizeIcon) anniversary_art::CollectBurst(&mPrizeIcon->GetNode(), 50, 27);
    if (const auto& refresh = AnniversaryEntry().refreshHomePanels) refresh(NewYear());
  };
  // Without a pop-up the claim still stands and the window is redrawn straight away.
  if (!mGetPrizeWidget) return finished();
  mGetPrizeWidget->ShowPrize(claimed_, m, finished);
}

void Anniversary2022Window::Detail_Click() {
  Click();
  // The name comes from the virtual DetailType, so each copy opens the rules window registered
  // under its own name.
  PanelHelper::Instance().OpenWindow(DetailType(), [](Node*) {});
}

// ---- rules ----

void Anniversary2022DetailWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {600, 760});
  // Four paragraphs, 0.19 of the height apart, at 0.08, 0.27, 0.46 and 0.65; the first is set
  // larger, as a heading.
  for (int i = 1; i <= 4; ++i)
    dialog_kit::Paragraph(ui, ("Text_" + std::to_string(i)).c_str(), {0.5f, 0.08f + 0.19f * float(i - 1)}, {540, 130},
                          i == 1 ? 40 : 28);
  // An invisible button over the whole dialog, so a tap anywhere closes the rules.
  Button* close = ui::MakeButton(ui, "ButtonClose", "", {600, 760}, {0.5f, 0.5f});
  dialog_kit::Label(&close->GetNode(), "TextClose", {0.5f, 0.93f}, {500, 50}, 30);
  window.AddComponent<Anniversary2022DetailWindow>();
}

void Anniversary2022DetailWindow::Start() {
  if (Button* b = FindButton(GetNode(), "ButtonClose")) b->OnClick([this] { Close_Click(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
}

void Anniversary2022DetailWindow::RefreshTexts() {
  const char* keys[] = {"Anniversary2022Detail_1", "Anniversary2022Detail_2", "Anniversary2022Detail_3",
                        "Anniversary2022Detail_4"};
  for (int i = 0; i < 4; ++i) Key(FindText(GetNode(), "Text_" + std::to_string(i + 1)), keys[i]);
  Key(FindText(GetNode(), "TextClose"), "TapToContinue");
}

void Anniversary2022DetailWindow::OnEnable() {
  WindowBase::OnEnable();
  UIHelper::UI_Open(GetNode().FindChild("UI"), GetNode().FindChild("BG"));
}

void Anniversary2022DetailWindow::Close_Click() {
  Click();
  // Both copies' rule windows share this component; each hides under its own name.
  const std::string name = GetNode().Name();
  // The name is captured by value and this is not captured at all, so the callback does not depend
  // on the component when the animation ends.
  UIHelper::UI_Close(GetNode().FindChild("UI"), GetNode().FindChild("BG"),
                     [name] { PanelHelper::Instance().HideWindow(name); });
}

// ---- look switch ----

void Anniversary2022Switch::OnEnable() {
  // The returned manager is not consulted: whatever its state, each enable puts the normal look on
  // and the festival look off.
  Anniversary2022Manager::Instance();
  SetShown(mNormal, true);
  SetShown(mFestival, false);
}

}  // namespace pf
