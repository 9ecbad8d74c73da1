#pragma once
#include "engine/clock.hpp"

namespace pf {

class PlatformBridge;

// When the player first ran the game, how often and on how many days it has started since;
// reports first-week return days and the day 1/3/7/14 retention events.
class AppOpenCountManager {
 public:
  explicit AppOpenCountManager(PlatformBridge& bridge) : bridge_(bridge) {}
  void Load();

  bool IsNewPlayer() const { return is_new_player_ != 0; }
  UnixSeconds GetFirstRunTime() const { return first_run_time_; }
  int AppOpenCount() const { return app_open_count_; }
  int OpenDayCount() const { return open_day_count_; }
  int DayNum() const { return day_num_; }
  bool IsFirstOpen() const { return app_open_count_ == 1; }
  // A clock set back before the first run holds none of the windows.
  bool IsInFirst24Hours() const;
  bool IsInFirstWeek() const;
  bool IsInDays5To7() const;
  bool IsInDay6() const;
  bool IsInDay7() const;
  bool IsOnSecondCalendarDay() const;
  bool IsPastFirstCalendarDay() const;
  int GetDayIndex() const;

 private:
  long long Elapsed() const;
  void UpdateDayNum();
  void SendStartDayMilestone();
  void ScheduleWelcomeNotification();
  void ScheduleReturnNotifications();
  void ScheduleChristmasPushes();
  PlatformBridge& bridge_;
  UnixSeconds first_run_time_ = 0, last_open_time_ = 0;
  int is_new_player_ = 0, app_open_count_ = 0, open_day_count_ = 0, day_num_ = 0, has_push_ = 0;
};

}  // namespace pf
