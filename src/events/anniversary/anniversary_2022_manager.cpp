/*
 * Runs a staged collecting event in two variants that share this code and the stage table but keep
 * separate saved keys, windows and goal kinds. Pieces collected in a level wait in
 * PendingCollected until CommitLevelCollect adds them to the stage's progress and marks the stage
 * complete at its target. ClaimStagePrize then pays out and moves to the next stage. LoadState has
 * to run before saved progress is used, and most actions do nothing unless IsValid is 1.
 */
#include "events/anniversary/anniversary_2022_manager.hpp"

#include <algorithm>
#include <climits>
#include <memory>

#include "engine/preferences.hpp"
#include "events/common/staged_event.hpp"
#include "frame/services/collect_fly_tip.hpp"
#include "frame/services/feature_links.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/player_services.hpp"

namespace pf {
namespace se = staged_event;
namespace {

std::unique_ptr<Anniversary2022Manager>& Slot() {
  static std::unique_ptr<Anniversary2022Manager> instance;
  return instance;
}

std::unique_ptr<Anniversary2022Manager_NewYear_2023>& NewYearSlot() {
  static std::unique_ptr<Anniversary2022Manager_NewYear_2023> instance;
  return instance;
}

UnixSeconds Now() { return Wall().NowUtc(); }

// Stage table: target and prize; 'H' hammers, 'L' life minutes, 'D' double minutes, 'C' coins,
// 'X' cross rockets, 'W' ferris wheels, 'B' free bomb minutes, 'R' free rocket minutes.
struct StageRow {
  int target;
  char kind;
  int n;
};
// Rows are in play order, and CurStage is a zero-based index into them. The first row reads as
// collect 60, win 1 hammer. Both variants use these rows, with the piece to collect coming from
// the variant.
constexpr StageRow kStageTable[Anniversary2022Manager::kStages] = {
    {60, 'H', 1},    {80, 'L', 60},   {80, 'D', 30},   {300, 'C', 1000}, {60, 'X', 1},    {60, 'W', 1},
    {80, 'B', 60},   {80, 'D', 30},   {600, 'C', 2000}, {200, 'H', 2},   {200, 'X', 2},   {80, 'L', 60},
    {80, 'D', 30},   {900, 'C', 3000}, {200, 'W', 2},   {80, 'R', 60},   {300, 'H', 3},   {80, 'L', 60},
    {80, 'D', 60},   {1500, 'C', 5000}, {80, 'L', 60},  {3000, 'C', 10000}};

AnniversaryStagePrize PrizeOf(char kind, int n) {
  AnniversaryStagePrize p;
  switch (kind) {
    case 'H': p.Hammer = n; break;
    case 'L': p.InfiniteLifeMinutes = n; break;
    case 'D': p.DoubleMinutes = n; break;
    case 'C': p.Coins = n; break;
    case 'X': p.CrossRocket = n; break;
    case 'W': p.FerrisWheel = n; break;
    case 'B': p.FreeBombMinutes = n; break;
    // 'R' lands here, and so would any letter without a case of its own.
    default: p.FreeRocketMinutes = n; break;
  }
  return p;
}

struct FieldLook {
  const char* icon;
  ItemKind kind;
  bool minutes;  // shown as n + "m"
};
// Row order must match AnniversaryStagePrize::Fields(), since both are read with the same index.
// Rockets, bombs and balls appear twice, once as a count and once as free minutes, and differ only
// in the last flag.
constexpr FieldLook kFieldLooks[AnniversaryStagePrize::kFields] = {
    {"qox_shopItem_Coin", ItemKind::gold, false},
    {"qox_shopItem_Rocket", ItemKind::prop_RandomPosRocket, false},
    {"qox_shopItem_Bomb", ItemKind::prop_RandomPosBomb, false},
    {"qox_shopItem_ColorBall", ItemKind::prop_RandomPosBall, false},
    {"qox_shopItem_Hammer", ItemKind::prop_hammer, false},
    {"qox_shopItem_CrossRocket", ItemKind::prop_rocket_cross, false},
    {"qox_shopItem_FerrisWheel", ItemKind::prop_ferrisWheel, false},
    {"qox_heart_Infinite", ItemKind::live_Infinite, true},
    {"qox_shopItem_Rocket", ItemKind::prop_RandomPosRocket, true},
    {"qox_shopItem_Bomb", ItemKind::prop_RandomPosBomb, true},
    {"qox_shopItem_ColorBall", ItemKind::prop_RandomPosBall, true},
    {"qmr_shopItem_Double", ItemKind::anniversary_2022_double, true}};

// A 30 minute prize reads "30m" and 1000 coins read "×1000".
std::string FieldText(int field, int n) {
  return kFieldLooks[field].minutes ? std::to_string(n) + "m" : "\u00D7" + std::to_string(n);
}

CollectTipKind TipKind(AnniversaryCollectKind kind) {
  using K = AnniversaryCollectKind;
  switch (kind) {
    case K::cube_yellow: return CollectTipKind::cube_yellow;
    case K::cube_red: return CollectTipKind::cube_red;
    case K::cube_blue: return CollectTipKind::cube_blue;
    case K::cube_green: return CollectTipKind::cube_green;
    case K::rocket: return CollectTipKind::rocket;
    case K::bomb: return CollectTipKind::bomb;
    case K::colorBall: return CollectTipKind::colorBall;
    case K::rocket_bomb: return CollectTipKind::rocket_Bomb;
    case K::bomb_bomb: return CollectTipKind::bomb_Bomb;
    case K::colorBall_rocket: return CollectTipKind::colorBall_Rocket;
    case K::colorBall_bomb: return CollectTipKind::colorBall_Bomb;
    case K::colorBall_colorBall: return CollectTipKind::doubleBall;
    default: return CollectTipKind::none;
  }
}

// The first string becomes the tail of every saved key, so changing it would cut players off from
// their stored progress. The second identifies the window in OpenStatus.
Anniversary2022Manager::Variant AnniversaryVariant() {
  return {"_Anniversary2022Manager", "qmr_Anniversary2023_12_8_To_12_26", se::Local(2023, 12, 8, 0, 0, 0),
          se::Local(2023, 12, 26, 23, 59, 59), AnniversaryCollectKind::cube_blue, false};
}

Anniversary2022Manager::Variant NewYearVariant() {
  return {"_Anniversary2022_NewYear_2023", "qmr_Anniversary2023_12_27_To_1_2", se::Local(2023, 12, 27, 0, 0, 0),
          se::Local(2024, 1, 2, 23, 59, 59), AnniversaryCollectKind::cube_red, true};
}

}  // namespace

// ---- prize ----

std::array<int, AnniversaryStagePrize::kFields> AnniversaryStagePrize::Fields() const {
  // Index order is shared with kFieldLooks, so a field added or moved here needs the same change
  // there.
  return {Coins,       RandomPosRocket,     RandomPosBomb,     RandomPosBall,   Hammer,          CrossRocket,
          FerrisWheel, InfiniteLifeMinutes, FreeRocketMinutes, FreeBombMinutes, FreeBallMinutes, DoubleMinutes};
}

std::vector<RewardItem> AnniversaryStagePrize::RewardItems() const {
  std::vector<RewardItem> out;
  const auto f = Fields();
  for (int i = 0; i < kFields; ++i)
    if (f[std::size_t(i)] != 0)
      out.push_back({0, kFieldLooks[i].kind, f[std::size_t(i)], kFieldLooks[i].icon, FieldText(i, f[std::size_t(i)]), {}});
  return out;
}

// Shows a single field: if several are set, the last in field order wins. Stage prizes made by
// PrizeOf set just one. With none set, both strings come back empty.
void AnniversaryStagePrize::Display(std::string& icon, std::string& text) const {
  icon.clear(), text.clear();
  const auto f = Fields();
  for (int i = 0; i < kFields; ++i)
    if (f[std::size_t(i)] != 0) icon = kFieldLooks[i].icon, text = FieldText(i, f[std::size_t(i)]);
}

// ---- manager ----

Anniversary2022Manager::Anniversary2022Manager(Variant v) : DoubleEndTime(SavedDate::kEarliest), variant_(std::move(v)) {}

// Created on first use with only its variant set; nothing is loaded here. A reset destroys the
// object, so references taken earlier must not be kept across it.
Anniversary2022Manager& Anniversary2022Manager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new Anniversary2022Manager(AnniversaryVariant()));
  return *slot;
}

