/*
 * Keeps the wheel's rules and saved counters behind one manager that is created on first use. Load
 * fills the slots and reads the counters and dates, so it has to run before a prize can be looked
 * up; the setters change memory and preferences together. A spin asks DrawSlot for an index from
 * the weight table and hands it to GrantPrize. The strategy decides the coin price and whether a
 * video may be offered, and it stays C until LoadStrategy reads the remote value.
 */
#include "rewards/wheels/turn_table_manager.hpp"

#include <memory>

#include "engine/preferences.hpp"
#include "frame/app_random.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/saved_values.hpp"
#include "rewards/common/milestone_counter.hpp"
#include "rewards/common/reward_dates.hpp"
#include "rewards/common/reward_grant.hpp"

namespace pf {
namespace {

std::unique_ptr<TurnTableManager>& Slot() {
  static std::unique_ptr<TurnTableManager> instance;
  return instance;
}

struct SlotRow {
  ItemKind kind;
  int count;
  const char* icon;
  int threshold;  // cumulative: the slot takes rolls below it not taken by an earlier slot
};
// Thresholds must rise and end at kTotalWeight. A slot's chance is its threshold minus the one
// before: 1, 16, 16, 16, 20, 16, 12 and 3 out of 100, so widening one slot shifts all thresholds
// after it.
constexpr SlotRow kSlots[TurnTableManager::kSlotCount] = {
    {ItemKind::gold, 5000, "qox_shopItem_Coin", 1},
    {ItemKind::prop_RandomPosRocket, 1, "qox_shopItem_Rocket", 17},
    {ItemKind::prop_RandomPosBomb, 1, "qox_shopItem_Bomb", 33},
    {ItemKind::prop_RandomPosBall, 1, "qox_shopItem_ColorBall", 49},
    {ItemKind::pet_power, 1, "qox_shopItem_Power", 69},
    {ItemKind::prop_hammer, 1, "qox_shopItem_Hammer", 85},
    {ItemKind::live_Infinite, 30, "qox_heart_Infinite", 97},
    {ItemKind::gold, 1000, "qox_shopItem_Coin", 100},
};
// Strategy B's price rises with the day's coin spins.
constexpr int kStepPrices[] = {300, 500, 1000, 1500, 5000};
constexpr int kPriceA = 1000, kPriceC = 300;

UnixSeconds Now() { return Wall().NowUtc(); }

}  // namespace

TurnTableManager& TurnTableManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new TurnTableManager());
  return *slot;
}

// References taken from Instance earlier become invalid; the next call builds a blank manager that
// needs Load again.
void TurnTableManager::ResetInstanceForTest() { Slot().reset(); }

void TurnTableManager::Load() {
  lastReset_ = reward_dates::Read(kLastResetTimeKey);
  lastAdShow_ = reward_dates::Read(kLastAdShowTimeKey);
  dailyShowCount_ = ReadSavedCount(kDailyShowCountKey);
  dailyCoinSpinCount_ = ReadSavedCount(kDailyCoinSpinCountKey);
  totalAdsCount_ = ReadSavedCount(kTotalAdsCountKey);
  // Cleared first so that a second Load does not double the list; ids equal the table index.
  slots_.clear();
  for (int i = 0; i < kSlotCount; ++i) slots_.push_back({i, kSlots[i].kind, kSlots[i].count, kSlots[i].icon, {}});
}

// Case-sensitive; an empty or unknown text falls back to C.
ETurnTableStrategy TurnTableManager::ParseStrategy(const std::string& text) {
  if (text == "A") return ETurnTableStrategy::A;
  if (text == "B") return ETurnTableStrategy::B;
  return ETurnTableStrategy::C;
}

void TurnTableManager::LoadStrategy() { strategy_ = ParseStrategy(Platform().Native().GetRemoteString(kStrategyName)); }

void TurnTableManager::ResetDailyCounts() {
  const UnixSeconds now = Now();
  if (now < lastReset_) return;
  // Compares calendar days, not 24 hours: a reset at 23:50 is followed by another at 00:10.
  if (SavedDate::SameLocalDay(now, lastReset_)) return;
  SetDailyShowCount(0);
  SetDailyCoinSpinCount(0);
  lastReset_ = now;
  reward_dates::Write(kLastResetTimeKey, now);
}

const TurnTableSlot* TurnTableManager::GetSlot(int id) const {
  for (const TurnTableSlot& s : slots_)
    if (s.id == id) return &s;
  return nullptr;
}

// Takes the first threshold strictly above the roll: 0 gives slot 0, 1 to 16 give slot 1, 17 gives
// slot 2, 97 to 99 give slot 7.
int TurnTableManager::SlotForRoll(int roll) {
  for (int i = 0; i < kSlotCount; ++i)
    if (kSlots[i].threshold > roll) return i;
  return kSlotCount - 1;
}

int TurnTableManager::DrawSlot() const { return SlotForRoll(AppRandomBelow(kTotalWeight)); }

void TurnTableManager::GrantPrize(int slotId, TurnTableSpinKind) const {
  const TurnTableSlot* slot = GetSlot(slotId);
  if (!slot) return;
  GrantRewards({{slot->kind, slot->count}}, CoinGainSource::wheel);
}

int TurnTableManager::GetSpinPrice() const {
  switch (strategy_) {
    case ETurnTableStrategy::A: return kPriceA;
    case ETurnTableStrategy::B: {
      // Indexed by the coin spins already made today: none costs 300, two cost 1000, and from four
      // on the price stays 5000.
      const int n = dailyCoinSpinCount_;
      return n >= 0 && n < int(std::size(kStepPrices)) ? kStepPrices[n] : kStepPrices[std::size(kStepPrices) - 1];
    }
    case ETurnTableStrategy::C: break;
  }
  return kPriceC;
}

// Strategies A and B have no limit here. C needs both a count below the daily maximum and a gap
// longer than the frequency since the last offer.
bool TurnTableManager::IsAdSpinAvailable() const {
  if (strategy_ != ETurnTableStrategy::C) return true;
  NativeBridge& native = Platform().Native();
  const int maxTimes = native.GetRemoteInt(kMaxTimeName);
  const int frequency = native.GetRemoteInt(kFrequencyName);
  if (dailyShowCount_ >= maxTimes) return false;
  // A negative gap always passes, also when the clock was set back behind the last offer.
  if (frequency < 0) return true;
  return Now() - lastAdShow_ > frequency;
}

void TurnTableManager::MarkAdShown() {
  lastAdShow_ = Now();
  reward_dates::Write(kLastAdShowTimeKey, lastAdShow_);
}

void TurnTableManager::SetDailyShowCount(int n) {
  dailyShowCount_ = n;
  Prefs().SetInt(kDailyShowCountKey, n);
}

void TurnTableManager::SetDailyCoinSpinCount(int n) {
  dailyCoinSpinCount_ = n;
  Prefs().SetInt(kDailyCoinSpinCountKey, n);
}

void TurnTableManager::SetTotalAdsCount(int n) {
  totalAdsCount_ = n;
  Prefs().SetInt(kTotalAdsCountKey, n);
  // Looks at the new total alone, so callers must raise it by one; a jump from 2 to 4 would miss
  // the report for 3.
  if (milestone_counter::IsReported(n))
    Platform().Analytics().TrackAttributionAndDesignEvent("Roulette_Video_RV_" + std::to_string(n));
}

}  // namespace pf
