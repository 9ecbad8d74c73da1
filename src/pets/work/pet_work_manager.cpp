/*
 * Keeps each pet's job as a small saved state machine and turns finished jobs into gold.
 * RefreshWork builds the table and loads every row from preferences; from then on Start, Cancel,
 * ClaimReward and the speed-up calls change a row in memory and save it at once. The state is not
 * stored but worked out on demand from the working flag, the start time, the speed-up flag and the
 * pet's lock. Happiness belongs to PetInfo and gold to PlayerDataManager, so a job only moves
 * amounts in and out of them.
 */
#include "pets/work/pet_work_manager.hpp"

#include "engine/preferences.hpp"
#include "frame/services/sdk_time_manager.hpp"
#include "pets/pet_manager.hpp"
#include "platform/analytics/attribution_counters.hpp"
#include "platform/native/rewarded_video_availability.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"
#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {
namespace {
constexpr int kFirstWorkPlacement = 23, kLastWorkPlacement = 30;
}  // namespace

PetWorkInfo::PetWorkInfo(PetType type, int minutes, int gold, int happyCost, std::string nameKey, std::string picKey)
    : mPetType(type), mGold(gold), mGoldHigh(gold), mHappyCost(happyCost), mWorkMinutes(minutes),
      mNameKey(std::move(nameKey)), mPicKey(std::move(picKey)) {}

std::string PetWorkInfo::Key(const char* prefix) const { return std::string(prefix) + PetTypeName(mPetType); }

// Flags count as set only when the saved value is exactly 1.
void PetWorkInfo::Load() {
  PreferencesStore& p = Prefs();
  mIsWorking = p.GetInt(Key(kIsWorkingPrefix), 0) == 1 ? 1 : 0;
  const std::string start = Key(kStartTimePrefix);
  // An unreadable start would count as long finished and pay for nothing: the pet is free.
  if (mIsWorking == 1 && !SavedDate::Has(start)) mIsWorking = 0;
  mStartTime = SavedDate::Has(start) ? SavedDate::Read(start) : SavedDate::kEarliest;
  mTimeOffset = p.GetInt(Key(kTimeSpanPrefix), 0);
  mHasSpeedUp = p.GetInt(Key(kHasSpeedUpPrefix), 0) == 1 ? 1 : 0;
  mHasPopSpeedUp = p.GetInt(Key(kHasPopSpeedUpPrefix), 0) == 1 ? 1 : 0;
}

PetInfo* PetWorkInfo::Pet() const { return PetManager::Instance().FindPetByType(mPetType); }

bool PetWorkInfo::IsUnlocked() const {
  const PetInfo* pet = Pet();
  return pet && pet->IsUnlocked();
}

// A pet that cannot be found has no happiness to spend, just as IsUnlocked reports it as locked.
bool PetWorkInfo::HasEnoughHappiness(int amount) const {
  const PetInfo* pet = Pet();
  return pet && pet->mHappyNum >= amount;
}

UnixSeconds PetWorkInfo::GetServerNow() const {
  // Re-read each time: a server time that arrives later in the run corrects the offset.
  const int offsetNow = SDKTimeManager::Instance().GetTimeOffsetMinutes();
  // Offsets are in minutes. If today's offset is 60 more than the one kept at the start, an hour
  // (3600 seconds) is taken off the local time.
  return Wall().NowUtc() + UnixSeconds(mTimeOffset - offsetNow) * 60;
}

// A 30-minute job ends 1800 seconds after its start, or 1200 seconds after it once sped up.
UnixSeconds PetWorkInfo::End() const {
  return mStartTime + UnixSeconds(mWorkMinutes) * 60 - (mHasSpeedUp == 1 ? UnixSeconds(mSpeedUpMinutes) * 60 : 0);
}

bool PetWorkInfo::IsFinished() const { return IsUnlocked() && mIsWorking == 1 && GetServerNow() >= End(); }

