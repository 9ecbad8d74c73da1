/*
 * Keeps the saved state of the deep-sea run and of the notice before it, and decides when each may
 * open, end or pay. A run goes from StartEvent through AddProgress to either ClaimPrize, which
 * pays, or CloseEvent, which does not; both end in SaveRunEnd. PrizeType selects the prize table,
 * and prizes_ and trackPoints_ are built from it, so BuildPrizes must follow each change of
 * PrizeType. Changes are written to the preferences as they happen, while ShownProgress lives only
 * in memory.
 */
#include "events/deep_sea/deep_sea_manager.hpp"

#include <algorithm>
#include <memory>

#include "engine/preferences.hpp"
#include "events/common/dated_offer.hpp"
#include "frame/services/feature_gate.hpp"
#include "platform/saved_date.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {

// The instance sits in a resettable slot so that a test can drop it. References taken from
// Instance() before a reset are dead afterwards.
std::unique_ptr<DeepSeaManager>& Slot() {
  static std::unique_ptr<DeepSeaManager> instance;
  return instance;
}

std::unique_ptr<DeepSeaNoticeManager>& NoticeSlot() {
  static std::unique_ptr<DeepSeaNoticeManager> instance;
  return instance;
}

bool GateOpen() { return IsGateOpen(FeatureGate::Seasonal); }

UnixSeconds Local(int y, int mo, int d, int h, int mi, int s) {
  CivilTime c;
  c.year = y, c.month = mo, c.day = d, c.hour = h, c.minute = mi, c.second = s;
  return SavedDate::FromLocalCivil(c);
}

// Both dates are in local time, so the run begins and ends with the player's own midnight.
UnixSeconds RunStart() { return Local(2021, 11, 1, 0, 0, 0); }
UnixSeconds RunEnd() { return Local(2021, 11, 14, 23, 59, 59); }

bool Inside(UnixSeconds start, UnixSeconds end) {
  const UnixSeconds now = Wall().NowUtc();
  // Both bounds are excluded: at exactly 23:59:59 on the last day the run is already outside its
  // dates, which agrees with IsEnded's >=.
  return now > start && now < end;
}

// A date that was never saved reads as kEarliest, which RefreshDailyFreeCount takes as "no try
// granted yet".
UnixSeconds ReadDate(const char* key) {
  return Prefs().GetString(key, "").empty() ? SavedDate::kEarliest : SavedDate::Read(key);
}

// One prize of a table: 'C' coins, 'R' rockets, 'B' bombs, 'H' hammers, 'X' cross rockets,
// 'W' ferris wheels, 'L' minutes of infinite lives.
DeepSeaPrize P(char kind, int n) {
  DeepSeaPrize p;
  switch (kind) {
    case 'C': p.Gold = n; break;
    case 'R': p.Rocket = n; break;
    case 'B': p.Bomb = n; break;
    case 'H': p.Hammer = n; break;
    case 'X': p.CrossRocket = n; break;
    case 'W': p.FerrisWheel = n; break;
    // Any letter without a case ends up here; the tables use 'L'.
    default: p.InfiniteLifeMinutes = n; break;
  }
  return p;
}

std::string Times(int n) { return "\u00D7" + std::to_string(n); }

}  // namespace

// ---- prize ----

std::vector<DeepSeaTrackPoint> DeepSeaPrize::GetPrizeText() const {
  struct Field {
    int n;
    const char* icon;
    ItemKind kind;
  };
  // This order is the order of the displayed lines. Infinite lives follow separately because their
  // text is minutes, such as 15m, not a times sign with a count.
  const Field fields[] = {{Gold, "qox_shopItem_Coin", ItemKind::gold},
                          {Rocket, "qox_shopItem_Rocket", ItemKind::prop_RandomPosRocket},
                          {Bomb, "qox_shopItem_Bomb", ItemKind::prop_RandomPosBomb},
                          {ColorBall, "qox_shopItem_ColorBall", ItemKind::prop_RandomPosBall},
                          {Hammer, "qox_shopItem_Hammer", ItemKind::prop_hammer},
                          {CrossRocket, "qox_shopItem_CrossRocket", ItemKind::prop_rocket_cross},
                          {FerrisWheel, "qox_shopItem_FerrisWheel", ItemKind::prop_ferrisWheel}};
  std::vector<DeepSeaTrackPoint> lines;
  for (const Field& f : fields)
    if (f.n != 0) lines.push_back({f.icon, Times(f.n), f.kind, f.n});
  if (InfiniteLifeMinutes != 0)
    lines.push_back({"qox_heart_Infinite", std::to_string(InfiniteLifeMinutes) + "m", ItemKind::live_Infinite,
                     InfiniteLifeMinutes});
  return lines;
}

