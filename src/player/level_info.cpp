#include "player/level_info.hpp"

namespace pf {

std::string LevelInfo::GetFileName() const {
  // Thresholds are tried from the last; the first one reached names the variant. Whether that
  // variant file exists is the level loader's question.
  for (auto it = variantFailCounts.rbegin(); it != variantFailCounts.rend(); ++it)
    if (*it > 0 && failCount >= *it) return fileName + "_" + std::to_string(*it);
  return fileName;
}

}  // namespace pf
