#include "player/level_text_tables.hpp"

#include "player/saved_values.hpp"

namespace pf::level_tables {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::vector<std::string_view> Lines(std::string_view text) {
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  std::vector<std::string_view> out;
  while (!text.empty()) {
    auto end = text.find('\n');
    auto line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) out.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return out;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> out;
  while (true) {
    auto end = line.find(',');
    out.push_back(line.substr(0, end));
    if (end == std::string_view::npos) break;
    line.remove_prefix(end + 1);
  }
  return out;
}

}  // namespace

std::vector<std::pair<int, int>> ParsePairs(std::string_view text) {
  std::vector<std::pair<int, int>> out;
  for (auto line : Lines(text)) {
    auto f = Fields(line);
    if (f.size() < 2) continue;
    auto a = ParseWholeInt(f[0]);
    auto b = ParseWholeInt(f[1]);
    if (a && b) out.emplace_back(*a, *b);
  }
  return out;
}

std::vector<std::pair<int, std::vector<int>>> ParsePetLists(std::string_view text) {
  std::vector<std::pair<int, std::vector<int>>> out;
  for (auto line : Lines(text)) {
    auto f = Fields(line);
    auto number = ParseWholeInt(f[0]);
    if (!number) continue;
    std::vector<int> pets;
    for (std::size_t i = 1; i < f.size(); ++i)
      if (auto p = ParseWholeInt(f[i]); p && *p >= 0 && *p < kPetTypeCount) pets.push_back(*p);
    out.emplace_back(*number, std::move(pets));
  }
  return out;
}

std::string FormatHardTable(const std::vector<LevelInfo>& levels) {
  std::string out;
  for (const auto& l : levels)
    if (l.difficulty != 0) out += std::to_string(static_cast<long long>(l.levelIndex) + 1) + "," + std::to_string(l.difficulty) + "\r\n";
  return out;
}

std::string FormatPetTable(const std::vector<LevelInfo>& levels) {
  std::string out(kBom);
  for (const auto& l : levels) {
    out += std::to_string(static_cast<long long>(l.levelIndex) + 1) + ",";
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
