/*
 * Connects the star competitions to the map's refresh rows and entry steps, to the stars won on
 * the victory screen and to the level preview's mask.
 */
#include "app/boot/star_competition_wiring.hpp"

#include "board/core/game_play.hpp"
#include "competitions/stars/stars_setup.hpp"
#include "frame/services/competition_links.hpp"
#include "frame/services/win_features.hpp"
#include "map/entry_popup_chain.hpp"
#include "map/level_preview_window.hpp"
#include "map/map_refresh_table.hpp"

namespace pf {
namespace {
// The novice row, 15, lies below the tournament's 16, while the steps go the other way: 36 for the
// tournament, 37 for the novice.
constexpr int kNoviceRefreshRow = 15, kStarCollectRefreshRow = 16;
constexpr int kStarCollectStep = 36, kNoviceStep = 37;
}  // namespace

void RegisterStarCompetitionFeature() {
  RegisterStarCompetitions();
  // The novice competition opens before the tournament, so one that opens keeps the other shut.
  MapRefreshTable::Fill(kNoviceRefreshRow, RefreshNoviceStarCompetition);
  MapRefreshTable::Fill(kStarCollectRefreshRow, RefreshStarCollectActivity);
  EntryPopupChain::SetCheck(kStarCollectStep, CheckStarCollectActivity);
  EntryPopupChain::SetCheck(kNoviceStep, CheckNoviceStarCompetition);
  WinLinks().addCompetitionStars = [](int stars) {
    // Without level info the stars are still added, under level index 0: three stars become
    // AddCompetitionStars(3, 0).
    AddCompetitionStars(stars, GamePlay::mLevelInfo ? GamePlay::mLevelInfo->levelIndex : 0);
  };
  CompetitionEntries().fadePreviewMask = [](float alpha) { LevelPreviewWindow::FadeBlack(alpha); };
}

}  // namespace pf
