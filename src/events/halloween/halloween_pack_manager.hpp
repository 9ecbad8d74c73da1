#pragma once
#include <optional>
#include <vector>
#include <string>

#include "engine/clock.hpp"
#include "player/pack_info.hpp"

namespace pf {

// The Halloween pack offer, behind the seasonal gate: open from 30 October to 2 November of
// every year (both ends excluded), it pops from the map once per app start from the second
// start on, and a purchase closes it for good. It sells products 26 (players who never paid)
// and 27 (paying players); 28 is not on sale here.
class HalloweenPackManager {
 public:
  static constexpr const char* kKeyIsValid = "zvk_KeyIsValid_HalloweenPackManager";
  static constexpr const char* kKeyEndTime = "zvk_KeyEndTime_HalloweenPackManager";
  static constexpr const char* kKeyBuyStatus = "zvk_KeyBuyStatus_HalloweenPackManager";
  static constexpr const char* kKeyAppOpenCount = "zvk_KeyAppOpenCount_HalloweenPackManager";
  static constexpr int kFreeUserPack = 26;
  static constexpr int kCashUserPack = 27;

  static HalloweenPackManager& Instance();
  static void ResetInstanceForTest();
  static std::vector<PackInfo> BuildPacks();
  // Strictly inside 30 October 00:00:00 .. 2 November 23:59:59 of this year, local time.
  static bool IsInHalloweenDates();
  // 2 November 23:59:59 of this year, local time.
  static UnixSeconds ThisYearsEnd();

  void LoadState();
  void ExpireIfOver();
  void RefreshOpenState();
  bool CanPop() const;
  void MarkPopped();
  long long GetRemainingSeconds() const;
  // The pack of a Halloween product this offer sells; none for any other id.
  std::optional<PackInfo> GetPack(int commodityId) const;
  void OnPackBought();

  int IsValid = 0;
  UnixSeconds EndTime = 0;
  std::string BuyStatus;
  int AppOpenCount = 0;
  bool ShownThisRun = false;

 private:
  HalloweenPackManager() = default;
  std::vector<PackInfo> packs_;
};

}  // namespace pf
