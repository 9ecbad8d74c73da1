/*
 * Shows the star board and the cup board as two tabs of one window, each fed by its own ranking
 * manager. Fill builds both lists in the same place, Awake binds them by name, and ShowTab
 * switches between them. ShowTab requests the ranking and at once draws the entries already held;
 * when a manager signals Changed, Refresh goes through ShowTab again, requesting and redrawing.
 * RequestSent and Changed also switch the loading mark on and off, with a timeout in Update as the
 * fallback.
 */
#include "competitions/stars/star_ranking_window.hpp"

#include "competitions/leaderboards/cup_ranking_data_manager.hpp"
#include "competitions/leaderboards/star_ranking_data_manager.hpp"
#include "competitions/stars/star_collect_activity_manager.hpp"
#include "competitions/stars/star_window_parts.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/localization/localization_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/dialog_kit.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/social/rankings/rankings_art.hpp"
#include "platform/social/rankings/rankings_frame.hpp"

namespace pf {

StarRankingWindow* StarRankingWindow::Instance = nullptr;
// Static, so the chosen tab survives hiding and showing the window; OnDestroy sets it back to the
// star tab.
int StarRankingWindow::mUIType = 0;

namespace {

using namespace star_windows;
constexpr float kListTop = 260, kListHeight = 720;

StarRankingDataManager& Stars() { return StarRankingDataManager::Instance(); }
CupRankingDataManager& Cups() { return CupRankingDataManager::Instance(); }

// The icon and counts start empty and zero, which is what the row gets if the manager fills in
// nothing for this place. The downcast holds because Fill gives the star list
// StarCollectRankingElement rows.
void FillStarRow(StarBoardElement& row, const RankingEntry& entry, int place) {
  std::string icon;
  int count = 0, cups = 0;
  StarCollectActivityManager::Instance().GetRankPrizeDisplay(static_cast<int>(Stars().Entries().size()), place, icon,
                                                              count, cups);
  static_cast<StarCollectRankingElement&>(row).SetData(entry, Stars().MyEntry(), icon, count, cups);
}

// The label is a child of the list, so it disappears with its tab. Both lists use the name
// "TextHeader"; each widget searches from its own node and so finds its own. The negative offset
// lifts it 62 above the list's top edge.
Text* Header(Node* list) {
  Node* box = rankings_frame::TopNode(list, "HeaderBox", -62, {300, 48});
  box->Rect()->SetAnchoredPosition({-140, -62});
  Text* t = rankings_art::MakeLabel(box, "TextHeader", 32, rankings_art::kDark);
  t->SetBold(true);
  return t;
}

}  // namespace

StarRankingStarWidget::StarRankingStarWidget()
    : StarBoardList({[] { return static_cast<int>(Stars().Entries().size()); },
                     [] { return Stars().MyEntry(); },
                     [] { return Stars().MyRowOffset(); },
                     [](StarBoardElement& row, int index) { FillStarRow(row, Stars().Entries()[index], index); },
                     [](StarBoardElement& row, const RankingEntry& own) { FillStarRow(row, own, own.Rank); }},
                    30) {}

void StarRankingStarWidget::Awake() {
  StarBoardList::Awake();
  mTextStar = FindText(GetNode(), "TextHeader");
}

// The caption is set whenever the tab is switched on, not by the window's ApplyTexts, so a
// language changed meanwhile appears when the tab is next shown.
void StarRankingStarWidget::OnEnable() {
  if (mTextStar) cover_layout::ApplyText(*mTextStar, "Tournament");
}

StarRankingCupWidget::StarRankingCupWidget()
    : StarBoardList({[] { return static_cast<int>(Cups().Entries().size()); },
                     [] { return Cups().MyEntry(); },
                     [] { return Cups().MyRowOffset(); },
                     [](StarBoardElement& row, int index) {
                       // Cup rows carry no prize, so no place is worked out here. The cast matches
                       // the StarRankingCupElement rows made in Fill.
                       static_cast<StarRankingCupElement&>(row).SetData(Cups().Entries()[index], Cups().MyEntry());
                     },
                     [](StarBoardElement& row, const RankingEntry& own) {
                       // The pinned row is the player's own, so it passes itself as the player's
                       // entry too.
                       static_cast<StarRankingCupElement&>(row).SetData(own, &own);
                     }},
                    30) {}

void StarRankingCupWidget::Awake() {
  StarBoardList::Awake();
  mTextCup = FindText(GetNode(), "TextHeader");
}

void StarRankingCupWidget::OnEnable() {
  if (mTextCup) cover_layout::ApplyText(*mTextCup, "Ranking");
}

void StarRankingWindow::Fill(Node& window) {
  Node* panel = rankings_frame::MakeFrame(window, kSortingOrder, "TitleText", "TextTitle");
  rankings_frame::MakeCloseButton(panel);
  CountDownBar(panel, 100);
  // Each tab shows the button of the other one, in the same place.
  for (const char* name : {"ButtonStar", "ButtonCup"}) {
    Button* b = dialog_kit::TextButton(panel, name, {0.5f, 0}, {240, 80}, "art/ui/button_blue.svg");
    b->GetNode().Rect()->SetAnchoredPosition({150, 204});
  }
  Node* star = StarBoardList::Build(panel, "StarWidget", kListTop, kListHeight, StarBoardElement::Columns::PrizeAndCups,
                                    [](Node& row) -> StarBoardElement* { return row.AddComponent<StarCollectRankingElement>(); });
  Header(star);
  star->AddComponent<StarRankingStarWidget>();
  Node* cup = StarBoardList::Build(panel, "CupWidget", kListTop, kListHeight, StarBoardElement::Columns::None,
                                   [](Node& row) -> StarBoardElement* { return row.AddComponent<StarRankingCupElement>(); });
  Header(cup);
  cup->AddComponent<StarRankingCupWidget>();
  // Matches the starting value 0 of mUIType, so the two overlapping lists are not both visible
  // before ShowTab first runs.
  cup->SetActive(false);
  Loading(panel, kListTop + kListHeight / 2);
  window.AddComponent<StarRankingWindow>();
}

void StarRankingWindow::Awake() {
  Instance = this;
  Node& w = GetNode();
  mUI = w.FindChild("UI");
  mBG = w.FindChild("BG");
  mTextTitle = FindText(w, "TextTitle");
  mTextCountDown = FindText(w, "TextCountDown");
  mButtonClose = FindButton(w, "ButtonClose");
  mButtonStar = FindButton(w, "ButtonStar");
  mButtonCup = FindButton(w, "ButtonCup");
  if (Node* n = w.FindDeep("StarWidget")) mStarWidget = n->GetComponent<StarRankingStarWidget>();
  if (Node* n = w.FindDeep("CupWidget")) mCupWidget = n->GetComponent<StarRankingCupWidget>();
  mLoading = w.FindDeep("Loading");
  // Both managers can signal while the window is hidden. Without the active check a hidden window
  // would turn its loading mark on or send new requests; OnEnable catches up through ShowTab
  // instead.
  for (Signal<>* sent : {&Stars().RequestSent, &Cups().RequestSent})
    Keep(sent->Connect([this] {
      if (GetNode().ActiveInHierarchy()) ShowLoading();
    }));
  // The handler does not ask which board changed: an answer for the cup board also hides the mark
  // and redraws while the star tab is open.
  for (Signal<>* changed : {&Stars().Changed, &Cups().Changed})
    Keep(changed->Connect([this] {
      if (!GetNode().ActiveInHierarchy()) return;
      Show(mLoading, false);
      Refresh();
    }));
}

void StarRankingWindow::Start() {
  if (mButtonClose) mButtonClose->OnClick([this] { OnClose(); });
  if (mButtonStar) mButtonStar->OnClick([this] { OnTab(0); });
  if (mButtonCup) mButtonCup->OnClick([this] { OnTab(1); });
  mAc_ESC = [this](Node*) { OnClose(); };
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
}

void StarRankingWindow::ApplyTexts() {
  if (mTextTitle) cover_layout::ApplyText(*mTextTitle, "StarTournament");
  Caption(mButtonStar, "Tournament");
  Caption(mButtonCup, "Ranking");
  dialog_kit::ApplyLanguageStyle(mTextCountDown);
}

void StarRankingWindow::OnEnable() {
  WindowBase::OnEnable();
  // The window object can be shown again after closing; without this reset its close button would
  // stay dead the second time.
  closing_ = false;
  Platform().Native().HideBanner();
  StarCollectActivityManager::Instance().AddPopCount();
  UIHelper::UI_Open(mUI, mBG);
  ShowTab();
  // The window is passed as a parameter, not captured: the coroutine keeps its parameters, but the
  // lambda object and its captures are gone after the first wait. The label is filled at once,
  // then each second from a fresh GetSecondsLeft. The loop has no end of its own; OnDisable stops
  // it.
  Tasks().Start(this, [](StarRankingWindow* w) -> Task {
    for (;;) {
      ShowCountDown(w->mTextCountDown, StarCollectActivityManager::Instance().GetSecondsLeft());
      co_await Seconds(1);
    }
  }(this));
}

// Any tab value other than 0 selects the cup board. Missing parts are skipped one by one.
void StarRankingWindow::ShowTab() {
  const bool stars = mUIType == 0;
  if (mStarWidget) mStarWidget->GetNode().SetActive(stars);
  if (mCupWidget) mCupWidget->GetNode().SetActive(!stars);
  if (mButtonStar) mButtonStar->GetNode().SetActive(!stars);
  if (mButtonCup) mButtonCup->GetNode().SetActive(stars);
  if (mTextCountDown) {
    // The count-down bar belongs to the star tab.
    Node* label = &mTextCountDown->GetNode();
    while (label && label->Name() != "CountDownBar") label = label->Parent();
    Show(label, stars);
  }
  if (stars) Stars().RequestRanking();
  else Cups().RequestRanking();
  // A tab button is hidden by its own click, so a scale left over from the press would still be
  // there when it comes back.
  for (Button* b : {mButtonStar, mButtonCup})
    if (b) b->GetNode().SetLocalScale(1);
  // The casts give both branches the common base type, which the conditional operator needs for
  // two unrelated derived pointers.
  StarBoardList* shown = stars ? static_cast<StarBoardList*>(mStarWidget) : static_cast<StarBoardList*>(mCupWidget);
  if (shown) {
    shown->RefreshList(true);
    shown->UpdateSelfElement(0);
  }
}

void StarRankingWindow::OnTab(int type) {
  AudioManager::Instance().PlaySound(kClickSound);
  mUIType = type;
  ShowTab();
}

void StarRankingWindow::ShowLoading() {
  Show(mLoading, true);
  // Each request starts the full waiting time afresh.
  loading_for_ = 0;
}

void StarRankingWindow::Update(const FrameClock& clock) {
  rankings_frame::SpinLoading(mLoading, clock.Delta());
  // The count also runs on while the mark is hidden, where hiding it again is harmless. Giving up
  // only removes the mark; a later answer still redraws the board through Changed.
  loading_for_ += clock.Delta();
  // A board that never answers does not leave the window loading for good.
  if (loading_for_ > kLoadingGiveUpSeconds) Show(mLoading, false);
}

void StarRankingWindow::OnClose() {
  AudioManager::Instance().PlaySound(kClickSound);
  // Repeated clicks still make their sound, but only the first starts the closing animation.
  if (closing_) return;
  closing_ = true;
  // The callback captures nothing and hides the window by type name, so it does not depend on this
  // object when the animation ends.
  UIHelper::UI_Close(mUI, mBG, [] { PanelHelper::Instance().HideWindow(kType); });
}

void StarRankingWindow::OnDisable() {
  Tasks().StopOwner(this);
  // An answer that arrives while hidden is ignored, so a mark left on here would still be showing
  // at the next opening.
  Show(mLoading, false);
  // Undoes the HideBanner of OnEnable, but only where a banner is allowed at this moment.
  if (Platform().Native().BannerAllowed()) Platform().Native().ShowBanner();
}

void StarRankingWindow::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  mUIType = 0;
}

StarRankingWindow::~StarRankingWindow() {
  if (Instance == this) Instance = nullptr;
}

}  // namespace pf