void DeepSeaPrize::Add(const DeepSeaPrize& o) {
  Gold += o.Gold, Rocket += o.Rocket, Bomb += o.Bomb, ColorBall += o.ColorBall, Hammer += o.Hammer;
  CrossRocket += o.CrossRocket, FerrisWheel += o.FerrisWheel, InfiniteLifeMinutes += o.InfiniteLifeMinutes;
}

// ---- run ----

DeepSeaManager& DeepSeaManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new DeepSeaManager());
  return *slot;
}

void DeepSeaManager::ResetInstanceForTest() { Slot().reset(); }

// Types 2 and 3 share the odd points and differ only in the coins on the even ones.
std::vector<DeepSeaPrize> DeepSeaManager::PrizeTable(int prizeType) {
  std::vector<DeepSeaPrize> t;
  if (prizeType == 2 || prizeType == 3) {
    // Odd points: hammers, cross rockets and ferris wheels in turn, 2, then 4, then 6 of each.
    const int coins2[] = {500, 500, 1000, 1000, 1500, 2000, 2500};
    const int coins3[] = {500, 1000, 2000, 3000, 4000, 5000};
    for (int point = 1; point <= kPoints; ++point) {
      // Numbers the pairs of points: 1 and 2 give 0, 29 and 30 give 14.
      const int j = (point - 1) / 2;
      if (point % 2 == 1) {
        // Point 7 has j = 3, so it gives 4 hammers; point 17 has j = 8, so it gives 6 ferris
        // wheels.
        t.push_back(P("HXW"[j % 3], j < 3 ? 2 : j < 6 ? 4 : 6));
      } else if (prizeType == 2) {
        // The array covers j up to 6, which is point 14; from point 16 on the amount stays at
        // 3000, and the test keeps the index in range.
        t.push_back(P('C', j < 7 ? coins2[j] : 3000));
      } else {
        // Six amounts reach point 12; from point 14 on it is 6000.
        t.push_back(P('C', j < 6 ? coins3[j] : 6000));
      }
    }
    return t;
  }
  // Exactly 15 prizes must stand here, as the loop goes on at point 16. There, point 18 gives (18
  // - 16) / 2 = 1, so cross rockets, and point 22 gives 3 % 3 = 0, hammers again.
  t = {P('R', 2),    P('B', 2), P('L', 15),   P('H', 2), P('C', 500),  P('X', 2), P('C', 1000), P('W', 2),
       P('C', 1500), P('H', 4), P('C', 2000), P('X', 4), P('C', 2500), P('W', 4), P('C', 3000)};
  // From point 16: hammers, cross rockets and ferris wheels (4 each) between 3000 coins.
  for (int point = 16; point <= kPoints; ++point)
    t.push_back(point % 2 == 1 ? P('C', 3000) : P("HXW"[((point - 16) / 2) % 3], 4));
  return t;
}

// Since each table point has one non-zero field, it yields one line, and trackPoints_ has the same
// indexes as prizes_. A point with two prizes would shift all the lines after it.
void DeepSeaManager::BuildPrizes() {
  prizes_ = PrizeTable(PrizeType);
  trackPoints_.clear();
  for (const DeepSeaPrize& p : prizes_)
    for (DeepSeaTrackPoint& line : p.GetPrizeText()) trackPoints_.push_back(std::move(line));
}

void DeepSeaManager::LoadState() {
  PreferencesStore& prefs = Prefs();
  // Any stored value other than 1 counts as no run.
  IsValid = prefs.GetInt(kKeyIsValid, 0) == 1 ? 1 : 0;
  EndTime = ReadDate(kKeyEndTime);
  OpenStatus = prefs.GetString(kKeyOpenStatus, "");
  // A stored 45 becomes 30 and a negative value 0, so Progress always fits the table.
  Progress = std::clamp(prefs.GetInt(kKeyProgress, 0), 0, kPoints);
  // Points from earlier sessions count as already animated.
  ShownProgress = Progress;
  PrizeType = prefs.GetInt(kKeyPrizeType, 1);
  BuildPrizes();
  FreeCount = std::max(0, prefs.GetInt(kKeyFreeCount, 0));
  LastResetTime = ReadDate(kKeyLastResetTime);
}

