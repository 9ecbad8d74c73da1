/*
 * Holds the win streak count and two one-time flags in memory and writes each change through to
 * the preferences. A new instance starts at zero, so Load has to run before the getters reflect
 * the saved state; it ends by applying the lock rule. Later count changes all go through
 * SetWinCount, which updates memory and key together.
 */
#include "player/push_level_manager.hpp"

#include <algorithm>
#include <memory>

#include "engine/preferences.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/saved_values.hpp"

namespace pf {
namespace {
std::unique_ptr<PushLevelManager>& Slot() {
  static std::unique_ptr<PushLevelManager> instance;
  return instance;
}
}  // namespace

PushLevelManager& PushLevelManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new PushLevelManager());
  return *slot;
}

void PushLevelManager::ResetInstanceForTest() { Slot().reset(); }

void PushLevelManager::Load() {
  winCount_ = ReadSavedCount(kWinCountKey);
  hasTip_ = ReadSavedCount(kHasTipKey) != 0 ? 1 : 0;
  introSeen_ = ReadSavedCount(kIntroSeenKey) != 0 ? 1 : 0;
  ResetIfLocked();
}

int PushLevelManager::GetStreakCap() const {
  return FeatureUnlockConfig::IsUnlocked(FeatureUnlockConfig::Instance().FeatureUnlockLevels.WinStreak) ? kOpenCap
                                                                                                     : kLockedCap;
}

void PushLevelManager::SetWinCount(int n) {
  winCount_ = n;
  Prefs().SetInt(kWinCountKey, n);
}

// A win while locked writes 0 instead of keeping the old count.
void PushLevelManager::AddWin() { SetWinCount(IsOpen() ? winCount_ + 1 : 0); }
void PushLevelManager::ResetWinCount() { SetWinCount(0); }

void PushLevelManager::ResetIfLocked() {
  if (!IsOpen()) ResetWinCount();
}

void PushLevelManager::MarkTipShown() {
  hasTip_ = 1;
  Prefs().SetInt(kHasTipKey, 1);
}

void PushLevelManager::MarkIntroSeen() {
  introSeen_ = 1;
  Prefs().SetInt(kIntroSeenKey, 1);
}

// Counts 1 and 2 stay as they are, 7 gives 3, and 0 or a negative gives 0.
int PushLevelManager::Stage(int count) { return count < 1 ? 0 : std::min(count, kMaxStage); }

}  // namespace pf
