/*
 * Runs a holiday event's own level set: stars are read from preferences into Levels, progress is
 * derived from the stars, and one claim grants the prize and closes the run. The base
 * EventWindowState keeps the date window under the rules passed at construction and calls back
 * OnOpen, which resets the run. LoadState has to come first, since the level, prize and claim
 * queries read the lists it fills. The concrete managers at the end differ in keys, dates, level
 * files and tokens, and the two notice managers use the window state alone, without levels.
 */
#include "events/copy/copy_event_manager.hpp"

#include <cstdlib>

#include "engine/preferences.hpp"
#include "frame/services/feature_gate.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "player/player_data_manager.hpp"

namespace pf {
namespace {

// The copy events open at a level no player reaches: the seasonal gate stands for it.
bool LevelGate() { return IsGateOpen(FeatureGate::Seasonal); }

void Track(const std::string& token) {
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

}  // namespace

bool CopyEventPrize::IsEmpty() const {
  return Coin == 0 && Rocket == 0 && Bomb == 0 && ColorBall == 0 && Hammer == 0 && CrossRocket == 0 && FerrisWheel == 0 &&
         InfiniteLifeMinutes == 0;
}

// The base is built before config_, so its arguments are taken from the parameter and not from the
// member.
CopyEventManager::CopyEventManager(Config config)
    : EventWindowState(config.keys, Rules{{config.window}, LevelGate, {}, LevelGate, OpenOrder::recordThenPopCount, false,
                                          [this] { OnOpen(); }}),
      config_(config) {}

// The result has kLevelCount entries whatever the text holds. "3,2,,x,5" gives 3, 2, 0, 0, 0 and
// zeros after that: the empty part, the x and the 5 above the limit all leave their level at 0.
std::vector<int> CopyEventManager::ParseStars(const std::string& text) {
  std::vector<int> stars(kLevelCount, 0);
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c == ',') {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  // SaveStars ends its text with a comma, so a full list splits into 31 parts; the last one is
  // empty and the loop bound drops it.
  parts.push_back(part);
  // Parts past the last level are ignored; a part that is not a count of 0-3 reads as 0.
  for (std::size_t i = 0; i < parts.size() && i < stars.size(); ++i) {
    const std::string& p = parts[i];
    if (p.empty()) continue;
    char* end = nullptr;
    const long v = std::strtol(p.c_str(), &end, 10);
    if (*end == '\0' && v >= 0 && v <= 3) stars[i] = int(v);
  }
  return stars;
}

// The levels are built before Load, so that an OnOpen run by the base finds a list to reset and
// save. The claim count is read after it, so it picks up the 0 that OnOpen stores.
void CopyEventManager::LoadState() {
  BuildLevels();
  BuildPrizes();
  Load();
  GetPrizeCount = Prefs().GetInt(config_.getPrizeCountKey, 0);
  PrizeLevelIndexes = {kPrizeLevel};
}

void CopyEventManager::BuildLevels() {
  Levels.clear();
  const std::vector<int> stars = ParseStars(Prefs().GetString(config_.starNumKey));
  for (int i = 0; i < kLevelCount; ++i) {
    LevelInfo info;
    info.levelIndex = i;
    info.levelText = std::to_string(i + 1);
    // With a firstFile of 10001, index 0 is zvk_level_10001 and index 29 is zvk_level_10030.
    info.fileName = "zvk_level_" + std::to_string(config_.firstFile + i);
    info.kind = config_.kind;
    // Continues of a copy level cost nothing: the event's levels are a gift, not a coin sink.
    info.continueBasePrice = 0;
    info.stars = stars[std::size_t(i)];
    Levels.push_back(std::move(info));
  }
  RefreshProgress();
  MarkPrizeLevels({kPrizeLevel});
}

void CopyEventManager::BuildPrizes() {
  Prizes.clear();
  // In field order: index 0, 500 coins, two of each of the six boosters and no infinite life.
  // BuildPrizeDetail in the windows repeats these numbers, so change both together.
  Prizes.push_back({0, 500, 2, 2, 2, 2, 2, 2, 0});
  for (std::size_t i = 0; i < Prizes.size(); ++i) Prizes[i].Index = int(i);
}

// The current level is the one after the highest level with a star. No stars gives 0; stars on
// indexes 0 to 3 give 4, which unlocks 0 to 4; a star on the last level gives 30, which matches no
// level.
void CopyEventManager::RefreshProgress() {
  CurrentLevelIndex = -1;
  for (const LevelInfo& l : Levels)
    if (l.stars > 0) CurrentLevelIndex = l.levelIndex;
  CurrentLevelIndex += 1;
  for (LevelInfo& l : Levels) l.isUnlocked = l.levelIndex <= CurrentLevelIndex;
}

void CopyEventManager::MarkPrizeLevels(const std::vector<int>& indexes) {
  for (int i : indexes)
    if (i >= 0 && i < int(Levels.size())) Levels[std::size_t(i)].hasChest = true;
}

// The pointer leads into Levels, so it is no longer valid after BuildLevels fills the list again.
const LevelInfo* CopyEventManager::GetLevel(int index) const {
  return index >= 0 && index < int(Levels.size()) ? &Levels[std::size_t(index)] : nullptr;
}

const CopyEventPrize* CopyEventManager::GetPrize(int index) const {
  return index >= 0 && index < int(Prizes.size()) ? &Prizes[std::size_t(index)] : nullptr;
}

// Keeps the best result: a replay with fewer stars changes nothing. A win has to bring at least
// one star to move progress on, because RefreshProgress looks only at stars.
void CopyEventManager::OnLevelWin(int levelIndex, int stars) {
  if (levelIndex >= 0 && levelIndex < int(Levels.size()) && Levels[std::size_t(levelIndex)].stars < stars)
    Levels[std::size_t(levelIndex)].stars = stars;
  RefreshProgress();
  SaveStars();
}

void CopyEventManager::SaveStars() const {
  std::string text;
  for (const LevelInfo& l : Levels) text += std::to_string(l.stars) + ",";
  Prefs().SetString(config_.starNumKey, text);
  Prefs().Save();
}

// Starts a new run from nothing. The chest marks stay, as they depend on the level index alone,
// and the Save inside SaveStars also writes out the claim count set here.
void CopyEventManager::OnOpen() {
  GetPrizeCount = 0;
  Prefs().SetInt(config_.getPrizeCountKey, 0);
  for (LevelInfo& l : Levels) l.stars = 0;
  RefreshProgress();
  SaveStars();
  Track(Platform().Analytics().UnlistedToken(config_.openToken));
}

bool CopyEventManager::HasPrizeToClaim() const {
  if (!LevelGate() || isValid != 1) return false;
  if (GetPrizeCount < 0 || GetPrizeCount >= int(PrizeLevelIndexes.size())) return true;
  // For the prize level at index 9 the current index must be 10 or more, which means a star on the
  // tenth level or a later one.
  return CurrentLevelIndex >= PrizeLevelIndexes[std::size_t(GetPrizeCount)] + 1;
}

// The prize level counts as claimed through isValid, which ClaimPrize sets to 0. The table alone
// would not say so after one claim: count 1 reaches index 4, short of 9.
bool CopyEventManager::IsPrizeClaimed(int levelIndex) const {
  if (!LevelGate() || isValid == 0) return true;
  static constexpr int kClaimedUpTo[] = {0, 4, 9, 14, 19, 24, 29};
  const int upTo = GetPrizeCount >= 0 && GetPrizeCount < 7 ? kClaimedUpTo[GetPrizeCount] : 29;
  return upTo >= levelIndex;
}

CopyEventPrize CopyEventManager::ClaimPrize() {
  CopyEventPrize prize;
  if (!HasPrizeToClaim()) return prize;
  // Read before the count goes up, since the count is also the index of the prize due.
  if (const CopyEventPrize* p = GetPrize(GetPrizeCount)) prize = *p;
  // The claim is recorded before the grant: a crash in between never offers it again.
  GetPrizeCount += 1;
  PreferencesStore& prefs = Prefs();
  prefs.SetInt(config_.getPrizeCountKey, GetPrizeCount);
  // Ends the run: HasPrizeToClaim needs 1 here, so a second call returns the empty prize and
  // grants nothing.
  isValid = 0;
  prefs.SetInt(GetKeys().isValid, 0);
  PlayerDataManager& player = PlayerDataManager::Instance();
  // A working copy: the counts are raised on it and SetInventory puts them back in one go.
  PlayerInventory inv = player.Inventory();
  inv.SetGold(inv.gold + prize.Coin);
  PlayerInventory::ReportGoldGain(CoinGainSource::activity, prize.Coin);
  inv.SetRandomPosRocket(inv.randomPosRocket + prize.Rocket);
  inv.SetRandomPosBomb(inv.randomPosBomb + prize.Bomb);
  inv.SetRandomPosBall(inv.randomPosBall + prize.ColorBall);
  inv.SetHammer(inv.hammer + prize.Hammer);
  inv.SetCrossRocket(inv.crossRocket + prize.CrossRocket);
  inv.SetFerrisWheel(inv.ferrisWheel + prize.FerrisWheel);
  player.SetInventory(inv);
  if (prize.InfiniteLifeMinutes > 0) player.AddInfiniteLife(float(prize.InfiniteLifeMinutes) / 60.f);
  prefs.Save();
  if (GetPrizeCount == 1) Track(Platform().Analytics().UnlistedToken(config_.firstClaimToken));
  else if (GetPrizeCount >= 2 && GetPrizeCount <= 6)
    Track(Platform().Analytics().UnlistedToken("copy_event_claim", std::size_t(GetPrizeCount - 2)));
  return prize;
}

FatherDayCopyManager::FatherDayCopyManager()
    : CopyEventManager({{kKeyIsValid, kKeyEndTime, kKeyOpenStatus, kKeyPopCount, kKeyPopCountResetTime, nullptr},
                        kKeyGetPrizeCount,
                        kKeyStarNum,
                        {{2020, 6, 14, 0, 0, 0}, {2020, 6, 21, 23, 59, 59}, kWindowId},
                        10001,
                        LevelKind::father_day_level,
                        "father_day_copy_open",
                        "father_day_copy_first_claim"}) {}

// The notice ends at the last second of June 13, just before the event's own window starts on June
// 14, so the two windows do not overlap.
FatherDayCopyNoticeManager::FatherDayCopyNoticeManager()
    : EventWindowState({kKeyIsValid, kKeyEndTime, kKeyOpenRecord, kKeyPopCount, nullptr, kKeyActivityID},
                       Rules{{{{2020, 6, 10, 0, 0, 0}, {2020, 6, 13, 23, 59, 59}, kWindowId}},
                             [] { return true; },
                             {},
                             LevelGate,
                             OpenOrder::popCountThenRecord,
                             true,
                             {}}) {}

// Its level files run from 11001 to 11030, apart from the 10001 to 10030 of the Father's Day set.
SummerDayCopyManager::SummerDayCopyManager()
    : CopyEventManager({{kKeyIsValid, kKeyEndTime, kKeyOpenStatus, kKeyPopCount, kKeyPopCountResetTime, nullptr},
                        kKeyGetPrizeCount,
                        kKeyStarNum,
                        {{2020, 7, 3, 0, 0, 0}, {2020, 7, 12, 23, 59, 59}, kWindowId},
                        11001,
                        LevelKind::summer_day_level,
                        "summer_day_copy_open",
                        "summer_day_copy_first_claim"}) {}

// Unlike the Father's Day notice, this one opens only behind the gate as well.
SummerDayCopyNoticeManager::SummerDayCopyNoticeManager()
    : EventWindowState({kKeyIsValid, kKeyEndTime, kKeyOpenRecord, kKeyPopCount, nullptr, kKeyActivityID},
                       Rules{{{{2020, 6, 29, 0, 0, 0}, {2020, 7, 2, 23, 59, 59}, kWindowId}},
                             LevelGate,
                             {},
                             LevelGate,
                             OpenOrder::popCountThenRecord,
                             true,
                             {}}) {}

}  // namespace pf
