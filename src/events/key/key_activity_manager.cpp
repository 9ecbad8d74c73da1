/*
 * Keeps the state of the weekend key run: when it starts, how long it lasts, how many keys are in
 * and whether the prize is due. LoadState restores it from preferences; TryStart opens a run,
 * OnLevelWin adds keys, and Claim or ExpireIfDone closes it through EndRun. IsValid is the switch
 * the other methods test, and starting, winning and ending write their changes to preferences at
 * once. Start and duration outlive the run, because CanStart uses them to keep a second run out of
 * the same weekend.
 */
#include "events/key/key_activity_manager.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/preferences.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/feature_unlock_config.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

std::unique_ptr<KeyActivityManager>& Slot() {
  static std::unique_ptr<KeyActivityManager> instance;
  return instance;
}

UnixSeconds Now() { return Wall().NowUtc(); }
int Level() { return ProgressManager::Instance().CurrentLevel(); }

// Built from the device's local calendar, so these limits follow the player's own time zone.
UnixSeconds Local(int y, int mo, int d, int h, int mi, int s) {
  CivilTime c;
  c.year = y, c.month = mo, c.day = d, c.hour = h, c.minute = mi, c.second = s;
  return SavedDate::FromLocalCivil(c);
}

// Weekends the keys stayed closed (both ends excluded).
bool InBlackout(UnixSeconds now) {
  const UnixSeconds windows[][2] = {{Local(2019, 12, 20, 0, 0, 0), Local(2019, 12, 22, 23, 59, 59)},
                                    {Local(2019, 12, 27, 0, 0, 0), Local(2019, 12, 29, 23, 59, 59)}};
  for (const auto& w : windows)
    if (now > w[0] && now < w[1]) return true;
  return false;
}

void Milestone(const char* name) {
  const std::string& token = Platform().Analytics().TokenFor(name);
  // A milestone without a token is not tracked.
  if (!token.empty()) Platform().Native().TrackMilestone(token);
}

}  // namespace

KeyActivityManager& KeyActivityManager::Instance() {
  auto& slot = Slot();
  // The constructor is private, which rules out make_unique here.
  if (!slot) slot.reset(new KeyActivityManager());
  return *slot;
}

void KeyActivityManager::ResetInstanceForTest() { Slot().reset(); }

bool KeyActivityManager::Open() const {
  return FeatureUnlockConfig::IsUnlocked(FeatureUnlockConfig::Instance().FeatureUnlockLevels.KeyActivity);
}

// Squeezes the count into the part of the bar from 0.12 to 0.88: 0 keys give 0.12, 5 give 0.5, and
// 10 or more give 0.88.
float KeyActivityManager::BarFill(int keys) {
  return std::clamp(float(keys) / float(kTarget), 0.f, 1.f) * 0.76f + 0.12f;
}

UnixSeconds KeyActivityManager::EndTime() const {
  // An implausible run gets an end long past, so ExpireIfDone can drop it and CanStart is not held
  // up by it.
  if (StartTime - Now() > kFurthestStartSeconds || Duration < 0 || Duration > kLongestRunMinutes) return SavedDate::kEarliest;
  return StartTime + UnixSeconds(Duration) * 60;
}

void KeyActivityManager::LoadState() {
  PreferencesStore& prefs = Prefs();
  StartTime = prefs.GetString(kKeyStartTime, "").empty() ? SavedDate::kEarliest : SavedDate::Read(kKeyStartTime);
  Duration = prefs.GetInt(kKeyDuration, 0);
  Progress = std::max(0, prefs.GetInt(kKeyProgress, 0));
  // Keys from an earlier session count as shown, so they do not fly again after a restart.
  ShownProgress = Progress;
  IsValid = prefs.GetInt(kKeyIsValid, 0) == 1 ? 1 : 0;
  ExpireIfDone();
}

// Leaves StartTime and Duration alone; clearing them would let CanStart open another run on the
// weekend just claimed.
void KeyActivityManager::EndRun() {
  IsValid = 0;
  Progress = ShownProgress = 0;
  Prefs().SetInt(kKeyIsValid, 0);
  Prefs().SetInt(kKeyProgress, 0);
  Prefs().Save();
}

// At the end time a run with 9 keys is closed and its keys are lost, while one with 10 stays valid
// for Claim.
void KeyActivityManager::ExpireIfDone() {
  if (IsValid != 1) return;
  // Ten keys keep the run past its end until the prize is claimed.
  if (Now() >= EndTime() && Progress <= kTarget - 1) EndRun();
}

