/*
 * Connects the anniversary event and its New Year copy to the rest of the game.
 * RegisterAnniversary fills the window registry and the shared link tables, through which panels
 * and the level reach the event. The other functions forward game moments to the managers: those
 * with a newYear flag address one copy, while level start, collected cubes, the win and the
 * developer progress go to both. Over a level the pending count is cleared at the start, fed by
 * collected cubes and committed on the win.
 */
#include "events/anniversary/anniversary_entry.hpp"

#include <utility>

#include "engine/scene/node.hpp"
#include "events/anniversary/anniversary_2022_manager.hpp"
#include "events/anniversary/anniversary_2022_windows.hpp"
#include "events/anniversary/anniversary_collect_widget.hpp"
#include "frame/services/anniversary_links.hpp"
#include "frame/services/feature_links.hpp"
#include "frame/windows/panel_helper.hpp"

namespace pf {
namespace {

// Both copies are handled through the same manager type, so the code below needs no branch of its
// own once the copy is chosen.
Anniversary2022Manager& Copy(bool newYear) {
  if (newYear) return Anniversary2022Manager_NewYear_2023::Instance();
  return Anniversary2022Manager::Instance();
}

const char* WindowType(bool newYear) {
  return newYear ? Anniversary2022Window_NewYear_2023::kType : Anniversary2022Window::kType;
}

// Both window types are looked up as Anniversary2022Window. The lambda borrows play and close by
// reference, so it depends on being run before OpenWindow returns.
bool Open(bool newYear, std::function<void()> play, std::function<void()> close) {
  return PanelHelper::Instance().OpenWindow(WindowType(newYear), [&](Node* w) {
    if (auto* win = w ? w->GetComponent<Anniversary2022Window>() : nullptr) win->SetCallbacks(std::move(play), std::move(close));
  });
}

std::optional<StagedCollectStatus> Status(bool newYear) {
  const Anniversary2022Manager& m = Copy(newYear);
  // No status at all tells the caller that this copy is not running, as opposed to a run with zero
  // progress.
  if (m.IsValid != 1) return std::nullopt;
  StagedCollectStatus s;
  const AnniversaryStageGoal goal = m.GetStage(m.CurStage);
  // The home panels picture the stage's cube by colour, yellow first.
  s.collectKind = int(goal.Kind) - int(AnniversaryCollectKind::cube_yellow);
  s.progress = m.ProgressInCurStage;
  s.goal = goal.Target;
  s.allStagesDone = m.IsAllStagesDone();
  s.prize = m.GetStagePrize(m.CurStage).Fields();
  return s;
}

}  // namespace

void RegisterAnniversary() {
  PanelHelper::RegisterWindow(Anniversary2022Window::kType, Anniversary2022Window::Fill);
  PanelHelper::RegisterWindow(Anniversary2022Window_NewYear_2023::kType, Anniversary2022Window_NewYear_2023::Fill);
  PanelHelper::RegisterWindow(Anniversary2022DetailWindow::kType, Anniversary2022DetailWindow::Fill);
  PanelHelper::RegisterWindow(Anniversary2022DetailWindow::kNewYearType, Anniversary2022DetailWindow::Fill);
  FeatureLinks& links = Links();
  links.stagedCollectStatus = Status;
  links.openStagedCollect = [](bool newYear, FeatureLinks::Done play) { Open(newYear, std::move(play), nullptr); };
  AnniversaryEntry().setProgress = SetAnniversaryProgress;
  // Both out parameters are written even when the result is false, so a caller may use them only
  // after a true. A stage that collects something other than cubes also gives false.
  AnniversaryEntry().levelCubesAtStake = [](int& colour, int& count) {
    const Anniversary2022Manager& m = RunningAnniversary();
    // The stage's cube kinds 1..4 are the colours yellow to green.
    colour = int(m.GetCurrentStage().Kind);
    count = m.PendingCollected;
    return m.IsValid == 1 && count > 0 && colour >= 1 && colour <= 4;
  };
}

void LoadAnniversaryState() {
  Anniversary2022Manager::Instance().LoadState();
  Anniversary2022Manager_NewYear_2023::Instance().LoadState();
}

void RefreshAnniversaryOnMap(bool newYear) {
  Anniversary2022Manager& m = Copy(newYear);
  m.CheckExpiry();
  m.RefreshOpenState();
  m.ResetDailyPopCount();
}

// A prize waiting to be claimed opens the window even when today's pop-up is used up. When neither
// applies, false comes back and next is not run, so the caller has to go on by itself.
bool CheckAnniversary(bool newYear, std::function<void()> next) {
  const Anniversary2022Manager& m = Copy(newYear);
  if (!m.CanPopToday() && !m.HasPrizeToClaim()) return false;
  return Open(newYear, nullptr, std::move(next));
}

void OpenAnniversaryWindow(bool newYear, std::function<void()> play, std::function<void()> close) {
  Open(newYear, std::move(play), std::move(close));
}

// Drops what an earlier level left uncommitted, so cubes from a level that was not won do not
// count towards the next one.
void OnAnniversaryLevelStart() {
  Anniversary2022Manager::Instance().PendingCollected = 0;
  Anniversary2022Manager_NewYear_2023::Instance().PendingCollected = 0;
}

// Called once per element, hence the fixed amount of 1. Both copies are told, without a check here
// of which one is running.
void OnAnniversaryElement(EItemType type, EColorType colour, int x, int y) {
  if (type != EItemType::cube) return;
  Anniversary2022Manager::Instance().OnElementCollected(type, colour, 1, x, y);
  Anniversary2022Manager_NewYear_2023::Instance().OnElementCollected(type, colour, 1, x, y);
}

void OnAnniversaryFirstWin() {
  Anniversary2022Manager::Instance().CommitLevelCollect();
  Anniversary2022Manager_NewYear_2023::Instance().CommitLevelCollect();
}

void SetAnniversaryProgress(int n) {
  Anniversary2022Manager::Instance().SetProgress(n);
  Anniversary2022Manager_NewYear_2023::Instance().SetProgress(n);
}

}  // namespace pf
