#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/clock.hpp"

namespace pf {

enum class NotificationId : int {
  none = 0,
  star_tournament = 1,
  new_player_tip = 2,
  user_enter_game = 3,
  christmas_1 = 4,
  christmas_2,
  christmas_3,
  christmas_4,
  christmas_5,
  christmas_6,
  christmas_7,
  christmas_8 = 11,
};

const char* NotificationIdName(NotificationId id);

struct LocalNotification {
  std::string title, body;
  UnixSeconds time = 0;
};

struct ScheduledNotification {
  int id = -1;
  NotificationId notificationId = NotificationId::none;
  std::string kind;  // which request handed it over ("daily", "ranking", "event", "list")
  std::string title, text;
  UnixSeconds time = 0;
  bool cancelled = false;
};

// What the game asks to remind the player of. Nothing reaches the phone's notification
// service in this build: requests are kept and listed (the desktop and the driver show them).
class LocalNotificationScheduler {
 public:
  void Load() {}
  void ScheduleRankingReminder(const std::string& title, const std::string& text, UnixSeconds time);
  void ScheduleDailyReminder(const std::string& title, const std::string& text, UnixSeconds time);
  void ScheduleList(const std::vector<LocalNotification>& list);
  void ScheduleEventReminder(const std::string& title, const std::string& text, UnixSeconds time, NotificationId id);
  void CancelNotification(NotificationId id);
  const std::vector<ScheduledNotification>& Scheduled() const { return scheduled_; }
  nlohmann::json ToJson() const;

 private:
  void Add(std::string kind, const std::string& title, const std::string& text, UnixSeconds time, NotificationId id);
  std::vector<ScheduledNotification> scheduled_;
  int next_id_ = 1;
};

}  // namespace pf
