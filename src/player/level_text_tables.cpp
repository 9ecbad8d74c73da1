/*
 * Converts the level tables between text and numbers. Parsing runs each line from ForEachLine
 * through NextField, and both hand out views into the caller's text, so no text is copied on the
 * way to an int. Rows that cannot be used are dropped without a report. The formatters write one
 * row per level, in the order of the given vector, with levelIndex + 1 as the number.
 */
#include "player/level_text_tables.hpp"

#include <algorithm>

#include "player/saved_values.hpp"

namespace pf::level_tables {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The tables are read on every start (the pet table has a line per level), so lines and fields
// are visited in place rather than collected.
template <class Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
  // Left in place, the mark would become part of the first line's first field.
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  while (!text.empty()) {
    auto end = text.find('\n');
    auto line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) fn(line);
    // A last line without a line end has been visited by now; there is nothing after it to cut.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

// Cuts the next comma-separated field off the front of `line`; false once nothing is left.
bool NextField(std::string_view& line, bool& done, std::string_view& field) {
  // An empty `line` does not mean the end: "5," gives "5", then an empty field, and then false.
  // `done` tells these cases apart.
  if (done) return false;
  // Fields are a few bytes: a plain loop beats a call to the library's search.
  std::size_t end = 0;
  while (end < line.size() && line[end] != ',') ++end;
  field = line.substr(0, end);
  if (end == line.size()) done = true;
  else line.remove_prefix(end + 1);
  return true;
}

// An upper bound for reserve: the extra one covers a last line without a line end.
std::size_t LineCount(std::string_view text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1; }

}  // namespace

std::vector<std::pair<int, int>> ParsePairs(std::string_view text) {
  std::vector<std::pair<int, int>> out;
  out.reserve(LineCount(text));
  ForEachLine(text, [&](std::string_view line) {
    bool done = false;
    std::string_view first, second;
    NextField(line, done, first);
    // A line with a single field is dropped; fields after the second are ignored.
    if (!NextField(line, done, second)) return;
    auto a = ParseWholeInt(first);
    auto b = ParseWholeInt(second);
    if (a && b) out.emplace_back(*a, *b);
  });
  return out;
}

std::vector<std::pair<int, std::vector<int>>> ParsePetLists(std::string_view text) {
  std::vector<std::pair<int, std::vector<int>>> out;
  out.reserve(LineCount(text));
  ForEachLine(text, [&](std::string_view line) {
    bool done = false;
    std::string_view field;
    NextField(line, done, field);
    auto number = ParseWholeInt(field);
    if (!number) return;
    std::vector<int> pets;
    if (!done) pets.reserve(static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1);
    // Pet values outside 0..8 are left out one by one: "12,3,9" gives level 12 with just pet 3.
    while (NextField(line, done, field))
      if (auto p = ParseWholeInt(field); p && *p >= 0 && *p < kPetTypeCount) pets.push_back(*p);
    // A level stays in the result even when its pet list came out empty.
    out.emplace_back(*number, std::move(pets));
  });
  return out;
}

std::string FormatHardTable(const std::vector<LevelInfo>& levels) {
  std::string out;
  for (const auto& l : levels)
    if (l.difficulty != 0) out += std::to_string(static_cast<long long>(l.levelIndex) + 1) + "," + std::to_string(l.difficulty) + "\r\n";
  // The index is widened before adding 1, so the largest int cannot overflow. Index 11 with
  // difficulty 2 becomes "12,2".
  return out;
}

std::string FormatPetTable(const std::vector<LevelInfo>& levels) {
  std::string out(kBom);
  for (const auto& l : levels) {
    out += std::to_string(static_cast<long long>(l.levelIndex) + 1) + ",";
    // Each pet brings its own trailing comma: index 11 with pets 3 and 5 becomes "12,3,5,".
    for (int p : l.petList) out += std::to_string(p) + ",";
    out += "\r\n";
  }
  return out;
}

std::string FormatRecommendTable(const std::vector<LevelInfo>& levels) {
  std::string out(kBom);
  for (const auto& l : levels)
    out += std::to_string(static_cast<long long>(l.levelIndex) + 1) + "," + std::to_string(l.suggestedPet) + "\r\n";
  return out;
}

}  // namespace pf::level_tables
