/*
 * Keeps three saved 0-or-1 flags for the 2021 tree: the right to receive it, whether it was
 * received and whether its reminders were planned. Instance() builds the manager with zeros and
 * reads nothing, so LoadState must run before the flags reflect the saved state. Setting the right
 * to 1 leads into ScheduleReminders, ShouldShowWindow joins the flags with the clock, and
 * MarkReceived ends the course by cancelling the reminders. Dates are local civil times turned
 * into UnixSeconds, so they compare directly with NowUtc.
 */
#include "events/christmas/christmas_tree_2021_manager.hpp"

#include <memory>
#include <string>

#include "engine/clock.hpp"
#include "engine/preferences.hpp"
#include "frame/localization/localization_manager.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/native/local_notification_scheduler.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"

namespace pf {
namespace {

std::unique_ptr<ChristmasTree2021Manager>& Slot() {
  static std::unique_ptr<ChristmasTree2021Manager> instance;
  return instance;
}

UnixSeconds Local(int y, int mo, int d, int h, int mi, int s) {
  CivilTime c;
  c.year = y, c.month = mo, c.day = d, c.hour = h, c.minute = mi, c.second = s;
  return SavedDate::FromLocalCivil(c);
}

struct Reminder {
  int month, day;
  int year;
  const char* bodyKey;
  NotificationId id;
  const char* idName;
};
constexpr Reminder kReminders[] = {
    {12, 24, 2021, "GetChristmasTree_1", NotificationId::christmas_4, "christmas_4"},
    {12, 26, 2021, "GetChristmasTree_2", NotificationId::christmas_5, "christmas_5"},
    {12, 28, 2021, "GetChristmasTree_3", NotificationId::christmas_6, "christmas_6"},
    {12, 30, 2021, "GetChristmasTree_2", NotificationId::christmas_7, "christmas_7"},
    {1, 1, 2022, "GetChristmasTree_3", NotificationId::christmas_8, "christmas_8"},
};

std::string TextOf(const char* key) {
  const auto t = LocalizationManager::Instance().GetText(key);
  return t ? t->text : std::string();
}

}  // namespace

ChristmasTree2021Manager& ChristmasTree2021Manager::Instance() {
  auto& slot = Slot();
  if (!slot) slot.reset(new ChristmasTree2021Manager());
  return *slot;
}

// Destroys the manager, so references taken earlier dangle; the next Instance() call builds one
// with zeroed flags that needs LoadState again.
void ChristmasTree2021Manager::ResetInstanceForTest() { Slot().reset(); }

void ChristmasTree2021Manager::LoadState() {
  CanReceive = Prefs().GetInt(kKeyCanReceive, 0) == 1 ? 1 : 0;
  HasReceive = Prefs().GetInt(kKeyHasReceive, 0) == 1 ? 1 : 0;
  ExpireAfterEvent();
  HasPush = Prefs().GetInt(kKeyHasPush, 0) == 1 ? 1 : 0;
}

void ChristmasTree2021Manager::ExpireAfterEvent() {
  if (Wall().NowUtc() > Local(2022, 1, 1, 23, 59, 59)) SetCanReceive(0);
}

void ChristmasTree2021Manager::SetCanReceive(int v) {
  CanReceive = v;
  Prefs().SetInt(kKeyCanReceive, v);
  Prefs().Save();
  if (v == 1) ScheduleReminders();
}

void ChristmasTree2021Manager::ScheduleReminders() {
  if (HasPush == 1) return;
  // The flag is saved before the loop, so planning is not repeated even when some reminders are
  // skipped. With the two-hour lead, a right set on 24 December at 10:00 local time skips that
  // day's 11:30 and starts with the 26th.
  HasPush = 1;
  Prefs().SetInt(kKeyHasPush, 1);
  Prefs().Save();
  const UnixSeconds now = Wall().NowUtc();
  for (const Reminder& r : kReminders) {
    const UnixSeconds at = Local(r.year, r.month, r.day, 11, 30, 0);
    if (at <= now + kReminderLeadSeconds) continue;
    Platform().Notifications().ScheduleEventReminder(TextOf("SnowManTitle"), TextOf(r.bodyKey), at, r.id);
    Platform().Tracking().TrackEvent("push_setting", TrackingProperties{{"push_id", r.idName}});
  }
}

bool ChristmasTree2021Manager::ShouldShowWindow() const {
  const UnixSeconds now = Wall().NowUtc();
  return CanReceive == 1 && HasReceive == 0 && now > Local(2021, 12, 25, 0, 0, 0) && now < Local(2022, 1, 1, 23, 59, 59);
}

void ChristmasTree2021Manager::SetHasReceived(int v) {
  HasReceive = v;
  Prefs().SetInt(kKeyHasReceive, v);
  Prefs().Save();
}

void ChristmasTree2021Manager::MarkReceived() {
  // Outside the event, or without the right, nothing changes. A second call also stops here,
  // because HasReceive is 1 by then.
  if (!ShouldShowWindow()) return;
  SetHasReceived(1);
  for (const Reminder& r : kReminders) Platform().Notifications().CancelNotification(r.id);
}

}  // namespace pf
