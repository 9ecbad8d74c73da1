/*
 * Builds the table of bonus levels from the files on disk and keeps the saved coins and counts
 * that go with them. Load comes first; after it, each setter updates its field and writes it to
 * the preferences at once. ResetDaily clears the day's offer count, CanShowDoubleAd weighs the
 * counts against remote limits, and CreditCoins moves the waiting coins into the wallet.
 */
#include "level_ui/gold_level_manager.hpp"

#include <algorithm>
#include <string_view>

#include "board/files/level_paths.hpp"
#include "engine/data_dir.hpp"
#include "engine/preferences.hpp"
#include "level_ui/goal_tips_manager.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/player_data_manager.hpp"

namespace pf {

bool GoldLevelManager::LevelFileExists(const std::string& name) {
  const std::string_view folder = LevelPaths::kMainFolder, extension = LevelPaths::kExtension;
  std::string path;
  path.reserve(folder.size() + name.size() + extension.size());
  path.append(folder).append(name).append(extension);
  return DataFileExists(path);
}

void GoldLevelManager::BuildLevels(const FileExists& exists) {
  levels_.clear();
  // The last slot is 3649, whose ordinal is 3660 / 20 - 1 = 182, so 183 records are reserved.
  levels_.reserve(static_cast<std::size_t>(GoldOrdinal(kSlots - 1) + 1));
  int next = 0;
  bool allFound = true;  // guides go with the first pass through the files only
  for (int i = 0; i < kSlots; ++i) {
    if (!IsGoldSlot(i)) continue;
    // `next` counts the files used in the current pass, so this is the first file not yet used.
    int number = kFirstFile + next;
    std::string file = "zvkland_level_" + std::to_string(number);
    if (exists(file)) {
      ++next;
    } else {
      // The first missing number sends the count back to the start: with files 20001 to 20003,
      // slots 9, 29, 49 and 69 get 20001, 20002, 20003 and 20001. The first file is taken here
      // without a check, so with no files at all every slot still names it.
      number = kFirstFile;
      next = 1;
      allFound = false;
      file = "zvkland_level_" + std::to_string(number);
    }
    LevelInfo info;
    info.levelIndex = i;
    info.levelText = std::to_string(i + 1);
    info.fileName = std::move(file);
    if (allFound) info.guideFileName = "guide_" + std::to_string(number);
    info.kind = LevelKind::gold_level;
    levels_.push_back(std::move(info));
  }
}

void GoldLevelManager::Load() {
  BuildLevels(LevelFileExists);
  adsTotalCount_ = Prefs().GetInt(kAdsTotalCountKey, 0);
  victoryCount_ = Prefs().GetInt(kVictoryCountKey, 0);
  adsShowCount_ = Prefs().GetInt(kAdsShowCountKey, 0);
  goldNum_ = std::max(0, Prefs().GetInt(kGoldNumKey, 0));
  goldNumAds_ = std::max(0, Prefs().GetInt(kGoldNumAdsKey, 0));
  // An empty or unreadable text reads as the earliest date.
  lastResetTime_ = SavedDate::Read(kLastResetTimeKey);
}

void GoldLevelManager::ResetDaily() {
  const UnixSeconds now = Wall().NowUtc();
  // Nothing happens on the same local day, nor when the clock stands before the last reset, so
  // turning it back does not clear the count.
  if (now < lastResetTime_ || SavedDate::SameLocalDay(now, lastResetTime_)) return;
  SetAdsShowCount(0);
  lastResetTime_ = now;
  SavedDate::Write(kLastResetTimeKey, now);
  Prefs().Save();
}

const LevelInfo* GoldLevelManager::GetLevel(int index) const {
  if (!IsGoldSlot(index)) return nullptr;
  const auto at = static_cast<std::size_t>(GoldOrdinal(index));
  // Slot 49 has ordinal 60 / 20 - 1 = 2, the third record. The bounds check covers a list that has
  // not been built yet.
  return at < levels_.size() ? &levels_[at] : nullptr;
}

bool GoldLevelManager::IsLocked(int index) const {
  // progressPrizeLevel holds the index of a won bonus level: at 29, slots 9 and 29 count as won
  // and 49 does not.
  return PlayerDataManager::Instance().Inventory().progressPrizeLevel < index;
}

bool GoldLevelManager::CanShowDoubleAd() const {
  NativeBridge& native = Platform().Native();
  const int maxTime = native.GetRemoteInt(kMaxTimeName);
  const int frequency = native.GetRemoteInt(kFrequencyName);
  // The wait is strict: a frequency of 3 needs a fourth victory, while one below 1 removes the
  // wait. A maxTime of 0 turns the offer off.
  return adsShowCount_ < maxTime && (frequency < 1 || victoryCount_ > frequency);
}

void GoldLevelManager::SetAdsTotalCount(int n) {
  adsTotalCount_ = n;
  Prefs().SetInt(kAdsTotalCountKey, n);
  Prefs().Save();
  SendVideoCountMilestone(kEventPrefix, n);
}

void GoldLevelManager::SetVictoryCount(int n) {
  victoryCount_ = n;
  Prefs().SetInt(kVictoryCountKey, n);
  Prefs().Save();
}

void GoldLevelManager::SetAdsShowCount(int n) {
  adsShowCount_ = n;
  Prefs().SetInt(kAdsShowCountKey, n);
  Prefs().Save();
}

void GoldLevelManager::SetGoldNum(int n) {
  goldNum_ = std::max(0, n);
  Prefs().SetInt(kGoldNumKey, goldNum_);
  Prefs().Save();
}

void GoldLevelManager::SetGoldNumAds(int n) {
  goldNumAds_ = std::max(0, n);
  Prefs().SetInt(kGoldNumAdsKey, goldNumAds_);
  Prefs().Save();
}

int GoldLevelManager::CreditCoins() {
  const int won = goldNum_, doubled = goldNumAds_;
  const int sum = won + doubled;
  if (sum < 1) return 0;
  PlayerDataManager& data = PlayerDataManager::Instance();
  // A copy is changed and handed back whole through SetInventory.
  PlayerInventory inv = data.Inventory();
  inv.SetGold(inv.gold + sum);
  data.SetInventory(inv);
  // The wallet gets one sum but the sources are reported apart: 80 won and 80 doubled add 160 and
  // send two reports of 80.
  if (won > 0) PlayerInventory::ReportGoldGain(CoinGainSource::bonusLevel, won);
  if (doubled > 0) PlayerInventory::ReportGoldGain(CoinGainSource::ad_bounslevel, doubled);
  // Cleared after the credit, so that a second call finds nothing and returns 0.
  SetGoldNum(0);
  SetGoldNumAds(0);
  return sum;
}

}  // namespace pf
