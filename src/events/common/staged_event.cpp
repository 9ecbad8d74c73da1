/*
 * Holds the saved state of an event played in stages, with the helpers such events share for
 * prizes, dates, saving and analytics. LoadStaged fills the fields, SaveOpened starts a run,
 * SaveCompleted marks a stage done and SaveNextStage moves on; these steps change memory and
 * preferences together. The key function turns a field name into the full preference key, so
 * several events can use the same code with separate data. The Save steps check no conditions
 * themselves, so callers must decide when each is due.
 */
#include "events/common/staged_event.hpp"

#include "board/core/game_play.hpp"
#include "engine/preferences.hpp"
#include "frame/services/feature_gate.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {

StagedEventState::StagedEventState()
    : EndTime(SavedDate::kEarliest), StartTime(SavedDate::kEarliest), CompletedTime(SavedDate::kEarliest),
      LastPopResetTime(SavedDate::kEarliest) {}

void StagedEventState::LoadStaged(const KeyOf& key) {
  PreferencesStore& p = Prefs();
  IsValid = p.GetInt(key("IsValid"), 0) == 1 ? 1 : 0;
  EndTime = staged_event::ReadDate(key("EndTime").c_str());
  StartTime = staged_event::ReadDate(key("StartTime").c_str());
  CurStage = p.GetInt(key("CurStage"), 0);
  ProgressInCurStage = p.GetInt(key("ProgressInCurStage"), 0);
  CurStageCompleted = p.GetInt(key("CurStageCompleted"), 0);
  CompletedTime = staged_event::ReadDate(key("CompletedTime").c_str());
  CurStageReceivePrize = p.GetInt(key("CurStageReceivePrize"), 0);
  PopCount = p.GetInt(key("PopCount"), 0);
  LastPopResetTime = staged_event::ReadDate(key("LastPopResetTime").c_str());
  OpenStatus = p.GetString(key("OpenStatus"), "");
}

// A stage prize is due between completing the stage and recording its receipt, and only while the
// seasonal gate is open.
bool StagedEventState::HasPrizeToClaim() const {
  return staged_event::GateOpen() && IsValid == 1 && CurStageCompleted == 1 && CurStageReceivePrize == 0;
}

void StagedEventState::ExpireAfterEnd(const KeyOf& key) {
  // The event still counts as valid at EndTime itself. An unclaimed prize keeps it valid past the
  // end, but only with the gate open, since HasPrizeToClaim asks for that too.
  if (IsValid != 1 || Wall().NowUtc() <= EndTime || HasPrizeToClaim()) return;
  IsValid = 0;
  SaveInt(key, "IsValid", 0);
}

// Starts at stage 0 and adds the id to OpenStatus. Neither the id nor the time window is checked
// here, so calling it again for the same id would wipe the progress.
void StagedEventState::SaveOpened(const KeyOf& key, const char* id, UnixSeconds end) {
  IsValid = 1, EndTime = end, PopCount = 0, ProgressInCurStage = 0, CurStage = 0;
  OpenStatus += std::string(id) + ",";
  CurStageCompleted = 0, CurStageReceivePrize = 0, StartTime = Wall().NowUtc();
  PreferencesStore& p = Prefs();
  p.SetInt(key("IsValid"), 1);
  SavedDate::Write(key("EndTime"), EndTime);
  p.SetInt(key("PopCount"), 0);
  p.SetInt(key("ProgressInCurStage"), 0);
  p.SetInt(key("CurStage"), 0);
  p.SetString(key("OpenStatus"), OpenStatus);
  p.SetInt(key("CurStageCompleted"), 0);
  p.SetInt(key("CurStageReceivePrize"), 0);
  SavedDate::Write(key("StartTime"), StartTime);
  p.Save();
  staged_event::Milestone("staged_event_open");
}

// StartTime becomes the start of the new stage, while EndTime and PopCount carry on. There is no
// upper limit on CurStage here; the caller must know that another stage exists.
void StagedEventState::SaveNextStage(const KeyOf& key) {
  CurStage += 1;
  ProgressInCurStage = 0, CurStageCompleted = 0, CurStageReceivePrize = 0, StartTime = Wall().NowUtc();
  PreferencesStore& p = Prefs();
  p.SetInt(key("CurStage"), CurStage);
  p.SetInt(key("ProgressInCurStage"), 0);
  p.SetInt(key("CurStageCompleted"), 0);
  p.SetInt(key("CurStageReceivePrize"), 0);
  SavedDate::Write(key("StartTime"), StartTime);
  p.Save();
}

void StagedEventState::SaveCompleted(const KeyOf& key) {
  CurStageCompleted = 1;
  CompletedTime = Wall().NowUtc();
  Prefs().SetInt(key("CurStageCompleted"), 1);
  SavedDate::Write(key("CompletedTime"), CompletedTime);
  Prefs().Save();
}

void StagedEventState::ResetPopsOnNewDay(const KeyOf& key) {
  const UnixSeconds now = Wall().NowUtc();
  // kEarliest stands for a reset that never happened. Otherwise the local calendar day decides,
  // not 24 hours: a reset at 23:50 is followed by another at 00:10.
  if (LastPopResetTime != SavedDate::kEarliest && SavedDate::SameLocalDay(now, LastPopResetTime)) return;
  LastPopResetTime = now;
  PopCount = 0;
  SavedDate::Write(key("LastPopResetTime"), LastPopResetTime);
  // SaveInt also calls Save, which covers the date written just above.
  SaveInt(key, "PopCount", 0);
}

