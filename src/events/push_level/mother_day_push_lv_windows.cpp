/*
 * Builds and runs the window for the Mother's Day level track, including the offer of a rewarded
 * video after a claim. The Fill step lays out nodes under fixed names, and Awake finds them again
 * by those names, so the two must change together. Refresh draws the manager's state: which button
 * is offered, where the flag stands and which gifts remain. A claim is granted at once, then leads
 * to the video offer or straight to the reward display. Hiding the window stops its tasks and
 * undoes the temporary visibility changes.
 */
#include "events/push_level/mother_day_push_lv_windows.hpp"

#include <string>
#include <utility>

#include "engine/motion/task.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "events/common/event_prize.hpp"
#include "events/push_level/mother_day_push_lv_manager.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/ad_funnel_analytics.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/native/rewarded_video_dispatch.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

using push_level_ui::Art;
using push_level_ui::ButtonKey;
using push_level_ui::Click;
using push_level_ui::Key;
using push_level_ui::Show;

constexpr const char* kVideoUnit = "leveldouble";
constexpr int kSteps = 9;
constexpr int kCoinsPerIcon = 5;

Node* ButtonNode(Button* b) { return b ? &b->GetNode() : nullptr; }

// The track snakes up the panel in rows of seven marks.
Vec2 TrackSpot(int p) {
  // Even rows run left to right and odd rows right to left, so neighbouring marks stay adjacent at
  // the turns. Mark 6 is column 6 of row 0, and mark 7 is column 6 - 0 = 6 of row 1, directly
  // above it.
  const int row = p / 7, col = row % 2 == 0 ? p % 7 : 6 - p % 7;
  return {0.1f + 0.133f * float(col), 0.66f - 0.12f * float(row)};
}

// A step's prize stands on the mark its level count reaches.
int StepMark(int step) { return MotherDayPushLvManager::TrackPosition(3 + 6 * step); }

void BuildTrack(Node* ui) {
  for (int p = 0; p < MotherDayPushLvWindow::kTrackMarks; ++p) {
    Node* pos = ui::MakeNode(ui, "Pos_" + std::to_string(p), TrackSpot(p), {64, 64});
    Node* mark = ui::MakeNode(pos, "Step", {0.5f, 0.5f}, {56, 56});
    auto* step = mark->AddComponent<MotherDayPushLvStepElement>();
    ui::MakeImage(mark, "Dark", Art("track_step_dark.svg"), {0.5f, 0.5f}, {56, 56})->SetRaycastTarget(false);
    ui::MakeImage(mark, "Light", Art("track_step_lit.svg"), {0.5f, 0.5f}, {56, 56})->SetRaycastTarget(false);
    step->mText_Dark = dialog_kit::Label(mark, "Text_Dark", {0.5f, 0.5f}, {56, 40}, 24);
    step->mText_Light = dialog_kit::Label(mark, "Text_Light", {0.5f, 0.5f}, {56, 40}, 24, {1, 1, 1, 1});
    step->mText_Light->SetOutline(true, dialog_kit::kDark, 2);
    // Captions count from 1 while node names count from 0, so Pos_0 reads 1.
    for (Text* t : {step->mText_Dark, step->mText_Light}) t->SetText(std::to_string(p + 1));
  }
  for (int s = 0; s < kSteps; ++s) {
    // The steps stand on marks 1, 4, 7 and so on up to 25, three marks apart. The last threshold
    // of 51 levels meets the last mark.
    const Vec2 at = TrackSpot(StepMark(s));
    // The button's name is the bare step number, which PrizeObj_Click parses to find the matching
    // detail panel.
    Button* gift = ui::MakeButton(ui, std::to_string(s), Art("step_gift.svg"), {72, 72}, {at.x, at.y - 0.055f});
    ui::MakeImage(&gift->GetNode(), "HasGetSign", Art("claimed_mark.svg"), {0.8f, 0.2f}, {40, 40})->SetRaycastTarget(false);
    if (Node* sign = gift->GetNode().FindChild("HasGetSign")) sign->SetActive(false);
  }
  // The flag is a sibling of the Pos_ nodes, so Refresh can copy a mark's local position to it.
  // The picture is a separate child so that the wave scales it without touching the position.
  Node* flag = ui::MakeNode(ui, "Flag", TrackSpot(0), {96, 96});
  ui::MakeImage(flag, "FlagAnimator", Art("track_flag.svg"), {0.5f, 0.2f}, {96, 96})->SetRaycastTarget(false);
}

