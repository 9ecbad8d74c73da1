#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "frame/singleton.hpp"
#include "pets/pet_type.hpp"

namespace pf {

class PetInfo;

enum class PetWorkState : std::int32_t { isLock = 0, isFree = 1, canCancel = 2, canSpeedUp = 3, canGetPrize = 4 };

// One pet's work: away for a fixed time, back with coins. Time is measured on the server's
// clock (the local clock plus the offset saved at the start, minus today's offset), so moving
// the phone's clock does not shorten it.
class PetWorkInfo {
 public:
  static constexpr const char* kIsWorkingPrefix = "zvk_KeyPetIsWorking_";
  static constexpr const char* kStartTimePrefix = "zvk_KeyPetWorkStartTime_";
  static constexpr const char* kTimeSpanPrefix = "zvk_KeyPetWorkTimeSpan_";
  static constexpr const char* kHasSpeedUpPrefix = "zvk_KeyHasSpeedUp_";
  static constexpr const char* kHasPopSpeedUpPrefix = "zvk_KeyHasPopSpeedUp_";
  static constexpr int kSpeedUpMinutes = 10;
  static constexpr int kHighPayFromIndex = 500;
  static constexpr const char* kVideoKey = "tryagain";

  PetWorkInfo(PetType type, int minutes, int gold, int happyCost, std::string nameKey, std::string picKey);
  // Reads the five keys; a start time that cannot be read leaves the pet free, never finished.
  void Load();

  bool IsUnlocked() const;
  bool HasEnoughHappiness(int amount) const;
  bool IsFinished() const;
  PetWorkState GetState() const;
  float GetProgress() const;
  long long GetRemainingSeconds() const;
  UnixSeconds GetServerNow() const;
  bool IsAvailableForPlay() const { return mIsWorking != 1 || IsFinished(); }
  int GetRewardGold() const;
  // Starts only a free pet's work and cancels only a running one; false when nothing changed.
  bool Start();
  bool Cancel();
  // The coins of a finished work, added to the wallet; 0 (and nothing changed) otherwise.
  int ClaimReward();
  // The video skipped the last ten minutes: only for a running work, once.
  bool SetHasSpeedUp();
  bool MarkSpeedUpPopped();

  PetType mPetType;
  int mIsWorking = 0;
  UnixSeconds mStartTime = 0;
  int mTimeOffset = 0;
  int mGold, mGoldHigh, mHappyCost, mWorkMinutes;
  int mSpeedUpMinutes = kSpeedUpMinutes;
  int mHasSpeedUp = 0, mHasPopSpeedUp = 0;
  std::string mNameKey, mPicKey;

 private:
  std::string Key(const char* prefix) const;
  PetInfo* Pet() const;
  UnixSeconds End() const;
  void SaveWorking();
};

class PetWorkManager : public Singleton<PetWorkManager> {
 public:
  // Pets unlock the claim-all button and the speed-up counts past this level index.
  static constexpr int kClaimAllAfterIndex = 24;

  // Builds the work table from its save keys; after the pets have loaded.
  void RefreshWork();
  PetWorkInfo* FindWorkByPetType(PetType type);
  // Unlocked pets first, each group in table order.
  std::vector<PetWorkInfo*> GetSortedWorkList();
  bool HasFinishedWork() const;
  int ClaimAllRewards();
  // A completed speed-up video of placement petWork_dog (23) … petWork_littlePanda (30).
  bool OnSpeedUpVideoRewarded(int placement);
  const std::vector<PetWorkInfo>& Works() const { return mWorkList; }

 private:
  friend class Singleton<PetWorkManager>;
  PetWorkManager() = default;
  std::vector<PetWorkInfo> mWorkList;
};

}  // namespace pf
