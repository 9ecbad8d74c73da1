#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "frame/singleton.hpp"
#include "player/level_info.hpp"

namespace pf {

// The bonus levels that stand at every 20th map level from level 10 on, played before the
// normal level there until won; the coins the last one won until the map credits them; and
// the counts that pace the video that doubles them.
class GoldLevelManager : public Singleton<GoldLevelManager> {
 public:
  static constexpr const char* kAdsTotalCountKey = "zvk_KeyAdsTotalCount_GoldLevelManager";
  static constexpr const char* kLastResetTimeKey = "zvk_KeyLastResetTime_GoldLevelManager";
  static constexpr const char* kVictoryCountKey = "zvk_KeyVictoryCount_GoldLevelManager";
  static constexpr const char* kAdsShowCountKey = "zvk_KeyAdsShowCount_GoldLevelManager";
  static constexpr const char* kGoldNumKey = "zvk_KeyGoldNum_GoldLevelManager";
  static constexpr const char* kGoldNumAdsKey = "zvk_KeyGoldNum_Ads_GoldLevelManager";
  static constexpr const char* kEventPrefix = "BonusLevel_RV_";
  static constexpr const char* kMaxTimeName = "bonusLevelRV_maxTime";
  static constexpr const char* kFrequencyName = "bonusLevelRV_frequency";
  static constexpr int kSlots = 3650;
  static constexpr int kFirstFile = 20001;
  // Slots 9, 29, 49, ...: (i + 11) mod 20 = 0.
  static bool IsGoldSlot(int index) { return index > 0 && index < kSlots && (index + 11) % 20 == 0; }
  // The place of a gold slot's record in GetLevels().
  static int GoldOrdinal(int slot) { return (slot + 11) / 20 - 1; }

  using FileExists = std::function<bool(const std::string& name)>;
  // Builds the slot list (from the level files there are) and reads the saved fields.
  void Load();
  // The same list from another set of files.
  void BuildLevels(const FileExists& exists);
  void ResetDaily();
  bool IsOpen() const { return true; }
  const LevelInfo* GetLevel(int index) const;
  // The gold slots' records, in slot order (one every 20 slots: most slots hold none).
  const std::vector<LevelInfo>& GetLevels() const { return levels_; }
  // The gold level at the index has not been won yet.
  bool IsLocked(int index) const;
  bool CanShowDoubleAd() const;
  static bool LevelFileExists(const std::string& name);

  int AdsTotalCount() const { return adsTotalCount_; }
  int VictoryCount() const { return victoryCount_; }
  int AdsShowCount() const { return adsShowCount_; }
  int GoldNum() const { return goldNum_; }
  int GoldNumAds() const { return goldNumAds_; }
  UnixSeconds LastResetTime() const { return lastResetTime_; }
  void SetAdsTotalCount(int n);
  void SetVictoryCount(int n);
  void SetAdsShowCount(int n);
  void SetGoldNum(int n);
  void SetGoldNumAds(int n);

  // The map's return step: credits both coin fields to the wallet, reports them and zeroes
  // them; the sum credited (0 when there was nothing).
  int CreditCoins();

 private:
  friend class Singleton<GoldLevelManager>;
  GoldLevelManager() = default;

  std::vector<LevelInfo> levels_;
  UnixSeconds lastResetTime_ = 0;
  int adsTotalCount_ = 0, victoryCount_ = 0, adsShowCount_ = 0, goldNum_ = 0, goldNumAds_ = 0;
};

}  // namespace pf
