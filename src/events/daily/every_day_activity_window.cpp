/*
 * Builds and runs the dialog of the day's task and the video offer that can follow a claim. Fill
 * creates the nodes by name and the components look those names up again, so a name must change in
 * both places. OnEnable resets the per-visit flags and draws the progress held by
 * EveryDayActivityManager. A claim goes straight to ShowRewards or first through the offer, which
 * ends in Ads_CallBack or Decline_Click. The leaving_ flag stops a second tap from leaving twice,
 * and the stored continuation is moved out before it runs.
 */
#include "events/daily/every_day_activity_window.hpp"

#include <string>
#include <utility>

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/daily_event_links.hpp"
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
#include "player/player_data_manager.hpp"

namespace pf {

// Points at the window constructed last and is null when there is none, so callers have to check
// it.
EveryDayActivityWindow* EveryDayActivityWindow::Current = nullptr;

namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
constexpr Vec2 kPanelSize{660, 940};
// Horizontal anchors of the three prize steps, as fractions of the parent's width. On a parent 660
// wide, neighbours stand 198 apart, which leaves 38 between plates of 160.
constexpr float kStepX[3] = {0.2f, 0.5f, 0.8f};

void Click() { AudioManager::Instance().PlaySound(kClickSound); }

void Key(Text* t, const char* key) {
  if (t) cover_layout::ApplyText(*t, key);
}

void Show(Node* n, bool on) {
  if (n) n->SetActive(on);
}

void ShowButton(Button* b, bool on) {
  if (b) b->GetNode().SetActive(on);
}

// Reports a funnel step by its token. A name without a token is skipped silently, so a milestone
// that isn't configured has no effect on the dialog.
void Milestone(const char* name) {
  const std::string& token = Platform().Analytics().TokenFor(name);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

// One mark per task kind under `parent`, all hidden; the refresh shows the task's.
void BuildKindMarks(Node* parent, const char* name, Vec2 anchor, float size) {
  Node* marks = ui::MakeNode(parent, name, anchor, {size, size});
  for (int k = 0; k < kEveryDayTaskKinds; ++k) {
    Image* mark = ui::MakeImage(marks, "Mark" + std::to_string(k), EveryDayKindIcon(k), {0.5f, 0.5f}, {size, size});
    mark->SetRaycastTarget(false);
    mark->GetNode().SetActive(false);
  }
}

// Collects the marks in the order of the kinds, so that index k in the list is the kind with value
// k. ShowOnlyMark relies on this. A missing parent gives an empty list, which shows nothing.
std::vector<Node*> KindMarks(Node* marks) {
  std::vector<Node*> list;
  if (!marks) return list;
  for (int k = 0; k < kEveryDayTaskKinds; ++k) list.push_back(marks->FindChild("Mark" + std::to_string(k)));
  return list;
}

// Shows the mark whose index equals the kind's value and hides the others: doubleBall (6) leaves
// only Mark6 visible. autoMax is 12, past the last index 11, so it hides them all.
void ShowOnlyMark(const std::vector<Node*>& marks, EveryDayTaskKind kind) {
  for (std::size_t k = 0; k < marks.size(); ++k) Show(marks[k], int(k) == int(kind));
}

// Lays out step i with the child names that EveryDayPrizeElement::Bind looks for. Nothing in it
// takes raycasts, as the step is display only; the texts and the claimed tick wait for SetData.
void BuildPrizeElement(Node* ui, int i) {
  Image* plate = ui::MakeImage(ui, "PrizeElement" + std::to_string(i), "art/app/win_streak/stage_plate.svg",
                               {kStepX[i], 0.6f}, {160, 230});
  plate->SetRaycastTarget(false);
  Node* e = &plate->GetNode();
  BuildKindMarks(e, "TargetList", {0.5f, 0.15f}, 46);
  dialog_kit::Label(e, "TextDestNum", {0.5f, 0.37f}, {150, 40}, 30, {1, 1, 1, 1})->SetOutline(true, dialog_kit::kDark, 3);
  ui::MakeImage(e, "PrizeIcon", "art/items/prop_random_pos_rocket.svg", {0.5f, 0.64f}, {72, 72})->SetRaycastTarget(false);
  dialog_kit::Label(e, "TextGoldNum", {0.5f, 0.88f}, {150, 40}, 30, {1, 1, 1, 1})->SetOutline(true, dialog_kit::kDark, 3);
  Image* done = ui::MakeImage(e, "HasGet", "art/app/every_day/claimed.svg", {0.78f, 0.58f}, {70, 70});
  done->SetRaycastTarget(false);
  done->GetNode().SetActive(false);
  e->AddComponent<EveryDayPrizeElement>();
}

void BuildAdsWidget(Node& window) {
  Image* panel = ui::MakeImage(&window, "AdsWidget", "art/ui/panel_frame.svg", {0.5f, 0.5f}, {560, 560});
  Node* p = &panel->GetNode();
  dialog_kit::Heading(p, "TextTitle", {0.5f, 0.1f}, {480, 70}, 44);
  ui::MakeImage(p, "Icon", "art/items/prop_random_pos_rocket.svg", {0.5f, 0.35f}, {150, 150})->SetRaycastTarget(false);
  dialog_kit::Label(p, "TextNum", {0.5f, 0.55f}, {200, 56}, 44, {1, 1, 1, 1})->SetOutline(true, dialog_kit::kDark, 4);
  Button* ads = dialog_kit::TextButton(p, "ButtonAds", {0.5f, 0.74f}, {340, 104});
  // The label made by TextButton is called "Text". It is renamed because the widget's Awake looks
  // for "TextAds".
  ads->GetNode().FindChild("Text")->SetName("TextAds");
  ui::MakeImage(&ads->GetNode(), "Image", "art/app/every_day/video.svg", {0.12f, 0.5f}, {64, 64})->SetRaycastTarget(false);
  Button* no = ui::MakeButton(p, "ButtonNoThanks", "art/ui/background_black.svg", {300, 70}, {0.5f, 0.92f});
  // With an alpha of 0.01 the background can't be seen, yet the whole 300 by 70 area remains a
  // button around the small text.
  if (Image* img = no->GetNode().GetComponent<Image>()) img->SetColor({0, 0, 0, 0.01f});
  dialog_kit::Label(&no->GetNode(), "TextNoThanks", {0.5f, 0.5f}, {300, 70}, 30);
  p->AddComponent<EveryDayActivityAdsWidget>();
  // The offer stays hidden until a claim calls its Show.
  p->SetActive(false);
}

}  // namespace

// Maps a prize to the icon name that IconContainer resolves. Kinds not listed, none and gold among
// them, give an empty name; the coin row in Ads_CallBack therefore names its icon itself.
std::string EveryDayActivityWindow::GetPrizeIconName(ItemKind kind) {
  switch (kind) {
    case ItemKind::prop_RandomPosRocket: return "qox_shopItem_Rocket";
    case ItemKind::prop_RandomPosBomb: return "qox_shopItem_Bomb";
    case ItemKind::prop_RandomPosBall: return "qox_shopItem_ColorBall";
    case ItemKind::pet_power: return "qox_shopItem_Power";
    case ItemKind::free_coupon: return "shopItem_FreeCoupon";
    default: return "";
  }
}

// ---- prize element ----

void EveryDayPrizeElement::Awake() { Bind(); }

// Looks the children up once; bound_ makes later calls return at once. Both Awake and SetData call
// it, so whichever comes first does the work.
void EveryDayPrizeElement::Bind() {
  if (bound_) return;
  bound_ = true;
  Node& n = GetNode();
  mTargetList = KindMarks(n.FindChild("TargetList"));
  if (Node* icon = n.FindChild("PrizeIcon")) mPrizeIcon = icon->GetComponent<Image>();
  mTextDestNum = FindText(n, "TextDestNum");
  mTextGoldNum = FindText(n, "TextGoldNum");
  mHasGet = n.FindChild("HasGet");
}

void EveryDayPrizeElement::SetData(const EveryDayTaskView& view) {
  Bind();  // the window may fill its steps before they woke
  ShowOnlyMark(mTargetList, view.Kind);
  if (mPrizeIcon) {
    const std::string sprite = IconContainer::Instance().GetIcon(view.IconName);
    // An icon that can't be resolved leaves the picture already there instead of blanking it.
    if (!sprite.empty()) mPrizeIcon->SetSprite(sprite);
  }
  if (mTextDestNum) mTextDestNum->SetText("×" + std::to_string(view.Target));
  if (mTextGoldNum) mTextGoldNum->SetText("+" + std::to_string(view.PrizeCount));
  dialog_kit::ApplyLanguageStyle(mTextDestNum);
  dialog_kit::ApplyLanguageStyle(mTextGoldNum);
  Show(mHasGet, view.Claimed);
}

// ---- video offer ----

void EveryDayActivityAdsWidget::Awake() {
  Node& n = GetNode();
  if (Node* icon = n.FindChild("Icon")) mIcon = icon->GetComponent<Image>();
  mTextNum = FindText(n, "TextNum");
  mButtonAds = FindButton(n, "ButtonAds");
  mButtonNoThanks = FindButton(n, "ButtonNoThanks");
  mTextAds = FindText(n, "TextAds");
  mTextNoThanks = FindText(n, "TextNoThanks");
}

// The click handlers are connected once and read watch_ and decline_ at the moment of the tap.
// Each Show can thus swap the callbacks without connecting the buttons again.
void EveryDayActivityAdsWidget::Start() {
  if (mButtonAds) mButtonAds->OnClick([this] {
      Click();
      if (watch_) watch_();
    });
  if (mButtonNoThanks) mButtonNoThanks->OnClick([this] {
      Click();
      if (decline_) decline_();
    });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void EveryDayActivityAdsWidget::RefreshTexts() {
  Key(FindText(GetNode(), "TextTitle"), "Congratulations");
  Key(mTextAds, "FreeCoins");
  Key(mTextNoThanks, "NoThanks");
  dialog_kit::ApplyLanguageStyle(mTextNum);
}

// Opens the offer for one claim. The callbacks are stored first, and the node is activated before
// the tweens and the ShowButtons task start on it. The buttons begin hidden, so an offer shown
// again repeats the staged entrance.
void EveryDayActivityAdsWidget::Show(const std::string& iconName, const std::string& countText, std::function<void()> watch,
                                     std::function<void()> decline) {
  watch_ = std::move(watch);
  decline_ = std::move(decline);
  GetNode().SetActive(true);
  RefreshTexts();
  if (mIcon) {
    const std::string sprite = IconContainer::Instance().GetIcon(iconName);
    if (!sprite.empty()) mIcon->SetSprite(sprite);
    mIcon->GetNode().SetLocalScale(0.f);
    // The icon pops in from nothing; OutBack carries it slightly past full size before it settles
    // at 1.
    ScaleTo(mIcon->GetNode(), 1.f, 0.3f, Ease::OutBack).Run();
  }
  if (mTextNum) mTextNum->SetText(countText);
  ShowButton(mButtonAds, false);
  ShowButton(mButtonNoThanks, false);
  Tasks().Start(this, ShowButtons());
}

// Brings the buttons in one after the other: the video button at 0.1 s and the refusal 2 s later,
// at about 2.1 s. A missing button is skipped, but the wait after the first turn still runs.
Task EveryDayActivityAdsWidget::ShowButtons() {
  co_await Seconds(0.1);
  for (Button* b : {mButtonAds, mButtonNoThanks}) {
    if (b) {
      b->GetNode().SetActive(true);
      b->GetNode().SetLocalScale(0.f);
      ScaleTo(b->GetNode(), 1.f, 0.25f, Ease::OutBack).Run();
    }
    // No thanks comes a while after the offer, so the player looks at it first.
    if (b == mButtonAds) co_await Seconds(2);
  }
}

void EveryDayActivityAdsWidget::OnDisable() {
  ShowButton(mButtonAds, false);
  ShowButton(mButtonNoThanks, false);
}

// ---- window ----

EveryDayActivityWindow::EveryDayActivityWindow() { Current = this; }

// Clears Current only if it still points here. When a newer window was constructed before this one
// goes, its pointer must survive.
EveryDayActivityWindow::~EveryDayActivityWindow() {
  if (Current == this) Current = nullptr;
}

// Creates the node tree and adds the window component last, once the children that its Awake looks
// up exist. Claim and Play share one position, which works because RefreshProgress shows just one
// of them at a time.
void EveryDayActivityWindow::Fill(Node& window) {
  Node* ui = dialog_kit::DialogFrame(window, kSortingOrder, kPanelSize);
  dialog_kit::Heading(ui, "TextTitle", {0.5f, 0.06f}, {520, 70}, 48);
  BuildKindMarks(ui, "TargetList", {0.5f, 0.17f}, 120);
  dialog_kit::Paragraph(ui, "TextDesc", {0.5f, 0.29f}, {580, 90}, 30);
  Image* frame = ui::MakeImage(ui, "Progress", "art/ui/progress_frame.svg", {0.5f, 0.39f}, {480, 48});
  frame->SetRaycastTarget(false);
  Image* fill = ui::MakeImage(&frame->GetNode(), "ProgressFG", "art/ui/progress_fill.svg", {0.5f, 0.5f}, {480, 48});
  // A horizontal fill lets RefreshProgress draw the bar as a share between empty and full without
  // resizing the image.
  fill->SetFill(FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  dialog_kit::Label(&frame->GetNode(), "TextProgress", {0.5f, 0.5f}, {300, 44}, 30, {1, 1, 1, 1})
      ->SetOutline(true, dialog_kit::kDark, 3);
  for (int i = 0; i < 3; ++i) BuildPrizeElement(ui, i);
  ui::MakeImage(ui, "Clock", "art/app/every_day/clock.svg", {0.33f, 0.79f}, {48, 48})->SetRaycastTarget(false);
  dialog_kit::Label(ui, "TextCountDown", {0.55f, 0.79f}, {260, 48}, 32);
  for (const char* name : {"ButtonClaim", "ButtonPlay"}) {
    Button* b = dialog_kit::TextButton(ui, name, {0.5f, 0.91f}, {300, 104});
    (void)b;
  }
  ui::MakeButton(ui, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {0.95f, 0.03f});
  BuildAdsWidget(window);
  window.AddComponent<EveryDayActivityWindow>();
}

void EveryDayActivityWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonClaim = FindButton(w, "ButtonClaim");
  mButtonPlay = FindButton(w, "ButtonPlay");
  // The video offer has a TextTitle of its own, so the search starts at mUI and not at the window.
  mTextTitle = mUI ? FindText(*mUI, "TextTitle") : nullptr;
  mTextDesc = FindText(w, "TextDesc");
  mTextProgress = FindText(w, "TextProgress");
  if (Node* fg = w.FindDeep("ProgressFG")) mProgressFG = fg->GetComponent<Image>();
  mTextCountDown = FindText(w, "TextCountDown");
  if (mUI) mTargetList = KindMarks(mUI->FindChild("TargetList"));
  // The steps are added from left to right, so that list index i matches target i and prize i of
  // the task.
  for (int i = 0; i < 3; ++i)
    if (Node* e = w.FindDeep("PrizeElement" + std::to_string(i)))
      if (auto* el = e->GetComponent<EveryDayPrizeElement>()) mPrizeElementList.push_back(el);
  if (Node* ads = w.FindChild("AdsWidget")) mAdsWidget = ads->GetComponent<EveryDayActivityAdsWidget>();
}

void EveryDayActivityWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonPlay) mButtonPlay->OnClick([this] { Play_Click(); });
  if (mButtonClaim) mButtonClaim->OnClick([this] { Claim_Click(); });
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
  // Escape acts only while the panel and its close button are both visible. It therefore does
  // nothing while a prize waits to be claimed or while the video offer has replaced the panel.
  mAc_ESC = [this](Node*) {
    if (mUI && mUI->ActiveSelf() && mButtonClose && mButtonClose->GetNode().ActiveSelf()) Close_Click();
  };
}