void BuildDetails(Node* ui) {
  // Taken from the static table and not from the manager's loaded list, so the panels can be built
  // whether or not LoadState has run.
  const std::vector<PushLvStepPrize> prizes = MotherDayPushLvManager::BuiltPrizes();
  for (int s = 0; s < kSteps; ++s) {
    Image* panel = ui::MakeImage(ui, "PrizeDetail" + std::to_string(s), "art/ui/panel_frame.svg", {0.5f, 0.42f}, {580, 300});
    panel->SetSlice({56, 56, 56, 56});
    panel->SetRaycastTarget(false);
    Node* p = &panel->GetNode();
    auto* counts = p->AddComponent<MotherDayPushLvPrizeElement>();
    const std::vector<RewardItem> items = MotherDayPushLvWindow::RewardsOf(prizes[std::size_t(s)]);
    for (std::size_t k = 0; k < items.size(); ++k) {
      // Five items to a row and two rows. Item 7 falls in column 2 of the second row, at x 0.12 +
      // 0.19 * 2 = 0.5 and y 0.72.
      const float x = 0.12f + 0.19f * float(k % 5), y = k < 5 ? 0.32f : 0.72f;
      ui::MakeImage(p, "Icon" + std::to_string(k), IconContainer::Instance().GetIcon(items[k].IconName), {x, y}, {64, 64})
          ->SetRaycastTarget(false);
      Text* t = dialog_kit::Label(p, ("TextNum" + std::to_string(k)).c_str(), {x + 0.05f, y + 0.13f}, {100, 40}, 26);
      // Coins show the plain amount, other items a multiplier such as x2.
      t->SetText(items[k].Kind == ItemKind::gold ? items[k].Text : "x" + items[k].Text);
      counts->mTextNum_List.push_back(t);
    }
    p->SetActive(false);
  }
}

void BuildAdsWidget(Node& window) {
  Node* w = ui::MakeStretched(&window, "AdsWidget");
  for (int i = 0; i < 10; ++i) {
    // The ten slots use the same five-to-a-row layout: slot 7 lands at x 0.14 + 0.18 * 2 = 0.5 in
    // the lower row.
    const float x = 0.14f + 0.18f * float(i % 5), y = i < 5 ? 0.38f : 0.5f;
    Node* slot = ui::MakeNode(w, "Element" + std::to_string(i), {x, y}, {110, 130});
    auto* e = slot->AddComponent<MotherDayPushLvAdsElement>();
    e->mIcon = ui::MakeImage(slot, "Icon", "art/ui/coin.svg", {0.5f, 0.4f}, {90, 90});
    e->mIcon->SetRaycastTarget(false);
    e->mTextNum = dialog_kit::Label(slot, "TextNum", {0.5f, 0.9f}, {110, 40}, 28, {1, 1, 1, 1});
    e->mTextNum->SetOutline(true, dialog_kit::kDark, 3);
    ui::MakeImage(slot, "effect_dj_star", "art/ui/star.svg", {0.8f, 0.15f}, {40, 40})->SetRaycastTarget(false);
    slot->SetActive(false);
  }
  Button* ads = dialog_kit::TextButton(w, "ButtonAds", {0.5f, 0.66f}, {280, 100});
  ui::MakeImage(&ads->GetNode(), "Image", "art/ui/coin.svg", {-0.02f, 0.5f}, {60, 60})->SetRaycastTarget(false);
  Button* skip = dialog_kit::TextButton(w, "ButtonNoThanks", {0.5f, 0.76f}, {280, 100}, "art/ui/button_grey.svg");
  // An empty stand for the pop animation, which looks up a child called Image under both buttons.
  ui::MakeNode(&skip->GetNode(), "Image", {0.5f, 0.5f}, {10, 10});
  // Added after the slots and buttons, because Awake collects them by name.
  w->AddComponent<MotherDayPushLvAdsWidget>();
  w->SetActive(false);
}

