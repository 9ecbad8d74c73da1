#include "player/saved_values.hpp"

#include <charconv>

#include "engine/log.hpp"
#include "engine/preferences.hpp"

namespace pf {

std::optional<UnixSeconds> ReadSavedDate(std::string_view key) {
  auto text = Prefs().GetString(key);
  if (text.empty()) return std::nullopt;
  UnixSeconds t = 0;
  if (ParseIso8601(text, t)) return t;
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
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

std::string JoinIntList(const std::vector<int>& values, char separator) {
  std::string out;
  out.reserve(values.size() * 3);
  char buf[16];
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) out.push_back(separator);
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, values[i]);
    out.append(buf, end);
  }
  return out;
}

}  // namespace pf
