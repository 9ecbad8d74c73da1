/*
 * Builds and runs the seven-day sign-in window, from its day cells to the payout. Fill lays out
 * the nodes by name, Awake finds them again by those names, and each OnEnable refreshes the cells
 * from SevenDayManager. The claim button either pays at once or swaps the cells for a double
 * offer, which ends in a finished video or a refusal. Every payout goes through
 * SevenDayManager::Claim, and the close callback is taken out before it, so it is handed on once.
 * The cells run their own timed opening, which must be stopped whenever they are hidden or
 * refreshed.
 */
#include "rewards/signin/seven_day_prize_window.hpp"

#include <string>

#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/analytics/ad_funnel_analytics.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "engine/preferences.hpp"
#include "rewards/signin/seven_day_manager.hpp"
#include "rewards/signin/sign_double_widget.hpp"

namespace pf {
namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr const char* kOpenSound = "qox_sound_sign";
constexpr const char* kSignCountKey = "SignCount_WL";
constexpr float kOpenDelay = 0.5f;
constexpr float kTodayTextDelay = 1.f;
constexpr int kCoinsPerIcon = 5;
const char* const kDayKeys[SevenDayManager::kDays] = {"SevenDayPrize_Day_0", "SevenDayPrize_Day_1", "SevenDayPrize_Day_2",
                                                      "SevenDayPrize_Day_3", "SevenDayPrize_Day_4", "SevenDayPrize_Day_5",
                                                      "SevenDayPrize_Day_6"};

void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}

void Key(Text* t, const char* key) {
  if (t) cover_layout::ApplyText(*t, key);
}

// A name without a token is skipped, so events that are not set up send nothing.
void Milestone(const std::string& name) {
  const std::string& token = Platform().Analytics().TokenFor(name);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

void CountSignIn() {
  // The default of 1 means the first sign-in stores 2.
  Prefs().SetInt(kSignCountKey, Prefs().GetInt(kSignCountKey, 1) + 1);
  Prefs().Save();
}

// The reward pop-up's record of a prize: the count stays, the text shows what was paid.
RewardItem Shown(const RewardItem& prize, int multiplier) {
  // Day 1 doubled gives 30 * 2 = "60m", day 0 doubled gives "400". Count stays at the single
  // amount, so code that reads it must not take it for what was paid.
  std::string text = std::to_string(prize.Count * multiplier);
  if (prize.Kind == ItemKind::live_Infinite) text += "m";
  return {0, prize.Kind, prize.Count, prize.IconName, text, prize.Size};
}

// One day cell: the prize under a wrapping cover, its day names, tick and opening glow.
void BuildCell(Node* ui, int day) {
  // Four cells on top and three below, the lower row shifted to stay centred: day 3 sits at x =
  // 0.14 + 0.72 = 0.86, day 4 at 0.26 and day 6 at 0.26 + 0.48 = 0.74.
  const bool firstRow = day < 4;
  const int col = firstRow ? day : day - 4;
  const float x = firstRow ? 0.14f + 0.24f * static_cast<float>(col) : 0.26f + 0.24f * static_cast<float>(col);
  Image* plate = ui::MakeImage(ui, "Day" + std::to_string(day), "art/app/sign_in/day_cell.svg", {x, firstRow ? 0.37f : 0.62f},
                               {140, 170});
  plate->SetRaycastTarget(false);
  Node* c = &plate->GetNode();
  ui::MakeImage(c, "Effect_Open", "art/app/sign_in/today_glow.svg", {0.5f, 0.5f}, {160, 190})->SetRaycastTarget(false);
  dialog_kit::Label(c, "Text_Day_Num", {0.5f, 0.13f}, {130, 36}, 26);
  ui::MakeImage(c, "Icon", "art/items/gold.svg", {0.5f, 0.5f}, {84, 84})->SetRaycastTarget(false);
  // Days 1 and 5 are the unlimited-lives prizes in BuildPrizes; they carry their minutes on the
  // icon as well. If the prize table moves them, this test has to follow.
  if (day == 1 || day == 5) {
    Text* t = dialog_kit::Label(c, "TextNum_2", {0.5f, 0.55f}, {80, 34}, 24, {1, 1, 1, 1});
    t->SetOutline(true, dialog_kit::kDark, 3);
  }
  Text* num = dialog_kit::Label(c, "TextNum", {0.5f, 0.85f}, {130, 40}, 30, {1, 1, 1, 1});
  num->SetOutline(true, dialog_kit::kDark, 3);
  ui::MakeImage(c, "Tick", "art/app/sign_in/tick.svg", {0.78f, 0.78f}, {56, 56})->SetRaycastTarget(false);
  Image* cover = ui::MakeImage(c, "Cover", "art/app/sign_in/day_cover.svg", {0.5f, 0.5f}, {140, 170});
  cover->SetRaycastTarget(false);
  Node* cv = &cover->GetNode();
  Text* dayName = dialog_kit::Label(cv, "TextDay", {0.5f, 0.44f}, {130, 36}, 26, {1, 1, 1, 1});
  dayName->SetOutline(true, dialog_kit::kDark, 3);
  Text* dayNum = dialog_kit::Label(cv, "TextDayNum", {0.5f, 0.77f}, {80, 56}, 48, {1, 1, 1, 1});
  dayNum->SetOutline(true, dialog_kit::kDark, 4);
  dayNum->SetText(std::to_string(day + 1));
  // Disabled from the start because enabling it is what plays the lift; the cell switches it on
  // when its day opens.
  cv->AddComponent<SevenDayCoverOpen>()->SetEnabled(false);
  Text* today = dialog_kit::Label(c, "Text_Today", {0.5f, -0.06f}, {140, 40}, 30, {1, 0.94f, 0.63f, 1});
  today->SetOutline(true, dialog_kit::kDark, 3);
  // Added after the children, since Bind looks them up by name only once and would keep null for
  // one created later.
  c->AddComponent<SevenDayPrizeElement>();
}

}  // namespace