void Anniversary2022Manager::ResetInstanceForTest() { Slot().reset(); }

Anniversary2022Manager_NewYear_2023::Anniversary2022Manager_NewYear_2023() : Anniversary2022Manager(NewYearVariant()) {}

Anniversary2022Manager_NewYear_2023& Anniversary2022Manager_NewYear_2023::Instance() {
  auto& slot = NewYearSlot();
  if (!slot) slot.reset(new Anniversary2022Manager_NewYear_2023());
  return *slot;
}

void Anniversary2022Manager_NewYear_2023::ResetInstanceForTest() { NewYearSlot().reset(); }

// RefreshOpenState reads IsValid on this manager and opens nothing while it is 1.
const Anniversary2022Manager& Anniversary2022Manager::Other() const {
  return Anniversary2022Manager_NewYear_2023::Instance();
}

// The New Year run wins when it is valid. Otherwise the main one is returned even if it is not
// open, so callers still need to check IsValid.
Anniversary2022Manager& RunningAnniversary() {
  Anniversary2022Manager& ny = Anniversary2022Manager_NewYear_2023::Instance();
  return ny.IsValid == 1 ? ny : Anniversary2022Manager::Instance();
}

// Gives single pieces only; combination kinds such as rocket_bomb reach AddCollected by a direct
// call. Cubes of other colours and other item types give none, which OnElementCollected drops.
AnniversaryCollectKind Anniversary2022Manager::FromElement(EItemType type, EColorType colour) {
  using K = AnniversaryCollectKind;
  switch (type) {
    case EItemType::rocket: return K::rocket;
    case EItemType::bomb: return K::bomb;
    case EItemType::colorBall: return K::colorBall;
    case EItemType::cube:
      switch (colour) {
        case EColorType::yellow: return K::cube_yellow;
        case EColorType::red: return K::cube_red;
        case EColorType::blue: return K::cube_blue;
        case EColorType::green: return K::cube_green;
        default: return K::none;
      }
    default: return K::none;
  }
}

