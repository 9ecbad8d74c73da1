/*
 * Scans a folder for level files, turns each name into a level id and variant, and keeps the
 * sorted list that the lookups and the table lines are made from. ReadLevelFiles must run before
 * the queries, which otherwise see an empty list. It replaces the previous list, so references
 * taken from Entries() must not be used across a rescan.
 */
#include "board/files/difficulty_revise_table.hpp"

#include <algorithm>
#include <filesystem>

#include "player/saved_values.hpp"

namespace pf {
namespace {

namespace fs = std::filesystem;

// Searches from the start after each removal, so a match formed by the joined ends goes too. An
// empty `what` would match forever.
void EraseAll(std::string& s, const std::string& what) {
  for (auto at = s.find(what); at != std::string::npos; at = s.find(what)) s.erase(at, what.size());
}

}  // namespace

DifficultyReviseTable& DifficultyReviseTable::Instance() {
  static DifficultyReviseTable table;
  return table;
}

// "zvkland_level_0012_2.bytes" shrinks to "0012_2" and splits into "0012" and "2". Without a
// second part the variant is 0; empty parts are dropped and parts after the second are ignored.
// The outputs are written only on success.
bool DifficultyReviseTable::ParseFileName(const std::string& fileName, int32_t& levelId, int32_t& variant) {
  std::string rest = fileName;
  EraseAll(rest, kLevelPrefix);
  EraseAll(rest, ".bytes");
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= rest.size()) {
    auto end = rest.find('_', start);
    if (end == std::string::npos) end = rest.size();
    if (end > start) parts.push_back(rest.substr(start, end - start));
    start = end + 1;
  }
  if (parts.empty()) return false;
  auto id = ParseWholeInt(parts[0]);
  auto k = parts.size() > 1 ? ParseWholeInt(parts[1]) : std::optional<int>(0);
  if (!id || !k || *k < 0) return false;
  levelId = *id;
  variant = *k;
  return true;
}

void DifficultyReviseTable::ReadLevelFiles(const std::string& folder) {
  entries_.clear();
  std::error_code ec;
  // Errors land in ec instead of being thrown: a folder that cannot be opened gives an empty list,
  // and a failure midway ends the scan with the entries found so far.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code type;
    if (!it->is_regular_file(type) || it->path().extension() != ".bytes") continue;
    const std::string path = it->path().generic_string();
    if (path.find(kLevelPrefix) == std::string::npos) continue;
    DifficultyReviseEntry e;
    e.path = path;
    e.fileName = path.substr(path.rfind('/') + 1);
    if (!ParseFileName(e.fileName, e.levelId, e.variant)) continue;
    entries_.push_back(std::move(e));
  }
  // Stable, so files with the same id and variant from different subfolders keep the order in
  // which the scan met them.
  std::stable_sort(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
    return a.levelId != b.levelId ? a.levelId < b.levelId : a.variant < b.variant;
  });
}

std::vector<DifficultyReviseEntry> DifficultyReviseTable::GetLevelEntries(int32_t levelId) const {
  std::vector<DifficultyReviseEntry> out;
  for (const auto& e : entries_)
    if (e.levelId == levelId) out.push_back(e);
  return out;
}

bool DifficultyReviseTable::HasVariants(int32_t levelId) const { return GetLevelEntries(levelId).size() > 1; }

std::vector<std::string> DifficultyReviseTable::TableLines() const {
  std::vector<std::string> lines;
  for (const auto& e : entries_)
    if (e.variant > 0) lines.push_back(std::to_string(e.levelId) + "," + std::to_string(e.variant));
  return lines;
}

}  // namespace pf