// ---- cover ----

void SevenDayCoverOpen::OnEnable() {
  // The cover widens to 1.2 while its height shrinks to 0 and its image fades out, all within 0.4
  // s. Scale is reset first so that the lift starts from full size.
  Node& n = GetNode();
  n.SetLocalScale(1.f);
  lift_ = ScaleTo(n, Vec2{1.2f, 0.f}, 0.4f, Ease::InBack).Run();
  if (auto* img = n.GetComponent<Image>()) fade_ = FadeTo(*img, 0.f, 0.4f).Run();
}

// The tweens are killed before the scale and alpha are restored; a live one would overwrite them,
// and the cover would come back flat or invisible the next time it is shown.
void SevenDayCoverOpen::OnDisable() {
  lift_.Kill();
  fade_.Kill();
  GetNode().SetLocalScale(1.f);
  if (auto* img = GetNode().GetComponent<Image>()) {
    Color c = img->GetColor();
    c.a = 1;
    img->SetColor(c);
  }
}

// ---- element ----

const char* SevenDayPrizeElement::GetDayKey(int day) { return day >= 0 && day < SevenDayManager::kDays ? kDayKeys[day] : ""; }

void SevenDayPrizeElement::Awake() { Bind(); }

// Called from both Awake and Refresh, whichever comes first; bound_ makes the second call free. A
// cell without some child keeps a null pointer, which the users below check.
void SevenDayPrizeElement::Bind() {
  if (bound_) return;
  bound_ = true;
  Node& n = GetNode();
  if (Node* icon = n.FindChild("Icon")) mIcon = icon->GetComponent<Image>();
  mTextNum = FindText(n, "TextNum");
  mTextNum_2 = FindText(n, "TextNum_2");
  mTick = n.FindChild("Tick");
  mCover = n.FindChild("Cover");
  mEffect_Open = n.FindChild("Effect_Open");
  mTextDay = FindText(n, "TextDay");
  mTextDayNum = FindText(n, "TextDayNum");
  mText_Day_Num = FindText(n, "Text_Day_Num");
  mText_Today = FindText(n, "Text_Today");
}

void SevenDayPrizeElement::OnDisable() { StopOpening(); }

// Stops the waiting task as well as the animation, otherwise a hidden cell could still play the
// opening sound or show its glow later.
void SevenDayPrizeElement::StopOpening() {
  Tasks().StopOwner(this);
  if (mCover)
    if (auto* anim = mCover->GetComponent<SevenDayCoverOpen>()) anim->SetEnabled(false);
  Show(mEffect_Open, false);
}

void SevenDayPrizeElement::Init(const RewardItem& p, int rate, int today) {
  prize = p;
  dayRate = rate;
  currentDay = today;
  Refresh();
}

