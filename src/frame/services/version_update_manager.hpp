#pragma once
#include <functional>
#include <string>

#include "frame/services/version_update_info.hpp"
#include "frame/singleton.hpp"

namespace pf {

// Compares the published newest version (remote value "version_update") with the running
// one, and keeps the update prize until the updated app hands it out.
class VersionUpdateManager : public Singleton<VersionUpdateManager> {
 public:
  static constexpr const char* kKeyMaxVersionCode = "zvk_KeyMaxVersionCode_VersionUpdateManager";
  static constexpr const char* kKeyPrizeInfo = "zvk_KeyPrizeInfo_VersionUpdateManager";
  static constexpr const char* kOnlineParam = "version_update";

  // Who adds a granted prize to the inventory; boot wires it to the player state.
  using PrizeSink = std::function<void(const VersionUpdateInfo& granted)>;

  // Raises the highest version seen to the running one, reads both records.
  void Load(int running_version_code);
  // True when the running and the highest seen versions are both older than the published
  // one and its status asks for a prompt; the published record then becomes the pending prize.
  bool ShouldShowUpdate();
  bool HasUpdatePrize() const;
  // Adds the pending prize through the sink, clears it and its saved text, returns what it granted.
  VersionUpdateInfo GrantPendingPrize();
  void SetPrizeSink(PrizeSink sink) { sink_ = std::move(sink); }

  int MaxVersionCode() const { return max_version_; }
  const VersionUpdateInfo& Newest() const { return newest_; }
  const VersionUpdateInfo& Pending() const { return pending_; }
  std::string NewestJson() const { return newest_.ToJson(); }
  std::string PendingJson() const { return pending_.ToJson(); }

 private:
  friend class Singleton<VersionUpdateManager>;
  VersionUpdateManager() = default;

  int running_ = 0;
  int max_version_ = 0;
  VersionUpdateInfo newest_, pending_;
  PrizeSink sink_;
};

}  // namespace pf