Task PopIn(Node* image) {
  if (!image) co_return;
  // The scale drops to zero at once and the growth begins a frame later.
  image->SetLocalScale(0.f);
  co_await NextFrame();
  ScaleTo(*image, 1.f, 0.25f, Ease::OutBack).Run();
}

}  // namespace

// ---- video offer ----

void MotherDayPushLvAdsElement::Set(const RewardItem& reward, float delay) {
  reward_ = reward;
  Node* star = GetNode().FindChild("effect_dj_star");
  Show(star, false);
  if (mIcon) mIcon->GetNode().SetLocalScale(0.f);
  // The lambda captures nothing and gets its values as parameters. Parameters are copied into the
  // coroutine's frame, whereas captures would live in a temporary closure that is gone by the time
  // the wait ends.
  Tasks().Start(this, [](MotherDayPushLvAdsElement* e, float wait, Node* sparkle) -> Task {
    co_await Seconds(wait);
    if (e->mIcon) {
      e->mIcon->SetSprite(IconContainer::Instance().GetIcon(e->reward_.IconName));
      ScaleTo(e->mIcon->GetNode(), 1.f, 0.3f, Ease::OutBack).Run();
    }
    if (e->mTextNum) e->mTextNum->SetText("×" + e->reward_.Text);
    AudioManager::Instance().PlaySound("qox_sound_button_clicked");
    Show(sparkle, true);
  }(this, delay, star));
}

// Cancels a reveal still waiting for its delay, so a slot hidden early does not play its sound
// afterwards.
void MotherDayPushLvAdsElement::OnDisable() { Tasks().StopOwner(this); }

void MotherDayPushLvAdsWidget::Awake() {
  Node& n = GetNode();
  // Collection stops at the first missing number, so slots must be numbered from 0 without gaps.
  for (int i = 0;; ++i) {
    Node* slot = n.FindChild("Element" + std::to_string(i));
    if (!slot) break;
    mElementList.push_back(slot->GetComponent<MotherDayPushLvAdsElement>());
  }
  mButtonAds = FindButton(n, "ButtonAds");
  mButtonNoThanks = FindButton(n, "ButtonNoThanks");
  // The handler reads the callback at the moment of the tap, which lets Show replace it without
  // registering the click again.
  if (mButtonAds) mButtonAds->OnClick([this] {
      if (watch_) watch_();
    });
  if (mButtonNoThanks) mButtonNoThanks->OnClick([this] {
      if (skip_) skip_();
    });
  ButtonKey(mButtonAds, "FreeCoins");
  ButtonKey(mButtonNoThanks, "NoThanks");
}

void MotherDayPushLvAdsWidget::Show(const std::vector<RewardItem>& rewards, std::function<void()> onWatch,
                                    std::function<void()> onSkip) {
  watch_ = std::move(onWatch);
  skip_ = std::move(onSkip);
  GetNode().SetActive(true);
  ButtonKey(mButtonAds, "FreeCoins");
  ButtonKey(mButtonNoThanks, "NoThanks");
  // Rewards appear a tenth of a second apart and the watch button follows the last one. Three
  // rewards start at 0, 0.1 and 0.2 seconds, the watch button comes at 0.3 and the refusal two
  // seconds later. Rewards beyond the available slots are not displayed and do not lengthen the
  // wait.
  std::size_t shown = 0;
  for (std::size_t i = 0; i < mElementList.size(); ++i) {
    MotherDayPushLvAdsElement* e = mElementList[i];
    if (!e) continue;
    const bool on = i < rewards.size();
    e->GetNode().SetActive(on);
    if (on) {
      e->Set(rewards[i], 0.1f * float(i));
      ++shown;
    }
  }
  // The namespace is spelled out because the member function Show hides the helper of the same
  // name.
  push_level_ui::Show(ButtonNode(mButtonAds), false);
  push_level_ui::Show(ButtonNode(mButtonNoThanks), false);
  Tasks().Start(this, [](MotherDayPushLvAdsWidget* w, float wait) -> Task {
    co_await Seconds(wait);
    if (w->mButtonAds) {
      w->mButtonAds->GetNode().SetActive(true);
      Tasks().Start(w, PopIn(w->mButtonAds->GetNode().FindChild("Image")));
    }
    co_await Seconds(2);
    if (w->mButtonNoThanks) {
      w->mButtonNoThanks->GetNode().SetActive(true);
      Tasks().Start(w, PopIn(w->mButtonNoThanks->GetNode().FindChild("Image")));
    }
  }(this, 0.1f * float(shown)));
}

