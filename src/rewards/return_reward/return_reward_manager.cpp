/*
 * Keeps one free-time window per start booster, saved as a start and an end time, and turns the
 * wall clock into seconds left. Load builds the entries from the saves, so until it has run
 * lookups find nothing and grants reach no window. SetItemFreeTime extends one booster, while
 * ClaimPrize extends every entry and is gated by a saved flag. Each extension writes to
 * preferences at once, so the entries and the saves stay in step.
 */
#include "rewards/return_reward/return_reward_manager.hpp"

#include <memory>
#include <string>

#include "engine/preferences.hpp"
#include "player/player_data_manager.hpp"
#include "player/saved_values.hpp"
#include "rewards/common/reward_dates.hpp"

namespace pf {
namespace {

std::unique_ptr<ReturnRewardManager>& Slot() {
  static std::unique_ptr<ReturnRewardManager> instance;
  return instance;
}

constexpr ItemKind kKinds[] = {ItemKind::prop_RandomPosRocket, ItemKind::prop_RandomPosBomb, ItemKind::prop_RandomPosBall};

// "KeyStartTime_ReturnRewardManagerprop_RandomPosBomb": the kind's name right after the key.
std::string KeyOf(const char* key, ItemKind kind) { return std::string(key) + std::string(ItemKindName(kind)); }

UnixSeconds Now() { return Wall().NowUtc(); }

}  // namespace

ReturnRewardEntry::ReturnRewardEntry(ItemKind kind) : kind_(kind) {
  start_ = reward_dates::Read(KeyOf(kStartTimeKey, kind));
  end_ = reward_dates::Read(KeyOf(kEndTimeKey, kind));
}

int ReturnRewardEntry::GetRemainingSeconds() const {
  // Read to the fraction so the last second answers 0 and no longer counts as free.
  const double now = Wall().NowUtcExact();
  // The start is inclusive and the end exclusive, so a window that was never saved, or a clock set
  // back before the start, answers -1.
  if (now < static_cast<double>(start_) || now >= static_cast<double>(end_)) return -1;
  return static_cast<int>(static_cast<double>(end_) - now);
}

void ReturnRewardEntry::AddFreeTime(int minutes) {
  // The time left is taken before start_ and end_ are overwritten below, since it is computed from
  // them.
  const int left = GetRemainingSeconds();
  // Only whole minutes carry over into the new window.
  const int carry = left > 0 ? left / 60 : 0;
  const UnixSeconds now = Now();
  start_ = now;
  // With 150 s left and minutes = 15, carry is 2 and the window ends 17 * 60 = 1020 s from now;
  // the odd 30 s are dropped.
  end_ = now + static_cast<UnixSeconds>(minutes + carry) * 60;
  reward_dates::Write(KeyOf(kStartTimeKey, kind_), start_);
  reward_dates::Write(KeyOf(kEndTimeKey, kind_), end_);
  Prefs().Save();
}

ReturnRewardManager& ReturnRewardManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new ReturnRewardManager());
  return *slot;
}

void ReturnRewardManager::ResetInstanceForTest() { Slot().reset(); }

void ReturnRewardManager::Load() {
  canGetPrize_ = ReadSavedCount(kCanGetPrizeKey) == 1 ? 1 : 0;
  // Clearing first lets Load run again without doubling the entries, but pointers obtained from
  // FindEntry before it no longer hold.
  entries_.clear();
  for (ItemKind k : kKinds) entries_.emplace_back(k);
}

ReturnRewardEntry* ReturnRewardManager::FindEntry(ItemKind kind) {
  for (ReturnRewardEntry& e : entries_)
    if (e.Kind() == kind) return &e;
  return nullptr;
}

int ReturnRewardManager::GetRemainingTime(ItemKind kind) {
  const ReturnRewardEntry* e = FindEntry(kind);
  return e ? e->GetRemainingSeconds() : -1;
}

void ReturnRewardManager::SetItemFreeTime(ItemKind kind, int minutes) {
  // Leaving here keeps a running window untouched; AddFreeTime would restart it and drop its odd
  // seconds.
  if (minutes <= 0) return;
  for (ReturnRewardEntry& e : entries_)
    if (e.Kind() == kind) e.AddFreeTime(minutes);
}

void ReturnRewardManager::SetCanGetPrize(int flag) {
  canGetPrize_ = flag;
  Prefs().SetInt(kCanGetPrizeKey, flag);
  Prefs().Save();
}

bool ReturnRewardManager::ClaimPrize(int count) {
  if (canGetPrize_ != 1) return false;
  // A count of 2 gives 1 hour of unlimited lives and 30 free minutes per booster.
  PlayerDataManager::Instance().AddInfiniteLife(static_cast<float>(count) * kPrizeLifeHours);
  for (ReturnRewardEntry& e : entries_) e.AddFreeTime(count * kPrizeFreeMinutes);
  SetCanGetPrize(0);
  return true;
}

}  // namespace pf
