/*
 * Collects the game's reminder requests in one growing list and writes that list out as JSON. The
 * Schedule methods all go through Add, which numbers the entries and starts them uncancelled.
 * Cancelling sets a mark and removes nothing, so cancelled entries remain in the listing.
 */
#include "platform/native/local_notification_scheduler.hpp"

namespace pf {

const char* NotificationIdName(NotificationId id) {
  static constexpr const char* kNames[] = {"none",        "star_tournament", "new_player_tip", "user_enter_game",
                                           "christmas_1", "christmas_2",     "christmas_3",    "christmas_4",
                                           "christmas_5", "christmas_6",     "christmas_7",    "christmas_8"};
  int i = static_cast<int>(id);
  // The names are indexed by the enum's value, so both must keep the same order and the bound must
  // grow with them. A cast value of 12 gives "none".
  return i >= 0 && i < 12 ? kNames[i] : "none";
}

void LocalNotificationScheduler::Add(std::string kind, const std::string& title, const std::string& text,
                                     UnixSeconds time, NotificationId id) {
  // next_id_ tells single entries apart, while the NotificationId may be shared by several.
  scheduled_.push_back({next_id_++, id, std::move(kind), title, text, time, false});
}

void LocalNotificationScheduler::ScheduleRankingReminder(const std::string& title, const std::string& text,
                                                         UnixSeconds time) {
  Add("ranking", title, text, time, NotificationId::star_tournament);
}

void LocalNotificationScheduler::ScheduleDailyReminder(const std::string& title, const std::string& text,
                                                       UnixSeconds time) {
  Add("daily", title, text, time, NotificationId::user_enter_game);
}

void LocalNotificationScheduler::ScheduleList(const std::vector<LocalNotification>& list) {
  // The whole list shares one id, so cancelling new_player_tip cancels all of it.
  for (const auto& n : list) Add("list", n.title, n.body, n.time, NotificationId::new_player_tip);
}

void LocalNotificationScheduler::ScheduleEventReminder(const std::string& title, const std::string& text,
                                                       UnixSeconds time, NotificationId id) {
  Add("event", title, text, time, id);
}

void LocalNotificationScheduler::CancelNotification(NotificationId id) {
  // Marks all earlier entries with this id; one scheduled afterwards is active again.
  for (auto& n : scheduled_)
    if (n.notificationId == id) n.cancelled = true;
}

nlohmann::json LocalNotificationScheduler::ToJson() const {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& n : scheduled_)
    out.push_back({{"id", n.id},
                   {"notification", NotificationIdName(n.notificationId)},
                   {"kind", n.kind},
                   {"title", n.title},
                   {"text", n.text},
                   {"time", FormatIso8601(n.time)},
                   {"cancelled", n.cancelled}});
  return out;
}

}  // namespace pf
