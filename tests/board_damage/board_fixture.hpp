#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/damage/board.hpp"
#include "board/damage/board_damage.hpp"
#include "board/rules/element_rule_table.hpp"

namespace pf::damage::test {

inline const ElementRuleTable& Rules() {
  static const ElementRuleTable table = [] {
    ElementRuleTable t;
    t.LoadFromFile(std::string(POPFALL_SOURCE_DIR) + "/data/board/element_rules.json");
    return t;
  }();
  return table;
}

// Records what the damage code reports.
struct RecordingEvents : BoardEvents {
  std::vector<std::string> reports;
  std::vector<EItemType> fired;
  std::vector<Element> destroyed;
  int tortoiseCharges = 0;
  int tortoiseUsed = 0;
  void OnReport(std::string_view name, GridPos) override { reports.emplace_back(name); }
  void OnBoosterFired(EItemType kind, GridPos, const std::vector<GridPos>&) override { fired.push_back(kind); }
  void OnElementDestroyed(const Element& e) override { destroyed.push_back(e); }
  bool TortoiseHasCharges() override { return tortoiseCharges > tortoiseUsed; }
  void TortoiseUseCharge(GridPos) override { ++tortoiseUsed; }
};

// A w x h board with every cell present; cubes painted from rows of letters (top row first):
// y r b g p o = colours, . = empty cell.
struct BoardFixture {
  Board board;
  RecordingEvents events;
  BoardDamage damage;

  BoardFixture(int w, int h, uint32_t seed = 7) : board(w, h, Rules(), seed), damage(board, events) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) board.AddCell({x, y});
    }
  }
  void Paint(const std::vector<std::string>& rows) {
    const int h = static_cast<int>(rows.size());
    for (int r = 0; r < h; ++r) {
      for (int x = 0; x < static_cast<int>(rows[r].size()); ++x) {
        const std::string colours = ".yrbgpo";
        const auto c = colours.find(rows[r][x]);
        if (c == std::string::npos || c == 0) continue;
        board.AddElement(EItemType::cube, static_cast<EColorType>(c), {x, h - 1 - r});
      }
    }
  }
  void FillCubes() {
    for (int y = 0; y < board.Height(); ++y) {
      for (int x = 0; x < board.Width(); ++x) {
        board.AddElement(EItemType::cube, static_cast<EColorType>(1 + (x + 2 * y) % 4), {x, y});
      }
    }
  }
  int Count(EItemType kind) const {
    int n = 0;
    for (const Element& e : board.Elements()) n += e.alive && e.kind == kind;
    return n;
  }
  // Cells that lost their element.
  std::vector<GridPos> EmptyCells() {
    std::vector<GridPos> cells;
    for (int y = 0; y < board.Height(); ++y) {
      for (int x = 0; x < board.Width(); ++x) {
        if (!board.ElementAt({x, y})) cells.push_back({x, y});
      }
    }
    return cells;
  }
};

}  // namespace pf::damage::test
