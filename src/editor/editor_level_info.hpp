#pragma once
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/core/drop_entry.hpp"
#include "board/core/grid_pos.hpp"
#include "board/files/level_cell_data.hpp"
#include "board/files/level_file.hpp"

namespace pf {

// One cell of the editor grid: the file's cell record plus what travels in the curtain records
// and the anchor of the big element covering it ((0, 0) when none).
struct EditorCell : LevelCellData {
  static constexpr int kContents = 4;

  bool curtain = false;
  uint8_t curtainWidth = 1;
  uint8_t curtainHeight = 1;
  std::array<LevelItemCount, kContents> contents{};
  GridPos anchor{};

  // An element, an existing cell, a cage, a chain, grass or a chain net.
  bool Used() const {
    return exists || kind != 0 || cage != 0 || chain != 0 || grass > 0 || chainNet > 0;
  }
  // Written to the file: used, or under a curtain.
  bool Saved() const { return Used() || curtain; }
  void ResetContents() { contents.fill(LevelItemCount{}); }
  // What the grid holds where nothing was placed.
  void Clear();
};

// The header of the level being edited, shared by the editor scene and all its panels.
struct EditorLevelInfo {
  static constexpr int kTargetSlots = 4;

  int32_t levelId = 1;  // 1-based
  std::string targetText;
  std::vector<LevelItemCount> targets = std::vector<LevelItemCount>(kTargetSlots);
  int32_t totalScore = 100;
  std::array<int32_t, 3> scores{};  // as read from the file
  int32_t moves = 10;
  std::string dropText;
  std::vector<DropEntry> drops = DefaultDrops();
  int32_t dropNumber = 0;
  uint8_t timeBombCounter = 10;
  int32_t direction = 3;  // EDir down
  int32_t dropGroups = 0;    // 9-row groups above the board
  int32_t scrollGroups = 0;  // 4-row groups below it
  BoardBounds usedBounds{INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN};
  bool showCoordinates = false;
  int32_t lowestUsedRow = INT32_MAX;
  int32_t highestUsedRow = INT32_MIN;

  // Back to a new level's header; keeps the level id, the read scores, the time-bomb counter,
  // the used bounds and rows and the coordinates switch.
  void ResetLevel();
  void BuildDefaultDrops() { drops = DefaultDrops(); }
  static std::vector<DropEntry> DefaultDrops();

  // Every line of a target text, none-lines included; a line with fewer than three fields or
  // a count that is no whole number is skipped (counted in *skipped).
  static std::vector<LevelItemCount> ParseTargetText(std::string_view text, int* skipped = nullptr);
  // Zeroes every weight, then gives each line's weight to the entries of its key.
  void ParseDropText(std::string_view text);
  void SetDropWeight(const DropEntry& key, int32_t weight);
  std::vector<DropEntry> GetActiveDrops() const;

  // The texts a save writes: every target slot (empty ones as none,none,0,) and every drop
  // with a weight.
  std::string BuildTargetText() const;
  std::string BuildDropText() const;

  // The name of the edited file: "zvkland_level_" + the id in four digits, + "_" + variant.
  static std::string LevelName(int32_t levelId, int32_t variant);
};

}  // namespace pf
