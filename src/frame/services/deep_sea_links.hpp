#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pf {

// What the deep-sea run offers the level screens, reached without including it: the feature
// fills it when it registers. Empty parts answer as a run that is not on.
struct DeepSeaLinks {
  // A failed or quit level ends the run.
  std::function<void()> closeRun;
  // The prize lines (icon name, count text) that leaving the level loses; empty when none.
  std::function<std::vector<std::pair<std::string, std::string>>()> prizeAtStake;
};

DeepSeaLinks& DeepSeaEntry();

namespace deep_sea_links {
inline void CloseRun() {
  if (DeepSeaEntry().closeRun) DeepSeaEntry().closeRun();
}
inline std::vector<std::pair<std::string, std::string>> PrizeAtStake() {
  return DeepSeaEntry().prizeAtStake ? DeepSeaEntry().prizeAtStake() : std::vector<std::pair<std::string, std::string>>{};
}
}  // namespace deep_sea_links

}  // namespace pf
