/*
 * Decides whether a free booster may be offered and keeps the counts behind that in a
 * VideoOfferCounter. CanOffer changes no count, so CountOfferShown has to follow an offer that was
 * shown.
 */
#include "level_ui/free_booster_before_manager.hpp"

#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/progress_manager.hpp"

namespace pf {

void FreeBoosterBeforeManager::Load() { counts_.Load(); }

void FreeBoosterBeforeManager::ResetDaily() { counts_.ResetDaily(); }

bool FreeBoosterBeforeManager::CanOffer() const {
  NativeBridge& native = Platform().Native();
  int level = native.GetRemoteInt(kLevelControlName);
  if (level < 1) level = kDefaultLevelControl;
  // With a remote value of 0 the default of 15 applies: current level 14 gets no offer, 15 goes on
  // to the limits.
  if (ProgressManager::Instance().CurrentLevel() < level) return false;
  // A negative daily cap never offers; a negative gap needs no wait.
  return counts_.WithinLimits(native.GetRemoteInt(kMaxTimeName), native.GetRemoteInt(kFrequencyName));
}

void FreeBoosterBeforeManager::SetShowCount(int n) { counts_.SetShowCount(n); }

void FreeBoosterBeforeManager::SaveLastAdsTime() { counts_.MarkShown(); }

void FreeBoosterBeforeManager::SetTotalCount(int n) { counts_.SetTotalCount(n); }

void FreeBoosterBeforeManager::CountOfferShown() {
  counts_.SetShowCount(counts_.ShowCount() + 1);
  counts_.MarkShown();
}

}  // namespace pf