// The order of the tests matters: a finished job must be recognised before the speed-up offer is
// considered. For a 30-minute job the offer opens at minute 20, and a job already sped up is
// finished by then, so it is not offered again.
PetWorkState PetWorkInfo::GetState() const {
  if (!IsUnlocked()) return PetWorkState::isLock;
  if (IsFinished()) return PetWorkState::canGetPrize;
  if (mIsWorking != 1) return PetWorkState::isFree;
  if (GetServerNow() < mStartTime + UnixSeconds(mWorkMinutes - mSpeedUpMinutes) * 60) return PetWorkState::canCancel;
  return Platform().Availability().IsAvailable(kVideoKey) ? PetWorkState::canSpeedUp : PetWorkState::canCancel;
}

float PetWorkInfo::GetProgress() const {
  if (mIsWorking != 1) return 0;
  // Whole minutes only: 12 minutes 50 seconds into a 30-minute job gives 12/30 = 0.4, or 22/30
  // with the speed-up. The result is not capped, so an overdue job goes above 1.
  const long long minutes = (GetServerNow() - mStartTime) / 60 + (mHasSpeedUp == 1 ? mSpeedUpMinutes : 0);
  return float(minutes) / float(mWorkMinutes);
}

// A free pet reports its full time. An overdue job reports zero or less, so callers should test
// the state first.
long long PetWorkInfo::GetRemainingSeconds() const {
  if (mIsWorking != 1) return (long long)mWorkMinutes * 60;
  const long long done = (GetServerNow() - mStartTime) + (mHasSpeedUp == 1 ? mSpeedUpMinutes * 60 : 0);
  return (long long)mWorkMinutes * 60 - done;
}

int PetWorkInfo::GetRewardGold() const {
  return ProgressManager::Instance().CurrentLevel() < kHighPayFromIndex ? mGold : mGoldHigh;
}

void PetWorkInfo::SaveWorking() {
  Prefs().SetInt(Key(kIsWorkingPrefix), mIsWorking);
  Prefs().Save();
}

bool PetWorkInfo::Start() {
  PetInfo* pet = Pet();
  if (!pet || GetState() != PetWorkState::isFree || !HasEnoughHappiness(mHappyCost)) return false;
  mIsWorking = 1;
  mStartTime = Wall().NowUtc();
  SavedDate::Write(Key(kStartTimePrefix), mStartTime);
  // The start time and the offset belong together: GetServerNow compares the offset of this moment
  // with the later one.
  mTimeOffset = SDKTimeManager::Instance().GetTimeOffsetMinutes();
  Prefs().SetInt(Key(kTimeSpanPrefix), mTimeOffset);
  // Cancel and ClaimReward leave the speed-up flags as they are, so they must be cleared here or
  // the new job would begin already shortened.
  mHasSpeedUp = mHasPopSpeedUp = 0;
  Prefs().SetInt(Key(kHasSpeedUpPrefix), 0);
  Prefs().SetInt(Key(kHasPopSpeedUpPrefix), 0);
  SaveWorking();
  pet->SetHappyNum(pet->mHappyNum - mHappyCost);
  return true;
}

bool PetWorkInfo::Cancel() {
  PetInfo* pet = Pet();
  // Only a running work gives its happiness back, and only once.
  if (!pet || mIsWorking != 1 || IsFinished()) return false;
  // The flag falls before the happiness is returned, so a repeated call stops at the check above.
  // A finished job is refused too and stays claimable.
  mIsWorking = 0;
  SaveWorking();
  pet->SetHappyNum(pet->mHappyNum + mHappyCost);
  return true;
}

int PetWorkInfo::ClaimReward() {
  if (!IsFinished()) return 0;
  const int coins = GetRewardGold();
  PlayerDataManager& data = PlayerDataManager::Instance();
  PlayerInventory inv = data.Inventory();
  inv.SetGold(inv.gold + coins);
  data.SetInventory(inv);
  PlayerInventory::ReportGoldGain(CoinGainSource::activity, coins);
  // Clearing the flag makes IsFinished false, which is what keeps a second claim from paying
  // again.
  mIsWorking = 0;
  SaveWorking();
  Platform().Counters().PetWorkGold().AddGold(coins);
  return coins;
}