// Returns the widget to its starting state, so that the next Show can reveal slots and buttons
// again from nothing.
void MotherDayPushLvAdsWidget::OnDisable() {
  Tasks().StopOwner(this);
  push_level_ui::Show(ButtonNode(mButtonAds), false);
  push_level_ui::Show(ButtonNode(mButtonNoThanks), false);
  for (MotherDayPushLvAdsElement* e : mElementList)
    if (e) e->GetNode().SetActive(false);
}

// ---- elements ----

void MotherDayPushLvPrizeElement::OnEnable() {
  for (Text* t : mTextNum_List) dialog_kit::ApplyLanguageStyle(t);
  GetNode().SetLocalScale(0.2f);
  // The tween is kept so that OnDisable can kill it. Each opening restarts from a fifth of full
  // size.
  pop_ = ScaleTo(GetNode(), 1.f, 0.2f, Ease::OutBack).Run();
}

void MotherDayPushLvPrizeElement::OnDisable() { pop_.Kill(); }

// Text and picture switch together, and a missing part is skipped. Language styling is applied to
// both texts so that the hidden one is ready when the mark changes.
void MotherDayPushLvStepElement::SetLit(bool lit) {
  Show(mText_Light ? &mText_Light->GetNode() : nullptr, lit);
  Show(mText_Dark ? &mText_Dark->GetNode() : nullptr, !lit);
  Show(GetNode().FindChild("Light"), lit);
  Show(GetNode().FindChild("Dark"), !lit);
  dialog_kit::ApplyLanguageStyle(mText_Light);
  dialog_kit::ApplyLanguageStyle(mText_Dark);
}

// ---- track window ----

MotherDayPushLvWindow* MotherDayPushLvWindow::Instance = nullptr;

MotherDayPushLvWindow::~MotherDayPushLvWindow() {
  // The check keeps a window that is destroyed late from clearing a pointer that already refers to
  // another one.
  if (Instance == this) Instance = nullptr;
}

std::vector<RewardItem> MotherDayPushLvWindow::RewardsOf(const PushLvStepPrize& p) {
  return event_prize::Rewards({p.Gold, p.RandomPosRocket, p.RandomPosBomb, p.RandomPosBall, p.Hammer, p.CrossRocket,
                               p.FerrisWheel, p.InfiniteLifeMinutes, p.Lives},
                              event_prize::LifeText::hoursOrDays);
}

// Adds the bonus to the first gold row, or appends a gold row if there is none, so the player sees
// one coin total. Count and Text change together because the display uses the text and Skip_Click
// the number.
void MotherDayPushLvWindow::AddAdsCoins(std::vector<RewardItem>& rewards) {
  for (RewardItem& r : rewards)
    if (r.Kind == ItemKind::gold) {
      r.Count += kAdsCoins;
      r.Text = std::to_string(r.Count);
      return;
    }
  rewards.push_back({0, ItemKind::gold, kAdsCoins, "qox_shopItem_Coin", std::to_string(kAdsCoins), {}});
}

void MotherDayPushLvWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {660, 1100});
  dialog_kit::Heading(ui, "TextTitle", {0.47f, 0.05f}, {470, 70}, 46);
  ui::MakeImage(ui, "Flower", Art("mother_day_flower.svg"), {0.5f, 0.15f}, {120, 120})->SetRaycastTarget(false);
  dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.76f}, {580, 100}, 28);
  BuildTrack(ui);
  ui::MakeNode(ui, "CoinStartPos", {0.5f, 0.88f}, {10, 10});
  // These three buttons share one spot, and Refresh shows exactly one of them.
  dialog_kit::TextButton(ui, "ButtonClaim", {0.5f, 0.9f}, {280, 100});
  dialog_kit::TextButton(ui, "ButtonPlay", {0.5f, 0.9f}, {280, 100});
  dialog_kit::TextButton(ui, "ButtonContinue", {0.5f, 0.9f}, {280, 100});
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.03f});
  // The dimming block comes after the dialog and before the detail panels, which places it over
  // the first and under the second. The panels ignore raycasts, so a tap on their background also
  // reaches the block and closes the details.
  Button* block = ui::MakeButton(&window, "Block", "art/ui/background_black.svg", {720, 1280}, {0.5f, 0.5f});
  if (Image* img = block->GetNode().GetComponent<Image>()) img->SetColor({0, 0, 0, 0.5f});
  BuildDetails(&window);
  BuildAdsWidget(window);
  // Comes last because Awake looks up everything built above.
  window.AddComponent<MotherDayPushLvWindow>();
}

void MotherDayPushLvWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  if (Node* a = w.FindChild("AdsWidget")) mAdsWidget = a->GetComponent<MotherDayPushLvAdsWidget>();
  mCoinStartPos = w.FindDeep("CoinStartPos");
  mTextTitle = FindText(w, "TextTitle");
  mTextDesc = FindText(w, "TextDesc");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonClaim = FindButton(w, "ButtonClaim");
  mButtonPlay = FindButton(w, "ButtonPlay");
  mButtonContinue = FindButton(w, "ButtonContinue");
  mBlock = FindButton(w, "Block");
  mFlag = w.FindDeep("Flag");
  mFlagAnimator = w.FindDeep("FlagAnimator");
  // These three lists keep a null entry for anything missing, so an index in them is still the
  // step number.
  for (int s = 0; s < kSteps; ++s) {
    mPrizeDetail_List.push_back(w.FindDeep("PrizeDetail" + std::to_string(s)));
    Button* gift = mUI ? FindButton(*mUI, std::to_string(s)) : nullptr;
    mPrizeObj_List.push_back(gift);
    mHasGetSign_List.push_back(gift ? gift->GetNode().FindChild("HasGetSign") : nullptr);
  }
  for (int p = 0; p < kTrackMarks; ++p)
    if (Node* pos = w.FindDeep("Pos_" + std::to_string(p))) {
      mPosList.push_back(pos);
      if (Node* mark = pos->FindChild("Step")) mStepElement_List.push_back(mark->GetComponent<MotherDayPushLvStepElement>());
    }
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { Close_Click(); });
  if (mButtonClaim) mButtonClaim->OnClick([this] { Claim_Click(); });
  if (mButtonPlay) mButtonPlay->OnClick([this] { Play_Click(); });
  // The name is captured by value, so the handler holds its own copy.
  for (Button* gift : mPrizeObj_List)
    if (gift) gift->OnClick([this, name = gift->GetNode().Name()] { PrizeObj_Click(name); });
  if (mBlock) mBlock->OnClick([this] {
      Click();
      HideDetails();
    });
  Show(ButtonNode(mBlock), false);
  // The back key leaves only while the window may be left (not with a step to claim).
  mAc_ESC = [this](Node*) {
    if (mButtonClose && mButtonClose->GetNode().ActiveSelf()) Close_Click();
  };
}