void EveryDayActivityWindow::SetCallbacks(std::function<void()> play, std::function<void()> cont) {
  play_ = std::move(play);
  continue_ = std::move(cont);
}

// Prepares each opening afresh, since the same window can be shown again after it was hidden. The
// flags of the last visit are cleared before any button can be tapped, and the progress and texts
// are read anew from the manager.
void EveryDayActivityWindow::OnEnable() {
  WindowBase::OnEnable();
  leaving_ = false;
  videoArmed_ = false;
  Show(mUI, true);
  if (mAdsWidget) mAdsWidget->GetNode().SetActive(false);
  UIHelper::UI_Open(mUI, mBG);
  RefreshProgress();
  RefreshTexts();
  // Updates the count-down once a second until the window is no longer active. The window comes in
  // as a parameter because a coroutine keeps its parameters in its own frame, whereas captures
  // would die with the temporary lambda.
  Tasks().Start(this, [](EveryDayActivityWindow* w) -> Task {
    while (w->GetNode().ActiveInHierarchy()) {
      if (w->mTextCountDown) {
        w->mTextCountDown->SetText(UIHelper::FormatTime(EveryDayActivityManager::Instance().GetSecondsLeft()));
        dialog_kit::ApplyLanguageStyle(w->mTextCountDown);
      }
      co_await Seconds(1);
    }
  }(this));
}