// For the main variant, "PopCount" becomes "vkt_KeyPopCount_Anniversary2022Manager", while
// "DoubleEndTime" starts with "qmr_Key". These names locate existing saves, so they must stay
// stable.
std::string Anniversary2022Manager::Key(const char* field) const {
  // Every field but the double timer sits under "vkt".
  const char* prefix = std::string_view(field) == "DoubleEndTime" ? "qmr_Key" : "vkt_Key";
  return prefix + std::string(field) + variant_.keySuffix;
}

// Clears first, so it can run again on each load without doubling the stages. Goals and prizes are
// filled together and share one index.
void Anniversary2022Manager::Build() {
  goals_.clear(), prizes_.clear();
  for (const StageRow& r : kStageTable) {
    goals_.push_back({variant_.goalKind, r.target});
    prizes_.push_back(PrizeOf(r.kind, r.n));
  }
}

void Anniversary2022Manager::LoadState() {
  Build();
  LoadStaged(Keys());
  // The double timer has its own prefix and is read apart from the staged fields. Expiry is
  // checked last, once everything is loaded.
  DoubleEndTime = se::ReadDate(Key("DoubleEndTime").c_str());
  CheckExpiry();
}

void Anniversary2022Manager::CheckExpiry() { ExpireAfterEnd(Keys()); }

void Anniversary2022Manager::RefreshOpenState() {
  if (!se::GateOpen() || NoviceStarCompetitionValid() || Other().IsValid == 1) return;
  if (!se::Inside(variant_.start, variant_.end)) return;
  // A window id already in OpenStatus is not opened again, and any IsValid other than 0 also
  // blocks opening.
  if (OpenStatus.find(variant_.windowId) != std::string::npos || IsValid != 0) return;
  if (goals_.empty()) Build();
  SaveOpened(Keys(), variant_.windowId, variant_.end);
}

