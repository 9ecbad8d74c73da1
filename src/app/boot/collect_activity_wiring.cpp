/*
 * Plugs the collect activities into the map refresh, the entry pop-up chain, the first-win list
 * and the competition links. The stored callbacks look up the current level and the main window
 * when they are called, so registration does not depend on either being there yet.
 */
#include "app/boot/collect_activity_wiring.hpp"

#include "board/core/game_play.hpp"
#include "competitions/collect_activity/collect_activity_manager.hpp"
#include "competitions/collect_activity/collect_activity_setup.hpp"
#include "frame/scenes/startup_steps.hpp"
#include "frame/services/competition_links.hpp"
#include "frame/services/win_features.hpp"
#include "map/entry_popup_chain.hpp"
#include "map/main_window.hpp"
#include "map/map_refresh_table.hpp"

namespace pf {
namespace {
// Row and step numbers pick the slots in MapRefreshTable and EntryPopupChain, so a changed number
// moves its callback to another slot.
constexpr int kCollectRefreshRow = 13, kCollectNewYearRefreshRow = 14, kNoticeRefreshRow = 17;
constexpr int kNoticeStep = 27, kCollectStep = 28, kCollectNewYearStep = 29;
}  // namespace

void RegisterCollectActivityFeature() {
  RegisterCollectActivities();
  MapRefreshTable::Fill(kCollectRefreshRow, RefreshCollectActivity);
  MapRefreshTable::Fill(kCollectNewYearRefreshRow, RefreshCollectActivityNewYear);
  MapRefreshTable::Fill(kNoticeRefreshRow, RefreshCollectActivityNotice);
  EntryPopupChain::SetCheck(kNoticeStep, CheckCollectActivityNotice);
  EntryPopupChain::SetCheck(kCollectStep, CheckCollectActivity);
  EntryPopupChain::SetCheck(kCollectNewYearStep, CheckCollectActivityNewYear);
  // Both win arguments are ignored: the index comes from the board's current level, or is 0 when
  // no level info is set.
  WinLinks().onFirstWin.push_back([](int, int) {
    OnCollectFirstWin(GamePlay::mLevelInfo ? GamePlay::mLevelInfo->levelIndex : 0);
  });
  CompetitionLinks& c = CompetitionEntries();
  c.collectFlyPoints = [](bool newYear) {
    // Without a main window the caller gets an empty list of points.
    if (!MainWindow::Instance) return std::vector<Vec2>{};
    return newYear ? MainWindow::Instance->GetNewYearCollectFlyPoints() : MainWindow::Instance->GetCollectFlyPoints();
  };
  c.playCollectReaction = [] {
    if (MainWindow::Instance) MainWindow::Instance->PlayCollectReaction();
  };
}

}  // namespace pf
