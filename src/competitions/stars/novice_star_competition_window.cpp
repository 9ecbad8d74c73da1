/*
 * Builds and runs the novice star window and a notice for the star competitions. Fill creates
 * nodes by name and Awake finds them by the same names, so the two must change together. On
 * opening, the window asks the star board for its ranking and draws the entries it holds; a
 * Changed signal redraws the list, then the buttons, stars and prize boxes. It ends by Leave,
 * which may settle the run, or by Claim, which collects personal and place prizes together. The
 * notice counts as shown for both competitions and tries to open them as it closes.
 */
#include "competitions/stars/novice_star_competition_window.hpp"

#include <algorithm>
#include <utility>

#include "competitions/leaderboards/star_ranking_data_manager.hpp"
#include "competitions/stars/novice_star_competition_manager.hpp"
#include "competitions/stars/star_collect_activity_manager.hpp"
#include "competitions/stars/star_window_parts.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/node_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/competition_links.hpp"
#include "frame/services/icon_container.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/social/rankings/rankings_art.hpp"
#include "platform/social/rankings/rankings_frame.hpp"

namespace pf {

NoviceStarCompetitionWindow* NoviceStarCompetitionWindow::Instance = nullptr;

namespace {

using namespace star_windows;
using rankings_frame::TopNode;
constexpr float kListTop = 330, kListHeight = 580;  // ends above the bottom buttons
// The preview mask's value once the window is on its way out; OnEnable fades it to 0.
constexpr float kMaskDown = 0.8f;

NoviceStarCompetitionManager& Novice() { return NoviceStarCompetitionManager::Instance(); }
StarRankingDataManager& Board() { return StarRankingDataManager::Instance(); }

// The content of each personal prize, as its detail pop-up shows it (fixed with the window).
const std::vector<std::pair<const char*, const char*>> kPrizeContents[3] = {
    {{"qox_heart_Infinite", "30m"}},
    {{"qox_shopItem_Hammer", "×1"}, {"qox_shopItem_CrossRocket", "×1"}, {"qox_shopItem_FerrisWheel", "×1"}},
    {{"qox_shopItem_Coin", "×100"}}};

// The node's name and mIndex both carry the prize's index, and Awake finds the box by the name.
// The contents above are fixed text and have to agree with personal_ in the manager's LoadSaved:
// 30 minutes of lives, one of each booster, 100 coins.
void BuildPrizeBox(Node* bar, int index) {
  PrizeBoxElement::Content items;
  for (const auto& [icon, count] : kPrizeContents[index]) items.emplace_back(icon, count);
  PrizeBoxElement::Build(bar, "PersonalPrize_" + std::to_string(index), 90, items)
      ->AddComponent<NovicePrizeDetailElement>()
      ->mIndex = index;
}

}  // namespace

// ---- the board ----

NoviceStarRankingWidget::NoviceStarRankingWidget()
    : StarBoardList({[] { return static_cast<int>(Board().Entries().size()); },
                     [] { return Board().MyEntry(); },
                     [] { return Board().MyRowOffset(); },
                     [](StarBoardElement& row, int index) {
                       std::string icon;
                       int count = 0;
                       const int n = static_cast<int>(Board().Entries().size());
                       // The row index is a zero-based place. A place without a prize comes back
                       // with an empty icon and a count of 0.
                       Novice().GetRankPrizeDisplay(n, index, icon, count);
                       // The cast holds because the row factory that Fill gives to
                       // StarBoardList::Build makes this type.
                       static_cast<NoviceStarRankingElement&>(row).SetData(Board().Entries()[index], Board().MyEntry(), icon,
                                                                          count);
                     },
                     [](StarBoardElement& row, const RankingEntry& own) {
                       std::string icon;
                       int count = 0;
                       // This row shows the player's own place, so the prize follows own.Rank and
                       // not a row index.
                       Novice().GetRankPrizeDisplay(static_cast<int>(Board().Entries().size()), own.Rank, icon, count);
                       static_cast<NoviceStarRankingElement&>(row).SetData(own, &own, icon, count);
                     }},
                    kPinnedInset) {}

// ---- the window ----

void NoviceStarCompetitionWindow::Fill(Node& window) {
  Node* panel = rankings_frame::MakeFrame(window, kSortingOrder, "TitleText", "TextTitle");
  rankings_frame::MakeCloseButton(panel);
  Node* top = TopNode(panel, "TopGroup", 90, {640, 220});
  // Lets OnEnable and Leave fade the whole header as one.
  top->AddComponent<CanvasGroup>();
  CountDownBar(top, 0);
  Node* bar = TopNode(top, "StarBar", 130, {kBarLength, 36});
  Image* frame = bar->AddComponent<Image>();
  frame->SetSprite("art/ui/progress_frame.svg");
  frame->SetSlice({20, 20, 20, 20});
  Image* fill = ui::MakeImage(bar, "ProgressFG", "art/ui/progress_fill.svg", {0.5f, 0.5f}, {kBarLength, 36});
  fill->SetFill(FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  // Left of the bar's start, so the first prize box does not hide it.
  Image* starIcon = ui::MakeImage(bar, "StarIcon", "art/ui/star.svg", {0, 0.5f}, {60, 60});
  starIcon->SetRaycastTarget(false);
  // The pivot is the right edge, so the star covers 48 units before the bar's start and 12 after
  // it.
  starIcon->GetNode().Rect()->SetPivot({1, 0.5f});
  starIcon->GetNode().Rect()->SetAnchoredPosition({12, 0});
  // Above the bar, clear of the middle prize box that sits on its centre.
  Node* progressBox = ui::MakeNode(bar, "TextProgressBox", {0.5f, 0}, {200, 40});
  // The pivot is the bottom edge and y grows downwards, so the box ends 30 units above the bar.
  progressBox->Rect()->SetPivot({0.5f, 1});
  progressBox->Rect()->SetAnchoredPosition({0, -30});
  Text* progress = rankings_art::MakeLabel(progressBox, "TextProgress", 30, {1, 1, 1, 1});
  progress->SetOutline(true, rankings_art::kDark, 3);
  for (int i = 0; i < 3; ++i) BuildPrizeBox(bar, i);

  StarBoardList::Build(panel, "NoviceStarRankingWidget", kListTop, kListHeight, StarBoardElement::Columns::Prize,
                       [](Node& row) -> StarBoardElement* { return row.AddComponent<NoviceStarRankingElement>(); })
      ->AddComponent<NoviceStarRankingWidget>();
  Loading(panel, kListTop + kListHeight / 2);
  // One of these three shows at a time: Refresh chooses between Play and Continue, and the gate in
  // Update handles Claim.
  BottomButton(panel, "ButtonClaim", 0, "art/ui/button_green.svg");
  BottomButton(panel, "ButtonPlay", 0, "art/ui/button_green.svg");
  BottomButton(panel, "ButtonContinue", 0, "art/ui/button_blue.svg");
  // Over everything: a tap anywhere closes an open prize detail.
  Node* block = ui::MakeStretched(&window, "Block");
  Image* catcher = block->AddComponent<Image>();
  // Fully clear, yet there to take taps; the node stays inactive until HideAllDetails turns it on.
  catcher->SetColor({0, 0, 0, 0});
  block->AddComponent<Button>();
  block->SetActive(false);
  // Added last, when the nodes that Awake looks up exist.
  window.AddComponent<NoviceStarCompetitionWindow>();
}

void NoviceStarCompetitionWindow::Awake() {
  Instance = this;
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  if (Node* n = w.FindDeep("TopGroup")) mTopGroup = n->GetComponent<CanvasGroup>();
  mBlock = FindButton(w, "Block");
  mTextTitle = FindText(w, "TextTitle");
  mTextCountDown = FindText(w, "TextCountDown");
  mTextProgress = FindText(w, "TextProgress");
  if (Node* n = w.FindDeep("ProgressFG")) mProgressFG = n->GetComponent<Image>();
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonClaim = FindButton(w, "ButtonClaim");
  mButtonPlay = FindButton(w, "ButtonPlay");
  mButtonContinue = FindButton(w, "ButtonContinue");
  for (int i = 0; i < 3; ++i)
    if (Node* n = w.FindDeep("PersonalPrize_" + std::to_string(i)))
      if (auto* e = n->GetComponent<NovicePrizeDetailElement>()) {
        e->mRoot = this;
        // Pushed in index order, since Refresh pairs each list position with the threshold of the
        // same index.
        mPersonalPrizeElementList.push_back(e);
      }
  if (Node* n = w.FindDeep("NoviceStarRankingWidget")) mRankingListObj = n->GetComponent<NoviceStarRankingWidget>();
  mLoading = w.FindDeep("Loading");
  Keep(Board().RequestSent.Connect([this] {
    if (GetNode().ActiveInHierarchy()) Show(mLoading, true);
  }));
  Keep(Board().Changed.Connect([this] {
    // Board news is dropped while the window is hidden; OnEnable draws afresh anyway.
    if (!GetNode().ActiveInHierarchy()) return;
    RefreshList();
    Show(mLoading, false);
  }));
}

void NoviceStarCompetitionWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Leave(false); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { Leave(false); });
  if (mButtonPlay) mButtonPlay->OnClick([this] { Leave(true); });
  if (mButtonClaim) mButtonClaim->OnClick([this] { Claim(); });
  if (mBlock) mBlock->OnClick([this] {
    AudioManager::Instance().PlaySound(kClickSound);
    Show(&mBlock->GetNode(), false);
    for (auto* e : mPersonalPrizeElementList) e->HideDetail();
  });
  // In claim mode the back key does nothing: the player leaves only by claiming.
  mAc_ESC = [this](Node*) {
    if (mButtonClose && mButtonClose->GetNode().ActiveSelf()) Leave(false);
  };
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
}