void Anniversary2022Manager::ResetDailyPopCount() {
  if (!se::GateOpen() || IsValid != 1) return;
  if (CurStage >= kStages && CurStageReceivePrize == 1) return;
  ResetPopsOnNewDay(Keys());
}

// Allows one pop per count: AddPopCount makes this false until PopCount is reset.
bool Anniversary2022Manager::CanPopToday() const { return se::GateOpen() && IsValid == 1 && PopCount < 1; }

void Anniversary2022Manager::OnElementCollected(EItemType type, EColorType colour, int count, int x, int y) {
  const AnniversaryCollectKind kind = FromElement(type, colour);
  if (kind != AnniversaryCollectKind::none) AddCollected(kind, count, x, y);
}

void Anniversary2022Manager::AddCollected(AnniversaryCollectKind kind, int count, int x, int y) {
  if (!se::GateOpen() || IsValid != 1 || count <= 0) return;
  if (!se::CountsInLevelInPlay()) return;
  // Only the current stage's kind counts, and nothing more is gathered once that stage is
  // complete.
  if (kind != GetCurrentStage().Kind || CurStageCompleted == 1) return;
  // Compares before adding because a signed sum past INT_MAX is undefined. With 5 left below the
  // limit, adding 10 stops at INT_MAX.
  PendingCollected = count > INT_MAX - PendingCollected ? INT_MAX : PendingCollected + count;
  const int k = int(kind);
  if (k >= 1 && k <= 12) collect_tips::ShowAtCell(TipKind(kind), count, x, y);
}

void Anniversary2022Manager::CommitLevelCollect() {
  if (IsValid != 1 || PendingCollected < 1) return;
  const int pending = PendingCollected;
  // Committed once: a second call for the same win adds nothing.
  PendingCollected = 0;
  // The timer is read at commit, not when each piece was collected, so the whole pending amount is
  // doubled or none of it. 15 pieces add 30 while it runs.
  const bool doubled = GetDoubleRemainingSeconds() > 0;
  const long long add = doubled ? 2LL * pending : pending;
  // The sum is made in 64 bits and then capped, so it cannot wrap. It is not trimmed to the
  // target: 55 plus 10 on a target of 60 is stored as 65.
  ProgressInCurStage = int(std::min<long long>(INT_MAX, ProgressInCurStage + add));
  // Keeps the amount before doubling, with the doubling as a separate flag, for TakeUnshown to
  // hand over.
  UnshownCollected = pending;
  UnshownDoubled = doubled;
  SaveInt(Keys(), "ProgressInCurStage", ProgressInCurStage);
  // The CurStageCompleted test keeps a stage from being completed and reported twice.
  if (ProgressInCurStage >= GetCurrentStage().Target && CurStageCompleted == 0) {
    SaveCompleted(Keys());
    Platform().Tracking().TrackEvent("winLevel_finish", TrackingProperties{{"winLevel_stage", CurStage + 1},
                                                                           {"UI_showTimeToday", PopCount},
                                                                           {"winLevel_spendTime", se::DaysSincePlusOne(StartTime)}});
  }
}

// Reading clears both values, so the same gain is handed out once; a second call returns 0 and
// false.
int Anniversary2022Manager::TakeUnshown(bool& doubled) {
  doubled = UnshownDoubled;
  const int n = UnshownCollected;
  UnshownCollected = 0;
  UnshownDoubled = false;
  return n;
}

