#include "pets/flamingo/flamingo_manager.hpp"

#include "engine/preferences.hpp"
#include "platform/saved_date.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {

void FlamingoManager::LoadSaved() {
  PreferencesStore& p = Prefs();
  mHasUnlock = p.GetInt(kUnlockedKey, 0) == 1 ? 1 : 0;
  mPopCount = p.GetInt(kPopCountKey, 0);
  // Unreadable: the earliest date, so the next map entry starts a new count.
  mPopCountResetTime = SavedDate::Read(kResetTimeKey);
}

bool FlamingoManager::Offered() const {
  return ProgressManager::Instance().CurrentLevel() >= kFromIndex && !HasUnlocked();
}

bool FlamingoManager::CanOfferUnlock() const {
  return Offered() && FeatureAndStrategyManager::Instance().GetTotalLoginDays() > 1;
}

bool FlamingoManager::ShouldAutoPop() const { return Offered() && mPopCount < 1; }

bool FlamingoManager::IsEntryVisible() const { return Offered(); }

void FlamingoManager::AddPopCount() {
  ++mPopCount;
  Prefs().SetInt(kPopCountKey, mPopCount);
  Prefs().Save();
}

void FlamingoManager::SetUnlocked() {
  mHasUnlock = 1;
  Prefs().SetInt(kUnlockedKey, 1);
  Prefs().Save();
}

void FlamingoManager::ResetDailyPops() {
  if (!Offered()) return;
  const UnixSeconds now = Wall().NowUtc();
  // A clock set back to an earlier day must not hand out another pop.
  if (SavedDate::LocalDayNumber(now) <= SavedDate::LocalDayNumber(mPopCountResetTime)) return;
  mPopCountResetTime = now;
  mPopCount = 0;
  SavedDate::Write(kResetTimeKey, now);
  Prefs().SetInt(kPopCountKey, 0);
  Prefs().Save();
}

}  // namespace pf
