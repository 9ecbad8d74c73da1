/*
 * Builds the star tournament's result window and answers the questions its base class asks about
 * the run. Fill lays out the node tree and adds the window component last; Awake then finds the
 * parts again by node name, so the name strings tie the two together. Board rows are pulled
 * through callbacks from StarRankingDataManager, while prizes, time left and claiming come from
 * StarCollectActivityManager. RefreshList is the common redraw path, used by the base class
 * through Redraw and by the rules page when it is left.
 */
#include "competitions/stars/star_collect_activity_window.hpp"

#include "competitions/collect_activity/collect_activity_login_panels.hpp"

#include <utility>

#include "competitions/leaderboards/star_ranking_data_manager.hpp"
#include "competitions/stars/star_collect_activity_manager.hpp"
#include "competitions/stars/star_window_parts.hpp"
#include "engine/motion/task_scheduler.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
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
#include "platform/social/rankings/rankings_frame.hpp"

namespace pf {

StarCollectActivityWindow* StarCollectActivityWindow::Instance = nullptr;

namespace {

using namespace star_windows;
constexpr float kListTop = 190, kListHeight = 720;  // ends above the bottom buttons

StarCollectActivityManager& Tournament() { return StarCollectActivityManager::Instance(); }
StarRankingDataManager& Board() { return StarRankingDataManager::Instance(); }

// For a listed row `place` is its index in Entries, for the pinned row it is the entry's own Rank.
// The downcast relies on the row factory in Fill adding StarCollectRankingElement; a list built
// with another element type would make it undefined behaviour.
void FillRow(StarBoardElement& row, const RankingEntry& entry, int place) {
  std::string icon;
  int count = 0, cups = 0;
  Tournament().GetRankPrizeDisplay(static_cast<int>(Board().Entries().size()), place, icon, count, cups);
  static_cast<StarCollectRankingElement&>(row).SetData(entry, Board().MyEntry(), icon, count, cups);
}

}  // namespace

// The callbacks capture nothing and ask the manager anew on each call, so the widget follows a
// replaced entry list without being told. The index passed in must lie inside Entries at that
// moment.
StarCollectRankingWidget::StarCollectRankingWidget()
    : StarBoardList({[] { return static_cast<int>(Board().Entries().size()); },
                     [] { return Board().MyEntry(); },
                     [] { return Board().MyRowOffset(); },
                     [](StarBoardElement& row, int index) { FillRow(row, Board().Entries()[index], index); },
                     [](StarBoardElement& row, const RankingEntry& own) { FillRow(row, own, own.Rank); }},
                    kPinnedInset) {}

// ---- rules ----

void StarActivityRulesWidget::Awake() {
  mTextRule = FindText(GetNode(), "TextRule");
  mButtonContinue = FindButton(GetNode(), "ButtonContinue");
}

void StarActivityRulesWidget::Start() {
  if (mButtonContinue) mButtonContinue->OnClick([this] { OnContinue(); });
  ApplyTexts();
  LocalizationManager::Instance().LanguageChanged.Connect(*this, [this] { ApplyTexts(); });
}

void StarActivityRulesWidget::ApplyTexts() {
  if (mTextRule) {
    LocalizationManager& loc = LocalizationManager::Instance();
    std::string text;
    // A key without a text is skipped. Only key 0 gets the colon, so texts "Rules", "A" and "B"
    // become "Rules:", "A" and "B" on lines of their own, and a missing heading leaves no stray
    // colon.
    for (std::size_t i = 0; i < ruleKeys.size(); ++i)
      if (auto t = loc.GetText(ruleKeys[i])) text += t->text + (i == 0 ? ":\r\n" : "\r\n");
    mTextRule->SetText(text);
    dialog_kit::ApplyLanguageStyle(mTextRule);
  }
  Caption(mButtonContinue, "Continue");
}

void StarActivityRulesWidget::OnContinue() {
  AudioManager::Instance().PlaySound(kClickSound);
  // The page is hidden before the callback runs, so the board is redrawn with nothing lying over
  // it.
  GetNode().SetActive(false);
  if (onContinue) onContinue();
}

// The child names "TextRule" and "ButtonContinue" are the ones the widget's Awake looks up; rename
// them in both places.
Node* StarActivityRulesWidget::MakePage(Node* panel, const char* name, float top, float height) {
  Node* page = rankings_frame::TopNode(panel, name, top, {600, height});
  page->Rect()->SetPivot({0.5f, 0});
  Image* sheet = page->AddComponent<Image>();
  sheet->SetSprite("art/app/rankings/row.svg");
  sheet->SetSlice({40, 40, 40, 40});
  Text* rule = dialog_kit::Paragraph(page, "TextRule", {0.5f, 0.42f}, {540, 600}, 28);
  rule->SetAlign(TextAlign::Left);
  dialog_kit::TextButton(page, "ButtonContinue", {0.5f, 0.9f}, {280, 100}, "art/ui/button_blue.svg");
  return page;
}

// Changing num does nothing by itself; this call hands it on.
void SortingOrderHolder::ApplySortingOrder() { UIHelper::SetSortingOrder(&GetNode(), num); }

// ---- the window ----

void StarCollectActivityWindow::Fill(Node& window) {
  Node* panel = rankings_frame::MakeFrame(window, kSortingOrder, "TitleText", "TextTitle");
  rankings_frame::MakeCloseButton(panel);
  CountDownBar(panel, 100);
  Button* rules = ui::MakeButton(panel, "ButtonRules", "art/app/competitions/rules.svg", {72, 72}, {0, 0});
  rules->GetNode().Rect()->SetAnchoredPosition({60, 130});
  Node* list = StarBoardList::Build(panel, "StarCollectRankingWidget", kListTop, kListHeight,
                                    StarBoardElement::Columns::PrizeAndCups, [](Node& row) -> StarBoardElement* {
                                      return row.AddComponent<StarCollectRankingElement>();
                                    });
  list->AddComponent<StarCollectRankingWidget>();
  CompetitionLoginPanel::Build(list, "CollectActivityLoginPanel", kListHeight, "art/ui/star.svg",
                               CollectActivityLoginPanel::kCountName)
      ->AddComponent<CollectActivityLoginPanel>();
  // Centres the mark on the list: 190 + 720 / 2 = 550 down the panel.
  Loading(panel, kListTop + kListHeight / 2);
  // The three bottom buttons share x = 0 and so the same spot; they are alternatives, not a row.
  BottomButton(panel, "ButtonClaim", 0, "art/ui/button_green.svg");
  BottomButton(panel, "ButtonPlay", 0, "art/ui/button_green.svg");
  BottomButton(panel, "ButtonContinue", 0, "art/ui/button_blue.svg");
  // The rules page over the board, hidden until its button opens it.
  Node* page = StarActivityRulesWidget::MakePage(panel, "StarActivityRulesWidget", kListTop, kListHeight);
  // The window component does not exist yet here, so the callback goes through Instance when it is
  // clicked and checks it for null.
  page->AddComponent<StarActivityRulesWidget>()->onContinue = [] {
    Tournament().AddRuleContinue();
    if (StarCollectActivityWindow::Instance) StarCollectActivityWindow::Instance->RefreshList();
  };
  page->SetActive(false);
  // Added after the whole tree is built, because its Awake searches that tree for the named nodes.
  window.AddComponent<StarCollectActivityWindow>();
}

void StarCollectActivityWindow::Awake() {
  Instance = this;
  CompetitionBoardWindow::Awake();
  Node& w = GetNode();
  // A part that is not found leaves its pointer null, and RefreshList then passes over it.
  if (Node* n = w.FindDeep("StarCollectRankingWidget")) mRankingListObj = n->GetComponent<StarCollectRankingWidget>();
  if (Node* n = w.FindDeep("CollectActivityLoginPanel")) mLoginPanel = n->GetComponent<CollectActivityLoginPanel>();
  mRules = w.FindDeep("StarActivityRulesWidget");
}

void StarCollectActivityWindow::OnDestroy() {
  // Clears the pointer only if it still names this window, so a newer window that has taken over
  // Instance keeps it.
  if (Instance == this) Instance = nullptr;
}

StarCollectActivityWindow::~StarCollectActivityWindow() {
  // Repeats the check for an object that is destroyed without OnDestroy having run.
  if (Instance == this) Instance = nullptr;
}

// Inside this class an unqualified Board() means this member, not the helper of the same name at
// the top, hence the manager is named in full.
ActivityBoard& StarCollectActivityWindow::Board() const { return StarRankingDataManager::Instance(); }
int StarCollectActivityWindow::SecondsLeft() const { return Tournament().GetSecondsLeft(); }
bool StarCollectActivityWindow::Claimable() const { return Tournament().CanClaimRankPrize(); }
void StarCollectActivityWindow::CountPop() { Tournament().AddPopCount(); }

// TryOpen works on the state that the expiry check leaves, so keep this order.
void StarCollectActivityWindow::Reopen() {
  Tournament().CheckExpire();
  Tournament().TryOpen();
}

std::vector<RewardItem> StarCollectActivityWindow::Claim() { return RewardItemsOf(Tournament().ClaimRankPrize()); }

// The list is switched on and its rows rebuilt before the login panel is placed against it and the
// player's own row is updated. The buttons are refreshed even when there is no list.
void StarCollectActivityWindow::RefreshList() {
  if (mRankingListObj) {
    mRankingListObj->GetNode().SetActive(true);
    mRankingListObj->RefreshList(true);
    if (mLoginPanel) mLoginPanel->ShowUnder(mRankingListObj);
    mRankingListObj->UpdateSelfElement(0);
  }
  RefreshButtons();
}

}  // namespace pf
