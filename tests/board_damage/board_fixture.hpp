#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/core/game_play.hpp"
#include "board/damage/board_damage.hpp"
#include "board/files/level_file.hpp"
#include "board/rules/element_rule_table.hpp"
#include "engine/log.hpp"

namespace pf::damage::test {

inline const ElementRuleTable& Rules() { return ElementRuleTable::Default(); }

// Records what the damage code reports.
struct RecordingEvents : BoardEvents {
  std::vector<std::string> reports;
  std::vector<EItemType> fired;
  std::vector<ElementData> destroyed;
  int tortoiseCharges = 0;
  int tortoiseUsed = 0;
  int timeBombs = 0;
  std::vector<int> trails, openedRegions;
  void OnReport(std::string_view name, GridPos) override { reports.emplace_back(name); }
  void OnBoosterFired(EItemType kind, GridPos, const std::vector<GridPos>&) override { fired.push_back(kind); }
  void OnElementDestroyed(const ElementData& e) override { destroyed.push_back(e); }
  bool TortoiseHasCharges() override { return tortoiseCharges > tortoiseUsed; }
  void TortoiseUseCharge(GridPos) override { ++tortoiseUsed; }
  void OnTimeBombExploded(GridPos) override { ++timeBombs; }
  void OnTrail(int slot, GridPos) override { trails.push_back(slot); }
  void OnRegionOpened(int region) override { openedRegions.push_back(region); }
};

// Keeps goal flights in the air, as an animating view does, without taking over gravity.
struct FlyingView : BoardView {
  bool AnimatesMoves() const override { return true; }
};

// A live board of w x h empty cells (x 0.. from the left, y 0.. from the bottom) with no goal;
// the test places what it needs. Nothing refills until the board is advanced.
struct BoardFixture {
  GameStatus status;
  GamePlay board{status};
  RecordingEvents events;
  BoardDamage& damage;
  int width, height;

  BoardFixture(int w, int h, uint64_t seed = 7, LevelKind kind = LevelKind::normal)
      : damage(board.Damage()), width(w), height(h) {
    Log::SetMinimumLevel(LogLevel::Error);
    LevelFile f;
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) {
        LevelCellData c;
        c.x = x;
        c.y = y;
        f.cells.push_back(c);
      }
    f.targetText = "cube,red,1,\n";
    f.dropText = "cube,red,1,100,\n";
    f.moves = 30;
    f.scores = {1000, 1000, 1000};
    board.Seed(seed);
    board.SetDamageEvents(&events);
    LevelInfo info;
    info.fileName = "fixture";
    info.kind = kind;
    std::string error;
    EXPECT_TRUE(board.StartLevelFromFile(info, f, &error)) << error;
    board.Goals().mTargetList().clear();
  }
  CellData* Cell(GridPos p) { return board.GetCell(p); }
  ElementData* At(GridPos p) { return board.ElementOnCell(p); }
  ElementData* ById(int id) { return board.ElementAt(id); }
  int Add(EItemType kind, EColorType colour, GridPos p, int size = 0, int layers = -1) {
    return board.PlaceElement(kind, colour, p, size, layers);
  }
  void Remove(GridPos p) {
    if (ElementData* e = At(p)) board.RemoveElement(e->index, false);
  }
  // Replaces whatever stands on the cell.
  int Put(EItemType kind, GridPos p, EColorType colour = EColorType::red, ERocketType dir = ERocketType::horizontal) {
    Remove(p);
    const int id = Add(kind, colour, p);
    if (ElementData* e = ById(id)) e->rocketDir = dir;
    return id;
  }
  void AddTarget(EItemType kind, EColorType colour, int required) {
    board.Goals().mTargetList().push_back({kind, colour, 0, 0, required});
  }
  std::vector<TargetData>& Targets() { return board.Goals().mTargetList(); }
  // Cubes painted from rows of letters (top row first): y r b g p o = colours, . = empty cell.
  void Paint(const std::vector<std::string>& rows) {
    const int h = static_cast<int>(rows.size());
    for (int r = 0; r < h; ++r) {
      for (int x = 0; x < static_cast<int>(rows[size_t(r)].size()); ++x) {
        const std::string colours = ".yrbgpo";
        const auto c = colours.find(rows[size_t(r)][size_t(x)]);
        if (c == std::string::npos || c == 0) continue;
        Add(EItemType::cube, static_cast<EColorType>(c), {x, h - 1 - r});
      }
    }
  }
  void FillCubes() {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) Add(EItemType::cube, static_cast<EColorType>(1 + (x + 2 * y) % 4), {x, y});
    }
  }
  int Count(EItemType kind) const {
    int n = 0;
    for (const ElementData& e : board.Elements()) n += e.alive && e.kind == kind;
    return n;
  }
  // Cells that lost their element.
  std::vector<GridPos> EmptyCells() {
    std::vector<GridPos> cells;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (!At({x, y})) cells.push_back({x, y});
      }
    }
    return cells;
  }
};

}  // namespace pf::damage::test