void NoviceStarCompetitionWindow::ApplyTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "NewPlayerCompetition");
  Caption(mButtonClaim, "Claim");
  Caption(mButtonPlay, "Play");
  Caption(mButtonContinue, "Continue");
}

void NoviceStarCompetitionWindow::OnEnable() {
  WindowBase::OnEnable();
  leaving_ = false;
  gate_.Start();
  // From here on ShouldPop is false for this run.
  Novice().AddPopCount();
  UIHelper::UI_Open(mUI, mBG);
  if (mTopGroup) {
    mTopGroup->SetAlpha(0);
    FadeTo(*mTopGroup, 1, 0.3f).Run();
  }
  Show(mButtonClaim ? &mButtonClaim->GetNode() : nullptr, false);
  Board().RequestRanking();
  RefreshList();
  // Draws the time at once, then each second. The window comes in as a parameter, which the
  // coroutine keeps, and OnDisable ends the loop.
  Tasks().Start(this, [](NoviceStarCompetitionWindow* w) -> Task {
    for (;;) {
      ShowCountDown(w->mTextCountDown, Novice().GetSecondsLeft());
      co_await Seconds(1);
    }
  }(this));
  // Comes after RequestRanking, since the RequestSent signal can raise the mark: with entries
  // already held it drops again, and only an empty board keeps it.
  Show(mLoading, Board().Entries().empty());
  FadePreviewMask(0);
}

