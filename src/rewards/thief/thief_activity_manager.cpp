/*
 * Keeps the state of the thief chase and saves changes to the preferences as they are made. Load
 * comes first: it builds the copy levels and restores the saved state. Start opens a chase if
 * CanStart allows it, and the setters then move the thief and record how the copy level went.
 * After a success GrantCatchReward pays, ends the chase and moves on to the next copy level, while
 * CheckExpire ends a chase whose time has run out.
 */
#include "rewards/thief/thief_activity_manager.hpp"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "board/files/level_paths.hpp"
#include "engine/data_dir.hpp"
#include "engine/preferences.hpp"
#include "platform/analytics/app_open_count_manager.hpp"
#include "platform/platform_bridge.hpp"
#include "player/feature_and_strategy_manager.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/player_services.hpp"
#include "player/progress_manager.hpp"
#include "player/saved_values.hpp"
#include "rewards/common/reward_dates.hpp"
#include "rewards/common/reward_grant.hpp"
#include "rewards/common/reward_lists.hpp"

namespace pf {
namespace {

// Held by pointer so that ResetInstanceForTest can drop it. The next Instance call makes a fresh
// object that needs Load again, and references taken earlier dangle.
std::unique_ptr<ThiefActivityManager>& Slot() {
  static std::unique_ptr<ThiefActivityManager> instance;
  return instance;
}

UnixSeconds Now() { return Wall().NowUtc(); }

constexpr UnixSeconds kDay = 24 * 3600;

// Prefers the file in the editor's folder and falls back to the game's data when no folder is set
// or the file can't be opened. A file that opens but is empty counts as read and gives no
// thresholds.
std::optional<std::string> ReadDifficultyText() {
  auto& editor = Services().editorLevelFolder;
  const std::string folder = editor ? editor() : std::string();
  if (folder.empty()) return ReadDataFile(ThiefActivityManager::kDifficultyResource);
  std::ifstream in(folder + "/" + ThiefActivityManager::kDifficultyFile, std::ios::binary);
  if (!in) return ReadDataFile(ThiefActivityManager::kDifficultyResource);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

int ThiefActivityManager::StartPlayMinutes = 20;
int ThiefActivityManager::CatchIntervalMinutes = 20;

ThiefActivityManager& ThiefActivityManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new ThiefActivityManager());
  return *slot;
}

void ThiefActivityManager::ResetInstanceForTest() {
  Slot().reset();
  StartPlayMinutes = CatchIntervalMinutes = 20;
}

ThiefActivityManager::ThiefActivityManager() : endTime_(SavedDate::kEarliest), catchTime_(SavedDate::kEarliest) {}

// Returns 50 lists, empty where the text names no threshold. The lines "3,5" and "3,8" give copy
// level 3, at index 2, the list {5, 8}.
std::vector<std::vector<int>> ThiefActivityManager::ParseDifficulty(std::string_view text) {
  std::vector<std::vector<int>> out(kCopyLevels);
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Moves on before the checks below, so a skipped line can't be read again without end. On a
    // last line with no line break the rest becomes empty and the loop stops.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // "\r" is trimmed whatever the platform wrote.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    const auto comma = line.find(',');
    if (line.empty() || comma == std::string_view::npos || line.find(',', comma + 1) != std::string_view::npos) continue;
    const auto number = ParseWholeInt(line.substr(0, comma));
    const auto threshold = ParseWholeInt(line.substr(comma + 1));
    // The text counts levels from 1, so this range check is what keeps the index number - 1 inside
    // the list.
    if (!number || !threshold || *number < 1 || *number > kCopyLevels) continue;
    out[static_cast<std::size_t>(*number - 1)].push_back(*threshold);
  }
  return out;
}

void ThiefActivityManager::BuildCopyLevels() {
  copyLevels_.clear();
  const auto counts = reward_lists::ReadFixed(Prefs().GetString(kFailCountKey), kCopyLevels);
  const auto text = ReadDifficultyText();
  // Without a text, 50 empty lists are used, so the loop below can index thresholds either way.
  const auto thresholds = text ? ParseDifficulty(*text) : std::vector<std::vector<int>>(kCopyLevels);
  for (int i = 0; i < kCopyLevels; ++i) {
    LevelInfo level;
    level.levelIndex = i;
    level.levelText = std::to_string(i + 1);
    level.fileName = LevelPaths::ThiefLevelName(i);
    level.kind = LevelKind::thief_copy_level;
    level.difficulty = 2;  // very hard
    // A negative saved count is taken as 0.
    level.failCount = std::max(0, counts[static_cast<std::size_t>(i)]);
    level.variantFailCounts = thresholds[static_cast<std::size_t>(i)];
    copyLevels_.push_back(std::move(level));
  }
}

