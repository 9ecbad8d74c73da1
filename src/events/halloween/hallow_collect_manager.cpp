/*
 * Runs the yearly Halloween collect event: counts won levels, decides when a run opens and closes,
 * and grants four stage prizes in order. LoadState fills the fields from the preferences store and
 * RefreshOpenState starts a run; both need the process-wide instance from Instance. Fields and
 * saved keys change together, so a restart resumes where the player stopped. Claims move
 * HasGetPrizeCount forward, and that one number selects the next target, prize and milestone.
 * CloseIfDone ends the run after the last claim, or after the end time once no reached stage is
 * waiting.
 */
#include "events/halloween/hallow_collect_manager.hpp"

#include <memory>

#include "engine/preferences.hpp"
#include "events/halloween/halloween_pack_manager.hpp"
#include "frame/services/feature_gate.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

// Above this current level at opening the shorter targets apply.
constexpr int kShortTargetsAbove = 99;
// Indexed by the zero-based stage being claimed, so the order must follow GetStagePrizes.
constexpr const char* kClaimMilestones[HallowCollectManager::kStages] = {
    "2_hallowcollect_claim1", "2_hallowcollect_claim2", "2_hallowcollect_claim3", "2_hallowcollect_claim4"};

// A function-local holder that can be emptied: after a test reset the next Instance call builds a
// manager with default fields, which needs LoadState again.
std::unique_ptr<HallowCollectManager>& Slot() {
  static std::unique_ptr<HallowCollectManager> instance;
  return instance;
}

bool GateOpen() { return IsGateOpen(FeatureGate::Seasonal); }

// The year is taken from the local calendar, so the once-a-year rule follows the player's own New
// Year.
std::string ThisYear() { return std::to_string(SavedDate::LocalCivil(Wall().NowUtc()).year); }

void SaveInt(const char* key, int value) { Prefs().SetInt(key, value); }

}  // namespace

HallowCollectManager& HallowCollectManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new HallowCollectManager());
  return *slot;
}

void HallowCollectManager::ResetInstanceForTest() { Slot().reset(); }

// HasPrizeToClaim indexes this list by claims made and the window divides by its last entry, so it
// must keep kStages ascending, non-zero values.
std::vector<int> HallowCollectManager::GetTargets() const {
  if (Type == 1) return {10, 20, 30, 50};
  return {10, 30, 60, 100};
}

// The window's prize bubbles read this same table, so what is promised and what is granted cannot
// drift apart. A new kind here also needs a case in ClaimPrize, and a field in HallowStageGrant to
// reach the reward pop-up.
std::vector<EveryDayPrize> HallowCollectManager::GetStagePrizes(int claimed) {
  switch (claimed) {
    case 0: return {{ItemKind::gold, 100}, {ItemKind::prop_RandomPosRocket, 1}, {ItemKind::prop_RandomPosBomb, 1}};
    case 1: return {{ItemKind::gold, 200}, {ItemKind::prop_RandomPosRocket, 1}, {ItemKind::prop_RandomPosBomb, 1}};
    case 2: return {{ItemKind::gold, 500}, {ItemKind::prop_RandomPosRocket, 1}, {ItemKind::prop_RandomPosBomb, 1}};
    case 3: return {{ItemKind::gold, 1000}, {ItemKind::prop_hammer, 1}, {ItemKind::prop_RandomPosBomb, 1}};
    default: return {};
  }
}

void HallowCollectManager::LoadState() {
  PreferencesStore& prefs = Prefs();
  IsValid = prefs.GetInt(kKeyIsValid, 0) == 1 ? 1 : 0;
  EndTime = prefs.GetString(kKeyEndTime, "").empty() ? SavedDate::kEarliest : SavedDate::Read(kKeyEndTime);
  PrizeStatus = prefs.GetString(kKeyPrizeStatus, "");
  PopCount = prefs.GetInt(kKeyPopCount, 0);
  Type = prefs.GetInt(kKeyType, 0) == 1 ? 1 : 0;
  Progress = ShownProgress = prefs.GetInt(kKeyProgress, 0);
  HasGetPrizeCount = prefs.GetInt(kKeyHasGetPrizeCount, 0);
  // Runs last because it judges the loaded fields: a run that expired while the game was off is
  // closed here unless a reached stage still waits.
  CloseIfDone();
}

void HallowCollectManager::RefreshOpenState() {
  // PrizeStatus holds the years with a claim, so a year found in it blocks a new run. A run
  // already open is left alone, which keeps its progress from being reset.
  if (!GateOpen() || PrizeStatus.find(ThisYear()) != std::string::npos || IsValid == 1 ||
      !HalloweenPackManager::IsInHalloweenDates())
    return;
  IsValid = 1;
  EndTime = HalloweenPackManager::ThisYearsEnd();
  PopCount = 0;
  // Decided once and saved, so targets do not shift when the player levels up mid-event: level 99
  // gets the 100-pumpkin track, level 100 the 50-pumpkin one.
  Type = ProgressManager::Instance().CurrentLevel() > kShortTargetsAbove ? 1 : 0;
  Progress = ShownProgress = 0;
  HasGetPrizeCount = 0;
  SaveInt(kKeyIsValid, 1);
  SavedDate::Write(kKeyEndTime, EndTime);
  SaveInt(kKeyPopCount, 0);
  SaveInt(kKeyType, Type);
  SaveInt(kKeyProgress, 0);
  SaveInt(kKeyHasGetPrizeCount, 0);
  Prefs().Save();
}

