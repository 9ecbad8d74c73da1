/*
 * Reads a saved date by trying ISO 8601 first and a slash-separated form second; out-of-range
 * fields make the slash form fail.
 */
#include "frame/services/date_text.hpp"

#include <cstdio>

namespace pf {

bool ReadDateLenient(std::string_view view, UnixSeconds& out) {
  std::string text(view);
  if (ParseIso8601(text, out)) return true;
  CivilTime c;
  int a = 0, b = 0, y = 0;
  int fields = std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d", &a, &b, &y, &c.hour, &c.minute, &c.second);
  if (fields < 3) return false;
  // No month or day exceeds 31: 2026/12/30 has a = 2026 and is year first, while 12/30/2026 has a
  // = 12.
  if (a > 31) {  // year first
    c.year = a, c.month = b, c.day = y;
  } else {  // month/day/year
    c.month = a, c.day = b, c.year = y;
  }
  if (c.year < 1970 || c.month < 1 || c.month > 12 || c.day < 1 || c.day > 31 || c.hour < 0 || c.hour > 23 ||
      c.minute < 0 || c.minute > 59 || c.second < 0 || c.second > 60)
    return false;
  out = FromCivil(c);
  return true;
}

}  // namespace pf
