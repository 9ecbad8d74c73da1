#pragma once
#include <optional>
#include <vector>

#include "player/pack_info.hpp"

namespace pf {

// A pack from its sixteen values, in the order every offer table lists them.
PackInfo MakePack(int commodityId, int rocket, int bomb, int ball, int hammer, int crossRocket, int ferrisWheel,
                  float lifeHours, double price, bool removeAds, int gold, bool best, bool hot, bool value,
                  int petPower, int coupons);

// The 13 packs the shop sells: ad removal, six item packs and six coin packs, in the shop's
// display order. Built once at start-up and never changed.
class PackTable {
 public:
  static constexpr int kPackCount = 13;

  static PackTable& Instance();
  static void ResetInstanceForTest();

  // Start-up step, after the commodity catalogue.
  void Init() { BuildPacks(); }
  void BuildPacks();

  const std::vector<PackInfo>& GetPackList() const { return packs_; }
  // The first pack sold under the commodity id, or none (gift, revive and holiday packs live elsewhere).
  std::optional<PackInfo> GetPack(int commodityId) const;

 private:
  PackTable() = default;
  std::vector<PackInfo> packs_;
};

}  // namespace pf