bool HallowCollectManager::HasPrizeToClaim() const {
  // The range test must come before the lookup, since a saved count of 4 would index past the four
  // targets. With one claim made on type 0, the next stage is due from progress 30.
  if (!GateOpen() || IsValid != 1 || HasGetPrizeCount < 0 || HasGetPrizeCount >= kStages) return false;
  return Progress >= GetTargets()[std::size_t(HasGetPrizeCount)];
}

void HallowCollectManager::CloseIfDone() {
  if (!GateOpen() || IsValid != 1) return;
  const bool allClaimed = HasGetPrizeCount >= kStages;
  // A stage reached before the end can still be claimed after it.
  const bool over = Wall().NowUtc() > EndTime && !HasPrizeToClaim();
  if (allClaimed || over) Close();
}

// PrizeStatus is left as it is, because it has to outlast the run to keep a claimed year shut.
void HallowCollectManager::Close() {
  IsValid = 0;
  Progress = ShownProgress = 0;
  HasGetPrizeCount = 0;
  SaveInt(kKeyIsValid, 0);
  SaveInt(kKeyProgress, 0);
  SaveInt(kKeyHasGetPrizeCount, 0);
  Prefs().Save();
}

// ShownProgress stays behind on purpose; the gap is what has yet to be shown, until
// SyncShownProgress closes it.
void HallowCollectManager::AddProgress() {
  ++Progress;
  SaveInt(kKeyProgress, Progress);
  Prefs().Save();
}

bool HallowCollectManager::CanPop() const { return GateOpen() && IsValid == 1 && !ShownThisRun; }

// ShownThisRun is not saved, so CanPop allows one pop-up per start of the game, while PopCount
// lives on in the preferences.
void HallowCollectManager::MarkPopped() {
  ShownThisRun = true;
  ++PopCount;
  SaveInt(kKeyPopCount, PopCount);
  Prefs().Save();
}

// Returns -1 when there is nothing to count down, including the exact second of EndTime.
long long HallowCollectManager::GetRemainingSeconds() const {
  const UnixSeconds now = Wall().NowUtc();
  if (!GateOpen() || IsValid != 1 || now >= EndTime) return -1;
  return EndTime - now;
}

HallowStageGrant HallowCollectManager::ClaimPrize() {
  HallowStageGrant out;
  if (!HasPrizeToClaim()) return out;
  const int stage = HasGetPrizeCount;
  PlayerDataManager& player = PlayerDataManager::Instance();
  // All prizes are added to a local copy and handed back in one SetInventory call below; returning
  // before it would lose them.
  PlayerInventory inv = player.Inventory();
  for (const EveryDayPrize& p : GetStagePrizes(stage)) {
    switch (p.Kind) {
      case ItemKind::gold:
        inv.SetGold(inv.gold + p.Count);
        PlayerInventory::ReportGoldGain(CoinGainSource::activity, p.Count);
        out.Gold += p.Count;
        break;
      case ItemKind::prop_RandomPosRocket: inv.SetRandomPosRocket(inv.randomPosRocket + p.Count), out.Rocket += p.Count; break;
      case ItemKind::prop_RandomPosBomb: inv.SetRandomPosBomb(inv.randomPosBomb + p.Count), out.Bomb += p.Count; break;
      case ItemKind::prop_RandomPosBall: inv.SetRandomPosBall(inv.randomPosBall + p.Count); break;
      case ItemKind::prop_hammer: inv.SetHammer(inv.hammer + p.Count), out.Hammer += p.Count; break;
      case ItemKind::prop_rocket_cross: inv.SetCrossRocket(inv.crossRocket + p.Count); break;
      case ItemKind::prop_ferrisWheel: inv.SetFerrisWheel(inv.ferrisWheel + p.Count); break;
      default: break;
    }
  }
  player.SetInventory(inv);
  HasGetPrizeCount = stage + 1;
  SaveInt(kKeyHasGetPrizeCount, HasGetPrizeCount);
  const std::string year = ThisYear();
  // One entry per year: the first claim appends it and the other three find it already there.
  if (PrizeStatus.find(year) == std::string::npos) {
    PrizeStatus += year + ",";
    Prefs().SetString(kKeyPrizeStatus, PrizeStatus);
  }
  Prefs().Save();
  const std::string& token = Platform().Analytics().TokenFor(kClaimMilestones[stage]);
  if (!token.empty()) Platform().Native().TrackMilestone(token);
  // Comes after the count is raised, so the fourth claim closes the run at once. The local stage
  // and out stay valid although Close resets the fields.
  CloseIfDone();
  return out;
}

}  // namespace pf
