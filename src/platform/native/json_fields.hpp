#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace pf {

// Field readers for outside JSON that never throw: a missing field or one of another type
// gives the fallback.
inline std::string JsonText(const nlohmann::json& j, const char* key, std::string fallback = {}) {
  if (!j.is_object()) return fallback;
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

inline double JsonNumber(const nlohmann::json& j, const char* key, double fallback = 0) {
  if (!j.is_object()) return fallback;
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}

}  // namespace pf
