#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pf {

// One outward call of the player state, as tests read it back.
struct ServiceCall {
  std::string slot;  // "trackEvent", "userSet", "designEvent", "native:<what>", "upload", ...
  std::string name;
  nlohmann::json params;
};

// Fills every slot with a recorder. Tests and the headless driver install it until the
// platform bridge is there; answers (country, remote values, A/B group) are set by hand.
class RecordingPlayerServices {
 public:
  RecordingPlayerServices();
  void Install();

  std::vector<ServiceCall> calls;
  std::string country;
  int abGroup = 0;
  bool ios = false;
  nlohmann::json remote = nlohmann::json::object();  // name -> text
  std::optional<long long> firstRun;
  int levelInPlay = -1;

  void Clear() { calls.clear(); }
  std::vector<ServiceCall> Named(const std::string& slot, const std::string& name = {}) const;
  int Count(const std::string& slot, const std::string& name = {}) const {
    return static_cast<int>(Named(slot, name).size());
  }
};

}  // namespace pf
