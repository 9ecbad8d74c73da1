#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "events/common/dated_offer.hpp"
#include "player/pack_info.hpp"

namespace pf {

// The Christmas pack offer of 2019 (20 December to 1 January, both ends excluded), behind the
// seasonal gate: opens once per date window, pops up once from the map, sells the three
// Christmas packs (products 29 to 31) until its end.
class ChristmasPackManager {
 public:
  static constexpr const char* kKeyIsValid = "zvk_KeyIsValid_ChristmasPackManager";
  static constexpr const char* kKeyEndTime = "zvk_KeyEndTime_ChristmasPackManager";
  static constexpr const char* kKeyOpenRecord = "zvk_KeyOpenRecord_ChristmasPackManager";
  static constexpr const char* kKeyPopCount = "zvk_KeyPopCount_ChristmasPackManager";
  static constexpr const char* kWindowId = "zvk_ChristmasPack_2019_12_20_1_1";

  static ChristmasPackManager& Instance();
  static void ResetInstanceForTest();
  // What each pack holds: 29 small, 30 medium, 31 large.
  static std::vector<PackInfo> BuildPacks();

  void LoadState();
  void ExpireIfEnded();
  void RefreshOpenState();
  bool CanPop() const;
  void MarkPopped();
  // The pack of a Christmas product; none for any other id (each product has one owner).
  std::optional<PackInfo> FindPack(int productId) const;
  const std::vector<PackInfo>& GetPacks() const { return packs_; }

  int IsValid = 0;
  UnixSeconds EndTime = 0;
  std::string OpenRecord;
  int PopCount = 0;

 private:
  ChristmasPackManager() = default;
  static bool GateOpen();
  static DatedOfferKeys Keys();
  DatedOfferState State();
  std::vector<PackInfo> packs_;
};

}  // namespace pf
