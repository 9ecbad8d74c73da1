#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "board/files/level_file.hpp"
#include "board/item_types.hpp"
#include "board/tools/level_tool_files.hpp"

namespace pf {

// A text-keyed map that keeps its keys in the order first added, as the reports list them.
class OrderedTexts {
 public:
  std::string& operator[](const std::string& key);
  const std::vector<std::pair<std::string, std::string>>& Entries() const { return entries_; }

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
  std::unordered_map<std::string, size_t> index_;
};

// Checks every level file of a folder against its goals with the level checker's rules
// (LevelValidator) and gathers statistics over all of them for the level designers, written as
// eight plain-text reports. One run per object; the wrong items it met stay readable while it
// lives (Instance()).
class CheckLevelFile {
 public:
  static constexpr const char* kLevelNamePrefix = "zvkland_level_";
  static constexpr const char* kThiefPrefix = "thief_level_";
  // Report titles, in the order they are written.
  static constexpr const char* kTooManyTargets = "游戏目标数量太多";
  static constexpr const char* kFewCubes = "方块数量较少";
  static constexpr const char* kTargetStatistics = "游戏目标统计";
  static constexpr const char* kItemDistribution = "物品分布";
  static constexpr const char* kTooManyMoves = "步数太多";
  static constexpr const char* kTeleport = "传送";
  static constexpr const char* kScroll = "滚动";
  static constexpr const char* kTargetCheck = "游戏目标检查";
  static constexpr int kStatisticsGroupSize = 5;
  static constexpr int kStatisticsGroups = 15;

  CheckLevelFile();
  ~CheckLevelFile();
  CheckLevelFile(const CheckLevelFile&) = delete;
  CheckLevelFile& operator=(const CheckLevelFile&) = delete;
  // The living checker, or none.
  static CheckLevelFile* Instance() { return sInstance; }

  // Reads every level file below `levelFolder` by its full path, checks it, and writes the
  // eight reports (empty ones too) into `reportFolder`.
  LevelToolRun Run(const std::string& levelFolder, const std::string& reportFolder);
  // One level file under its full name (file name without ".bytes").
  void CheckFile(const std::string& fullName, const LevelFile& file);
  // The reports as (title, text), in writing order.
  std::vector<std::pair<std::string, std::string>> Reports() const;
  // "错误的物品：<kind>,...请检查物品分布", or empty when no wrong item was met.
  std::string GetWrongItemsText() const;

  // The full name without every "zvkland_level_" (thief levels keep theirs).
  static std::string ShortName(const std::string& fullName);

 private:
  void MarkWrongItem(EItemType kind);

  static CheckLevelFile* sInstance;
  std::vector<EItemType> wrongItems_;
  OrderedTexts targetStatistics_;
  OrderedTexts itemDistribution_;
  std::vector<std::pair<int, std::string>> targetCounts_;
  std::vector<std::string> teleports_;
  std::vector<std::string> scrolls_;
  std::string targetCheck_;
  std::string fewCubes_;
  std::string tooManyMoves_;
};

// Lists every guide file of a folder with its text box position and its Simplified Chinese text.
class CheckGuideFile {
 public:
  static constexpr const char* kGuidePrefix = "guide_";
  static constexpr const char* kReport = "引导文件信息";

  LevelToolRun Run(const std::string& levelFolder, const std::string& reportFolder);
  const std::string& ReportText() const { return report_; }

 private:
  std::string report_;
};

}  // namespace pf
