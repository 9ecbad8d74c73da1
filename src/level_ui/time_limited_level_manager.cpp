/*
 * Fills the table of timed levels, keeps the player's progress through it in the preferences, and
 * reads the remote switch for the clock. The table starts empty, so GetLevel returns null until
 * Load has run.
 */
#include "level_ui/time_limited_level_manager.hpp"

#include "engine/preferences.hpp"
#include "level_ui/gold_level_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"

namespace pf {

void TimeLimitedLevelManager::Load() {
  levels_.clear();
  for (int i = 0; i < kLevels; ++i) {
    LevelInfo info;
    info.levelIndex = i;
    info.levelText = std::to_string(i + 1);
    // Index 0 gives file 21001 and index 3 gives 21004.
    info.fileName = "zvkland_level_" + std::to_string(kFirstFile + i);
    info.guideFileName = "guide_" + std::to_string(kFirstFile + i);
    info.kind = LevelKind::time_limited_level;
    info.timeLimit = kSeconds[i];
    levels_.push_back(std::move(info));
  }
  progress_ = Prefs().GetInt(kProgressKey, 0);
}

// A remote value below 1 keeps the clock on; 1 or more turns it off.
void TimeLimitedLevelManager::IsEnabled() { timeLimitOn = Platform().Native().GetRemoteInt(kEnableName) < 1; }

// The pointer goes stale when Load refills the table.
const LevelInfo* TimeLimitedLevelManager::GetLevel(int index) const {
  if (index < 0 || index >= int(levels_.size())) return nullptr;
  return &levels_[size_t(index)];
}

void TimeLimitedLevelManager::SetProgress(int n) {
  progress_ = n;
  Prefs().SetInt(kProgressKey, n);
  Prefs().Save();
}

bool TimeLimitedLevelManager::LevelFileExists(const std::string& name) { return GoldLevelManager::LevelFileExists(name); }

}  // namespace pf
