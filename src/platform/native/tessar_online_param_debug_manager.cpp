/*
 * Holds a fixed set of locally saved values that can answer in place of the remote ones, looked up
 * by name. Load builds the records and must run before any lookup, which otherwise finds nothing.
 * The getters do not test the local data flag, so the caller checks UseLocalData first.
 */
#include "platform/native/tessar_online_param_debug_manager.hpp"

#include "engine/preferences.hpp"

namespace pf {
namespace {
constexpr const char* kUseLocalDataKey = "zvk_KeyUseLocalData_TessarOnlineParamDebugManager";
using K = OnlineParamKind;
struct Entry {
  K kind;
  const char* name;
};
// A name missing here has no record, so its getters give 0, false or empty text.
constexpr Entry kOverrides[] = {
    {K::Int, "addLifeRV_maxTime"},      {K::Int, "addLifeRV_frequency"},    {K::Int, "startLevelRV_levelControl"},
    {K::Int, "startLevelRV_maxTime"},   {K::Int, "startLevelRV_frequency"}, {K::Int, "bonusLevelRV_maxTime"},
    {K::Int, "bonusLevelRV_frequency"}, {K::Int, "IS_levelControl"},        {K::String, "IS_frequency"},
    {K::Int, "playAgainRV_maxTime"},    {K::Int, "playAgainRV_frequency"},  {K::Int, "miniGameRV_maxTime"},
    {K::Int, "miniGameRV_frequency"},   {K::Int, "minigame_enableTimeLimit"}, {K::Int, "wheelRV_maxTime"},
    {K::Int, "wheelRV_frequency"},      {K::Bool, "Placement_New_Design"},  {K::Bool, "BANNERS"},
    {K::Int, "NOTIFICATIONS_CONTROL"},  {K::Int, "ENERGY_ENABLE"},          {K::String, "wheelRV_strategy"},
};
}  // namespace

void TessarOnlineParamDebugManager::Load() {
  use_local_data_ = Prefs().GetInt(kUseLocalDataKey);
  // Clearing lets Load run again without duplicates, but it invalidates pointers handed out by
  // FindParam.
  params_.clear();
  for (const auto& e : kOverrides) {
    params_.emplace_back(e.kind, e.name);
    params_.back().Load();
  }
}

void TessarOnlineParamDebugManager::SetUseLocalData(int value) {
  use_local_data_ = value;
  Prefs().SetInt(kUseLocalDataKey, value);
  // Saved at once, so the choice is stored without waiting for a later save.
  Prefs().Save();
}

OnlineParamOverride* TessarOnlineParamDebugManager::FindParam(const std::string& name) {
  for (auto& p : params_)
    if (p.Name() == name) return &p;
  return nullptr;
}

int TessarOnlineParamDebugManager::GetInt(const std::string& name) {
  auto* p = FindParam(name);
  return p ? p->IntValue() : 0;
}

bool TessarOnlineParamDebugManager::GetBool(const std::string& name) {
  auto* p = FindParam(name);
  // Only exactly 1 is true; a stored 2 reads as false.
  return p && p->IntValue() == 1;
}

std::string TessarOnlineParamDebugManager::GetString(const std::string& name) {
  auto* p = FindParam(name);
  return p ? p->StringValue() : std::string();
}

}  // namespace pf
