/*
 * Converts between Unix seconds and calendar fields, reads and writes ISO 8601 text, and holds the
 * replaceable process-wide wall clock. The conversions are arithmetic on day counts and know no
 * time zone, so local fields come from adding the offset before ToCivil. ParseIso8601 checks its
 * fields before it hands them to FromCivil.
 */
#include "engine/clock.hpp"

#include <cstdio>
#include <ctime>

namespace pf {
namespace {
std::shared_ptr<WallClock>& WallSlot() {
  static std::shared_ptr<WallClock> clock = std::make_shared<SystemWallClock>();
  return clock;
}

// Days from civil date (Howard Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from 1 March here, which puts the leap day last; January and February belong
  // to the year before.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // With March as month 0, (153 * month + 2) / 5 is the number of days before the month: April is
  // 1, giving 155 / 5 = 31.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400-year era has 146097 days, and 719468 shifts day 0 from 0000-03-01 to 1970-01-01.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}
}  // namespace

WallClock& Wall() { return *WallSlot(); }
void SetWall(std::shared_ptr<WallClock> clock) {
  WallSlot() = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
}

CivilTime WallClock::UtcCivil() const { return ToCivil(NowUtc()); }
CivilTime WallClock::LocalCivil() const { return ToCivil(NowLocal()); }

UnixSeconds SystemWallClock::NowUtc() const {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double SystemWallClock::NowUtcExact() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SystemWallClock::LocalOffsetSeconds() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // tm_gmtoff includes daylight saving time when it is in force, so the offset can change while
  // the program runs.
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

CivilTime ToCivil(UnixSeconds t) {
  // Rounds down, not toward zero, so that secs stays in 0..86399: t = -1 gives day -1 and 86399
  // seconds, which is 23:59:59 on 1969-12-31.
  std::int64_t days = t >= 0 ? t / 86400 : -((-t + 86399) / 86400);
  std::int64_t secs = t - days * 86400;
  std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out of the day of the era, so that dividing by 365 gives a year from 0 to
  // 399.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  CivilTime c;
  // Undoes the March start: January and February go back to the following calendar year.
  c.year = static_cast<int>(y + (m <= 2));
  c.month = static_cast<int>(m);
  c.day = static_cast<int>(d);
  c.hour = static_cast<int>(secs / 3600);
  c.minute = static_cast<int>(secs / 60 % 60);
  c.second = static_cast<int>(secs % 60);
  // days % 7 lies in -6..6, so adding 11 keeps the sum positive. Day 0 gives 4, and day -1 gives
  // 10 % 7 = 3, a Wednesday.
  c.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  return c;
}

// Does not check the fields; values from outside need DateExists and hour, minute and second
// checks first, as in ParseIso8601.
UnixSeconds FromCivil(const CivilTime& c) {
  return DaysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day)) * 86400 +
         c.hour * 3600 + c.minute * 60 + c.second;
}

bool DateExists(int year, int month, int day) {
  static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12 || day < 1) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kMonthDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool ParseIso8601(const std::string& text, UnixSeconds& out) {
  // Fixed-width digit fields only: sscanf's "%2d" would take " 5", "-1" or "+9".
  std::size_t pos = 0;
  // A failed call may already have moved pos, so the callers give up at the first false.
  auto digits = [&](int width, int& value) {
    if (pos + static_cast<std::size_t>(width) > text.size()) return false;
    value = 0;
    for (int i = 0; i < width; ++i) {
      const char ch = text[pos++];
      if (ch < '0' || ch > '9') return false;
      value = value * 10 + (ch - '0');
    }
    return true;
  };
  // Leaves pos alone on a mismatch, which lets it also test for optional parts such as the seconds
  // and the Z.
  auto literal = [&](char ch) {
    if (pos >= text.size() || text[pos] != ch) return false;
    ++pos;
    return true;
  };
  CivilTime c;
  if (!digits(4, c.year) || !literal('-') || !digits(2, c.month) || !literal('-') || !digits(2, c.day)) return false;
  // A date alone is accepted and means midnight, from the defaults of CivilTime.
  if (pos < text.size() && (text[pos] == 'T' || text[pos] == ' ')) {
    ++pos;
    if (!digits(2, c.hour) || !literal(':') || !digits(2, c.minute)) return false;
    if (literal(':') && !digits(2, c.second)) return false;
  }
  // Only dates that exist: 2026-02-30 or 24:00 are refused, not rolled over.
  if (!DateExists(c.year, c.month, c.day) || c.hour > 23 || c.minute > 59 || c.second > 59) return false;
  int offset = 0;
  if (literal('Z')) {
  } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    const int sign = text[pos++] == '-' ? -1 : 1;
    int oh = 0, om = 0;
    // Real offsets run from -12:00 to +14:00.
    if (!digits(2, oh) || !literal(':') || !digits(2, om) || oh > 14 || om > 59) return false;
    offset = sign * (oh * 3600 + om * 60);
  }
  if (pos != text.size()) return false;
  // Local time minus its offset is UTC: 12:00+02:00 becomes 10:00Z. The refusals above return
  // before this line, so they leave out untouched.
  out = FromCivil(c) - offset;
  return true;
}

std::string FormatIso8601(UnixSeconds t) {
  CivilTime c = ToCivil(t);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", c.year, c.month, c.day, c.hour, c.minute, c.second);
  return buf;
}

}  // namespace pf
