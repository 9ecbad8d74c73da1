/*
 * Keeps the mark that the map has been entered, setting it in memory and in the preferences
 * together.
 */
#include "map/first_enter_map_manager.hpp"

#include "engine/preferences.hpp"
#include "player/progress_manager.hpp"

namespace pf {

// A missing key reads as 0, a new player; any other number becomes 1.
void FirstEnterMapManager::Load() { hasEnter_ = Prefs().GetInt(kKey, 0) != 0 ? 1 : 0; }

void FirstEnterMapManager::CheckEnter() {
  if (ProgressManager::Instance().CurrentLevel() > 0) MarkEntered();
}

void FirstEnterMapManager::MarkEntered() {
  hasEnter_ = 1;
  Prefs().SetInt(kKey, 1);
  Prefs().Save();
}

}  // namespace pf