// Puts the panel back and the offer away, because Claim_Click may have left them the other way
// round.
void EveryDayActivityWindow::OnDisable() {
  Show(mUI, true);
  if (mAdsWidget) mAdsWidget->GetNode().SetActive(false);
}

// Redraws the steps, buttons and bar from the manager's state; without a current task everything
// stays as it was. Claim excludes Play and Close, so a waiting prize has to be taken before the
// player can leave by a button.
void EveryDayActivityWindow::RefreshProgress() {
  const EveryDayActivityManager& m = EveryDayActivityManager::Instance();
  const EveryDayTask* task = m.GetCurrentTask();
  if (!task) return;
  ShowOnlyMark(mTargetList, task->Kind);
  for (std::size_t i = 0; i < task->Targets.size() && i < mPrizeElementList.size(); ++i) {
    EveryDayTaskView view;
    view.Kind = task->Kind;
    view.Target = task->Targets[i];
    // A target without a matching prize gets an empty one, shown as "+0", instead of a read past
    // the end of the list.
    const EveryDayPrize prize = i < task->Prizes.size() ? task->Prizes[i] : EveryDayPrize{};
    view.PrizeCount = prize.Count;
    // Prizes are claimed in order, so the count alone tells which are taken: with 2 claimed, steps
    // 0 and 1 carry the tick and step 2 doesn't.
    view.Claimed = int(i) < m.HasGetPrizeCount;
    view.IconName = GetPrizeIconName(prize.Kind);
    mPrizeElementList[i]->SetData(view);
  }
  const bool claim = m.HasPrizeToClaim();
  ShowButton(mButtonClaim, claim);
  ShowButton(mButtonPlay, !claim);
  ShowButton(mButtonClose, !claim);
  const int target = task->GetFinalTarget();
  if (mTextProgress) mTextProgress->SetText(std::to_string(m.CurrentProgress) + "/" + std::to_string(target));
  // Progress 15 of 60 fills 0.25 of the bar. The casts matter, as integer division would give 0
  // until the target is reached; a target of 0 leaves the bar empty.
  if (mProgressFG) mProgressFG->SetFillAmount(target > 0 ? float(m.CurrentProgress) / float(target) : 0.f);
}

