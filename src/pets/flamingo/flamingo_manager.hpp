#pragma once
#include "engine/clock.hpp"
#include "frame/singleton.hpp"
#include "pets/pet_info.hpp"

namespace pf {

// The flamingo is never unlocked by a level: it is given away once the player has passed 19
// levels, from the second login day on. Before that the offer only pops once a day.
class FlamingoManager : public Singleton<FlamingoManager> {
 public:
  static constexpr const char* kUnlockedKey = PetInfo::kFlamingoUnlockedKey;  // the pet reads it too
  static constexpr const char* kResetTimeKey = "zvk_KeyPopCountResetTime_FlamingoManager";
  static constexpr const char* kPopCountKey = "zvk_KeyPopCount_FlamingoManager";
  static constexpr int kFromIndex = 19;

  void LoadSaved();
  bool HasUnlocked() const { return mHasUnlock == 1; }
  // Get is on offer: past the level threshold, not taken, on a later login day than the first.
  bool CanOfferUnlock() const;
  // The daily pop before Get is on offer.
  bool ShouldAutoPop() const;
  bool IsEntryVisible() const;
  void AddPopCount();
  void SetUnlocked();
  // A new day starts a new pop count (never a day that lies before the stored one).
  void ResetDailyPops();

  int mHasUnlock = 0;
  int mPopCount = 0;
  UnixSeconds mPopCountResetTime = 0;

 private:
  friend class Singleton<FlamingoManager>;
  FlamingoManager() = default;
  bool Offered() const;
};

}  // namespace pf
