/*
 * Keeps one override value in memory and in the preferences, under a key built from its kind and
 * name. Load must run before a saved value can be read back.
 */
#include "platform/native/online_param_override.hpp"

#include "engine/preferences.hpp"

namespace pf {

// Bool shares the Int prefix, matching Load and SetInt.
std::string OnlineParamOverride::Key() const {
  return (kind_ == OnlineParamKind::String ? "TessarOnlineParamDebugManager_String_" : "TessarOnlineParamDebugManager_Int_") +
         name_;
}

void OnlineParamOverride::Load() {
  if (kind_ == OnlineParamKind::String)
    string_value_ = Prefs().GetString(Key());
  else
    int_value_ = Prefs().GetInt(Key());
}

void OnlineParamOverride::SetInt(int value) {
  int_value_ = value;
  Prefs().SetInt(Key(), value);
  Prefs().Save();
}

void OnlineParamOverride::SetString(std::string value) {
  string_value_ = std::move(value);
  Prefs().SetString(Key(), string_value_);
  Prefs().Save();
}

}  // namespace pf
