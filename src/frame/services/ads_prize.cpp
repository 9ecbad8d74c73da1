/*
 * Rolls the prize type of a start-bonus video, using a stored preference to fix the first result.
 */
#include "frame/services/ads_prize.hpp"

#include "engine/preferences.hpp"
#include "frame/app_random.hpp"

namespace pf {
namespace {
constexpr const char* kFirstAdsPrizeKey = "key_FirstAdsPrize";
constexpr int kExtraMovesPrize = 3;
// After the first roll the four types come 100 : 100 : 100 : 50.
constexpr int kRollRange = 350;
constexpr int kTypeWidth = 100;
}  // namespace

int RollAdsPrizeType() {
  if (Prefs().GetInt(kFirstAdsPrizeKey, 0) != 1) {
    Prefs().SetInt(kFirstAdsPrizeKey, 1);
    return kExtraMovesPrize;
  }
  const int r = AppRandomBelow(kRollRange);
  // Cuts the range into bands: 0 to 99 gives 0, 100 to 199 gives 1, 200 to 299 gives 2, and the
  // half-width rest, 300 to 349, gives 3.
  return r < kTypeWidth ? 0 : r < 2 * kTypeWidth ? 1 : r < 3 * kTypeWidth ? 2 : 3;
}

}  // namespace pf
