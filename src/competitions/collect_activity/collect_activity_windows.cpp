/*
 * Builds and drives the screens of the bell activity: the victory strip, the ranked board with its
 * prize bar, the explanation page, the two notices and the flight of collected bells. Each Fill
 * lays out named nodes and adds the window component last; Awake then finds the nodes by those
 * names, so a rename must be made in both places. Progress and prizes are read from the activity
 * copies, the rows from one shared bell board. Closing a notice or landing the last bell hides the
 * window first and then runs the caller's callback.
 */
#include "competitions/collect_activity/collect_activity_windows.hpp"

#include <algorithm>
#include <utility>

#include "competitions/collect_activity/collect_activity_login_panels.hpp"
#include "competitions/collect_activity/collect_activity_manager.hpp"
#include "competitions/leaderboards/star_ranking_data_manager.hpp"
#include "competitions/stars/star_board_element.hpp"
#include "competitions/stars/star_window_parts.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/services/competition_links.hpp"
#include "frame/ui/home_flight.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/social/rankings/rankings_frame.hpp"

namespace pf {

CollectActivityWindow* CollectActivityWindow::Current = nullptr;
CollectActivityListWidget* CollectActivityListWidget::Current = nullptr;

namespace {

using namespace star_windows;
constexpr float kListTop = 330, kListHeight = 580;  // below the bell bar, above the buttons
constexpr float kMaskDown = 0.8f;
constexpr const char* kBellIcon = "art/app/events/bell.svg";
constexpr const char* kNewYearIcon = "art/app/competitions/fireworks.svg";
constexpr const char* kZooIcon = "art/app/competitions/cup.svg";

// This is the February copy alone; code here that serves the New Year copy names that class in
// full.
CollectActivityManager& Bells() { return CollectActivityManager::Instance(); }
BellRankingDataManager& Board() { return BellRankingDataManager::Instance(); }

// The cast is unchecked: it relies on CollectActivityWindow::Fill giving each list row a
// StarCollectRankingElement. The number of entries on the board is passed as the number of
// participants when the reward for the place is looked up.
void FillRow(StarBoardElement& row, const RankingEntry& entry, int place) {
  std::string icon;
  int count = 0;
  Bells().GetRankRewardItem(static_cast<int>(Board().Entries().size()), place, icon, count);
  static_cast<StarCollectRankingElement&>(row).SetData(entry, Board().MyEntry(), icon, count, 0);
}

}  // namespace

// A list row's place is its index, while the pinned own row takes its place from own.Rank. Both go
// into the same reward lookup, so Rank has to count from the same base as the index.
CollectActivityRankingWidget::CollectActivityRankingWidget()
    : StarBoardList({[] { return static_cast<int>(Board().Entries().size()); },
                     [] { return Board().MyEntry(); },
                     [] { return Board().MyRowOffset(); },
                     [](StarBoardElement& row, int index) { FillRow(row, Board().Entries()[index], index); },
                     [](StarBoardElement& row, const RankingEntry& own) { FillRow(row, own, own.Rank); }},
                    kPinnedInset) {}

// ---- the victory strip ----

Node* CollectActivityListElement::Build(Node* parent, const std::string& name) {
  Node* row = BoardStripElement::BuildRow(parent, name, kBellIcon);
  row->AddComponent<CollectActivityListElement>();
  return row;
}

Node* CollectActivityListWidget::Build(Node* parent, float width) {
  Node* strip = BoardStripWidget::BuildStrip(parent, "CollectActivityListWidget", width,
                                             [](Node* content) { return CollectActivityListElement::Build(content, "0"); });
  strip->AddComponent<CollectActivityListWidget>()->FillOnShow(true);
  return strip;
}

void CollectActivityListWidget::Awake() {
  Current = this;
  BoardStripWidget::Awake();
}

void CollectActivityListWidget::OnDestroy() {
  // Only the strip that Current points to clears it, so an old strip going away after a new one
  // has awoken leaves the new pointer alone.
  if (Current == this) Current = nullptr;
}

CollectActivityListWidget::~CollectActivityListWidget() {
  // The check is repeated so that Current can't be left dangling if the strip is freed without
  // OnDestroy having run.
  if (Current == this) Current = nullptr;
}

ActivityBoard& CollectActivityListWidget::Board() const { return BellRankingDataManager::Instance(); }
// The New Year copy shares the bell board but not this strip.
bool CollectActivityListWidget::Running() const { return Bells().IsValid == 1; }

BoardStripElement* CollectActivityListWidget::MakeRow(Node* content, const std::string& name) {
  return CollectActivityListElement::Build(content, name)->GetComponent<CollectActivityListElement>();
}

// ---- rules ----

CollectActivityRulesWidget::CollectActivityRulesWidget() {
  ruleKeys = {"ActivityRules", "CollectFlowers_Rule_1", "CollectFlowers_Rule_2", "ActivityRules_3", "ActivityRules_4"};
  onContinue = [] { Bells().IncRuleContinue(); };
}

// ---- the bell bar ----

void ShowBellsInRow(Node& row) {
  // The row's node comes ready built, so only its count icon is swapped; a row without a NumIcon
  // is left as it is.
  if (Image* icon = FindImage(row, "NumIcon")) icon->SetSprite(kBellIcon);
}

namespace bell_bar {

Node* Build(Node* panel, float y, float width) {
  // The bell at its start, the fill, the count and a box at each threshold.
  Node* bar = rankings_frame::TopNode(panel, "ProgressBar", y, {width, 36});
  ui::MakeImage(bar, "Frame", "art/ui/progress_frame.svg", {0.5f, 0.5f}, {width, 36})->SetRaycastTarget(false);
  // Eight units smaller than the frame in both directions, so that 4 units of frame show on each
  // side.
  Image* fill = ui::MakeImage(bar, "ProgressFG", "art/ui/progress_fill.svg", {0.5f, 0.5f}, {width - 8, 28});
  fill->SetFill(FillMethod::Horizontal);
  fill->SetRaycastTarget(false);
  Image* bell = ui::MakeImage(bar, "Bell", kBellIcon, {0, 0.5f}, {70, 70});
  bell->SetRaycastTarget(false);
  bell->GetNode().Rect()->SetAnchoredPosition({-44, 0});
  dialog_kit::Label(bar, "TextProgress", {0.5f, 0.5f}, {300, 36}, 26, {1, 1, 1, 1});
  // The contents of the boxes are fixed here, at build time, from the February copy. Positions,
  // thresholds and the claimed count come later, through Refresh.
  const std::vector<CollectActivityReward>& prizes = Bells().PersonalPrizes;
  for (int i = 0; i < 3; ++i) {
    // A text ending in 'm' is a span of minutes and is kept, such as "30m"; any other is a count
    // and gets a sign, so "2" becomes "×2". With fewer than three prizes the remaining boxes are
    // still built, with no items.
    PrizeBoxElement::Content items;
    if (static_cast<std::size_t>(i) < prizes.size())
      for (const RewardItem& item : CollectActivityWindow::ItemsOf(prizes[static_cast<std::size_t>(i)]))
        items.emplace_back(item.IconName, !item.Text.empty() && item.Text.back() == 'm' ? item.Text : "×" + item.Text);
    // The name is how Boxes finds the box again, and mIndex is how Refresh matches it to its
    // threshold.
    PrizeBoxElement::Build(bar, "PersonalPrize" + std::to_string(i), 64, items)
        ->AddComponent<PersonalPrizeDetailElement>()
        ->mIndex = i;
  }
  return bar;
}

Button* MakeBlock(Node& window) {
  // Over everything: a tap anywhere closes an open prize bubble.
  Node* block = ui::MakeStretched(&window, "Block");
  // Fully transparent, but the button needs an image to receive the taps.
  block->AddComponent<Image>()->SetColor({0, 0, 0, 0});
  Button* b = block->AddComponent<Button>();
  // Starts switched off, as an active block would swallow the taps meant for the window below it.
  block->SetActive(false);
  return b;
}

// Missing boxes are skipped, so a position in the result need not be the prize's number; use
// mIndex for that.
std::vector<PersonalPrizeDetailElement*> Boxes(const Node& window) {
  std::vector<PersonalPrizeDetailElement*> out;
  for (int i = 0; i < 3; ++i)
    if (Node* n = window.FindDeep("PersonalPrize" + std::to_string(i)))
      if (auto* e = n->GetComponent<PersonalPrizeDetailElement>()) out.push_back(e);
  return out;
}

void Refresh(const CollectActivityBase& m, Text* progress, Image* fill,
             const std::vector<PersonalPrizeDetailElement*>& boxes, float width, const std::function<void()>& beforeDetail) {
  // The last threshold is the full length of the bar, which assumes ascending thresholds. The
  // floor of 1 keeps the divisions below from dividing by zero when the list is empty or ends in
  // 0.
  const int last = m.PrizeThresholds.empty() ? 1 : std::max(1, m.PrizeThresholds.back());
  if (progress) progress->SetText(CollectActivityWindow::ProgressText(m.Progress, m.PrizeThresholds));
  if (fill) fill->SetFillAmount(static_cast<float>(m.Progress) / static_cast<float>(last));
  for (PersonalPrizeDetailElement* e : boxes) {
    const std::size_t i = static_cast<std::size_t>(e->mIndex);
    // A box without a threshold of its own keeps its old data and position.
    if (i >= m.PrizeThresholds.size()) continue;
    e->SetData(m.PrizeThresholds[i], m.GetPersonalPrizeCount, beforeDetail);
    // Boxes stand in proportion to their thresholds: with 10, 30 and 60 on a bar 600 wide they
    // land at 100, 300 and 600, and a progress of 15 fills a quarter.
    const float x = static_cast<float>(m.PrizeThresholds[i]) / static_cast<float>(last) * width;
    e->GetNode().Rect()->SetAnchoredPosition({x, 0});
    // The bubble keeps inside the panel, beside a box at the bar's end.
    if (e->mDetailObj) {
      // The bubble may reach 90 units past either end of the bar. On a bar 600 wide, room is 390;
      // a bubble 280 wide may then be centred at most 250 from the middle, so at the last box, 300
      // out, it shifts back by 50. The clamp needs a bubble no wider than twice the room.
      const float half = e->mDetailObj->Rect()->Size().x / 2, room = width / 2 + 90;
      const float from = x - width / 2;
      e->mDetailObj->Rect()->SetAnchoredPosition({std::clamp(from, -room + half, room - half) - from, 0});
    }
  }
}

}  // namespace bell_bar

// ---- the activity window ----

std::string CollectActivityWindow::ProgressText(int progress, const std::vector<int>& thresholds) {
  // Out of the last prize's count, as the bar fills; past it, the count alone.
  const int last = thresholds.empty() ? 0 : thresholds.back();
  // With a last threshold of 60, a progress of 45 gives "45/60", 60 gives "60/60" and 75 gives
  // just "75". Without thresholds, 0 reads "0/0" and anything above it stands alone.
  if (progress > last) return std::to_string(progress);
  return std::to_string(progress) + "/" + std::to_string(last);
}

void CollectActivityWindow::Fill(Node& window) {
  Node* panel = rankings_frame::MakeFrame(window, kSortingOrder, "TitleText", "TextTitle");
  rankings_frame::MakeCloseButton(panel);
  CountDownBar(panel, 100);
  Button* rules = ui::MakeButton(panel, "ButtonRules", "art/app/competitions/rules.svg", {72, 72}, {0, 0});
  rules->GetNode().Rect()->SetAnchoredPosition({60, 100});
  Button* detail = ui::MakeButton(panel, "ButtonDetail", "art/app/competitions/bell_info.svg", {72, 72}, {1, 0});
  detail->GetNode().Rect()->SetAnchoredPosition({-60, 100});
  // Between the two corner buttons.
  dialog_kit::Paragraph(panel, "TextDesc", {0.5f, 0.145f}, {440, 70}, 26)->SetBestFit(true, 14);
  // The row factory decides the element type, and FillRow casts to exactly this one, so the two
  // must change together.
  Node* list = StarBoardList::Build(panel, "CollectActivityRankingWidget", kListTop, kListHeight,
                                    StarBoardElement::Columns::PrizeAndCups, [](Node& row) -> StarBoardElement* {
                                      ShowBellsInRow(row);
                                      return row.AddComponent<StarCollectRankingElement>();
                                    });
  list->AddComponent<CollectActivityRankingWidget>();
  CompetitionLoginPanel::Build(list, "CollectActivityUnLogInWidget", kListHeight, kBellIcon,
                               CollectActivityUnLogInWidget::kCountName)
      ->AddComponent<CollectActivityUnLogInWidget>();
  // Centred on the list: 330 + 580 / 2 = 620.
  Loading(panel, kListTop + kListHeight / 2);
  BottomButton(panel, "ButtonClaim", 0, "art/ui/button_green.svg");
  BottomButton(panel, "ButtonPlay", 0, "art/ui/button_green.svg");
  BottomButton(panel, "ButtonContinue", 0, "art/ui/button_blue.svg");
  // After the list, so that the prize bubbles open over it.
  bell_bar::Build(panel, 240, kBarWidth);
  Node* page = StarActivityRulesWidget::MakePage(panel, "CollectActivityRulesWidget", kListTop, kListHeight);
  page->AddComponent<CollectActivityRulesWidget>();
  // The rules page takes the same place and height as the list, so it stays hidden until asked
  // for.
  page->SetActive(false);
  bell_bar::MakeBlock(window);
  // Added after all the parts, because Awake looks them up by name and keeps null for those it
  // can't find.
  window.AddComponent<CollectActivityWindow>();
}

void CollectActivityWindow::Awake() {
  Current = this;
  CompetitionBoardWindow::Awake();
  Node& w = GetNode();
  mTextDesc = FindText(w, "TextDesc");
  mTextProgress = FindText(w, "TextProgress");
  if (Node* n = w.FindDeep("ProgressFG")) mProgressFG = n->GetComponent<Image>();
  mPersonalPrizeElementList = bell_bar::Boxes(w);
  if (Node* n = w.FindDeep("CollectActivityRankingWidget")) mRankingListObj = n->GetComponent<CollectActivityRankingWidget>();
  if (Node* n = w.FindDeep("CollectActivityUnLogInWidget")) mUnLogIn = n->GetComponent<CollectActivityUnLogInWidget>();
  mRules = w.FindDeep("CollectActivityRulesWidget");
  mBlock = FindButton(w, "Block");
  // The page is opened only if it isn't open already, so quick repeated taps don't open it twice.
  if (Button* detail = FindButton(w, "ButtonDetail"))
    detail->OnClick([] {
      AudioManager::Instance().PlaySound(kClickSound);
      if (!PanelHelper::Instance().IsOpen(CollectActivityDetailWindow::kType))
        PanelHelper::Instance().OpenWindow(CollectActivityDetailWindow::kType);
    });
}

void CollectActivityWindow::Start() {
  CompetitionBoardWindow::Start();
  if (mBlock)
    mBlock->OnClick([this] {
      AudioManager::Instance().PlaySound(kClickSound);
      // The block goes away together with the bubbles; left on, it would take the next tap as
      // well.
      Show(&mBlock->GetNode(), false);
      for (PersonalPrizeDetailElement* e : mPersonalPrizeElementList) e->HideDetail();
    });
}

void CollectActivityWindow::OnDisable() {
  CompetitionBoardWindow::OnDisable();
  // A window closed with a bubble open would otherwise come back with the block still over its
  // buttons.
  Show(mBlock ? &mBlock->GetNode() : nullptr, false);
}

// Runs as the `beforeDetail` callback of the boxes. It hides every bubble, the tapped box's own
// included, so it has to come before that bubble is shown; this is what keeps a single one open.
void CollectActivityWindow::OnPrizeDetailShown() {
  Show(mBlock ? &mBlock->GetNode() : nullptr, true);
  HideAllDetails();
}

void CollectActivityWindow::HideAllDetails() {
  for (PersonalPrizeDetailElement* e : mPersonalPrizeElementList) e->HideDetail();
}

void CollectActivityWindow::ApplyOwnTexts() {
  if (mTextDesc) cover_layout::ApplyText(*mTextDesc, "CollectFlowersDesc");
}

void CollectActivityWindow::OnDestroy() {
  // Compared first, so that a window destroyed late doesn't clear the pointer of its successor.
  if (Current == this) Current = nullptr;
}

CollectActivityWindow::~CollectActivityWindow() {
  if (Current == this) Current = nullptr;
}

ActivityBoard& CollectActivityWindow::Board() const { return BellRankingDataManager::Instance(); }
int CollectActivityWindow::SecondsLeft() const { return Bells().GetSecondsLeft(); }
bool CollectActivityWindow::Claimable() const { return Bells().CanClaimPersonalPrize() || Bells().CanClaimRankReward(); }
void CollectActivityWindow::CountPop() { Bells().IncPopCount(); }

void CollectActivityWindow::Reopen() {
  // An ended activity is shut before the dates are looked at again, the same order as in the map
  // refresh.
  Bells().CheckExpire();
  Bells().TryOpen();
}

// The progress bar and the buttons are refreshed even when the list was not found, since they
// depend on the activity and not on the rows.
void CollectActivityWindow::RefreshRanking() {
  if (mRankingListObj) {
    mRankingListObj->GetNode().SetActive(true);
    mRankingListObj->RefreshList(true);
    if (mUnLogIn) mUnLogIn->ShowUnder(mRankingListObj);
    mRankingListObj->UpdateSelfElement(0);
  }
  RefreshProgress();
  RefreshButtons();
}

void CollectActivityWindow::RefreshProgress() {
  bell_bar::Refresh(Bells(), mTextProgress, mProgressFG, mPersonalPrizeElementList, kBarWidth,
                    [this] { OnPrizeDetailShown(); });
}

// AsStarReward leaves out the free minutes, so they are appended here as items of their own; kinds
// with no minutes are skipped. Thirty free rocket minutes become an item with Count 30 and Text
// "30m".
std::vector<RewardItem> CollectActivityWindow::ItemsOf(const CollectActivityReward& r) {
  std::vector<RewardItem> items = RewardItemsOf(r.AsStarReward());
  const std::pair<int, std::pair<ItemKind, const char*>> free[] = {
      {r.FreeRocketMinutes, {ItemKind::prop_RandomPosRocket, "qox_shopItem_Rocket"}},
      {r.FreeBombMinutes, {ItemKind::prop_RandomPosBomb, "qox_shopItem_Bomb"}},
      {r.FreeColorBallMinutes, {ItemKind::prop_RandomPosBall, "qox_shopItem_ColorBall"}}};
  for (const auto& [minutes, what] : free)
    if (minutes > 0) {
      RewardItem item;
      item.Kind = what.first;
      item.Count = minutes;
      item.IconName = what.second;
      // The trailing 'm' also tells bell_bar::Build that this is a time and not a count.
      item.Text = std::to_string(minutes) + "m";
      items.push_back(std::move(item));
    }
  return items;
}

// Takes everything due in one go and adds it up for a single display. C++ doesn't fix which of the
// two claims runs first, so neither may depend on the other.
std::vector<RewardItem> CollectActivityWindow::Claim() {
  CollectActivityManager& m = Bells();
  return ItemsOf(m.ClaimAllPersonalPrizes() + m.ClaimRankReward());
}

// ---- how it works ----

void CollectActivityDetailWindow::Fill(Node& window) {
  Node* panel = dialog_kit::DialogFrame(window, kSortingOrder, {620, 820});
  dialog_kit::Heading(panel, "Text_1", {0.5f, 0.09f}, {520, 80}, 44);
  ui::MakeImage(panel, "Image_Bell", kBellIcon, {0.5f, 0.25f}, {150, 150})->SetRaycastTarget(false);
  dialog_kit::Paragraph(panel, "Text_2", {0.5f, 0.43f}, {540, 110}, 28);
  dialog_kit::Paragraph(panel, "Text_3", {0.5f, 0.59f}, {540, 110}, 28);
  dialog_kit::Paragraph(panel, "Text_4", {0.5f, 0.75f}, {540, 110}, 28);
  // Its last line says to tap to go on: the whole page takes the tap.
  Button* page = ui::MakeButton(panel, "ButtonTapToContinue", "art/ui/background_black.svg", {620, 820}, {0.5f, 0.5f});
  // Nearly transparent, so the button covers the page for taps without darkening it.
  if (Image* img = page->GetNode().GetComponent<Image>()) img->SetColor({0, 0, 0, 0.01f});
  dialog_kit::Label(panel, "TextClose", {0.5f, 0.92f}, {400, 50}, 28);
  // Made after the button that covers the page, so that it lies above it.
  Button* close = ui::MakeButton(panel, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {1, 0});
  close->GetNode().Rect()->SetPivot({0.5f, 0.5f});
  // The pivot is the button's centre, 30 units in from the corner; half of 88 is 44, so the button
  // sticks out 14 units past the panel's edges.
  close->GetNode().Rect()->SetAnchoredPosition({-30, 30});
  window.AddComponent<CollectActivityDetailWindow>();
}

void CollectActivityDetailWindow::Awake() {
  mUI = GetNode().FindChild("UI");
  mBG = GetNode().FindChild("BG");
  mButtonClose = FindButton(GetNode(), "ButtonClose");
}

void CollectActivityDetailWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (Button* page = FindButton(GetNode(), "ButtonTapToContinue")) page->OnClick([this] { Close_Click(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
  RefreshTexts();
  // The texts are set once by hand just before, because the signal only reports later changes of
  // language.
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void CollectActivityDetailWindow::RefreshTexts() {
  const std::pair<const char*, const char*> texts[] = {{"Text_1", "Anniversary2022Detail_1"},
                                                       {"Text_2", "CollectActivityDesc_1"},
                                                       {"Text_3", "CollectActivityDesc_2"},
                                                       {"Text_4", "CollectActivityDesc_3"},
                                                       {"TextClose", "TapToContinue"}};
  for (auto [node, key] : texts)
    if (Text* t = FindText(GetNode(), node)) cover_layout::ApplyText(*t, key);
}

void CollectActivityDetailWindow::OnEnable() {
  WindowBase::OnEnable();
  // If the same window is shown again, a flag left set from its last closing would make
  // Close_Click ignore every tap.
  closing_ = false;
  UIHelper::UI_Open(mUI, mBG);
}

void CollectActivityDetailWindow::Close_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  // Taps during the closing animation still click but don't start a second close; the window is
  // hidden only when the animation ends.
  if (closing_) return;
  closing_ = true;
  UIHelper::UI_Close(mUI, mBG, [] { PanelHelper::Instance().HideWindow(kType); });
}

// ---- the notices ----

void CollectActivityNoticeWindow::FillFor(Node& window, bool newYear) {
  Node* panel = dialog_kit::DialogFrame(window, kSortingOrder, {620, 800});
  dialog_kit::Heading(panel, "TextTitle", {0.5f, 0.1f}, {520, 80}, 46);
  ui::MakeImage(panel, "Picture", newYear ? kNewYearIcon : kBellIcon, {0.5f, 0.33f}, {200, 200})->SetRaycastTarget(false);
  dialog_kit::Label(panel, "TextTime", {0.5f, 0.5f}, {400, 50}, 34);
  dialog_kit::Paragraph(panel, "TextDesc", {0.5f, 0.67f}, {540, 130});
  Button* close = ui::MakeButton(panel, "ButtonClose", "art/ui/button_close.svg", {88, 88}, {1, 0});
  close->GetNode().Rect()->SetPivot({0.5f, 0.5f});
  close->GetNode().Rect()->SetAnchoredPosition({-30, 30});
  dialog_kit::TextButton(panel, "ButtonContinue", {0.5f, 0.88f}, {300, 110});
  if (newYear) window.AddComponent<CollectActivityNotice_NewYear_2023>();
  else window.AddComponent<CollectActivityNoticeWindow>(false);
}

void CollectActivityNoticeWindow::Fill(Node& window) { FillFor(window, false); }
void CollectActivityNotice_NewYear_2023::Fill(Node& window) { FillFor(window, true); }

// Pop counting and the date checks go through here, so each notice touches only its own copy.
CollectActivityBase& CollectActivityNoticeWindow::Activity() const {
  if (newYear_) return CollectActivity_NewYear2023::Instance();
  return CollectActivityManager::Instance();
}

void CollectActivityNoticeWindow::Awake() {
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = FindText(w, "TextTitle");
  mTextDesc = FindText(w, "TextDesc");
  mTextTime = FindText(w, "TextTime");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonContinue = FindButton(w, "ButtonContinue");
}

void CollectActivityNoticeWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { Close_Click(); });
  if (mButtonContinue) mButtonContinue->OnClick([this] { Close_Click(); });
  mAc_ESC = [this](Node*) { Close_Click(); };
  RefreshTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { RefreshTexts(); });
}

