/*
 * Turns saved text into dates, counts and integer lists, and back. Date reading funnels through
 * ParseDateText, which tries ISO 8601 first and the locale forms second; list reading funnels each
 * piece through ParseWholeInt. The parsers report failure as an empty optional or a 0 entry, while
 * the ReadSaved functions add the preferences lookup and log what they had to refuse or repair.
 */
#include "player/saved_values.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "engine/log.hpp"
#include "engine/preferences.hpp"

namespace pf {

namespace {

bool DayExists(int year, int month, int day, int min_year) {
  return year >= min_year && year <= 9999 && DateExists(year, month, day);
}

// "a<sep>b<sep>c[ h:m[:s]]" with nothing after it.
std::optional<UnixSeconds> ParseLocaleDate(const std::string& text) {
  // %n does not add to sscanf's result, so 5 means three numbers and two separators were read, and
  // `consumed` marks where the time part begins.
  int a = 0, b = 0, c = 0, consumed = 0;
  char s1 = 0, s2 = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%c%d%n", &a, &s1, &b, &s2, &c, &consumed) != 5 || s1 != s2 ||
      (s1 != '/' && s1 != '.'))
    return std::nullopt;
  CivilTime t;
  // Above 31 the first number can only be a year. With slashes, 30/12/2026 is day first because 30
  // is no month, while 05/06/2026 falls through to month first and reads as May 6.
  if (a > 31) {  // year first
    t.year = a, t.month = b, t.day = c;
  } else if (s1 == '.' || a > 12) {  // day first
    t.day = a, t.month = b, t.year = c;
  } else {  // month first
    t.month = a, t.day = b, t.year = c;
  }
  std::string_view rest = std::string_view(text).substr(static_cast<std::size_t>(consumed));
  if (!rest.empty()) {
    int n = 0;
    std::string tail(rest);
    int fields = std::sscanf(tail.c_str(), " %d:%d%n", &t.hour, &t.minute, &n);
    if (fields != 2) return std::nullopt;
    // Seconds are optional. For " 05:33:40" n stands at 6 after the minutes and `more` adds 3,
    // which reaches the size of 9; anything left over refuses the whole text.
    int more = 0;
    if (static_cast<std::size_t>(n) < tail.size() && std::sscanf(tail.c_str() + n, ":%d%n", &t.second, &more) == 1)
      n += more;
    if (static_cast<std::size_t>(n) != tail.size()) return std::nullopt;
  }
  if (!DayExists(t.year, t.month, t.day, 1970) || t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 ||
      t.second < 0 || t.second > 59)
    return std::nullopt;
  return FromCivil(t);
}

}  // namespace

std::optional<UnixSeconds> ParseDateText(std::string_view view) {
  std::string text(view);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n')) text.pop_back();
  if (text.empty()) return std::nullopt;
  UnixSeconds t = 0;
  int year = 0, month = 0, day = 0;
  if (ParseIso8601(text, t)) {
    // The date is read again from the text to check that the day exists, so 2026-02-30 is refused
    // here whatever the parse made of it. Text that parsed as ISO never falls back to the locale
    // forms.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d", &year, &month, &day) != 3 || !DayExists(year, month, day, 1))
      return std::nullopt;
    return t;
  }
  return ParseLocaleDate(text);
}

std::optional<long long> ParseDayNumber(std::string_view text) {
  auto t = ParseDateText(text);
  if (!t) return std::nullopt;
  CivilTime c = ToCivil(*t);
  // Dropping the time first makes the division exact. Otherwise noon on 1969-12-31, at -43200
  // seconds, would truncate to day 0 instead of -1.
  c.hour = c.minute = c.second = 0;
  return FromCivil(c) / 86400;
}

std::optional<UnixSeconds> ReadSavedDate(std::string_view key) {
  auto text = Prefs().GetString(key);
  if (text.empty()) return std::nullopt;
  if (auto t = ParseDateText(text)) return t;
  Log::Warning("unreadable date under " + std::string(key) + ": " + text);
  return std::nullopt;
}

void WriteSavedDate(std::string_view key, UnixSeconds t) { Prefs().SetString(key, FormatIso8601(t)); }

int ReadSavedCount(std::string_view key, int fallback) {
  int v = Prefs().GetInt(key, fallback);
  if (v < 0) {
    Log::Warning("negative count under " + std::string(key) + " read as 0");
    return 0;
  }
  return v;
}

std::optional<int> ParseWholeInt(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  int v = 0;
  // Nine digits or fewer always fit: the tables a start reads are mostly such numbers.
  if (text.size() <= 9 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    for (char c : text) v = v * 10 + (c - '0');
    return v;
  }
  // Takes the signed and the longer texts. from_chars accepts a minus but no plus, and refuses a
  // number too big for int: -5 is read, +5 and 3000000000 give nothing.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

std::vector<int> ParseIntList(std::string_view text, char separator, std::size_t maxCount) {
  std::vector<int> out;
  if (text.empty()) return out;
  std::size_t start = 0;
  while (out.size() < maxCount) {
    auto end = text.find(separator, start);
    auto piece = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    out.push_back(ParseWholeInt(piece).value_or(0));
    // Stopping only after the push keeps an empty last piece: "3," gives {3, 0}.
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

std::vector<int> ReadSavedIntList(std::string_view key, std::size_t maxCount, int lo, int hi) {
  const std::string text = Prefs().GetString(key);
  std::vector<int> out;
  if (text.empty()) return out;
  std::size_t pieces = 0, unreadable = 0, outOfRange = 0;
  for (std::size_t start = 0;; ++pieces) {
    auto end = text.find(',', start);
    auto piece = std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Pieces past the limit are still counted for the warning, but neither parsed nor kept.
    if (pieces < maxCount) {
      auto v = ParseWholeInt(piece);
      if (!v) ++unreadable;
      else if (*v < lo || *v > hi) ++outOfRange;
      // A bad entry becomes 0 instead of being skipped, so the entries after it keep their index.
      out.push_back(v && *v >= lo && *v <= hi ? *v : 0);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // The break skips the loop's own increment, so the last piece is counted here: "1,2" leaves the
  // loop at 1 and ends at 2.
  ++pieces;
  if (pieces > maxCount || unreadable || outOfRange) {
    std::string what;
    auto add = [&](std::size_t n, const std::string& text) {
      if (n) what += (what.empty() ? "" : ", ") + std::to_string(n) + text;
    };
    add(pieces > maxCount ? pieces - maxCount : 0, " entries past the last of " + std::to_string(maxCount) + " dropped");
    add(unreadable, " unreadable entries read as 0");
    add(outOfRange, " entries outside " + std::to_string(lo) + ".." + std::to_string(hi) + " read as 0");
    Log::Warning("saved list " + std::string(key) + " cleaned: " + what);
    // With the cleaned text saved, the next read has nothing to repair and does not warn again,
    // provided 0 lies within lo..hi.
    Prefs().SetString(key, JoinIntList(out, ','));
  }
  return out;
}

std::string JoinIntList(const std::vector<int>& values, char separator) {
  std::string out;
  out.reserve(values.size() * 3);
  // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room.
  char buf[16];
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) out.push_back(separator);
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, values[i]);
    out.append(buf, end);
  }
  return out;
}

}  // namespace pf