bool PetWorkInfo::SetHasSpeedUp() {
  if (mIsWorking != 1 || mHasSpeedUp == 1) return false;
  mHasSpeedUp = 1;
  Prefs().SetInt(Key(kHasSpeedUpPrefix), 1);
  Prefs().Save();
  return true;
}

// True once per job, and only while the offer stands; Start arms it again.
bool PetWorkInfo::MarkSpeedUpPopped() {
  if (GetState() != PetWorkState::canSpeedUp || mHasPopSpeedUp != 0) return false;
  mHasPopSpeedUp = 1;
  Prefs().SetInt(Key(kHasPopSpeedUpPrefix), 1);
  Prefs().Save();
  return true;
}

void PetWorkManager::RefreshWork() {
  // Rebuilding the list invalidates every PetWorkInfo pointer handed out before, so holders must
  // fetch theirs again.
  mWorkList.clear();
  struct Row {
    PetType type;
    int minutes, gold, cost;
    const char* name;
    const char* pic;
  };
  static const Row kTable[] = {
      {PetType::cat, 30, 200, 10, "Pet_Cat_Name", "PetWork-Cat"},
      {PetType::little_panda, 45, 300, 15, "Pet_Panda_Name", "PetWork-Little-Panda"},
      {PetType::pig, 15, 100, 5, "Pet_Pig_Name", "PetWork-Pig"},
      {PetType::woodpecker, 15, 100, 5, "Pet_Woodpecker_Name", "PetWork-Woodpecker"},
      {PetType::dog, 30, 200, 10, "Pet_Dog_Name", "PetWork-Dog"},
      {PetType::tortoise, 60, 400, 20, "Pet_Tortoise_Name", "PetWork-Tortoise"},
      {PetType::flamingo, 45, 300, 15, "Pet_Flamingo_Name", "PetWork-Flamingo"},
  };
  for (const Row& r : kTable) {
    mWorkList.emplace_back(r.type, r.minutes, r.gold, r.cost, r.name, r.pic);
    mWorkList.back().Load();
  }
}

PetWorkInfo* PetWorkManager::FindWorkByPetType(PetType type) {
  for (PetWorkInfo& w : mWorkList)
    if (w.mPetType == type) return &w;
  return nullptr;
}

std::vector<PetWorkInfo*> PetWorkManager::GetSortedWorkList() {
  std::vector<PetWorkInfo*> out;
  for (PetWorkInfo& w : mWorkList)
    if (w.IsUnlocked()) out.push_back(&w);
  for (PetWorkInfo& w : mWorkList)
    if (!w.IsUnlocked()) out.push_back(&w);
  return out;
}

bool PetWorkManager::HasFinishedWork() const {
  if (ProgressManager::Instance().CurrentLevel() <= kClaimAllAfterIndex) return false;
  for (const PetWorkInfo& w : mWorkList)
    if (w.IsFinished()) return true;
  return false;
}

int PetWorkManager::ClaimAllRewards() {
  int total = 0;
  // ClaimReward returns 0 for a job that is not finished, so the sum holds only what was paid.
  for (PetWorkInfo& w : mWorkList) total += w.ClaimReward();
  return total;
}

bool PetWorkManager::OnSpeedUpVideoRewarded(int placement) {
  if (placement < kFirstWorkPlacement || placement > kLastWorkPlacement) return false;
  // Placement 23 is pet type 1 and 30 is type 8. The range is wider than the seven-row table, so a
  // lookup may find no job and the call then returns false.
  PetWorkInfo* work = FindWorkByPetType(PetType(placement - 22));
  return work && work->SetHasSpeedUp();
}

}  // namespace pf
