/*
 * Connects the win streak kept by PushLevelManager to its windows, the home screen's readers, the
 * killed-level resets and the map's entry checks.
 */
#include "app/boot/streak_wiring.hpp"

#include "frame/services/home_entry_links.hpp"
#include "frame/services/streak_links.hpp"
#include "map/entry_popup_chain.hpp"
#include "player/player_services.hpp"
#include "player/push_level_manager.hpp"
#include "rewards/streak/push_lv_windows.hpp"

namespace pf {
namespace {
constexpr int kTipStep = 9;
PushLevelManager& Streak() { return PushLevelManager::Instance(); }
}  // namespace

void RegisterWinStreak() {
  RegisterPushLvWindows();
  // Takes two continuations, play and continued; the map's check below passes nullptr for play, so
  // OpenPushLvPrizeTip has to accept an empty one.
  StreakEntry().openPrizeTip = [](StreakLinks::Done play, StreakLinks::Done continued) {
    return OpenPushLvPrizeTip(std::move(play), std::move(continued));
  };
  HomeEntryLinks& home = EntryLinks();
  home.pushLevelStreakCap = [] { return Streak().GetStreakCap(); };
  home.pushLevelWinCount = [] { return Streak().WinCount(); };
  home.pushLevelHasShownTip = [] { return Streak().HasShownTip(); };
  home.pushLevelResetWinCount = [] { Streak().ResetWinCount(); };
  Services().resetsAfterKilledLevel.push_back([] { Streak().ResetWinCount(); });
  // Once after the unlock, the map explains the streak.
  EntryPopupChain::SetCheck(kTipStep, [](EntryPopupChain::Next next) {
    // Returning false leaves next untouched, so the chain still owns it.
    if (!Streak().IsOpen() || Streak().HasShownTip()) return false;
    // Marked before the window opens, so a later check skips the tip whatever happens to the
    // window.
    Streak().MarkTipShown();
    return OpenPushLvPrizeTip(nullptr, std::move(next));
  });
}

}  // namespace pf
