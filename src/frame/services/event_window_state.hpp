#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/clock.hpp"

namespace pf {

// Whether one dated event runs: opened at most once per date window, on a map entry inside the
// window, and closed again once its end has come. Each window's id stays in the open record
// after the run ended, so a clock set back into it never opens it a second time. Members that
// pop a window count the pops of the run, and those with a daily reset zero the count on the
// first map entry of each new calendar day.
class EventWindowState {
 public:
  // The period may open from this current level index on (the Christmas periods).
  static constexpr int kUnlockLevel = 30;
  // A missing or unreadable date reads as the earliest date, so a stored running flag ends at once.
  static constexpr UnixSeconds kEarliest = -62135596800;  // 0001-01-01T00:00:00Z

  struct Keys {
    const char* isValid;
    const char* endTime;
    const char* openRecord;
    const char* popCount = nullptr;           // members that pop a window
    const char* popCountResetTime = nullptr;  // members whose pop count resets daily
    const char* activityId = nullptr;         // notice members that keep the id of their run
  };
  // Device local time; both bounds are exclusive.
  struct DateWindow {
    CivilTime startsAfter;
    CivilTime endsBefore;
    std::string id;
  };
  // Which of the record and the pop count an opening writes first.
  enum class OpenOrder { recordThenPopCount, popCountThenRecord };
  struct Rules {
    std::vector<DateWindow> windows;  // scanned in order; the first holding now applies
    std::function<bool()> openGate;   // empty: the current level reaches `unlockLevel`
    std::function<bool()> blocked;    // another feature that keeps this one shut while it holds
    std::function<bool()> popGate;    // also gates the daily reset and the seconds left; empty: always
    OpenOrder order = OpenOrder::recordThenPopCount;
    bool expireOnLoad = true;
    // The feature's own resets of an opening, written before the one flush.
    std::function<void()> onOpen;
    // A run that ends only once now is past its end (not at it), and stays open while
    // `holdOpen` holds (a prize still waiting); `onExpire` writes the feature's resets of an end.
    bool endsAfterEnd = false;
    std::function<bool()> holdOpen{};
    std::function<void()> onExpire{};
  };
  enum class Phase { notOpened, running, ended };

  EventWindowState(Keys keys, DateWindow window, std::function<bool()> blocked);
  EventWindowState(Keys keys, Rules rules);
  virtual ~EventWindowState() = default;

  void Load();
  void CheckExpire();
  void RefreshOpenState();
  void ResetDailyIfNewDay();
  bool CanPopToday() const;
  void IncPopCount();
  // Whole seconds to the end, or -1 when the pop gate fails, no run is open or the end has come.
  int GetLeftSeconds() const;
  int IsOpen() const { return isValid; }
  // The window that holds now: its end (UTC) and id; else now and "".
  bool TryGetCurrentWindow(UnixSeconds& end, std::string& id) const;
  Phase GetPhase() const;
  bool PopGateOpen() const { return !rules_.popGate || rules_.popGate(); }

  const Keys& GetKeys() const { return keys_; }
  int unlockLevel = kUnlockLevel;
  UnixSeconds endTime = kEarliest;
  std::string openRecord;
  int isValid = 0;
  int popCount = 0;
  UnixSeconds popCountResetTime = kEarliest;
  std::string activityId;

 private:
  Keys keys_;
  Rules rules_;
};

}  // namespace pf