void NoviceStarCompetitionWindow::OnDisable() {
  Tasks().StopOwner(this);
  for (Button* b : {mButtonClaim, mButtonPlay, mButtonContinue})
    if (b) {
      b->GetNode().SetLocalScale(1);
      b->GetNode().SetActive(false);
    }
  // Left on, it would swallow the first tap of the next showing.
  if (mBlock) mBlock->GetNode().SetActive(false);
  Show(mLoading, false);
}

void NoviceStarCompetitionWindow::OnDestroy() {
  // Clears only its own entry, so a newer window that has taken Instance keeps it.
  if (Instance == this) Instance = nullptr;
}

NoviceStarCompetitionWindow::~NoviceStarCompetitionWindow() {
  if (Instance == this) Instance = nullptr;
}

void NoviceStarCompetitionWindow::Update(const FrameClock& clock) {
  rankings_frame::SpinLoading(mLoading, clock.Delta());
  // Once leaving, nothing counts as due, so the gate is not told to offer Claim again.
  gate_.Update(clock.Delta(), mLoading, mButtonClaim ? &mButtonClaim->GetNode() : nullptr, !leaving_ && PrizeDue());
}

bool NoviceStarCompetitionWindow::PrizeDue() const {
  return Novice().CanClaimPersonalPrize() || Novice().CanClaimRankPrize();
}