void SevenDayPrizeElement::Refresh() {
  Bind();
  // Ends an opening already under way, so refreshing twice does not leave two tasks running on the
  // same cell.
  StopOpening();
  const int d = prize.Id;
  Show(mText_Today ? &mText_Today->GetNode() : nullptr, false);
  Show(mText_Day_Num ? &mText_Day_Num->GetNode() : nullptr, false);
  // Three cases. With currentDay 2, cell 2 starts covered and opens, cells 0 and 1 are uncovered
  // with their day name, and cells 3 to 6 stay covered. A currentDay of -1 means the cycle is
  // complete and uncovers them all.
  if (d == currentDay) {
    Show(mCover, true);
    // Today's cell opens a moment after the window shows.
    Tasks().Start(this, [](SevenDayPrizeElement* e) -> Task {
      // The cell is passed as a parameter because a coroutine copies its parameters into its
      // frame; a capture would belong to the temporary lambda, which is gone by the time the task
      // resumes.
      co_await Seconds(kOpenDelay);
      if (e->mCover)
        if (auto* anim = e->mCover->GetComponent<SevenDayCoverOpen>()) anim->SetEnabled(true);
      Show(e->mEffect_Open, true);
      AudioManager::Instance().PlaySound(kOpenSound);
      co_await Seconds(kTodayTextDelay);
      // The "today" label follows 1.5 s after the refresh: 0.5 s before the cover lifts, then 1 s
      // more.
      Show(e->mText_Today ? &e->mText_Today->GetNode() : nullptr, true);
    }(this));
  } else if (d < currentDay || currentDay < 0) {
    Show(mCover, false);
    Show(mText_Day_Num ? &mText_Day_Num->GetNode() : nullptr, true);
  } else {
    Show(mCover, true);
  }
  // Fixed text that matches the count of 30 on both unlimited-lives days; it does not follow
  // prize.Count.
  if (mTextNum_2) mTextNum_2->SetText("30m");
  if (mIcon) mIcon->SetOverrideSprite(IconContainer::Instance().GetIcon(prize.IconName));
  if (mTextNum) {
    mTextNum->SetText(prize.Text);
    dialog_kit::ApplyLanguageStyle(mTextNum);
  }
  dialog_kit::ApplyLanguageStyle(mTextNum_2);
  // A doubled claim gets the same tick as a single one.
  Show(mTick, dayRate == 1 || dayRate == 2);
  for (Text* t : {mTextDay, mTextDayNum})
    if (t) {
      t->SetLanguage(LocalizationManager::Instance().GetFont());
      t->SetBold(false);
    }
  if (mTextDay) Key(mTextDay, GetDayKey(d));
  Key(mText_Day_Num, GetDayKey(d));
  Key(mText_Today, "SevenDayPrize_Today");
}

// ---- window ----

SevenDayPrizeWindow* SevenDayPrizeWindow::Instance = nullptr;

SevenDayPrizeWindow::SevenDayPrizeWindow() { Instance = this; }
SevenDayPrizeWindow::~SevenDayPrizeWindow() {
  // The check keeps an older window's destruction from clearing the pointer to a newer one.
  if (Instance == this) Instance = nullptr;
}

void SevenDayPrizeWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, {680, 980});
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.07f}, {540, 76}, 54);
  dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.16f}, {600, 90}, 30);
  for (int d = 0; d < SevenDayManager::kDays; ++d) BuildCell(ui, d);
  dialog_kit::TextButton(ui, "ButtonClaim", {0.5f, 0.87f}, {300, 100});
  ui::MakeNode(ui, "CoinStartPos", {0.5f, 0.87f}, {10, 10});
  SignDoubleWidget::Make(&window, 1);
  // The component comes last, so the nodes built above are in place when Awake searches for them.
  window.AddComponent<SevenDayPrizeWindow>();
}

void SevenDayPrizeWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  if (Node* bg = w.FindChild("BG")) mBG = bg->GetComponent<Image>();
  mTextTitle = FindText(w, "TextTitle");
  mTextDesc = FindText(w, "TextDesc");
  mButtonClaim = FindButton(w, "ButtonClaim");
  mDoubleWidget = w.FindChild("DoubleWidget");
  if (mDoubleWidget) widget_ = mDoubleWidget->GetComponent<SignDoubleWidget>();
  mCoinStartPos = w.FindDeep("CoinStartPos");
  // Cells are collected in day order because RefreshElements pairs them with prizes and rates by
  // index.
  for (int d = 0; d < SevenDayManager::kDays; ++d)
    if (Node* c = w.FindDeep("Day" + std::to_string(d)))
      if (auto* e = c->GetComponent<SevenDayPrizeElement>()) mElementList.push_back(e);
}