void CollectActivityNoticeWindow::RefreshTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, newYear_ ? "FireWorksCollect" : "CollectFlowers");
  if (mTextDesc) cover_layout::ApplyText(*mTextDesc, newYear_ ? "FireWorksCollectDesc" : "SnowBallCollectDesc");
  if (mTextTime) {
    // The dates are fixed texts, not derived from the activity's windows, so a change of the
    // windows must be repeated here. They don't go through ApplyText, hence the separate call for
    // the language's style.
    mTextTime->SetText(newYear_ ? "12.27~1.2" : "2.5~2.25");
    dialog_kit::ApplyLanguageStyle(mTextTime);
  }
  Caption(mButtonContinue, "Continue");
}

void CollectActivityNoticeWindow::OnEnable() {
  WindowBase::OnEnable();
  closing_ = false;
  // Counts each showing, including one the player opened from the home button, and so uses up the
  // day's pop-ups too.
  Activity().IncPopCount();
  UIHelper::UI_Open(mUI, mBG);
  FadePreviewMask(0);
}

void CollectActivityNoticeWindow::Close_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (closing_) return;
  closing_ = true;
  // Brings the activity up to date before the callback runs, as the notice may have stayed open
  // across the start or end of a window.
  Activity().CheckExpire();
  Activity().TryOpen();
  // The New Year notice is registered under its own type; hiding by the plain kType would name the
  // February one.
  const char* type = newYear_ ? CollectActivityNotice_NewYear_2023::kType : kType;
  UIHelper::UI_Close(mUI, mBG, [this, type] {
    PanelHelper::Instance().HideWindow(type);
    // The callback is emptied before it runs, so it can't run twice, and one that opens this
    // notice again may set a new callback without losing it. Hiding comes first so the next window
    // doesn't open under this one.
    if (auto then = std::exchange(closeCallback, nullptr)) then();
  });
  // The counterpart of the fade to 0 in OnEnable; it is started along with the closing animation,
  // outside its end callback.
  FadePreviewMask(kMaskDown);
}

