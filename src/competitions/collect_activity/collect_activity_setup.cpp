/*
 * Connects the two bell activity copies and their notice to the rest of the game through link
 * tables of callbacks. At start-up the windows are registered, the hooks filled and the saved
 * state loaded; after that the map refreshes each copy and runs the pop-up checks, while the board
 * reports level starts, cleared bells and first wins. Level events go to both copies, and the
 * pages opened depend on each copy's progress and claimable rewards. Existing strip and purchase
 * hooks are wrapped, not replaced.
 */
#include "competitions/collect_activity/collect_activity_setup.hpp"

#include <initializer_list>
#include <memory>
#include <utility>

#include "competitions/collect_activity/collect_activity_manager.hpp"
#include "competitions/collect_activity/collect_activity_notice_manager.hpp"
#include "competitions/collect_activity/collect_activity_windows.hpp"
#include "competitions/collect_activity/zoo_marathon_windows.hpp"
#include "competitions/leaderboards/star_ranking_data_manager.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/services/competition_links.hpp"
#include "frame/services/home_entry_links.hpp"
#include "frame/windows/panel_helper.hpp"
#include "platform/native/game_interface_manager.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_services.hpp"

namespace pf {
namespace {

CollectActivityManager& February() { return CollectActivityManager::Instance(); }
CollectActivity_NewYear2023& NewYear() { return CollectActivity_NewYear2023::Instance(); }

// Window supplies only the type to open; the component is looked up as CollectActivityNoticeWindow
// for both notices. The callback is captured by reference, so this counts on the setup function
// running before OpenWindow returns.
template <class Window>
bool OpenNotice(std::function<void()> closed) {
  return PanelHelper::Instance().OpenWindow(Window::kType, [&closed](Node* w) {
    if (auto* n = w ? w->GetComponent<CollectActivityNoticeWindow>() : nullptr) n->SetCloseCallback(std::move(closed));
  });
}

// Unlike OpenNotice, this looks up the component by Window itself, which therefore needs both
// kType and OpenWithCallbacks. Both callbacks are moved out of this call's own parameters, so the
// setup function can't be run later or twice.
template <class Window>
bool OpenBoard(std::function<void()> play, std::function<void()> closed) {
  return PanelHelper::Instance().OpenWindow(Window::kType, [&](Node* w) {
    if (auto* win = w ? w->GetComponent<Window>() : nullptr) win->OpenWithCallbacks(std::move(play), std::move(closed));
  });
}

// Each copy's page: its notice before the first bell (unless a place is to be paid), else its
// zoo marathon board.
bool OpenFebruary(std::function<void()> closed) {
  if (February().Progress < 1 && !February().CanClaimRankReward()) return OpenNotice<CollectActivityNoticeWindow>(std::move(closed));
  return OpenBoard<ChrismasZooWindow>(nullptr, std::move(closed));
}

bool OpenNewYear(std::function<void()> closed) {
  if (NewYear().Progress < 1 && !NewYear().CanClaimRankReward())
    return OpenNotice<CollectActivityNotice_NewYear_2023>(std::move(closed));
  return OpenBoard<NewYear2023ZooWindow>(nullptr, std::move(closed));
}

// With the February copy shut, the same button falls back to the advance notice. The New Year
// button has no such fallback and does nothing while its copy is shut.
void OpenFromHome(bool newYear) {
  if (newYear) {
    if (NewYear().IsValid == 1) OpenNewYear(nullptr);
    return;
  }
  if (February().IsValid == 1) OpenFebruary(nullptr);
  else if (CollectActivityNoticeManager::Instance().IsValid == 1) OpenNotice<CollectActivityNoticeWindow>(nullptr);
}

// The open bell windows drawn again (a login, bought bells).
void RedrawBellWindows() {
  // The list names the base type because the three pointers have different types and could not be
  // deduced as one.
  for (CompetitionBoardWindow* w : std::initializer_list<CompetitionBoardWindow*>{
           CollectActivityWindow::Current, ChrismasZooWindow::Instance, NewYear2023ZooWindow::Instance})
    if (w) w->RefreshBoard();
}

int MyRank() {
  // The board's own marker for no rank is turned into -1, so users of the link need not know that
  // constant.
  const int rank = BellRankingDataManager::Instance().GetMyRank();
  return rank == ActivityBoard::kNoRank ? -1 : rank;
}

// February is asked first, and New Year only when February has nothing unshown. True means the
// flight window took over `landed`; that holds even when it finds no path to fly, since Show then
// finishes at once and runs the callback itself.
bool FlyCollect(std::function<void()> landed) {
  int diff = 0;
  CollectTipKind kind = CollectTipKind::bell;
  if (!February().HasUnshownProgress(diff)) {
    kind = CollectTipKind::new_year_2023;
    if (!NewYear().HasUnshownProgress(diff)) return false;
  }
  bool opened = false;
  PanelHelper::Instance().OpenWindow(BellCollectWindow::kType, [&](Node* w) {
    if (auto* flight = w ? w->GetComponent<BellCollectWindow>() : nullptr) {
      opened = true;
      flight->Show(kind, diff, std::move(landed));
    }
  });
  // Without a window nothing will land, so the progress is marked as shown here; otherwise the
  // same difference would be offered again at the next call.
  if (!opened) {
    February().MarkProgressShown();
    NewYear().MarkProgressShown();
  }
  return opened;
}

}  // namespace

// Meant to run once: a second call would wrap the strip hooks again, building two strips, and
// connect the login redraw twice.
void RegisterCollectActivities() {
  PanelHelper::RegisterWindow(CollectActivityWindow::kType, CollectActivityWindow::Fill);
  PanelHelper::RegisterWindow(CollectActivityNoticeWindow::kType, CollectActivityNoticeWindow::Fill);
  PanelHelper::RegisterWindow(CollectActivityNotice_NewYear_2023::kType, CollectActivityNotice_NewYear_2023::Fill);
  PanelHelper::RegisterWindow(BellCollectWindow::kType, BellCollectWindow::Fill);
  PanelHelper::RegisterWindow(CollectActivityDetailWindow::kType, CollectActivityDetailWindow::Fill);
  PanelHelper::RegisterWindow(ChrismasZooWindow::kType, ChrismasZooWindow::Fill);
  PanelHelper::RegisterWindow(NewYear2023ZooWindow::kType, NewYear2023ZooWindow::Fill);
  HomeEntryLinks& l = EntryLinks();
  l.collectActivityValid = [] { return February().IsValid == 1; };
  l.collectActivitySecondsLeft = [] { return February().GetSecondsLeft(); };
  l.collectNewYear2023Valid = [] { return NewYear().IsValid == 1; };
  l.collectNewYear2023SecondsLeft = [] { return NewYear().GetSecondsLeft(); };
  l.collectActivityProgress = [] { return February().Progress; };
  l.collectNewYear2023Progress = [] { return NewYear().Progress; };
  l.collectActivityMyRank = MyRank;
  l.openCollectActivity = OpenFromHome;
  l.openCollectActivityBoard = [](std::function<void()> play) {
    if (February().IsValid == 1) OpenBoard<CollectActivityWindow>(std::move(play), nullptr);
  };
  CompetitionEntries().flyCollect = FlyCollect;
  // The bell strip sits where the novice run's does: the two never run at once.
  CompetitionLinks& c = CompetitionEntries();
  // The old hook is copied into the lambda before the assignment replaces it, so the earlier strip
  // is still built, and built first.
  c.buildVictoryStrip = [before = c.buildVictoryStrip](Node& victory) {
    if (before) before(victory);
    CollectActivityListWidget::Build(&victory, 620)->Rect()->SetAnchoredPosition({0, -515});
  };
  c.animateVictoryStrip = [before = c.animateVictoryStrip] {
    if (before) before();
    CollectActivityListWidget* strip = CollectActivityListWidget::Current;
    // The strip may exist but be hidden, so it must be active in the scene as well as belong to a
    // running February copy.
    if (strip && strip->GetNode().ActiveInHierarchy() && February().IsValid == 1) strip->PlayRankChange();
  };
  // A login redraws the open bell window at once (its rows are asked for again later).
  Platform().Receiver().LoggedIn.ConnectForever(RedrawBellWindows);
  CompetitionEntries().collectCountAtStake = [](int& count, bool& newYear) {
    // `newYear` is written even when the result is false. The cast gives both branches one base
    // type, so the choice stays a reference to the live copy.
    newYear = NewYear().IsValid == 1;
    const CollectActivityBase& running = newYear ? static_cast<CollectActivityBase&>(NewYear()) : February();
    return running.TryGetLevelCollected(count);
  };

  PlayerServices& s = Services();
  // Bells bought with a pack count at once for whichever copy is open, and never fly.
  s.addCollectCount = [](int n) {
    February().AddProgress(n);
    NewYear().AddProgress(n);
    RedrawBellWindows();
  };
  s.collectNewYearRunning = [] { return NewYear().IsValid == 1; };
}

// Captures the hook as it stands at this call: a hook assigned later would drop the chain, and
// calling this twice would add each price twice.
void ChainCollectPurchases() {
  PlayerServices& s = Services();
  auto paid = s.cashPaid;
  s.cashPaid = [paid](double price) {
    if (paid) paid(price);
    February().SetCashNum(February().CashNum + static_cast<float>(price));
    NewYear().SetCashNum(NewYear().CashNum + static_cast<float>(price));
  };
}

void LoadCollectActivities() {
  February().LoadSaved();
  NewYear().LoadSaved();
  CollectActivityNoticeManager::Instance().LoadSaved();
}

void RefreshCollectActivity() {
  February().CheckExpire();
  February().TryOpen();
  February().ResetDailyPopCount();
}

void RefreshCollectActivityNewYear() {
  NewYear().CheckExpire();
  NewYear().TryOpen();
  NewYear().ResetDailyPopCount();
}

void RefreshCollectActivityNotice() {
  CollectActivityNoticeManager& n = CollectActivityNoticeManager::Instance();
  // Expiry goes first because TryOpen returns early while IsValid is 1, even if the end time has
  // passed.
  n.CheckExpire();
  n.TryOpen();
}

bool CheckCollectActivityNotice(std::function<void()> next) {
  CollectActivityNoticeManager& n = CollectActivityNoticeManager::Instance();
  if (!n.ShouldPop()) return false;
  // Counted here because the window's OnEnable counts a pop of the February activity and not of
  // this notice. It comes before opening, so a failed opening uses up the pop too.
  n.IncPopCount();
  return OpenNotice<CollectActivityNoticeWindow>(std::move(next));
}

bool CheckCollectActivity(std::function<void()> next) {
  CollectActivityManager& m = February();
  // Something to claim opens the page whatever ShouldPop says.
  const bool due = m.CanClaimPersonalPrize() || m.CanClaimRankReward();
  if (!due && !m.ShouldPop()) return false;
  return OpenFebruary(std::move(next));
}

bool CheckCollectActivityNewYear(std::function<void()> next) {
  // A claimable personal prize is not a reason to open here, unlike in the February step.
  if (!NewYear().CanClaimRankReward() && !NewYear().ShouldPop()) return false;
  return OpenNewYear(std::move(next));
}

bool CollectBellsOn(const LevelInfo& level, int playerLevel) {
  // Levels below the player's are replays and carry no bells: at player level 60, level 60
  // qualifies and 59 does not.
  if (level.kind != LevelKind::normal || level.levelIndex < playerLevel) return false;
  return February().IsValid == 1 || NewYear().IsValid == 1;
}

void OnBellCleared(int column, int row) {
  February().AddLevelCollected(1, column, row);
  NewYear().AddLevelCollected(1, column, row);
}

void OnCollectLevelStart() {
  February().ResetLevelCollected();
  NewYear().ResetLevelCollected();
}

void OnCollectFirstWin(int levelInPlay) {
  February().CommitLevelCollected(levelInPlay);
  NewYear().CommitLevelCollected(levelInPlay);
}

}  // namespace pf