void ThiefActivityManager::Load() {
  BuildCopyLevels();
  auto& prefs = Prefs();
  isValid_ = prefs.GetInt(kIsValidKey, 0) != 0;
  piggyPieces_ = ReadSavedCount(kPiecesKey);
  // Without a saved date the earliest one stays, so a player who has caught no thief yet isn't
  // held up by the catch interval.
  if (SavedDate::Has(kEndTimeKey)) endTime_ = reward_dates::Read(kEndTimeKey);
  if (SavedDate::Has(kCatchTimeKey)) catchTime_ = reward_dates::Read(kCatchTimeKey);
  popCount_ = ReadSavedCount(kPopCountKey);
  thiefPos_ = ReadSavedCount(kThiefPosKey);
  // Goes through the setter, which clamps and saves: a stored 73 becomes 50, the value for no copy
  // level left.
  SetCopyIndex(prefs.GetInt(kCopyIndexKey, 0));
  const int status = prefs.GetInt(kCopyStatusKey, 0);
  // Checked before the cast, since only 0 to 4 name a status; other numbers become none.
  copyStatus_ = status >= 0 && status <= 4 ? static_cast<ThiefCopyStatus>(status) : ThiefCopyStatus::none;
  // A copy level left by closing the game counts as lost (without a fail count).
  if (copyStatus_ == ThiefCopyStatus::playing) SetCopyStatus(ThiefCopyStatus::fail);
}

bool ThiefActivityManager::IsUnlocked() const {
  return ProgressManager::Instance().CurrentLevel() >= FeatureUnlockConfig::Instance().FeatureUnlockLevels.PiggyBank;
}

int ThiefActivityManager::MapLevelCount() const { return ProgressManager::Instance().LevelCount(); }

// Clears only the valid flag. The thief's position and the copy status stay until the next Start
// overwrites them.
void ThiefActivityManager::CheckExpire() {
  if (!isValid_ || Now() < endTime_) return;
  isValid_ = false;
  Prefs().SetInt(kIsValidKey, 0);
}

bool ThiefActivityManager::CanStart() const {
  if (!IsUnlocked() || isValid_ || copyIndex_ >= kCopyLevels) return false;
  if (!Platform().AppOpen().IsPastFirstCalendarDay()) return false;
  if (FeatureAndStrategyManager::Instance().TodayPlayMinutes() < StartPlayMinutes) return false;
  // A clock set back before the last catch waits too.
  if (static_cast<double>(Now() - catchTime_) / 60.0 < CatchIntervalMinutes) return false;
  // On a map of 200 levels the last index that can start a chase is 189.
  return ProgressManager::Instance().CurrentLevel() < MapLevelCount() - kEndMarginLevels;
}

// Does nothing when CanStart refuses. The copy index, the catch time and the piggy pieces are left
// alone, because they carry over from chase to chase.
void ThiefActivityManager::Start() {
  if (!CanStart()) return;
  auto& prefs = Prefs();
  isValid_ = true;
  // Today at 23:59:59, local.
  endTime_ = SavedDate::LocalMidnight(Now()) + kDay - 1;
  popCount_ = 0;
  thiefPos_ = ProgressManager::Instance().CurrentLevel();
  copyStatus_ = ThiefCopyStatus::new_activity;
  prefs.SetInt(kIsValidKey, 1);
  reward_dates::Write(kEndTimeKey, endTime_);
  prefs.SetInt(kPopCountKey, 0);
  prefs.SetInt(kThiefPosKey, thiefPos_);
  prefs.SetInt(kCopyStatusKey, static_cast<int>(copyStatus_));
}

void ThiefActivityManager::SetThiefPos(int pos) {
  // On a map of 200 levels the position stays within 0 to 198. The inner max keeps the upper bound
  // from falling below 0, which std::clamp doesn't allow.
  thiefPos_ = std::clamp(pos, 0, std::max(0, MapLevelCount() - 2));
  Prefs().SetInt(kThiefPosKey, thiefPos_);
}