void EveryDayActivityWindow::RefreshTexts() {
  const EveryDayActivityManager& m = EveryDayActivityManager::Instance();
  const EveryDayTask* task = m.GetCurrentTask();
  if (!task) return;
  Key(mTextTitle, task->TitleKey.c_str());
  if (mTextDesc) {
    if (m.HasPrizeToClaim()) {
      Key(mTextDesc, "Congratulations");
    } else {
      // The localized text must be applied first, because the number is then edited in what
      // GetText returns. The description carries 55 where the target belongs: with a next target
      // of 20, "55" becomes "20". When GetNextTarget finds none, the text stays as applied.
      Key(mTextDesc, task->DescKey.c_str());
      int next = 0;
      if (m.GetNextTarget(next)) {
        std::string text = mTextDesc->GetText();
        for (std::size_t at = text.find("55"); at != std::string::npos; at = text.find("55", at + 1))
          text.replace(at, 2, std::to_string(next));
        mTextDesc->SetText(text);
      }
    }
  }
  if (mButtonClaim) Key(FindText(mButtonClaim->GetNode(), "Text"), "Claim");
  if (mButtonPlay) Key(FindText(mButtonPlay->GetNode(), "Text"), "Play");
}

// Empties the member before the call, so that a callback which comes back here can't run a second
// time. The local copy also keeps the function alive if the callback replaces the member.
void EveryDayActivityWindow::RunOnce(std::function<void()>& fn) {
  std::function<void()> run = std::move(fn);
  fn = nullptr;
  if (run) run();
}