bool KeyActivityManager::CanStart() const {
  const UnixSeconds now = Now();
  if (InBlackout(now)) return false;
  // A run claimed early still holds the weekend.
  if (now < EndTime()) return false;
  const int day = SavedDate::LocalCivil(now).weekday;
  const int level = Level();
  // Weekdays count from Sunday as 0. Level 99 may start on Saturday only, level 100 on Sunday too,
  // and level 500 also on Friday.
  if (level < kSundayFrom) return day == 6;
  if (level < kFridayFrom) return day == 6 || day == 0;
  return day == 5 || day == 6 || day == 0;
}

int KeyActivityManager::ComputeDurationMinutes() const {
  const UnixSeconds now = Now();
  const UnixSeconds dayEnd = SavedDate::LocalMidnight(now) + 86400 - 1;
  // Whole minutes to 23:59:59, rounded down. At 18:00:00 that is 21599 seconds, so 359 minutes.
  const int m = int((dayEnd - now) / 60);
  if (Level() < kSundayFrom) return m;
  switch (SavedDate::LocalCivil(now).weekday) {
    // From Saturday one more day is added, from Friday two: at 18:00 on Saturday a level 100
    // player gets 359 + 1440 = 1799 minutes, ending on Sunday at 23:59. Below level 100 the run
    // ends on the day it starts.
    case 6: return m + 1440;
    case 5: return Level() >= kFridayFrom ? m + 2880 : m;
    default: return m;
  }
}

void KeyActivityManager::TryStart() {
  // CanStart reads the previous run's StartTime and Duration, so it has to be asked before they
  // are overwritten below.
  if (!Open() || IsValid != 0 || !CanStart()) return;
  IsValid = 1;
  Progress = ShownProgress = 0;
  StartTime = Now();
  Duration = ComputeDurationMinutes();
  PreferencesStore& prefs = Prefs();
  prefs.SetInt(kKeyIsValid, 1);
  prefs.SetInt(kKeyProgress, 0);
  SavedDate::Write(kKeyStartTime, StartTime);
  prefs.SetInt(kKeyDuration, Duration);
  prefs.Save();
  Milestone("2_keyactivity_start");
}

// Returns -1 when locked, not running or past the end. A full run past its end also gives -1 while
// HasPrizeToClaim stays true, so this is no test for a waiting prize.
int KeyActivityManager::GetSecondsLeft() const {
  if (!Open() || IsValid != 1) return -1;
  const UnixSeconds now = Now(), end = EndTime();
  return now >= end ? -1 : int(end - now);
}

bool KeyActivityManager::HasPrizeToClaim() const { return Open() && IsValid == 1 && Progress >= kTarget; }

// Raises Progress but not ShownProgress; the gap is what HasUnshownProgress reports and the map's
// key flight closes. The count is not capped at ten.
void KeyActivityManager::OnLevelWin() {
  if (IsValid != 1) return;
  ++Progress;
  Prefs().SetInt(kKeyProgress, Progress);
  Prefs().Save();
}

// Pays the prizes and ends the run, so a second call finds nothing due and returns an empty list.
// The window takes the returned list for its reward pop-up.
std::vector<EveryDayPrize> KeyActivityManager::Claim() {
  if (!HasPrizeToClaim()) return {};
  const std::vector<EveryDayPrize> prizes = GetPrizeList();
  auto& data = PlayerDataManager::Instance();
  PlayerInventory& inv = data.Inventory();
  for (const EveryDayPrize& p : prizes) {
    // The current list holds coins only: 1200 gold becomes 6200. A new kind of prize needs a case
    // here and an icon in the window's PrizeIcon.
    switch (p.Kind) {
      case ItemKind::gold:
        inv.SetGold(inv.gold + p.Count);
        PlayerInventory::ReportGoldGain(CoinGainSource::activity, p.Count);
        break;
      case ItemKind::prop_hammer: inv.SetHammer(inv.hammer + p.Count); break;
      case ItemKind::prop_RandomPosRocket: inv.SetRandomPosRocket(inv.randomPosRocket + p.Count); break;
      case ItemKind::prop_RandomPosBomb: inv.SetRandomPosBomb(inv.randomPosBomb + p.Count); break;
      case ItemKind::prop_RandomPosBall: inv.SetRandomPosBall(inv.randomPosBall + p.Count); break;
      case ItemKind::prop_rocket_cross: inv.SetCrossRocket(inv.crossRocket + p.Count); break;
      case ItemKind::prop_ferrisWheel: inv.SetFerrisWheel(inv.ferrisWheel + p.Count); break;
      default: break;
    }
  }
  data.SetInventory(inv);
  EndRun();
  Milestone("2_keyactivity_claim");
  return prizes;
}

}  // namespace pf