void MotherDayPushLvWindow::Start() {
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void MotherDayPushLvWindow::RefreshTexts() {
  Key(mTextTitle, "SummerDay");
  Key(mTextDesc, "MotherDayPushLvDesc");
  ButtonKey(mButtonClaim, "Claim");
  ButtonKey(mButtonPlay, "MotherDayPushLvPlay");
  ButtonKey(mButtonContinue, "Continue");
}

// Refreshes at the end because the choice between the Play and Continue buttons depends on whether
// a play callback was given.
void MotherDayPushLvWindow::SetCallbacks(std::function<void()> play, std::function<void()> close) {
  play_ = std::move(play);
  close_ = std::move(close);
  Refresh();
}

// A claimable step hides Play, Continue and the close button, which leaves Claim as the way
// forward. Otherwise the window can be closed.
void MotherDayPushLvWindow::Refresh() {
  MotherDayPushLvManager& m = MotherDayPushLvManager::Instance();
  const bool claim = m.HasPrizeToClaim();
  Show(ButtonNode(mButtonClaim), claim);
  Show(ButtonNode(mButtonPlay), !claim && bool(play_));
  Show(ButtonNode(mButtonContinue), !claim && !play_);
  Show(ButtonNode(mButtonClose), !claim);
  // Claims go in order, so the count separates taken from open gifts: after two claims, gifts 0
  // and 1 are gone and the rest stay.
  for (std::size_t i = 0; i < mPrizeObj_List.size(); ++i) Show(ButtonNode(mPrizeObj_List[i]), int(i) >= m.GetPrizeCount());
  // A run begun at level 40 with the player now at 49 gives 9 levels and mark 4. The flag moves
  // there, and marks 0 to 4 light up.
  const int p = MotherDayPushLvManager::TrackPosition(ProgressManager::Instance().CurrentLevel() - m.GetStartLv());
  if (mFlag && p < int(mPosList.size()) && mPosList[std::size_t(p)])
    mFlag->SetLocalPosition(mPosList[std::size_t(p)]->LocalPosition());
  for (std::size_t l = 0; l < mStepElement_List.size(); ++l)
    if (mStepElement_List[l]) mStepElement_List[l]->SetLit(p >= int(l));
}

void MotherDayPushLvWindow::OnEnable() {
  WindowBase::OnEnable();
  // Both flags are cleared on each showing, since the click handlers leave acting_ set when they
  // finish.
  acting_ = false;
  videoArmed_ = false;
  Show(mUI, true);
  UIHelper::UI_Open(mUI, mBG);
  Refresh();
  Tasks().Start(this, [](MotherDayPushLvWindow* w) -> Task {
    // The loop ends when the node is found inactive after a wait, though OnDisable normally stops
    // it sooner by owner.
    while (w->GetNode().ActiveInHierarchy()) {
      co_await Seconds(5);
      // The flag waves now and then.
      if (Node* f = w->mFlagAnimator) {
        f->SetLocalScale(1.f);
        ScaleTo(*f, {1.15f, 0.9f}, 0.2f, Ease::OutSine).OnComplete([f] { ScaleTo(*f, 1.f, 0.3f, Ease::OutBack).Run(); }).Run();
      }
    }
  }(this));
}

// The dialog is shown again here because Claim_Click hides it behind the video offer, and the next
// showing must not start with it hidden.
void MotherDayPushLvWindow::OnDisable() {
  Tasks().StopOwner(this);
  HideDetails();
  Show(mUI, true);
  if (mAdsWidget) mAdsWidget->GetNode().SetActive(false);
}

void MotherDayPushLvWindow::HideDetails() {
  Show(ButtonNode(mBlock), false);
  for (Node* d : mPrizeDetail_List) Show(d, false);
}

void MotherDayPushLvWindow::PrizeObj_Click(const std::string& name) {
  Click();
  int index = -1;
  try {
    std::size_t used = 0;
    // The whole name has to be a number: a name such as 3x parses as 3 but uses one character of
    // two and is refused. Text without digits or a number too large throws and ends as -1 as well.
    index = std::stoi(name, &used);
    if (used != name.size()) index = -1;
  } catch (...) {
    index = -1;
  }
  if (index < 0 || index >= int(mPrizeDetail_List.size())) return;
  Show(ButtonNode(mBlock), true);
  for (std::size_t i = 0; i < mPrizeDetail_List.size(); ++i) Show(mPrizeDetail_List[i], int(i) == index);
}

void MotherDayPushLvWindow::RunOnce(std::function<void()>& fn) {
  // The callback is taken out of its member before it runs, so a second call finds nothing. It
  // also means a new callback stored during the run is not wiped afterwards.
  std::function<void()> run = std::exchange(fn, nullptr);
  if (run) run();
}

void MotherDayPushLvWindow::Close_Click() {
  if (acting_) return;
  // Stays set until the next OnEnable, so further taps during the closing animation are ignored,
  // as are Play and Claim.
  acting_ = true;
  dialog_kit::CloseAnimated(mUI, mBG, kType, [this] { RunOnce(close_); });
}

void MotherDayPushLvWindow::Play_Click() {
  if (acting_) return;
  acting_ = true;
  Click();
  // The play callback waits until the closing animation is done and the window is hidden.
  UIHelper::UI_Close(mUI, mBG, [this] {
    PanelHelper::Instance().HideWindow(kType);
    RunOnce(play_);
  });
}

void MotherDayPushLvWindow::Claim_Click() {
  // One claim per showing: a double tap must not take two steps.
  if (acting_) return;
  acting_ = true;
  Click();
  // The prize is granted and saved here, before the video is offered. Refusing or abandoning the
  // video therefore costs the player only the bonus coins.
  rewards_ = RewardsOf(MotherDayPushLvManager::Instance().ClaimPrize());
  if (Platform().Native().IsRewardedVideoReady(kVideoUnit) && mAdsWidget) {
    Show(mUI, false);
    mAdsWidget->Show(rewards_, [this] { Watch_Click(); }, [this] { Skip_Click(); });
    Platform().AdFunnel().TrackAdShowButton(RewardedVideoPlacement::motherDayPushLvAds);
    return;
  }
  // With no video ready the rewards are shown directly, and the close callback follows that
  // display.
  Leave([this] { ShowRewards(rewards_, [this] { RunOnce(close_); }); });
}

// Hides the window before the continuation runs, so rewards or flying coins do not appear over the
// open dialog.
void MotherDayPushLvWindow::Leave(std::function<void()> then) {
  PanelHelper::Instance().HideWindow(kType);
  if (then) then();
}

void MotherDayPushLvWindow::Watch_Click() {
  Click();
  // Armed before playback is requested, so a reward that arrives at once is still accepted.
  videoArmed_ = true;
  GameInterfaceManager& receiver = Platform().Receiver();
  receiver.SetCurrentPlacement(RewardedVideoPlacement::motherDayPushLvAds);
  receiver.PlayVideoAds(kVideoUnit);
}

void MotherDayPushLvWindow::OnAdsRewarded() {
  // Paid once per watch: a repeated callback finds the offer already paid.
  if (!videoArmed_) return;
  videoArmed_ = false;
  PlayerDataManager& player = PlayerDataManager::Instance();
  PlayerInventory inv = player.Inventory();
  // Adds only the bonus, as the step's own coins were granted with the claim. The displayed list
  // is then raised by the same amount to show the total.
  inv.SetGold(inv.gold + kAdsCoins);
  player.SetInventory(inv);
  PlayerInventory::ReportGoldGain(CoinGainSource::ad, kAdsCoins);
  AddAdsCoins(rewards_);
  Leave([this] { ShowRewards(rewards_, [this] { RunOnce(close_); }); });
}

void MotherDayPushLvWindow::Skip_Click() {
  Click();
  // A tap that comes after the window was hidden must not launch the coins or the close callback
  // again.
  if (!GetNode().ActiveSelf()) return;
  // Disarms the offer, so a reward callback arriving after the refusal pays nothing.
  videoArmed_ = false;
  int coins = 0;
  for (const RewardItem& r : rewards_)
    if (r.Kind == ItemKind::gold) {
      coins = r.Count;
      break;
    }
  Vec2 from{0, 0};
  if (mCoinStartPos) {
    const auto* canvas = GetNode().GetComponent<Canvas>();
    // The marker's world position is multiplied by the canvas scale to get the start point for the
    // coins. A missing canvas or a scale of zero or less counts as 1.
    const float k = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.f;
    const Vec2 p = mCoinStartPos->WorldPosition();
    from = {p.x * k, p.y * k};
  }
  // The amount and start point are worked out while the window is still up and then captured by
  // value. A step with 500 coins sends 500 / 5 = 100 icons, and one without coins goes straight to
  // the close callback.
  Leave([this, coins, from] {
    if (coins > 0) FlyCoins(from.x, from.y, coins / kCoinsPerIcon, [this] { RunOnce(close_); });
    else RunOnce(close_);
  });
}

void RegisterMotherDayPushLvWindows() {
  PanelHelper::RegisterWindow(MotherDayPushLvWindow::kType, [](Node& w) { MotherDayPushLvWindow::Fill(w); });
  PanelHelper::RegisterWindow(MotherDayPushLvNoticeWindow::kType, [](Node& w) {
    push_level_ui::BuildNoticeFrame(w, PushLvNoticeWindow::kSortingOrder, Art("mother_day_flower.svg"));
    w.AddComponent<MotherDayPushLvNoticeWindow>();
  });
}

void RegisterMotherDayPushLvVideo(RewardedVideoDispatch& dispatch) {
  dispatch.Register(RewardedVideoPlacement::motherDayPushLvAds, [] {
    // The window is looked up when the reward arrives and not at registration, so one handler
    // serves whichever window is current.
    if (MotherDayPushLvWindow* w = MotherDayPushLvWindow::Instance) w->OnAdsRewarded();
  });
}

}  // namespace pf