// Plays the closing animation, hides the window and then runs the callback. The callback is held
// by reference until the animation ends, so pass a member such as play_ or continue_, not a local.
void EveryDayActivityWindow::Leave(std::function<void()>& then) {
  if (leaving_) return;
  leaving_ = true;
  UIHelper::UI_Close(mUI, mBG, [this, &then] {
    PanelHelper::Instance().HideWindow(kType);
    RunOnce(then);
  });
}

void EveryDayActivityWindow::Close_Click() {
  Click();
  Leave(continue_);
}

void EveryDayActivityWindow::Play_Click() {
  Click();
  Leave(play_);
}

// Claims everything that is due in one tap, then picks the way out. With a video ready the window
// stays open behind the offer and keeps continue_ for later; otherwise it hides at once and
// ShowRewards receives the continuation.
void EveryDayActivityWindow::Claim_Click() {
  Click();
  EveryDayActivityManager& m = EveryDayActivityManager::Instance();
  if (leaving_ || !m.GetCurrentTask()) return;
  // Read before ClaimAll, while the prizes are still unclaimed. This kind and the total are kept
  // in members because Ads_CallBack shows them again after the video.
  claimedKind_ = m.GetFirstPrizeKind();
  int total = 0;
  m.ClaimAll(total);
  claimedTotal_ = total;
  if (total <= 0) return;  // nothing was due (a second tap)
  const std::string icon = GetPrizeIconName(claimedKind_);
  if (Platform().Native().IsRewardedVideoReady(kVideoUnit) && mAdsWidget) {
    Show(mUI, false);
    mAdsWidget->Show(icon, "×" + std::to_string(total), [this] { Watch_Click(); }, [this] { Decline_Click(); });
    Milestone("2_everyday_ads_imp");
    Platform().AdFunnel().TrackAdShowButton(RewardedVideoPlacement::everyDayActivityAds);
    return;
  }
  leaving_ = true;
  PanelHelper::Instance().HideWindow(kType);
  // Taking the continuation out of the member hands it over exactly once; nothing that runs later
  // in this window can call it again.
  std::function<void()> cont = std::exchange(continue_, nullptr);
  ShowRewards({{0, claimedKind_, total, icon, std::to_string(total), {}}}, std::move(cont));
}