void SevenDayPrizeWindow::Start() {
  if (mButtonClaim) mButtonClaim->OnClick([this] { OnClaimClick(); });
  RefreshTexts();
  // Start sets the texts once; after that they are redone on each language change.
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  // Left only by claiming.
  mAc_ESC = [](Node*) {};
}

void SevenDayPrizeWindow::RefreshTexts() {
  Key(mTextTitle, "DailyBonus");
  Key(mTextDesc, "DailyBonusDesc");
  if (mButtonClaim) Key(FindText(mButtonClaim->GetNode(), "Text"), "Claim");
}

void SevenDayPrizeWindow::OnEnable() {
  WindowBase::OnEnable();
  Milestone("2_open_signpage_op_imp");
  // State of the last showing is cleared here, which also lets OnAdDoubleRewarded pay again after
  // an earlier doubled claim.
  claimMultiplier_ = 1;
  doubleOffered_ = false;
  ShowContent();
  if (mButtonClaim) mButtonClaim->SetInteractable(false);
  Tasks().Start(this, [](SevenDayPrizeWindow* w) -> Task {
    // The claim button stays dead for 1.5 s after each showing, long enough for today's cover to
    // lift at 0.5 s and finish 0.4 s later.
    co_await Seconds(kClaimBlockSeconds);
    if (w->mButtonClaim) w->mButtonClaim->SetInteractable(true);
  }(this));
}

// Stopping the task keeps it from enabling the button of a hidden window, and dropping the offer
// makes a video that completes afterwards pay nothing.
void SevenDayPrizeWindow::OnDisable() {
  Tasks().StopOwner(this);
  if (mButtonClaim) mButtonClaim->SetInteractable(false);
  Show(mDoubleWidget, false);
  doubleOffered_ = false;
}

// Undoes what OnClaimClick hid for the double offer, so a reused window starts from the cells
// again.
void SevenDayPrizeWindow::ShowContent() {
  Show(mUI, true);
  if (mUI) mUI->SetLocalScale(1.f);
  if (mButtonClaim) Show(&mButtonClaim->GetNode(), true);
  Show(mDoubleWidget, false);
  if (mBG) {
    Color c = mBG->GetColor();
    c.a = 0;
    mBG->SetColor(c);
    FadeTo(*mBG, kBgAlpha, 0.3f).Run();
  }
  SevenDayManager& m = SevenDayManager::Instance();
  // A copy taken at showing time: once Claim has marked day 2 the manager already answers 3, while
  // the payout code still needs the prize of day 2.
  currentDay_ = m.GetCurrentDay();
  prizes_ = m.GetPrizes();
  RefreshElements();
}

void SevenDayPrizeWindow::RefreshElements() {
  const auto& rates = SevenDayManager::Instance().GetPrizeRates();
  for (std::size_t i = 0; i < mElementList.size(); ++i) {
    SevenDayPrizeElement* e = mElementList[i];
    // A cell without both a prize and a rate is hidden, which also keeps the indexing below in
    // range.
    const bool on = i < rates.size() && i < prizes_.size();
    e->GetNode().SetActive(on);
    if (on) e->Init(prizes_[i], rates[i], currentDay_);
  }
}

// A moved-from std::function has an unspecified value, so it is set to null explicitly; a second
// call then returns an empty function and the callback cannot run twice.
std::function<void()> SevenDayPrizeWindow::TakeClose() {
  std::function<void()> fn = std::move(close_);
  close_ = nullptr;
  return fn;
}

void SevenDayPrizeWindow::Hide() { PanelHelper::Instance().HideWindow(kType); }

