/*
 * Restores the display switch from preferences at construction and saves it on each toggle.
 */
#include "frame/services/fps_manager.hpp"

#include "engine/preferences.hpp"

namespace pf {

FPSManager::FPSManager() { shown_ = Prefs().GetInt(kKeyShowFps, 0) != 0 ? 1 : 0; }

void FPSManager::Toggle() {
  shown_ = shown_ ? 0 : 1;
  Prefs().SetInt(kKeyShowFps, shown_);
}

}  // namespace pf
