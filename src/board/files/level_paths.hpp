#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "player/level_info.hpp"

namespace pf {

// Where a level's file and guide live among the data files. Paths are relative to the data
// folder and end in ".bytes".
class LevelPaths {
 public:
  static constexpr const char* kExtension = ".bytes";
  static constexpr const char* kMainFolder = "LevelData/";
  static constexpr const char* kBFolder = "LevelData_B/";
  static constexpr int kGoldFirst = 20001;
  static constexpr int kTimeLimitedFirst = 21001;
  static constexpr int kTimeLimitedLevels = 4;
  static constexpr int kTimeLimitedSeconds[kTimeLimitedLevels] = {60, 90, 45, 70};
  static constexpr int kCopySetA = 10001;
  static constexpr int kCopySetB = 11001;
  static constexpr int kCopyLevels = 30;

  using Exists = std::function<bool(const std::string& relativePath)>;
  // levelSetGroup 2 plays the B set; exists defaults to the data folder.
  explicit LevelPaths(int levelSetGroup = 1, Exists exists = {});

  static std::string Number4(int n);
  static std::string MapLevelName(int index) { return "zvkland_level_" + Number4(index + 1); }
  static std::string GuideName(int index) { return "guide_" + Number4(index + 1); }
  // Gold levels are played in order and start over after the last.
  static std::string GoldLevelName(int playIndex, int goldLevelCount);
  static std::string TimeLimitedName(int i) { return "zvkland_level_" + std::to_string(kTimeLimitedFirst + i); }
  static std::string TimeLimitedGuideName(int i) { return "guide_" + std::to_string(kTimeLimitedFirst + i); }
  static std::string CopyLevelName(int firstOfSet, int i) { return "zvk_level_" + std::to_string(firstOfSet + i); }
  static std::string ThiefLevelName(int i) { return "thief_level_" + Number4(i + 1); }

  // The folder that holds the data folder, where the editor's level files and the level tools'
  // reports and outputs go: data at /a/b/data gives /a/b.
  static std::string BesideDataFolder(std::string_view dataDir);

  std::string SetFolder() const { return group_ == 2 ? kBFolder : kMainFolder; }
  // The file to load: the hardest-reached existing "_K" variant, in the set's folder below
  // index 450, falling back to "LevelData/".
  std::string ResolveLevelFile(const LevelInfo& info, bool* usedVariant = nullptr) const;
  // The guide file, or nothing when the level has none.
  std::optional<std::string> ResolveGuideFile(const LevelInfo& info) const;

 private:
  std::string FolderFor(const LevelInfo& info) const;
  bool Has(const std::string& path) const;
  int group_;
  Exists exists_;
};

}  // namespace pf
