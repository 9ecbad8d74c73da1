/*
 * Answers the game's questions about remote values from a fixed table, with received values laid
 * over the built-in defaults. Set is the one way in: it finds the row by either name, checks the
 * type and stores under the remote name. The getters look up by facade key alone and fall back to
 * the row's default when nothing was stored.
 */
#include "platform/native/remote_config.hpp"
#include "engine/json_text.hpp"

#include <climits>

#include "engine/log.hpp"
#include "platform/native/json_fields.hpp"

namespace pf {
namespace {
using K = RemoteKind;
}

const std::vector<RemoteVariable>& DVR::Table() {
  static const std::vector<RemoteVariable> table = {
      {"B_BANNERS", K::boolean, true, "BANNERS"},
      {"B_PLACEMENT_NEW_DESIGN", K::boolean, true, "Placement_New_Design"},
      {"I_ADDLIFERV_FREQUENCY", K::integer, 0, "addLifeRV_frequency"},
      {"I_ADDLIFERV_MAXTIME", K::integer, 999, "addLifeRV_maxTime"},
      {"I_BONUSLEVELRV_FREQUENCY", K::integer, 0, "bonusLevelRV_frequency"},
      {"I_BONUSLEVELRV_MAXTIME", K::integer, 999, "bonusLevelRV_maxTime"},
      {"I_IS_LEVELCONTROL", K::integer, 10, "IS_levelControl"},
      {"I_MINIGAME_ENABLETIMELIMIT", K::integer, -1, "minigame_enableTimeLimit"},
      {"I_MINIGAMERV_FREQUENCY", K::integer, 0, "miniGameRV_frequency"},
      {"I_MINIGAMERV_MAXTIME", K::integer, 999, "miniGameRV_maxTime"},
      {"I_PLAYAGAINRV_FREQUENCY", K::integer, 0, "playAgainRV_frequency"},
      {"I_PLAYAGAINRV_MAXTIME", K::integer, 999, "playAgainRV_maxTime"},
      {"I_STARTLEVELRV_FREQUENCY", K::integer, 0, "startLevelRV_frequency"},
      {"I_STARTLEVELRV_LEVELCONTROL", K::integer, 15, "startLevelRV_levelControl"},
      {"I_STARTLEVELRV_MAXTIME", K::integer, 999, "startLevelRV_maxTime"},
      {"I_WHEELRV_FREQUENCY", K::integer, 0, "wheelRV_frequency"},
      {"I_WHEELRV_MAXTIME", K::integer, 999, "wheelRV_maxTime"},
      {"S_IS_FREQUENCY", K::text, "2/180", "IS_frequency"},
      {"I_NOTIFICATIONS_CONTROL", K::integer, 1, "NOTIFICATIONS_CONTROL"},
      {"I_ENERGY_ENABLE", K::integer, 1, "ENERGY_ENABLE"},
      {"S_WHEELRV_STRATEGY", K::text, "C", "wheelRV_strategy"},
      {"B_ENABLE_GDPR", K::boolean, false, ""},
      {"B_ENABLE_IDFA", K::boolean, true, ""},
      {"I_ADDLIFERV_CONTROL", K::integer, 0, ""},
      {"B_ENDLESS_TREASURE_OFFER_BOX", K::boolean, false, ""},
      {"I_ADS_APP_OPEN_LIMIT", K::integer, 0, ""},
  };
  return table;
}

// An empty name must be refused first, since it would equal the empty facade key of rows such as
// B_ENABLE_GDPR.
const RemoteVariable* DVR::Find(const std::string& name) {
  if (name.empty()) return nullptr;
  for (const auto& v : Table())
    if (name == v.remoteName || name == v.facadeKey) return &v;
  return nullptr;
}

nlohmann::json DVR::Value(const std::string& facade_key) const {
  for (const auto& v : Table()) {
    // Rows without a facade key are passed over, so a value set for them is stored but no getter
    // returns it.
    if (facade_key != v.facadeKey || !*v.facadeKey) continue;
    auto it = values_.find(v.remoteName);
    return it == values_.end() ? v.fallback : it->second;
  }
  // JSON null marks an unknown key; it fits no getter's type check, so they answer false, -1 or an
  // empty text.
  return nullptr;
}

bool DVR::GetBool(const std::string& key) const {
  auto v = Value(key);
  return v.is_boolean() && v.get<bool>();
}

// -1 is not proof of an unknown key: minigame_enableTimeLimit has -1 as its default.
int DVR::GetInt(const std::string& key) const {
  auto v = Value(key);
  return v.is_number_integer() ? v.get<int>() : -1;
}

std::string DVR::GetString(const std::string& key) const {
  auto v = Value(key);
  return v.is_string() ? v.get<std::string>() : std::string();
}

bool DVR::Set(const std::string& name, const nlohmann::json& value) {
  const RemoteVariable* var = Find(name);
  if (!var) {
    Log::WarnOnce("remote-unknown:" + name, "remote config: unknown variable \"" + name + "\" ignored");
    return false;
  }
  bool fits = false;
  switch (var->kind) {
    case K::boolean: fits = value.is_boolean(); break;
    case K::integer:
      fits = JsonInt(value).has_value();
      break;
    case K::text: fits = value.is_string(); break;
  }
  if (!fits) {
    Log::WarnOnce(std::string("remote-bad:") + var->remoteName,
                  std::string("remote config: bad value for ") + var->remoteName + " (" + DumpJson(value).substr(0, 200) +
                      "); previous value kept");
    return false;
  }
  // Storing under the remote name makes "IS_levelControl" and "I_IS_LEVELCONTROL" write the same
  // entry. Integers are stored in converted form, so GetInt's type check accepts them.
  values_[var->remoteName] = var->kind == K::integer ? nlohmann::json(*JsonInt(value)) : value;
  return true;
}

bool DVR::SetText(const std::string& name, const std::string& text) {
  const RemoteVariable* var = Find(name);
  // An unknown name still goes through Set, which logs it and returns false. Text variables skip
  // parsing, so "12" stays a text for them.
  if (!var) return Set(name, text);
  if (var->kind == K::text) return Set(name, text);
  // Whole numbers and true/false only; "12abc" or "1e3" is not a value.
  auto parsed = ParseJson(text);
  // Going back to the typed text makes Set refuse it, because a string fits neither a boolean nor
  // an integer, and the log then shows what was typed. "12" parses to a number and is taken.
  if (parsed.is_discarded() || parsed.is_number_float()) parsed = text;
  return Set(name, parsed);
}

// A refused member does not stop the rest or undo earlier ones: with one good and one unknown name
// the result is 1.
int DVR::Apply(const nlohmann::json& object) {
  int taken = 0;
  for (const auto& [name, value] : object.items())
    if (Set(name, value)) ++taken;
  return taken;
}

}  // namespace pf
