#pragma once
#include <functional>
#include <string>

#include "engine/clock.hpp"

namespace pf {

// Whether one seasonal period runs: opened at most once, on a map entry inside its date window,
// and closed again once its end has passed. The period's id stays in the open record after it
// ended, so a clock set back into the window never opens it a second time.
class EventWindowState {
 public:
  // The period may open from this current level index on.
  static constexpr int kUnlockLevel = 30;

  struct Keys {
    const char* isValid;
    const char* endTime;
    const char* openRecord;
  };
  // Device local time; both bounds are exclusive.
  struct DateWindow {
    CivilTime startsAfter;
    CivilTime endsBefore;
    const char* id;
  };
  enum class Phase { notOpened, running, ended };

  // `blocked`: another period or feature that keeps this one from opening while it holds.
  EventWindowState(Keys keys, DateWindow window, std::function<bool()> blocked);

  void Load();
  void CheckExpire();
  void RefreshOpenState();
  int IsOpen() const { return isValid; }
  // Whether now lies inside the date window; then its end (UTC) and id, else now and "".
  bool TryGetCurrentWindow(UnixSeconds& end, std::string& id) const;
  Phase GetPhase() const;

  const Keys& GetKeys() const { return keys_; }
  int unlockLevel = kUnlockLevel;
  UnixSeconds endTime = kEarliest;
  std::string openRecord;
  int isValid = 0;

 private:
  // A missing or unreadable end reads as the earliest date, so a stored running flag ends at once.
  static constexpr UnixSeconds kEarliest = -62135596800;  // 0001-01-01T00:00:00Z
  Keys keys_;
  DateWindow window_;
  std::function<bool()> blocked_;
};

}  // namespace pf
