/*
 * Hooks the turntable, the lucky draw and the chest windows into the map's refresh table, the
 * entry pop-up chain and the level result hooks. Nothing is computed here: each slot gets a small
 * lambda that forwards to the feature when the map, a window or a lost level calls it. Call it
 * once, since the killed-level reset is appended to a list and a second call would add it again.
 */
#include "app/boot/wheels_wiring.hpp"

#include "frame/services/chest_links.hpp"
#include "frame/services/luck_draw_links.hpp"
#include "level_ui/level_chest_milestones.hpp"
#include "level_ui/victory_window.hpp"
#include "map/entry_popup_chain.hpp"
#include "map/level_preview_window.hpp"
#include "map/map_refresh_table.hpp"
#include "player/player_services.hpp"
#include "rewards/chest/chest_entry.hpp"
#include "rewards/wheels/luck_draw_entry.hpp"
#include "rewards/wheels/luck_draw_manager.hpp"
#include "rewards/wheels/wheel_entry.hpp"

namespace pf {
namespace {
// These numbers select the slots filled below, so they must agree with the numbering used by the
// refresh table and the pop-up chain.
constexpr int kLuckDrawRefreshRow = 36, kLuckDrawNoticeRefreshRow = 37, kTurnTableRefreshRow = 52;
constexpr int kLuckDrawNoticeStep = 48, kLuckDrawStep = 50;
}  // namespace

void RegisterWheelsFeature() {
  RegisterTurnTable();
  MapRefreshTable::Fill(kTurnTableRefreshRow, [] { RefreshTurnTableOnMap(); });

  RegisterLuckDraw();
  MapRefreshTable::Fill(kLuckDrawRefreshRow, [] { RefreshLuckDrawOnMap(); });
  MapRefreshTable::Fill(kLuckDrawNoticeRefreshRow, [] { RefreshLuckDrawNoticeOnMap(); });
  EntryPopupChain::SetCheck(kLuckDrawNoticeStep, [](EntryPopupChain::Next next) { return CheckLuckDrawNotice(std::move(next)); });
  EntryPopupChain::SetCheck(kLuckDrawStep, [](EntryPopupChain::Next next) { return CheckLuckDraw(std::move(next)); });
  // Both windows get the same alpha, so the draw need not know which one lies behind it.
  LuckDrawEntry().fadeScreensBehind = [](float alpha) {
    LevelPreviewWindow::FadeBlack(alpha);
    VictoryWindow::FadeBlack(alpha);
  };
  // A game ended inside a level throws the draw's progress back, as a lost level does.
  Services().resetsAfterKilledLevel.push_back([] { LuckDrawManager::Instance().ResetProgress(); });

  // No screen opens the chest or the present: both open by type name.
  RegisterChestWindows();
  ChestEntry().nextMilestone = [](int prizeLevel) { return LevelChestMilestones::GetNextMilestone(prizeLevel); };
}

}  // namespace pf