void EveryDayActivityWindow::Watch_Click() {
  Milestone("2_everyday_ads_click");
  // Armed before playback is requested, so that even a completion reported at once finds the flag
  // set. The payout itself waits for Ads_CallBack.
  videoArmed_ = true;
  GameInterfaceManager& receiver = Platform().Receiver();
  receiver.SetCurrentPlacement(RewardedVideoPlacement::everyDayActivityAds);
  receiver.PlayVideoAds(kVideoUnit);
}

// Refusing skips the reward display and goes straight on with the continuation. The prizes were
// already claimed before the offer appeared.
void EveryDayActivityWindow::Decline_Click() {
  if (leaving_) return;
  leaving_ = true;
  PanelHelper::Instance().HideWindow(kType);
  RunOnce(continue_);
}

// Pays for a completed video. The flag is dropped before anything is paid, so a second call
// returns at the top. The coins enter the inventory before the rewards are shown: 1000 gold
// becomes 1250, and the display lists the claimed prize first and the 250 coins second.
void EveryDayActivityWindow::Ads_CallBack() {
  if (!videoArmed_) return;
  videoArmed_ = false;
  Milestone("2_everyday_ads_reward");
  leaving_ = true;
  PanelHelper::Instance().HideWindow(kType);
  auto& data = PlayerDataManager::Instance();
  PlayerInventory& inv = data.Inventory();
  inv.SetGold(inv.gold + kVideoCoins);
  data.SetInventory(inv);
  PlayerInventory::ReportGoldGain(CoinGainSource::ad, kVideoCoins);
  const std::string icon = GetPrizeIconName(claimedKind_);
  std::function<void()> cont = std::exchange(continue_, nullptr);
  ShowRewards({{0, claimedKind_, claimedTotal_, icon, std::to_string(claimedTotal_), {}},
               {0, ItemKind::gold, kVideoCoins, "qox_shopItem_Coin", std::to_string(kVideoCoins), {}}},
              std::move(cont));
  EveryDayActivityManager& m = EveryDayActivityManager::Instance();
  m.SetAdsTotalCount(m.AdsTotalCount + 1);
}

}  // namespace pf
