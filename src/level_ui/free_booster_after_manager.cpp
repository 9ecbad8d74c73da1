/*
 * Keeps a lifetime video count in memory and in the preferences: Load reads the saved value,
 * SetTotalCount replaces, stores and reports it.
 */
#include "level_ui/free_booster_after_manager.hpp"

#include "engine/preferences.hpp"
#include "level_ui/goal_tips_manager.hpp"
#include "player/saved_values.hpp"

namespace pf {

void FreeBoosterAfterManager::Load() { totalCount_ = ReadSavedCount(kTotalCountKey); }

void FreeBoosterAfterManager::SetTotalCount(int n) {
  totalCount_ = n;
  Prefs().SetInt(kTotalCountKey, n);
  SendVideoCountMilestone(kEventPrefix, n);
}

}  // namespace pf
