/*
 * Runs the flowers' growth timers and pays out their rewards. Load builds the reward table and the
 * flowers, and RefreshAll then works out which are unlocked and reads their saved ready times.
 * Receive pays a ready flower and starts its next round. What is saved is the moment a flower
 * becomes ready, not the time left, so flowers keep growing while the game is closed.
 */
#include "rewards/flower_farm/flower_farm_manager.hpp"

#include <climits>
#include <memory>

#include "engine/preferences.hpp"
#include "platform/saved_date.hpp"
#include "player/progress_manager.hpp"
#include "player/saved_values.hpp"
#include "rewards/common/reward_grant.hpp"

namespace pf {
namespace {

// Held by pointer so that the test reset can destroy the manager and the next Instance call makes
// a new one.
std::unique_ptr<FlowerFarmManager>& Slot() {
  static std::unique_ptr<FlowerFarmManager> instance;
  return instance;
}

UnixSeconds Now() { return Wall().NowUtc(); }

}  // namespace

bool FlowerFarmFlowerSave::IsUnlocked() const {
  if (unlockByCash && Prefs().GetInt(UnlockByCashKey(), 0) != 0) return true;
  return ProgressManager::Instance().CurrentLevel() >= unlockLevel;
}

void FlowerFarmFlower::Refresh() {
  unlocked = definition.IsUnlocked();
  // A locked flower gets no timer; the first refresh that finds it unlocked starts one.
  if (!unlocked) return;
  const std::string key = definition.EndTimeKey();
  if (Prefs().GetString(key, "").empty()) {
    RestartTimer();
    return;
  }
  // An unreadable time is replaced by a fresh one and written back, so the flower grows again.
  if (auto t = ReadSavedDate(key)) readyTime = *t;
  else RestartTimer();
}

bool FlowerFarmFlower::IsReady() const { return unlocked && Now() > readyTime; }

int FlowerFarmFlower::GetSecondsLeft() const {
  const UnixSeconds now = Now();
  // -1 stands both for a locked flower and for one whose time is up, so callers must check
  // unlocked to tell them apart.
  if (!unlocked || now >= readyTime) return -1;
  return static_cast<int>(readyTime - now);
}

void FlowerFarmFlower::RestartTimer() {
  // Widened before the multiplication, so the seconds are computed in the larger type; 10 minutes
  // add 600.
  readyTime = Now() + static_cast<UnixSeconds>(definition.growMinutes) * 60;
  SavedDate::Write(definition.EndTimeKey(), readyTime);
  Prefs().Save();
}

bool FlowerFarmReward::IsEmpty() const {
  return coins == 0 && rocket == 0 && bomb == 0 && colourBall == 0 && hammer == 0 && crossRocket == 0 &&
         ferrisWheel == 0 && infiniteMinutes == 0;
}

FlowerFarmManager& FlowerFarmManager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new FlowerFarmManager());
  return *slot;
}

void FlowerFarmManager::ResetInstanceForTest() { Slot().reset(); }

void FlowerFarmManager::Load() {
  BuildRewards();
  BuildFlowers();
}

void FlowerFarmManager::BuildRewards() {
  rewards_.clear();
  for (int i = 0; i < 6; ++i) {
    FlowerFarmReward r;
    r.index = i;
    // Runs from 500 coins at index 0 to 3000 at index 5. Receive uses the flower's id as this
    // index, so the ids below must match it.
    r.coins = 500 * (i + 1);
    rewards_.push_back(r);
  }
}

void FlowerFarmManager::BuildFlowers() {
  // id, grow minutes, unlock level, by cash, product
  definitions_ = {{0, 10, 1, false, 0},  {1, 20, 10, false, 0},  {2, 30, 30, false, 0},
                  {3, 40, 50, false, 0}, {4, 50, 100, false, 0}, {5, 60, INT_MAX, true, 55}};
  flowers_.clear();
  for (const FlowerFarmFlowerSave& d : definitions_) {
    FlowerFarmFlower f;
    f.definition = d;
    // Stays in place while the flower is locked; IsReady tests unlocked first, so this early time
    // doesn't make it ready.
    f.readyTime = SavedDate::kEarliest;
    flowers_.push_back(f);
  }
  RefreshAll();
}

void FlowerFarmManager::RefreshAll() {
  for (FlowerFarmFlower& f : flowers_) f.Refresh();
}

// The pointer leads into flowers_ and is invalid once BuildFlowers has rebuilt the list.
FlowerFarmFlower* FlowerFarmManager::FindFlower(int id) {
  for (FlowerFarmFlower& f : flowers_)
    if (f.definition.id == id) return &f;
  return nullptr;
}

bool FlowerFarmManager::HasReadyFlower() const {
  for (const FlowerFarmFlower& f : flowers_)
    if (f.IsReady()) return true;
  return false;
}

bool FlowerFarmManager::AnyUnlocked() const {
  for (const FlowerFarmFlower& f : flowers_)
    if (f.unlocked) return true;
  return false;
}

FlowerFarmReward FlowerFarmManager::Receive(int id) {
  FlowerFarmFlower* f = FindFlower(id);
  // An unknown id or a flower still growing pays nothing and gives an empty reward.
  if (!f || !f->IsReady()) return {};
  const FlowerFarmReward r = id >= 0 && id < static_cast<int>(rewards_.size()) ? rewards_[static_cast<std::size_t>(id)]
                                                                             : FlowerFarmReward{};
  std::vector<GrantLine> lines;
  const std::pair<ItemKind, int> parts[] = {{ItemKind::gold, r.coins},
                                            {ItemKind::prop_RandomPosRocket, r.rocket},
                                            {ItemKind::prop_RandomPosBomb, r.bomb},
                                            {ItemKind::prop_RandomPosBall, r.colourBall},
                                            {ItemKind::prop_hammer, r.hammer},
                                            {ItemKind::prop_rocket_cross, r.crossRocket},
                                            {ItemKind::prop_ferrisWheel, r.ferrisWheel},
                                            {ItemKind::live_Infinite, r.infiniteMinutes}};
  for (const auto& [kind, count] : parts)
    if (count > 0) lines.push_back({kind, count});
  GrantRewards(lines, CoinGainSource::activity);
  // Makes the flower unready again, so a second call straight after pays nothing. Flower 2, for
  // instance, pays 1500 coins and then grows for 30 minutes.
  f->RestartTimer();
  return r;
}

}  // namespace pf
