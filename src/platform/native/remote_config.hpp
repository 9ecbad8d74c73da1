#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace pf {

enum class RemoteKind { boolean, integer, text };

// One tuning value of the publisher's remote variables.
struct RemoteVariable {
  const char* remoteName;  // "B_", "I_" or "S_" + name
  RemoteKind kind;
  nlohmann::json fallback;  // built-in default
  const char* facadeKey;    // what the game asks by; empty when nothing reads it
};

// The 26 remote variables with their built-in defaults (the publisher SDK's dynamic variables
// stand here). Values arrive from a JSON file, an HTTP answer or the driver; a value of the
// wrong type keeps the previous one and is logged once.
class DVR {
 public:
  static const std::vector<RemoteVariable>& Table();
  // By remote name ("I_IS_LEVELCONTROL") or facade key ("IS_levelControl").
  static const RemoteVariable* Find(const std::string& name);

  bool GetBool(const std::string& facade_key) const;
  int GetInt(const std::string& facade_key) const;
  std::string GetString(const std::string& facade_key) const;

  // Takes a JSON value (a number, bool or string). False, logged, nothing changed when the
  // name is unknown or the value does not fit the variable's type.
  bool Set(const std::string& name, const nlohmann::json& value);
  // The driver's form: the value as typed ("false", "12", "3/120").
  bool SetText(const std::string& name, const std::string& text);
  // Applies every member of a JSON object; returns how many were taken.
  int Apply(const nlohmann::json& object);
  void Clear() { values_.clear(); }

 private:
  nlohmann::json Value(const std::string& facade_key) const;
  std::map<std::string, nlohmann::json> values_;  // by remote name
};

}  // namespace pf
