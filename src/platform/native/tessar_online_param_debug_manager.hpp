#pragma once
#include <string>
#include <vector>

#include "platform/native/online_param_override.hpp"

namespace pf {

// The developer's local overrides of the remote values. While UseLocalData is 1 the remote
// getters answer from these records instead. Release builds ignore it, so a player can never
// switch banners or pacing off through a leftover developer setting.
class TessarOnlineParamDebugManager {
 public:
  void Load();
  int UseLocalData() const { return developer_tools_ ? use_local_data_ : 0; }
  void SetUseLocalData(int value);
  // Only builds with developer tools honour the overrides (the developer panel switches them).
  void SetDeveloperTools(bool on) { developer_tools_ = on; }
  std::vector<OnlineParamOverride>& Params() { return params_; }
  OnlineParamOverride* FindParam(const std::string& name);
  int GetInt(const std::string& name);
  bool GetBool(const std::string& name);
  std::string GetString(const std::string& name);

 private:
  int use_local_data_ = 0;
#ifdef POPFALL_RELEASE
  bool developer_tools_ = false;
#else
  bool developer_tools_ = true;
#endif
  std::vector<OnlineParamOverride> params_;
};

}  // namespace pf