// Returns the paid prize, or an empty one when there is nothing to claim. The prize is copied
// before the stage advances, since CurStage then points at another row.
AnniversaryStagePrize Anniversary2022Manager::ClaimStagePrize() {
  if (!HasPrizeToClaim()) return {};
  const AnniversaryStagePrize prize = GetStagePrize(CurStage);
  StagePrizeCounts counts;
  counts.Coins = prize.Coins, counts.RandomPosRocket = prize.RandomPosRocket, counts.RandomPosBomb = prize.RandomPosBomb;
  counts.RandomPosBall = prize.RandomPosBall, counts.Hammer = prize.Hammer, counts.CrossRocket = prize.CrossRocket;
  counts.FerrisWheel = prize.FerrisWheel, counts.InfiniteLifeMinutes = prize.InfiniteLifeMinutes;
  // Covers the counted items and life minutes. Free booster minutes and double time have no place
  // in these counts and are handled below.
  se::Grant(counts);
  const auto& freeMinutes = Services().startFreeMinutes;
  const std::pair<int, ItemKind> free[] = {{prize.FreeRocketMinutes, ItemKind::prop_RandomPosRocket},
                                           {prize.FreeBombMinutes, ItemKind::prop_RandomPosBomb},
                                           {prize.FreeBallMinutes, ItemKind::prop_RandomPosBall}};
  for (const auto& [minutes, kind] : free)
    if (minutes > 0 && freeMinutes) freeMinutes(kind, minutes);
  if (prize.DoubleMinutes > 0) {
    // A lapsed timer restarts from now, otherwise the minutes would be added to a past time and
    // partly or wholly lost. A running one is extended: 10 minutes left plus 30 gives 40.
    if (DoubleEndTime < Now()) DoubleEndTime = Now();
    DoubleEndTime += UnixSeconds(prize.DoubleMinutes) * 60;
    SavedDate::Write(Key("DoubleEndTime"), DoubleEndTime);
  }
  // Must be set before MoveToNextStage, which refuses to advance without it. The reports below
  // also come before the move so that they name the claimed stage.
  CurStageReceivePrize = 1;
  se::SaveInt(Key("CurStageReceivePrize"), 1);
  // Only the first four stages report a milestone, numbered from 1: index 0 sends
  // "anniversary_stage1_claim".
  if (CurStage >= 0 && CurStage <= 3) se::Milestone("anniversary_stage" + std::to_string(CurStage + 1) + "_claim");
  Platform().Tracking().TrackEvent("winLevel_rewards", TrackingProperties{{"winLevel_stage", CurStage + 1}});
  MoveToNextStage();
  return prize;
}

bool Anniversary2022Manager::CanMoveToNextStage() const {
  return se::GateOpen() && CurStage < kStages && IsValid == 1 && CurStageCompleted == 1 && CurStageReceivePrize == 1;
}

void Anniversary2022Manager::MoveToNextStage() {
  if (CanMoveToNextStage()) SaveNextStage(Keys());
}

void Anniversary2022Manager::AddPopCount() {
  ++PopCount;
  se::SaveInt(Key("PopCount"), PopCount);
}

// Returns an empty goal for an index outside the table, which includes every index before Build
// has run.
AnniversaryStageGoal Anniversary2022Manager::GetStage(int index) const {
  if (index < 0 || index >= int(goals_.size())) return {};
  return goals_[std::size_t(index)];
}

AnniversaryStagePrize Anniversary2022Manager::GetStagePrize(int index) const {
  if (index < 0 || index >= int(prizes_.size())) return {};
  return prizes_[std::size_t(index)];
}

// Returns -1 when the event is not running or the end is reached, and otherwise at least 1, so
// callers can test for more than 0. Double time therefore stops counting with the event, even if
// its own end is later.
int Anniversary2022Manager::SecondsUntil(UnixSeconds end) const {
  if (!se::GateOpen() || IsValid != 1) return -1;
  const UnixSeconds now = Now();
  if (now >= end) return -1;
  return int(std::min<long long>(INT_MAX, end - now));
}

int Anniversary2022Manager::GetRemainingSeconds() const { return SecondsUntil(EndTime); }
int Anniversary2022Manager::GetDoubleRemainingSeconds() const { return SecondsUntil(DoubleEndTime); }

// Stores the number as given, without a cap or completion check; the target is next compared when
// a level's pieces are committed.
void Anniversary2022Manager::SetProgress(int n) {
  ProgressInCurStage = n;
  se::SaveInt(Key("ProgressInCurStage"), n);
}

}  // namespace pf