// ---- the bell flight ----

const char* BellCollectWindow::IconFor(CollectTipKind kind) {
  // Any kind without a picture of its own falls through to the bell.
  if (kind == CollectTipKind::new_year_2023) return kNewYearIcon;
  if (kind == CollectTipKind::zoo_target) return kZooIcon;
  return kBellIcon;
}

void BellCollectElement::Fly(const std::vector<Vec2>& path, int count) {
  if (mTextNum) mTextNum->SetText("+" + std::to_string(count));
  home_flight::Fly(GetNode(), mCanvasGroup, path, [this] {
    // The pointer is copied to a local first, because Destroy may free this element, and mRoot
    // must not be read through it afterwards.
    BellCollectWindow* root = mRoot;
    GetNode().Destroy();
    if (root) root->OnElementArrived();
  });
}

void BellCollectWindow::Fill(Node& window) {
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  // Large enough to cover the whole screen, so that no tap gets past it during a flight.
  Button* block = ui::MakeButton(&window, "Block", "art/ui/background_black.svg", {4000, 4000}, {0.5f, 0.5f});
  if (Image* img = block->GetNode().GetComponent<Image>()) img->SetColor({0, 0, 0, 0.01f});
  window.AddComponent<BellCollectWindow>();
}

void BellCollectWindow::Awake() {
  mBlock = FindButton(GetNode(), "Block");
  // Off until a bell is in the air; Show turns it on and Finish turns it off.
  if (mBlock) mBlock->GetNode().SetActive(false);
  mAc_ESC = nullptr;  // the flight runs to its end
}