// The comma belongs to the search, so an id that is only the beginning of a longer recorded one
// does not match.
bool DeepSeaManager::Recorded() const { return OpenStatus.find(std::string(kWindowId) + ",") != std::string::npos; }

// Marks the run's dates as used once they have passed. After that no new run can start, even if
// the device clock is set back into the dates.
void DeepSeaManager::RecordOpenStatus() {
  if (Wall().NowUtc() <= RunEnd() || Recorded()) return;
  OpenStatus += std::string(kWindowId) + ",";
  Prefs().SetString(kKeyOpenStatus, OpenStatus);
  Prefs().Save();
}

bool DeepSeaManager::IsInEventDates() const { return Inside(RunStart(), RunEnd()); }

bool DeepSeaManager::IsEnded() const { return Wall().NowUtc() >= EndTime; }

void DeepSeaManager::ExpireIfOver() {
  // A run with at least one point stays valid past its end, so that MustClaim can still bring up
  // the payout.
  if (IsValid == 1 && IsEnded() && Progress < 1) CloseEvent();
}

void DeepSeaManager::RefreshDailyFreeCount() {
  if (!GateOpen() || !IsInEventDates()) return;
  const UnixSeconds now = Wall().NowUtc();
  // Any other day, also one before the last, grants the try once: the stored day moves to today.
  if (LastResetTime != SavedDate::kEarliest && SavedDate::SameLocalDay(now, LastResetTime)) return;
  LastResetTime = now;
  SavedDate::Write(kKeyLastResetTime, now);
  // The count is set to 1, not raised, so unused tries do not pile up over the days.
  SetFreeCount(1);
}

bool DeepSeaManager::CanStart() const { return GateOpen() && IsInEventDates() && IsValid == 0 && !Recorded(); }

// Stricter than CanStart: without a free try the offer does not pop up by itself, though a start
// may still be allowed.
bool DeepSeaManager::CanAutoPopStart(bool fatherDayPackValid) const {
  return GateOpen() && fatherDayPackValid && IsInEventDates() && IsValid == 0 && FreeCount >= 1 && !Recorded();
}

void DeepSeaManager::StartEvent() {
  // The same conditions as CanStart, tested again at the moment of starting, so an offer left open
  // past the end date starts nothing. FreeCount is not touched here; using up the try is the
  // caller's part.
  if (!GateOpen() || !IsInEventDates() || Recorded() || IsValid != 0) return;
  PreferencesStore& prefs = Prefs();
  IsValid = 1;
  // The end is the fixed date, so a run started late is shorter.
  EndTime = RunEnd();
  Progress = ShownProgress = 0;
  const int level = ProgressManager::Instance().CurrentLevel();
  // Level 199 gets table 1, 200 to 999 table 2, and 1000 table 3. The choice is saved, so passing
  // a limit during the run does not change the prizes.
  PrizeType = level < 200 ? 1 : level < 1000 ? 2 : 3;
  prefs.SetInt(kKeyIsValid, 1);
  SavedDate::Write(kKeyEndTime, EndTime);
  prefs.SetInt(kKeyProgress, 0);
  prefs.SetInt(kKeyPrizeType, PrizeType);
  BuildPrizes();
  prefs.Save();
}

void DeepSeaManager::SetFreeCount(int count) {
  FreeCount = std::max(0, count);
  Prefs().SetInt(kKeyFreeCount, FreeCount);
  Prefs().Save();
}

// True means a run is on, not that a point was gained: at 30 Progress stays put. ShownProgress is
// left behind so the track can tell which points are new.
bool DeepSeaManager::AddProgress() {
  if (IsValid == 0) return false;
  Progress = std::min(Progress + 1, kPoints);
  Prefs().SetInt(kKeyProgress, Progress);
  Prefs().Save();
  return true;
}

void DeepSeaManager::SaveRunEnd() {
  IsValid = 0;
  Progress = ShownProgress = 0;
  Prefs().SetInt(kKeyIsValid, 0);
  Prefs().SetInt(kKeyProgress, 0);
  Prefs().Save();
}