void NoviceStarCompetitionWindow::OpenWithCallbacks(std::function<void()> play, std::function<void()> close) {
  play_ = std::move(play);
  close_ = std::move(close);
  Refresh();
}

void NoviceStarCompetitionWindow::Refresh() {
  // Claim mode hides the other ways out but does not show Claim itself, which is left to the gate.
  if (PrizeDue()) {
    for (Button* b : {mButtonPlay, mButtonContinue, mButtonClose})
      if (b) b->GetNode().SetActive(false);
  } else {
    if (mButtonClaim) mButtonClaim->GetNode().SetActive(false);
    if (mButtonPlay) mButtonPlay->GetNode().SetActive(play_ != nullptr);
    if (mButtonContinue) mButtonContinue->GetNode().SetActive(play_ == nullptr);
    if (mButtonClose) mButtonClose->GetNode().SetActive(true);
  }
  const NoviceStarCompetitionManager& m = Novice();
  const int total = m.GetThresholds().back();
  const int p = m.Progress;
  if (mTextProgress) {
    // 30 stars read 30/90, 90 read 90/90, and 95 read just 95.
    mTextProgress->SetText(p <= total ? std::to_string(p) + "/" + std::to_string(total) : std::to_string(p));
    dialog_kit::ApplyLanguageStyle(mTextProgress);
  }
  // 30 of 90 fills a third; the limits hold the bar at empty below zero and at full past the last
  // threshold.
  if (mProgressFG) mProgressFG->SetFillAmount(std::min(1.f, static_cast<float>(std::max(0, p)) / static_cast<float>(total)));
  for (std::size_t i = 0; i < mPersonalPrizeElementList.size() && i < m.GetThresholds().size(); ++i) {
    NovicePrizeDetailElement* e = mPersonalPrizeElementList[i];
    const int t = m.GetThresholds()[i];
    e->SetData(t, m.GetPersonalPrizeCount, [this] { HideAllDetails(); });
    // Each box sits where its threshold falls on the bar: 15 of 90 at a sixth, 45 at half, 90 at
    // the end.
    e->GetNode().Rect()->SetAnchoredPosition({static_cast<float>(t) / static_cast<float>(total) * kBarLength, 0});
  }
}

void NoviceStarCompetitionWindow::RefreshList() {
  if (mRankingListObj) {
    mRankingListObj->GetNode().SetActive(true);
    mRankingListObj->Refresh(true);
    mRankingListObj->OnScroll(0);
  }
  // Comes with each redraw of the list because a changed board can change the place prize, and
  // with it whether the player must claim or may leave.
  Refresh();
}

// Given to the prize boxes as a callback. Besides closing the details it switches the block on, so
// the next tap lands there; the block's own handler switches it off again.
void NoviceStarCompetitionWindow::HideAllDetails() {
  if (mBlock) mBlock->GetNode().SetActive(true);
  for (auto* e : mPersonalPrizeElementList) e->HideDetail();
}

void NoviceStarCompetitionWindow::Leave(bool play) {
  AudioManager::Instance().PlaySound(kClickSound);
  if (leaving_) return;
  leaving_ = true;
  NoviceStarCompetitionManager& m = Novice();
  // Expiry goes first, since TryOpen gives up while IsValid is still set.
  m.CheckExpire();
  m.TryOpen();
  // Only the chosen callback is taken, and moving it out means it runs once at most, after the
  // window is hidden.
  auto then = std::exchange(play ? play_ : close_, nullptr);
  UIHelper::UI_Close(mUI, mBG, [then = std::move(then)] {
    PanelHelper::Instance().HideWindow(kType);
    if (then) then();
  });
  if (mTopGroup) FadeTo(*mTopGroup, 0, 0.2f).Run();
  FadePreviewMask(kMaskDown);
}