void SevenDayPrizeWindow::OnClaimClick() {
  AudioManager::Instance().PlaySound(kClickSound);
  // With nothing left to claim, as when the current day is -1, the button just closes the window
  // and lets the caller continue.
  if (currentDay_ < 0 || currentDay_ >= static_cast<int>(prizes_.size())) {
    Hide();
    if (auto fn = TakeClose()) fn();
    return;
  }
  // The double is offered only when a video is ready and the no_ads_double feature is off;
  // otherwise the single prize is paid straight away.
  const bool video = Platform().Native().IsRewardedVideoReady(kVideoUnit) &&
                     !FeatureAndStrategyManager::Instance().HasFeature(StrategyFeature::no_ads_double);
  if (!video) {
    Hide();
    GetPrize(1);
    return;
  }
  Milestone("2_sign_video_button_imp");
  Show(mUI, false);
  if (mButtonClaim) Show(&mButtonClaim->GetNode(), false);
  Show(mDoubleWidget, true);
  // Arms the offer: both the video's reward and the refusal check this flag, and the first to
  // arrive clears it.
  doubleOffered_ = true;
  // The widget shows the single amount, hence the multiplier of 1.
  if (widget_)
    widget_->Show({Shown(prizes_[size_t(currentDay_)], 1)}, [this] { OnDoubleClick(); }, [this] { OnNoThanksClick(); });
  Platform().AdFunnel().TrackAdShowButton(RewardedVideoPlacement::signInPrizeDouble);
}

// Pays nothing itself. The placement is set before the video starts because RegisterSevenDayVideo
// has its handler under that same placement, and the payout comes back through OnAdDoubleRewarded.
void SevenDayPrizeWindow::OnDoubleClick() {
  Milestone("2_sign_video_ad_click");
  GameInterfaceManager& receiver = Platform().Receiver();
  receiver.SetCurrentPlacement(RewardedVideoPlacement::signInPrizeDouble);
  receiver.PlayVideoAds(kVideoUnit);
}

void SevenDayPrizeWindow::OnAdDoubleRewarded() {
  // One payout per showing of the offer: a late or repeated completion, or one reaching a
  // hidden window, pays nothing.
  if (!doubleOffered_ || claimMultiplier_ == 2 || !GetNode().ActiveInHierarchy()) return;
  doubleOffered_ = false;
  Milestone("2_sign_video_ad_imp");
  Hide();
  GetPrize(2);
  claimMultiplier_ = 2;
}

// A tap after the offer was used up does nothing, so refusing cannot add a single prize to a
// doubled one.
void SevenDayPrizeWindow::OnNoThanksClick() {
  if (!doubleOffered_) return;
  doubleOffered_ = false;
  Hide();
  ClaimSingle();
}

void SevenDayPrizeWindow::GetPrize(int multiplier) {
  CountSignIn();
  auto closed = TakeClose();
  // A refused claim shows no rewards but still runs the callback, so whoever opened the window is
  // not left waiting. The range check comes first and guards the indexing below.
  if (currentDay_ < 0 || currentDay_ >= static_cast<int>(prizes_.size()) ||
      !SevenDayManager::Instance().Claim(multiplier)) {
    if (closed) closed();
    return;
  }
  ShowRewards({Shown(prizes_[size_t(currentDay_)], multiplier)}, std::move(closed));
}

// The payout after a refused double: unlike GetPrize it shows no reward pop-up. Gold flies as
// coins, and other prizes are granted with no display before the callback runs.
void SevenDayPrizeWindow::ClaimSingle() {
  CountSignIn();
  auto closed = TakeClose();
  if (currentDay_ < 0 || currentDay_ >= static_cast<int>(prizes_.size()) || !SevenDayManager::Instance().Claim(1)) {
    if (closed) closed();
    return;
  }
  const RewardItem& prize = prizes_[size_t(currentDay_)];
  if (prize.Kind != ItemKind::gold) {
    if (closed) closed();
    return;
  }
  Vec2 from{0, 0};
  if (mCoinStartPos) {
    const auto* canvas = GetNode().GetComponent<Canvas>();
    // The start position is multiplied by the canvas scale, so x = 100 at a scale of 1.5 becomes
    // 150. A missing canvas or a scale of 0 falls back to 1, which leaves the position unchanged.
    const float k = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.f;
    const Vec2 p = mCoinStartPos->WorldPosition();
    from = {p.x * k, p.y * k};
  }
  // One coin icon stands for 5 gold: 200 gold sends 40 icons and 400 sends 80. The callback goes
  // along with the flight instead of being run here.
  FlyCoins(from.x, from.y, prize.Count / kCoinsPerIcon, std::move(closed));
}

}  // namespace pf
