/*
 * Keeps the record of which bonus stages wait and which are done, pays for a finished one and
 * counts the videos that pace the double offer. Load builds the stage table and reads the saved
 * lists, so it has to run before the rest. RefreshUnDone then adds the stages the player's level
 * has reached, and CompleteCurrentStage moves the one named by CurrentStageId from waiting to
 * done. A stage id belongs in one list at most. Each list and counter lives both in memory and in
 * preferences, and the methods that change it write both.
 */
#include "minigame/small_game_manager.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/number_text.hpp"
#include "engine/preferences.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "platform/video_offer_counter.hpp"
#include "player/coin_flow.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

constexpr int kRewardGold = 100;
constexpr UnixSeconds kDay = 86400;

struct StageRow {
  int unlock;
  SmallGameKind kind;
  int subIndex;
};
// A row's position is its stage id. Saved lists, the stick pictures and the stage builders use the
// same ids, so moving a row would give saved progress to another stage. subIndex counts the timed
// stages alone: id 3 has 0, id 4 has 1.
constexpr StageRow kRows[SmallGameManager::kStageCount] = {
    {7, SmallGameKind::stickGame, 0},      {25, SmallGameKind::stickGame, 0},     {45, SmallGameKind::stickGame, 0},
    {3, SmallGameKind::timeLimitGame, 0},  {15, SmallGameKind::timeLimitGame, 1}, {65, SmallGameKind::timeLimitGame, 2},
    {85, SmallGameKind::timeLimitGame, 3},
};

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

const char* SmallGameStageArt(int id) {
  const SmallGameInfo* s = SmallGameManager::Instance().GetStage(id);
  if (!s || s->Kind != SmallGameKind::stickGame) return "art/app/minigame/stage_timed.svg";
  // The stick puzzles by stage id: the dog and the rabbit, the fire, the wolf.
  static constexpr const char* kStick[] = {"art/app/minigame/stage_stick.svg", "art/app/minigame/stage_fire.svg",
                                           "art/app/minigame/stage_wolf.svg"};
  // Ids past the three pictures fall back to the first, which keeps the index in range for any
  // stick stage.
  return id >= 0 && id < 3 ? kStick[id] : kStick[0];
}

void SendSmallGameMilestone(const std::string& name) {
  const std::string& token = Platform().Analytics().TokenFor(name);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

// Splits on commas and keeps a field only if it parses whole, lies in 0 to 6 and is new: "3,9,3,"
// gives {3} and logs two warnings. The empty field after the last comma is skipped without one.
std::vector<int> SmallGameManager::ParseIds(const std::string& text) {
  std::vector<int> ids;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view field(text.data() + start, end - start);
    int id = -1;
    const bool whole = ParseNumber(field, id);
    if (whole && id >= 0 && id < kStageCount && !Contains(ids, id)) ids.push_back(id);
    else if (!field.empty()) Log::Warning("minigame: dropped stage id '" + std::string(field) + "'");
    start = end + 1;
  }
  return ids;
}

std::string SmallGameManager::JoinIds(const std::vector<int>& ids) {
  std::string text;
  for (int id : ids) text += std::to_string(id) + ",";
  return text;
}

void SmallGameManager::Load() {
  stages_.clear();
  for (int id = 0; id < kStageCount; ++id) {
    const StageRow& r = kRows[id];
    stages_.push_back({id, r.unlock, "SmallGameName", "SmallGameDesc", kRewardGold, r.kind, r.subIndex});
  }
  unDone_ = ParseIds(Prefs().GetString(kUnDoneKey, ""));
  hasDone_ = ParseIds(Prefs().GetString(kHasDoneKey, ""));
  // A done stage never waits again, whatever an older save says.
  std::erase_if(unDone_, [this](int id) { return Contains(hasDone_, id); });
  // Stores the checked list; the Save at the end of RefreshUnDone covers this write too.
  WriteHasDone();
  RefreshUnDone();
  adsShowCount_ = Prefs().GetInt(kAdsShowCountKey, 0);
  victoryCount_ = Prefs().GetInt(kVictoryCountKey, 0);
  adsTotalCount_ = Prefs().GetInt(kAdsTotalCountKey, 0);
  lastResetTime_ = SavedDate::Read(kLastResetTimeKey);
}