void NoviceStarCompetitionWindow::Claim() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (leaving_) return;
  leaving_ = true;
  // Hidden at once, and the manager tests again: a second tap pays nothing.
  PanelHelper::Instance().HideWindow(kType);
  FadePreviewMask(kMaskDown);
  ClaimThenShow(
      [] {
        NoviceStarCompetitionManager& m = Novice();
        // Personal prizes must come first: ClaimRankPrize settles the run, and with IsValid and
        // Progress at 0 a personal claim would come back empty. With 50 stars, nothing claimed
        // before and a winning place after the end, one tap pays the first two personal prizes and
        // the place prize.
        const StarCompetitionReward personal = m.ClaimAllPersonalPrizes();
        const StarCompetitionReward rank = m.ClaimRankPrize();
        return RewardItemsOf(personal + rank);
      },
      std::exchange(close_, nullptr));
}

// ---- the notice ----

void StarCollectNoticeWindow::Fill(Node& window) {
  // Title, trophy, two lines of text and the button, each clear of the next.
  Node* panel = dialog_kit::DialogFrame(window, kSortingOrder, {620, 760});
  dialog_kit::Heading(panel, "TextTitle", {0.5f, 0.1f}, {520, 80}, 46);
  ui::MakeImage(panel, "Picture", "art/app/competitions/star_trophy.svg", {0.5f, 0.36f}, {220, 220})->SetRaycastTarget(false);
  dialog_kit::Paragraph(panel, "TextDesc", {0.5f, 0.665f}, {540, 120});
  Button* close = ui::MakeButton(panel, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {1, 0});
  close->GetNode().Rect()->SetPivot({0.5f, 0.5f});
  // The centre pivot and this offset put the button's middle 30 units in from the panel's top
  // right corner.
  close->GetNode().Rect()->SetAnchoredPosition({-30, 30});
  dialog_kit::TextButton(panel, "ButtonContinue", {0.5f, 0.875f}, {300, 110});
  window.AddComponent<StarCollectNoticeWindow>();
}

void StarCollectNoticeWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = FindText(w, "TextTitle");
  mTextDesc = FindText(w, "TextDesc");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonContinue = FindButton(w, "ButtonContinue");
}

void StarCollectNoticeWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close(); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { Close(); });
  // No prize is claimed here, so the back key closes without a test.
  mAc_ESC = [this](Node*) { Close(); };
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
}

void StarCollectNoticeWindow::ApplyTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "CollectStar");
  if (mTextDesc) cover_layout::ApplyText(*mTextDesc, "CollectStarToJoin");
  Caption(mButtonContinue, "Continue");
}

void StarCollectNoticeWindow::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  // One showing counts for both competitions; for the novice one it makes ShouldPop false.
  StarCollectActivityManager::Instance().AddPopCount();
  Novice().AddPopCount();
  UIHelper::UI_Open(mUI, mBG);
  FadePreviewMask(0);
}

void StarCollectNoticeWindow::Close() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (closing_) return;
  closing_ = true;
  StarCollectActivityManager& tournament = StarCollectActivityManager::Instance();
  // Each manager settles before it tries to open. The tournament goes first, and Novice().TryOpen
  // refuses while the collect activity's flag is up, so the order can decide which of them starts.
  tournament.CheckExpire();
  tournament.TryOpen();
  Novice().CheckExpire();
  Novice().TryOpen();
  UIHelper::UI_Close(mUI, mBG, [this] {
    PanelHelper::Instance().HideWindow(kType);
    // The callback is read only now, at the end of the close, and emptied so that it runs once.
    if (auto then = std::exchange(closeCallback, nullptr)) then();
  });
  FadePreviewMask(kMaskDown);
}

}  // namespace pf