void ThiefActivityManager::SetCopyIndex(int i) {
  // The upper bound is kCopyLevels itself, one past the last level: GetCurrentCopyLevel then gives
  // null and CanStart refuses.
  copyIndex_ = std::clamp(i, 0, kCopyLevels);
  Prefs().SetInt(kCopyIndexKey, copyIndex_);
}

void ThiefActivityManager::SetCopyStatus(ThiefCopyStatus status) {
  copyStatus_ = status;
  Prefs().SetInt(kCopyStatusKey, static_cast<int>(status));
}

// Null for an index outside the list. The pointer leads into copyLevels_ and dangles once Load
// rebuilds it.
const LevelInfo* ThiefActivityManager::GetCopyLevel(int i) const {
  if (i < 0 || i >= static_cast<int>(copyLevels_.size())) return nullptr;
  return &copyLevels_[static_cast<std::size_t>(i)];
}

// An index outside the list changes no count, though the list is saved all the same.
void ThiefActivityManager::AddCopyFailCount(int i) {
  if (i >= 0 && i < static_cast<int>(copyLevels_.size())) ++copyLevels_[static_cast<std::size_t>(i)].failCount;
  SaveFailCounts();
}

void ThiefActivityManager::SetCopyFailCount(int i, int count) {
  if (i >= 0 && i < static_cast<int>(copyLevels_.size())) copyLevels_[static_cast<std::size_t>(i)].failCount = count;
  SaveFailCounts();
}

// Writes the counts in copy level order, the order in which BuildCopyLevels reads them back.
void ThiefActivityManager::SaveFailCounts() const {
  std::vector<int> counts;
  for (const LevelInfo& l : copyLevels_) counts.push_back(l.failCount);
  Prefs().SetString(kFailCountKey, reward_lists::Write(counts));
}

// Looks at the flag and not at the clock, so a catch stays payable after the end time until
// CheckExpire clears the flag.
bool ThiefActivityManager::IsCaught() const {
  return IsUnlocked() && isValid_ && copyStatus_ == ThiefCopyStatus::success;
}

// Pays once per catch: the valid flag is cleared below, so a second call fails IsCaught and
// returns all zeros.
ThiefCatchReward ThiefActivityManager::GrantCatchReward() {
  ThiefCatchReward reward;
  if (!IsCaught()) return reward;
  reward.startRocket = reward.startBomb = reward.startColorBall = kStartBoosters;
  // Only the three start boosters carry a count, 2 each; the other entries pass 0.
  GrantRewards({{ItemKind::gold, reward.gold},
                {ItemKind::prop_RandomPosRocket, reward.startRocket},
                {ItemKind::prop_RandomPosBomb, reward.startBomb},
                {ItemKind::prop_RandomPosBall, reward.startColorBall},
                {ItemKind::prop_hammer, reward.hammer},
                {ItemKind::prop_rocket_cross, reward.crossRocket},
                {ItemKind::prop_ferrisWheel, reward.ferrisWheel},
                {ItemKind::free_coupon, reward.freeCoupon},
                {ItemKind::pet_power, reward.petPower}},
               CoinGainSource::activity);
  auto& prefs = Prefs();
  isValid_ = false;
  prefs.SetInt(kIsValidKey, 0);
  SetCopyStatus(ThiefCopyStatus::none);
  // The next chase plays the next copy level. After the one at index 49 this becomes 50, and no
  // further chase starts.
  SetCopyIndex(copyIndex_ + 1);
  // Restarts the wait that CanStart measures.
  catchTime_ = Now();
  reward_dates::Write(kCatchTimeKey, catchTime_);
  // Not capped, so the count can pass 15 until ResetPiggyPieces runs; HasFullPiggyPieces still
  // holds at 16, IsPiggyPiecesJustFull no longer does.
  ++piggyPieces_;
  prefs.SetInt(kPiecesKey, piggyPieces_);
  return reward;
}

void ThiefActivityManager::ResetPiggyPieces() {
  piggyPieces_ = 0;
  Prefs().SetInt(kPiecesKey, 0);
}

// Gives -1 when no chase runs and at least 1 otherwise, so 0 never comes back. The cap keeps the
// cast to int from overflowing.
int ThiefActivityManager::GetRemainingSeconds() const {
  const UnixSeconds now = Now();
  if (!IsUnlocked() || !isValid_ || now >= endTime_) return -1;
  return static_cast<int>(std::min<UnixSeconds>(endTime_ - now, 0x7fffffff));
}

}  // namespace pf
