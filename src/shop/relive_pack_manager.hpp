#pragma once
#include <optional>
#include <vector>

#include "engine/clock.hpp"
#include "player/pack_info.hpp"

namespace pf {

// The revive packs (commodities 22 to 25) offered when the player gives up at the continue
// offer: a fixed rotation that moves on only when the pack shown is bought, at most one offer
// every ten minutes.
class RelivePackManager {
 public:
  static constexpr int kFirstPack = 22;
  static constexpr int kLastPack = 25;
  static constexpr int kPopGapSeconds = 10 * 60;
  static constexpr const char* kPackIdKey = "zvk_KeyItemIndex_RelivePackManager";
  static constexpr const char* kLastPopKey = "zvk_KeyLastPopTime_RelivePackManager";

  static RelivePackManager& Instance();
  static void ResetInstanceForTest();

  void Load();
  void BuildPacks();
  int GetPackId() const { return packId_; }
  std::optional<PackInfo> GetPack(int commodityId) const;
  void NextPack();
  bool CanPop() const;
  void RecordPop();
  // Whether giving up at the continue offer of a level failed `failCount` times asks for one.
  static bool OfferWanted(int failCount);

 private:
  RelivePackManager() = default;
  int packId_ = kFirstPack;
  UnixSeconds lastPop_ = 0;
  std::vector<PackInfo> packs_;
};

}  // namespace pf
