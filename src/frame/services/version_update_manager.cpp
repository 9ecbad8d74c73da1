/*
 * Carries an update prize across the app update: the old version stores the published record as
 * pending when it prompts, and the new version reads it back in Load and can grant it. Load has to
 * run first, since the later checks compare the versions and records it fills.
 */
#include "frame/services/version_update_manager.hpp"

#include "frame/app_bridge.hpp"
#include "engine/log.hpp"
#include "engine/preferences.hpp"

namespace pf {

void VersionUpdateManager::Load(int running_version_code) {
  running_ = running_version_code;
  max_version_ = Prefs().GetInt(kKeyMaxVersionCode, 0);
  if (running_ > max_version_) {
    max_version_ = running_;
    Prefs().SetInt(kKeyMaxVersionCode, max_version_);
  }
  std::string remote = Bridge().OnlineParam(kOnlineParam);
  if (!remote.empty() && !VersionUpdateInfo::FromJson(remote, newest_))
    Log::Warning("remote value version_update is not readable; no update prompt");
  std::string saved = Prefs().GetString(kKeyPrizeInfo, "");
  if (!saved.empty() && !VersionUpdateInfo::FromJson(saved, pending_)) {
    Log::Warning("saved update prize is not readable; it is dropped");
    Prefs().DeleteKey(kKeyPrizeInfo);
  }
}

bool VersionUpdateManager::ShouldShowUpdate() {
  // With 12 running and 15 published, a player who has already run 15 gets no prompt.
  bool show = running_ < newest_.version_code && max_version_ < newest_.version_code &&
              (newest_.status == 1 || newest_.status == 2);
  if (show) {
    pending_ = newest_;
    Prefs().SetString(kKeyPrizeInfo, pending_.ToJson());
  }
  return show;
}

bool VersionUpdateManager::HasUpdatePrize() const {
  // A default pending record passes the version test (0), so HasPrize is what rejects it.
  return running_ >= pending_.version_code && pending_.HasPrize();
}

VersionUpdateInfo VersionUpdateManager::GrantPendingPrize() {
  // Copied before clearing, because the caller gets back what was granted.
  VersionUpdateInfo granted = pending_;
  if (granted.HasPrize()) {
    if (sink_) sink_(granted);
    else Log::Error("update prize granted with no inventory to add it to");
  }
  pending_.ClearPrize();
  Prefs().DeleteKey(kKeyPrizeInfo);
  return granted;
}

}  // namespace pf