void BellCollectWindow::Show(CollectTipKind kind, int count, std::function<void()> done) {
  // Only one callback is kept, and it runs once no bell is left in the air.
  done_ = std::move(done);
  const auto& points = CompetitionEntries().collectFlyPoints;
  // Which copy is open selects the button to fly to, while `kind` selects only the icon.
  const bool newYear = CollectActivity_NewYear2023::Instance().IsValid == 1;
  const std::vector<Vec2> path = points ? points(newYear) : std::vector<Vec2>{};
  if (path.size() < static_cast<std::size_t>(home_flight::kPoints)) {
    // No home button to fly to: the bells count as shown and the map goes on.
    CollectActivityManager::Instance().MarkProgressShown();
    CollectActivity_NewYear2023::Instance().MarkProgressShown();
    // If an earlier bell is still flying, its landing will finish the window instead.
    if (flying_ == 0) Finish();
    return;
  }
  constexpr float kSize = 110;
  Node* icon = ui::MakeNode(&GetNode(), "FlyBell", {0.5f, 0.5f}, {kSize, kSize});
  auto* group = icon->AddComponent<CanvasGroup>();
  // The flying icon must not catch taps itself; blocking them is the job of mBlock.
  group->SetBlocksRaycasts(false);
  ui::MakeImage(icon, "Icon", IconFor(kind), {0.5f, 0.5f}, {kSize, kSize})->SetRaycastTarget(false);
  Text* num = dialog_kit::Label(icon, "TextNum", {0.5f, -0.1f}, {160, 50}, 40, {1, 1, 1, 1});
  auto* element = icon->AddComponent<BellCollectElement>();
  // These fields are set before Fly, which writes the count into mTextNum, passes on mCanvasGroup
  // and reports the landing to mRoot.
  element->mRoot = this;
  element->mTextNum = num;
  element->mCanvasGroup = group;
  // Raised before the flight starts, so that the landing always finds its own bell counted.
  ++flying_;
  if (mBlock) mBlock->GetNode().SetActive(true);
  element->Fly(path, count);
}

// The window doesn't remember which copy the bell was for, so both are marked; for a copy with
// nothing unshown this changes nothing. The reaction plays at each landing, but only the last one
// closes the window.
void BellCollectWindow::OnElementArrived() {
  if (flying_ > 0) --flying_;
  CollectActivityManager::Instance().MarkProgressShown();
  CollectActivity_NewYear2023::Instance().MarkProgressShown();
  if (const auto& react = CompetitionEntries().playCollectReaction) react();
  if (flying_ == 0) Finish();
}

void BellCollectWindow::Finish() {
  if (mBlock) mBlock->GetNode().SetActive(false);
  PanelHelper::Instance().HideWindow(kType);
  // Runs last, with done_ already empty and the window hidden, so the callback may start another
  // flight and hand over a callback of its own.
  if (auto run = std::exchange(done_, nullptr)) run();
}

}  // namespace pf
