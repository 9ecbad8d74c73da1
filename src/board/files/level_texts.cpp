/*
 * Converts the goal and refill texts of a level to records and back. Parsing cuts the text into
 * lines and comma fields, and keeps a record for each line that is not blank, with flags and a
 * problem text, so a caller can report bad lines instead of losing them. FilterTargets then
 * reduces parsed goals to the ones in play. The format functions write the same field order that
 * the parsers read.
 */
#include "board/files/level_texts.hpp"

#include <charconv>

namespace pf {
namespace {

// The parts are views into text and must not outlive it. A separator at the end yields a last
// empty part: "a,b," gives "a", "b" and "" unless dropEmpty is set.
std::vector<std::string_view> Split(std::string_view text, char sep, bool dropEmpty) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(sep, start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view part = text.substr(start, end - start);
    if (!dropEmpty || !part.empty()) parts.push_back(part);
    start = end + 1;
  }
  return parts;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\r' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The whole trimmed text must be a number, so "12x" fails. The output may already hold 12 by then,
// so use it only after true.
bool ParseInt(std::string_view s, int& out) {
  s = Trim(s);
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && p == s.data() + s.size();
}

}  // namespace

std::vector<LevelTexts::TargetLine> LevelTexts::ParseTargetLines(std::string_view text) {
  std::vector<TargetLine> out;
  for (std::string_view line : Split(text, '\n', true)) {
    // The '\r' left on a blank line by Windows line ends gets past Split, which drops only truly
    // empty parts.
    if (Trim(line).empty()) continue;
    // Empty fields are kept so that the later ones stay in their positions.
    auto f = Split(line, ',', false);
    TargetLine t;
    if (f.size() < 3) {
      t.ok = false;
      t.problem = "target line '" + std::string(line) + "' has fewer than 3 fields";
    } else {
      t.target.kind = ParseItemType(Trim(f[0]));
      t.target.colour = ParseColorType(Trim(f[1]));
      // autoMax also stands for a name that was not recognised, so it counts as known only when
      // the text spells it out.
      t.kindKnown = t.target.kind != EItemType::autoMax || Trim(f[0]) == "autoMax";
      t.colourKnown = t.target.colour != EColorType::autoMax || Trim(f[1]) == "autoMax";
      if (!ParseInt(f[2], t.target.required)) {
        t.ok = false;
        t.problem = "target line '" + std::string(line) + "' has a count that is no whole number";
      }
    }
    out.push_back(std::move(t));
  }
  return out;
}

std::vector<TargetData> LevelTexts::FilterTargets(const std::vector<TargetLine>& lines) {
  std::vector<TargetData> out;
  for (const auto& l : lines) {
    const TargetData& t = l.target;
    if (!l.ok || t.kind == EItemType::none) continue;
    if (t.required > 0 || t.kind == EItemType::gold_element || t.kind == EItemType::bubble) out.push_back(t);
  }
  return out;
}

std::vector<LevelTexts::DropLine> LevelTexts::ParseDropLines(std::string_view text) {
  std::vector<DropLine> out;
  for (std::string_view line : Split(text, '\n', true)) {
    if (Trim(line).empty()) continue;
    auto f = Split(line, ',', false);
    DropLine d;
    int variant = 0;
    // The variant is range checked before it is narrowed to a byte, where 256 would turn into 0. A
    // negative weight passes here and is left to the caller.
    if (f.size() < 4 || !ParseInt(f[2], variant) || !ParseInt(f[3], d.entry.weight) || variant < 0 ||
        variant > 255) {
      d.ok = false;
      d.problem = "drop line '" + std::string(line) + "' is not kind,colour,variant,weight";
    } else {
      d.entry.kind = ParseItemType(Trim(f[0]));
      d.entry.colour = ParseColorType(Trim(f[1]));
      d.kindKnown = d.entry.kind != EItemType::autoMax || Trim(f[0]) == "autoMax";
      d.colourKnown = d.entry.colour != EColorType::autoMax || Trim(f[1]) == "autoMax";
      d.entry.variant = uint8_t(variant);
    }
    out.push_back(std::move(d));
  }
  return out;
}

std::string LevelTexts::FormatTargets(const std::vector<TargetData>& slots) {
  std::string s;
  for (const auto& t : slots) {
    s += ItemTypeName(t.kind);
    s += ',';
    s += ColorTypeName(t.colour);
    // The comma before the line end gives an extra empty field on reading, which the parser
    // ignores.
    s += ',' + std::to_string(t.required) + ",\n";
  }
  return s;
}

std::string LevelTexts::FormatDrops(const std::vector<DropEntry>& drops) {
  std::string s;
  for (const auto& d : drops) {
    // Entries that can't be drawn are left out, so reading the text back may give fewer entries.
    if (d.weight <= 0) continue;
    s += ItemTypeName(d.kind);
    s += ',';
    s += ColorTypeName(d.colour);
    s += ',' + std::to_string(d.variant) + ',' + std::to_string(d.weight) + ",\n";
  }
  return s;
}

}  // namespace pf
