/*
 * Works out which data file and which guide file belong to a level. Both lookups choose a folder
 * from the level's kind and index, probe candidate paths through the existence check given to the
 * constructor, and then try the main folder. The level lookup hands back a path even if nothing
 * was found there, while the guide lookup answers with an empty optional.
 */
#include "board/files/level_paths.hpp"

#include <cstdio>

#include "board/core/board_rules.hpp"
#include "engine/data_dir.hpp"

namespace pf {

LevelPaths::LevelPaths(int levelSetGroup, Exists exists) : group_(levelSetGroup), exists_(std::move(exists)) {
  // Calling an empty std::function throws, so a missing check is replaced here and Has needs no
  // test of its own.
  if (!exists_) exists_ = [](const std::string& p) { return DataFileExists(p); };
}

std::string LevelPaths::Number4(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d", n);
  return buf;
}

std::string LevelPaths::GoldLevelName(int playIndex, int goldLevelCount) {
  // The added count brings negative indexes into range: with 5 levels, -1 becomes 4 and 7 becomes
  // 2. A count of zero or less picks the first level instead of dividing by zero.
  int n = goldLevelCount > 0 ? ((playIndex % goldLevelCount) + goldLevelCount) % goldLevelCount : 0;
  return "zvkland_level_" + std::to_string(kGoldFirst + n);
}

std::string LevelPaths::BesideDataFolder(std::string_view dataDir) {
  // A trailing slash would make the data folder its own parent.
  while (dataDir.size() > 1 && dataDir.back() == '/') dataDir.remove_suffix(1);
  size_t slash = dataDir.rfind('/');
  return slash == std::string_view::npos ? std::string(".") : std::string(dataDir.substr(0, slash));
}

bool LevelPaths::Has(const std::string& path) const { return exists_(path); }

std::string LevelPaths::FolderFor(const LevelInfo& info) const {
  bool mapLike = info.kind == LevelKind::normal || info.kind == LevelKind::mother_day_level ||
                 info.kind == LevelKind::father_day_level || info.kind == LevelKind::summer_day_level;
  if (mapLike && info.levelIndex < BoardRules::kLastGuideLevelIndex) return SetFolder();
  return kMainFolder;
}

std::string LevelPaths::ResolveLevelFile(const LevelInfo& info, bool* usedVariant) const {
  std::string folder = FolderFor(info);
  if (usedVariant) *usedVariant = false;
  // The highest threshold reached whose file exists, whatever order the thresholds are listed in.
  int best = -1;
  std::string bestPath;
  for (int k : info.variantFailCounts) {
    // With 5 fails and thresholds 3, 6, 2, the 3 is tried, 6 is not reached yet, and 2 is skipped
    // once 3 was found.
    if (k <= 0 || k > info.failCount || k <= best) continue;
    std::string name = info.fileName + "_" + std::to_string(k);
    for (const std::string& f : {folder, std::string(kMainFolder)})
      if (Has(f + name + kExtension)) {
        best = k;
        bestPath = f + name + kExtension;
        break;
      }
  }
  if (best > 0) {
    if (usedVariant) *usedVariant = true;
    return bestPath;
  }
  std::string path = folder + info.fileName + kExtension;
  if (Has(path)) return path;
  // Not probed, so a caller may get a path to a file that does not exist.
  return std::string(kMainFolder) + info.fileName + kExtension;
}

std::optional<std::string> LevelPaths::ResolveGuideFile(const LevelInfo& info) const {
  // These kinds get no guide even when guideFileName is set.
  if (info.kind == LevelKind::father_day_level || info.kind == LevelKind::summer_day_level) return std::nullopt;
  std::string name = info.guideFileName;
  if (name.empty()) {
    if (info.kind == LevelKind::time_limited_level) name = TimeLimitedGuideName(info.levelIndex);
    else if (info.kind == LevelKind::normal) name = GuideName(info.levelIndex);
    else return std::nullopt;
  }
  std::string folder = info.kind == LevelKind::normal && info.levelIndex < BoardRules::kLastGuideLevelIndex
                           ? SetFolder()
                           : std::string(kMainFolder);
  for (const std::string& f : {folder, std::string(kMainFolder)})
    if (Has(f + name + kExtension)) return f + name + kExtension;
  return std::nullopt;
}

}  // namespace pf