void StagedEventState::SaveInt(const KeyOf& key, const char* field, int value) { staged_event::SaveInt(key(field), value); }

}  // namespace pf

namespace pf::staged_event {

// Pays out once per call and does not touch CurStageReceivePrize, so the caller has to record the
// receipt or the prize stays claimable.
void Grant(const StagePrizeCounts& p) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  PlayerInventory inv = player.Inventory();
  if (p.Coins > 0) {
    inv.SetGold(inv.gold + p.Coins);
    PlayerInventory::ReportGoldGain(CoinGainSource::activity, p.Coins);
  }
  inv.SetRandomPosRocket(inv.randomPosRocket + p.RandomPosRocket);
  inv.SetRandomPosBomb(inv.randomPosBomb + p.RandomPosBomb);
  inv.SetRandomPosBall(inv.randomPosBall + p.RandomPosBall);
  inv.SetHammer(inv.hammer + p.Hammer);
  inv.SetCrossRocket(inv.crossRocket + p.CrossRocket);
  inv.SetFerrisWheel(inv.ferrisWheel + p.FerrisWheel);
  player.SetInventory(inv);
  if (p.InfiniteLifeMinutes > 0) player.AddInfiniteLife(float(p.InfiniteLifeMinutes) / 60.f);
}

// Only the text is multiplied by times; the item's count stays that of a single prize. With 100
// coins and times 2, the line reads "200" but its count is 100.
std::vector<RewardItem> RewardLines(const StagePrizeCounts& p, int times) {
  struct Field {
    int n;
    ItemKind kind;
    const char* icon;
  };
  const Field fields[] = {{p.Coins, ItemKind::gold, "qox_shopItem_Coin"},
                          {p.RandomPosRocket, ItemKind::prop_RandomPosRocket, "qox_shopItem_Rocket"},
                          {p.RandomPosBomb, ItemKind::prop_RandomPosBomb, "qox_shopItem_Bomb"},
                          {p.RandomPosBall, ItemKind::prop_RandomPosBall, "qox_shopItem_ColorBall"},
                          {p.Hammer, ItemKind::prop_hammer, "qox_shopItem_Hammer"},
                          {p.CrossRocket, ItemKind::prop_rocket_cross, "qox_shopItem_CrossRocket"},
                          {p.FerrisWheel, ItemKind::prop_ferrisWheel, "qox_shopItem_FerrisWheel"}};
  std::vector<RewardItem> out;
  for (const Field& f : fields)
    if (f.n != 0) out.push_back({0, f.kind, f.n, f.icon, std::to_string(f.n * times), {}});
  if (p.InfiniteLifeMinutes != 0)
    out.push_back({0, ItemKind::live_Infinite, p.InfiniteLifeMinutes, "qox_heart_Infinite",
                   std::to_string(p.InfiniteLifeMinutes * times) + "m", {}});
  return out;
}

UnixSeconds Local(int y, int mo, int d, int h, int mi, int s) {
  CivilTime c;
  c.year = y, c.month = mo, c.day = d, c.hour = h, c.minute = mi, c.second = s;
  return SavedDate::FromLocalCivil(c);
}

// Both ends are excluded: at the exact second of start or end the answer is false.
bool Inside(UnixSeconds start, UnixSeconds end) {
  const UnixSeconds now = Wall().NowUtc();
  return now > start && now < end;
}

// A date never saved reads as an empty string and becomes kEarliest, the same value the
// constructor sets, so callers can test for "not set".
UnixSeconds ReadDate(const char* key) {
  return Prefs().GetString(key, "").empty() ? SavedDate::kEarliest : SavedDate::Read(key);
}

void SaveInt(const std::string& key, int value) {
  Prefs().SetInt(key, value);
  Prefs().Save();
}

void SaveDate(const std::string& key, UnixSeconds value) {
  SavedDate::Write(key, value);
  Prefs().Save();
}

void SaveText(const std::string& key, const std::string& value) {
  Prefs().SetString(key, value);
  Prefs().Save();
}

int DaysSincePlusOne(UnixSeconds from) {
  const long long days = (Wall().NowUtc() - from) / 86400;
  // Counts full 24-hour spans, not calendar days: 86399 seconds give 1 and 86400 give 2. A start
  // in the future also gives 1, and the cap holds the result to 100001, so a very old date cannot
  // overflow int.
  return int(std::max(0LL, std::min(days, 100000LL))) + 1;
}

void Milestone(const std::string& name) {
  const std::string& token = Platform().Analytics().TokenFor(name);
  // A milestone without a token would go out as a nameless "t_" event.
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

bool GateOpen() { return IsGateOpen(FeatureGate::Seasonal); }

bool CountsInLevelInPlay() {
  const auto& info = GamePlay::mLevelInfo;
  // Without a level in play the answer is false. Levels below the player's current one do not
  // count either: at current level 50, normal level 50 counts and a replay of 49 does not.
  return info && info->kind == LevelKind::normal && info->levelIndex >= ProgressManager::Instance().CurrentLevel();
}

}  // namespace pf::staged_event
