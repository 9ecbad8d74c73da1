#pragma once
#include <string>
#include <vector>

#include "frame/services/developer_build.hpp"
#include "platform/native/online_param_override.hpp"

namespace pf {

// The developer's local overrides of the remote values. While UseLocalData is 1 the remote
// getters answer from these records instead. Only developer builds honour the flag, so a player
// can never switch banners or pacing off through a leftover developer setting.
class TessarOnlineParamDebugManager {
 public:
  void Load();
  // The flag in effect: always 0 in a player's build, whatever was saved.
  int UseLocalData() const { return kDeveloperBuild ? use_local_data_ : 0; }
  // The flag as saved, which the developer panel shows and switches.
  int SavedUseLocalData() const { return use_local_data_; }
  void SetUseLocalData(int value);
  std::vector<OnlineParamOverride>& Params() { return params_; }
  OnlineParamOverride* FindParam(const std::string& name);
  int GetInt(const std::string& name);
  bool GetBool(const std::string& name);
  std::string GetString(const std::string& name);

 private:
  int use_local_data_ = 0;
  std::vector<OnlineParamOverride> params_;
};

}  // namespace pf
