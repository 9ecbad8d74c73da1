#pragma once
#include "frame/singleton.hpp"

namespace pf {

// Counts, over the player's life, the videos of the extra-moves offer on retry that paid. It
// limits nothing: the fail screen's gates decide when the offer shows.
class FreeBoosterAfterManager : public Singleton<FreeBoosterAfterManager> {
 public:
  static constexpr const char* kTotalCountKey = "zvk_KeyAdsTotalCount_FreeBoosterAfterManager";
  // The free booster offer before a level reports the same names from its own counter.
  static constexpr const char* kEventPrefix = "StartLevel_RV_";

  void Load();
  int GetTotalCount() const { return totalCount_; }
  // Stored at once; 1, 3, 5 and 10 send "StartLevel_RV_" + n.
  void SetTotalCount(int n);

 private:
  friend class Singleton<FreeBoosterAfterManager>;
  FreeBoosterAfterManager() = default;
  int totalCount_ = 0;
};

}  // namespace pf
