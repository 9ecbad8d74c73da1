/*
 * Keeps the first start, the number of starts and the number of days with a start in the
 * preferences, and works out the player's age from them. Load must run once per start, since it
 * adds one to the start count. It settles the first-run time first, because the day number, the
 * retention events and the return-day milestone are computed from it. Two measures of a day are in
 * use: spans of 86400 seconds from the first run, and calendar days from its local midnight.
 */
#include "platform/analytics/app_open_count_manager.hpp"

#include <algorithm>
#include <string>

#include "engine/log.hpp"
#include "engine/preferences.hpp"
#include "platform/analytics/analytics_events.hpp"
#include "platform/analytics/tracking_events.hpp"
#include "platform/native/local_notification_scheduler.hpp"
#include "platform/native/native_bridge.hpp"
#include "platform/platform_bridge.hpp"
#include "platform/saved_date.hpp"

namespace pf {
namespace {
constexpr const char* kFirstRunKey = "zvk_KeyFirstRunTime_AppOpenCountManager";
constexpr const char* kNewPlayerKey = "zvk_KeyIsNewPlayer_AppOpenCountManager_20210513";
constexpr const char* kOpenCountKey = "zvk_KeyAppOpenCount_AppOpenCountManager";
constexpr const char* kOpenDayCountKey = "zvk_KeyOpenCount_Deduplication_AppOpenCountManager";
constexpr const char* kLastOpenKey = "zvk_KeyLastOpenTime_AppOpenCountManager";
constexpr const char* kDayNumKey = "zvk_KeyDayNum_AppOpenCountManager";
constexpr const char* kHasPushKey = "zvk_KeyHasPush_AppOpenCountManager_2021_12_1";
constexpr long long kDay = 86400;
constexpr int kRetentionDays[] = {1, 3, 7, 14};
constexpr long long kPushLeadSeconds = 2 * 3600;

struct ChristmasPush {
  int month, day;
  const char* body;
  NotificationId id;
};
constexpr int kChristmasPushYear = 2021;
constexpr ChristmasPush kChristmasPushes[] = {
    {12, 11, "ChristmasSnowmanDesc_1", NotificationId::christmas_1},
    {12, 18, "ChristmasSnowmanDesc_2", NotificationId::christmas_2},
    {12, 25, "ZooMarathonDesc", NotificationId::christmas_3},
};
}  // namespace

// Negative when the clock stands before the first run, which is why the windows test a lower
// bound.
long long AppOpenCountManager::Elapsed() const { return Wall().NowUtc() - first_run_time_; }

bool AppOpenCountManager::IsInFirst24Hours() const {
  long long e = Elapsed();
  return e >= 0 && e <= kDay;
}
bool AppOpenCountManager::IsInFirstWeek() const {
  long long e = Elapsed();
  return e >= 0 && e <= 7 * kDay;
}
// Day n begins (n - 1) * 86400 seconds after the first run, so days 5 to 7 cover 345600 up to but
// not including 604800. IsInFirstWeek still holds at 604800 itself.
bool AppOpenCountManager::IsInDays5To7() const {
  long long e = Elapsed();
  return e >= 4 * kDay && e < 7 * kDay;
}
bool AppOpenCountManager::IsInDay6() const {
  long long e = Elapsed();
  return e >= 5 * kDay && e < 6 * kDay;
}
bool AppOpenCountManager::IsInDay7() const {
  long long e = Elapsed();
  return e >= 6 * kDay && e < 7 * kDay;
}

bool AppOpenCountManager::IsOnSecondCalendarDay() const {
  // Both ends are exclusive. After a first run on the 10th at 23:00 this holds from just after
  // midnight on the 11th, when only an hour has passed, until just before the next midnight.
  UnixSeconds end_of_first = SavedDate::LocalMidnight(first_run_time_) + kDay;
  UnixSeconds now = Wall().NowUtc();
  return now > end_of_first && now < end_of_first + kDay;
}

bool AppOpenCountManager::IsPastFirstCalendarDay() const {
  return Wall().NowUtc() > SavedDate::LocalMidnight(first_run_time_) + kDay;
}

int AppOpenCountManager::GetDayIndex() const {
  long long since = Wall().NowUtc() - SavedDate::LocalMidnight(first_run_time_);
  // First run at 23:00, now 01:00 the next day: 90000 seconds since the first midnight give index
  // 1, though only two hours have passed.
  return since < 0 ? 0 : static_cast<int>(since / kDay);
}

void AppOpenCountManager::Load() {
  UnixSeconds now = Wall().NowUtc();
  day_num_ = Prefs().GetInt(kDayNumKey);
  // An empty value means a first start. A value that is present but unreadable belongs to a
  // returning player, so only the date is restarted and the new-player mark stays as saved.
  if (Prefs().GetString(kFirstRunKey).empty()) {
    first_run_time_ = now;
    SavedDate::Write(kFirstRunKey, now);
    is_new_player_ = 1;
    Prefs().SetInt(kNewPlayerKey, 1);
    ScheduleWelcomeNotification();
  } else {
    if (SavedDate::Has(kFirstRunKey)) {
      first_run_time_ = SavedDate::Read(kFirstRunKey);
    } else {
      // Not a date at all: counting from year 1 would put every retention day out of reach.
      first_run_time_ = now;
      SavedDate::Write(kFirstRunKey, now);
    }
    is_new_player_ = Prefs().GetInt(kNewPlayerKey);
    ScheduleReturnNotifications();
  }
  // A day number no open since the first run could reach comes from a bad first-run date;
  // kept, it would block the retention events for ever. Each event has its own sent mark, so
  // counting again from 0 sends none twice.
  long long at_last_open = SavedDate::Read(kLastOpenKey) - SavedDate::LocalMidnight(first_run_time_);
  // The saved last open is still the previous one here. Day number 40 with a last open 3 days in
  // gives 40 > 3 and starts again from 0.
  if (day_num_ > 0 && day_num_ > std::max(0LL, at_last_open / kDay)) {
    Log::Warning("app open day number " + std::to_string(day_num_) + " cannot be reached from the first run; counted again");
    day_num_ = 0;
    Prefs().SetInt(kDayNumKey, 0);
  }
  UpdateDayNum();
  bridge_.Tracking().UserSetOnce(TrackingProperties{{"first_login_time", FormatIso8601(first_run_time_)}});
  bridge_.Tracking().UserSet(TrackingProperties{{"last_login_time", FormatIso8601(now)}});
  app_open_count_ = Prefs().GetInt(kOpenCountKey) + 1;
  Prefs().SetInt(kOpenCountKey, app_open_count_);
  open_day_count_ = Prefs().GetInt(kOpenDayCountKey);
  last_open_time_ = SavedDate::Read(kLastOpenKey);
  // Only a later calendar day counts: a clock set back never adds an open day.
  if (SavedDate::LocalDayNumber(now) > SavedDate::LocalDayNumber(last_open_time_)) {
    last_open_time_ = now;
    SavedDate::Write(kLastOpenKey, now);
    ++open_day_count_;
    Prefs().SetInt(kOpenDayCountKey, open_day_count_);
    // Needs the raised open_day_count_, and sits in this branch so that further starts on the same
    // day do not send it again.
    SendStartDayMilestone();
  }
  Prefs().Save();
  has_push_ = Prefs().GetInt(kHasPushKey);
  ScheduleChristmasPushes();
}

void AppOpenCountManager::UpdateDayNum() {
  int d = GetDayIndex();
  if (day_num_ >= d) return;
  day_num_ = d;
  Prefs().SetInt(kDayNumKey, d);
  Prefs().Save();
  for (int r : kRetentionDays) {
    // Only the exact day counts: a player who comes back on day 5 after day 2 gets no
    // Retention_D3, as 5 is not in the list.
    if (d != r) continue;
    std::string key = "zvk_day_num_" + std::to_string(d);
    if (Prefs().GetInt(key) != 0) return;
    // The mark is saved before the event is sent, so a crash in between loses the event rather
    // than sending it twice.
    Prefs().SetInt(key, 1);
    Prefs().Save();
    bridge_.Analytics().TrackAttributionAndDesignEvent("Retention_D" + std::to_string(d));
  }
}

void AppOpenCountManager::SendStartDayMilestone() {
  // Counts days with a start, not days passed: a second start three days after the first asks for
  // 1_stargame_2day_ret.
  if (!IsInFirstWeek() || open_day_count_ < 1 || open_day_count_ > 7) return;
  bridge_.Native().TrackMilestone(
      bridge_.Analytics().TokenFor("1_stargame_" + std::to_string(open_day_count_) + "day_ret"));
}

void AppOpenCountManager::ScheduleWelcomeNotification() {
  PlatformHost& host = bridge_.Host();
  bridge_.Notifications().ScheduleDailyReminder(host.text("DailyActivity"), host.text("DailyActivityDesc"),
                                                Wall().NowUtc() + kDay);
}

void AppOpenCountManager::ScheduleReturnNotifications() {
  PlatformHost& host = bridge_.Host();
  UnixSeconds now = Wall().NowUtc();
  std::string title = host.text("NewLevelTip"), body = host.text("NewLevelTipDesc");
  bridge_.Notifications().ScheduleList({{title, body, now + 3 * kDay}, {title, body, now + 7 * kDay}});
}

void AppOpenCountManager::ScheduleChristmasPushes() {
  if (has_push_) return;
  // Marked before the dates are looked at, so the pushes are not tried again even when all of them
  // were already past.
  has_push_ = 1;
  Prefs().SetInt(kHasPushKey, 1);
  Prefs().Save();
  PlatformHost& host = bridge_.Host();
  UnixSeconds now = Wall().NowUtc();
  for (const auto& p : kChristmasPushes) {
    CivilTime at;
    at.year = kChristmasPushYear;
    at.month = p.month;
    at.day = p.day;
    at.hour = 11;
    at.minute = 30;
    UnixSeconds t = SavedDate::FromLocalCivil(at);
    // At 10:00 on 11 December the limit is 12:00, so the 11:30 push is left out and the two later
    // ones are scheduled.
    if (t <= now + kPushLeadSeconds) continue;
    bridge_.Notifications().ScheduleEventReminder(host.text("SnowManTitle"), host.text(p.body), t, p.id);
    bridge_.Tracking().TrackEvent("push_setting", TrackingProperties{{"push_id", NotificationIdName(p.id)}});
  }
}

}  // namespace pf