// Appends each stage whose unlock level is reached and that is in neither list, so a repeated call
// adds nothing. Several unlocked by one call go in by table order: at level 20 with both lists
// empty the result is 0, 3, 4.
void SmallGameManager::RefreshUnDone() {
  const int current = ProgressManager::Instance().CurrentLevel();
  for (const SmallGameInfo& s : stages_) {
    if (s.UnlockLevelIndex > current || Contains(unDone_, s.Id) || Contains(hasDone_, s.Id)) continue;
    if (s.Id == 0 || s.Id == 1) SendSmallGameMilestone("minigame_stage" + std::to_string(s.Id) + "_unlock");
    unDone_.push_back(s.Id);
  }
  WriteUnDone();
  Prefs().Save();
}

bool SmallGameManager::IsUnDoneAtLevel(int levelIndex) const {
  for (const SmallGameInfo& s : stages_)
    if (s.UnlockLevelIndex == levelIndex) return Contains(unDone_, s.Id);
  return false;
}

// The pointer leads into stages_ and goes stale when Load rebuilds the table.
const SmallGameInfo* SmallGameManager::GetStage(int id) const {
  for (const SmallGameInfo& s : stages_)
    if (s.Id == id) return &s;
  return nullptr;
}

bool SmallGameManager::CompleteCurrentStage() {
  const int id = CurrentStageId;
  // Only a stage still waiting pays: a second showing of the win window for it pays nothing.
  if (id < 0 || !Contains(unDone_, id)) return false;
  if (const SmallGameInfo* s = GetStage(id)) {
    PlayerDataManager& data = PlayerDataManager::Instance();
    PlayerInventory inv = data.Inventory();
    inv.SetGold(inv.gold + s->RewardGold);
    data.SetInventory(inv);
    PlayerInventory::ReportGoldGain(CoinGainSource::minigame, s->RewardGold);
  }
  unDone_.erase(std::find(unDone_.begin(), unDone_.end(), id));
  WriteUnDone();
  if (!Contains(hasDone_, id)) hasDone_.push_back(id);
  WriteHasDone();
  if (id >= 0 && id <= 3) SendSmallGameMilestone("minigame_stage" + std::to_string(id) + "_complete");
  Prefs().Save();
  return true;
}

// Only the daily video count restarts; the victory count and the video total carry on.
void SmallGameManager::ResetDailyIfNewDay() {
  const UnixSeconds now = Wall().NowUtc();
  // A clock set back keeps today's count; a reset dated more than a day ahead (the clock was
  // moved forward, then back) would keep it for ever, so it is taken as a new day.
  if (now < lastResetTime_ && lastResetTime_ - now <= kDay) return;
  if (now >= lastResetTime_ && SavedDate::SameLocalDay(now, lastResetTime_)) return;
  SetAdsShowCount(0);
  lastResetTime_ = now;
  SavedDate::Write(kLastResetTimeKey, now);
  Prefs().Save();
}

bool SmallGameManager::CanOfferDoubleAd() const {
  NativeBridge& native = Platform().Native();
  const int maxTime = native.GetRemoteInt(kMaxTimeName);
  const int frequency = native.GetRemoteInt(kFrequencyName);
  // With a maximum of 3 and a frequency of 2, the offer needs fewer than 3 videos shown and at
  // least 3 victories counted, since the comparison is strict. A frequency below 1 drops the
  // victory condition; a maximum of 0 turns the offer off.
  return adsShowCount_ < maxTime && (frequency < 1 || victoryCount_ > frequency);
}

void SmallGameManager::SetAdsShowCount(int n) {
  adsShowCount_ = n;
  Prefs().SetInt(kAdsShowCountKey, n);
  Prefs().Save();
}

void SmallGameManager::SetVictoryCount(int n) {
  victoryCount_ = n;
  Prefs().SetInt(kVictoryCountKey, n);
  Prefs().Save();
}

void SmallGameManager::SetAdsTotalCount(int n) {
  adsTotalCount_ = n;
  Prefs().SetInt(kAdsTotalCountKey, n);
  Prefs().Save();
  SendVideoCountMilestone(kEventPrefix, n);
}

// Only sets the text; the caller has to call Save.
void SmallGameManager::WriteUnDone() { Prefs().SetString(kUnDoneKey, JoinIds(unDone_)); }
void SmallGameManager::WriteHasDone() { Prefs().SetString(kHasDoneKey, JoinIds(hasDone_)); }

}  // namespace pf
