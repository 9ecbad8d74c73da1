#include "editor/developer/developer_saves.hpp"

#include "engine/log.hpp"
#include "engine/preferences.hpp"
#include "frame/services/feature_links.hpp"

namespace pf {

void WipeSavesAndQuit() {
  Prefs().DeleteAll();
  Prefs().Save();
  Log::Debug("删 除 数 据");
  // What the last frames write lands in a store that is dropped with the process.
  SetPrefs(MakeMemoryPreferences());
  if (Links().quitGame) Links().quitGame();
}

}  // namespace pf