void DeepSeaManager::CloseEvent() {
  if (IsValid == 1) SaveRunEnd();
}

// Adds up the first `count` prizes; 3 in table 1 gives 2 rockets, 2 bombs and 15 minutes of lives.
// Zero or less gives an empty prize, and a count beyond the table stops at its end.
DeepSeaPrize DeepSeaManager::GetPrize(int count) const {
  DeepSeaPrize sum;
  for (int i = 0; i < count && i < int(prizes_.size()); ++i) sum.Add(prizes_[std::size_t(i)]);
  return sum;
}

// Does not test whether a claim is due; callers decide that. With no points it pays nothing but
// still ends the run.
DeepSeaPrize DeepSeaManager::ClaimPrize() {
  // Must be summed before SaveRunEnd, which sets Progress to 0.
  const DeepSeaPrize total = GetPrize(Progress);
  PlayerDataManager& player = PlayerDataManager::Instance();
  // A working copy: the amounts reach the player only through SetInventory below.
  PlayerInventory inv = player.Inventory();
  inv.SetGold(inv.gold + total.Gold);
  inv.SetRandomPosRocket(inv.randomPosRocket + total.Rocket);
  inv.SetRandomPosBomb(inv.randomPosBomb + total.Bomb);
  inv.SetRandomPosBall(inv.randomPosBall + total.ColorBall);
  inv.SetHammer(inv.hammer + total.Hammer);
  inv.SetCrossRocket(inv.crossRocket + total.CrossRocket);
  inv.SetFerrisWheel(inv.ferrisWheel + total.FerrisWheel);
  player.SetInventory(inv);
  // Converted from minutes to hours, so 15 becomes 0.25.
  if (total.InfiniteLifeMinutes > 0) player.AddInfiniteLife(float(total.InfiniteLifeMinutes) / 60.0f);
  SaveRunEnd();
  return total;
}

// All 30 points force the claim even before the end date; fewer do so only after it. A run with 12
// points inside the dates goes on.
bool DeepSeaManager::MustClaim() const { return IsValid == 1 && (Progress >= kPoints || (IsEnded() && Progress > 0)); }

// ---- notice ----

DeepSeaNoticeManager& DeepSeaNoticeManager::Instance() {
  auto& slot = NoticeSlot();
  if (!slot) slot.reset(new DeepSeaNoticeManager());
  return *slot;
}

void DeepSeaNoticeManager::ResetInstanceForTest() { NoticeSlot().reset(); }

void DeepSeaNoticeManager::LoadState() {
  PreferencesStore& prefs = Prefs();
  IsValid = prefs.GetInt(kKeyIsValid, 0) == 1 ? 1 : 0;
  EndTime = ReadDate(kKeyEndTime);
  OpenRecord = prefs.GetString(kKeyOpenRecord, "");
  PopCount = prefs.GetInt(kKeyPopCount, 0);
  // Comes last because it judges the fields just loaded.
  ExpireIfOver();
}

void DeepSeaNoticeManager::ExpireIfOver() { dated_offer::ExpireIfEnded(Keys(), State()); }

void DeepSeaNoticeManager::RefreshOpenState() {
  if (!GateOpen()) return;
  // The notice closes one second before midnight, when the run's own dates begin.
  dated_offer::OpenInWindow(Keys(), State(), kWindowId, Local(2021, 10, 25, 0, 0, 0), Local(2021, 10, 31, 23, 59, 59));
}

// Keys and State are filled by position, so both lists must keep the same order: valid flag, end,
// record, pop count.
DatedOfferKeys DeepSeaNoticeManager::Keys() { return {kKeyIsValid, kKeyEndTime, kKeyOpenRecord, kKeyPopCount}; }
DatedOfferState DeepSeaNoticeManager::State() { return {IsValid, EndTime, OpenRecord, PopCount}; }

// The dates are not tested here, so ExpireIfOver and RefreshOpenState must have run first for
// IsValid to be current.
bool DeepSeaNoticeManager::CanPop() const { return GateOpen() && IsValid == 1 && PopCount < 1; }

// Saved at once, so the notice does not pop again after a restart.
void DeepSeaNoticeManager::AddPopCount() {
  ++PopCount;
  Prefs().SetInt(kKeyPopCount, PopCount);
  Prefs().Save();
}

}  // namespace pf
