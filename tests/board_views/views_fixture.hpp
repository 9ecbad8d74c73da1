#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "board/core/game_play.hpp"
#include "board/files/level_file.hpp"
#include "board/level_rows.hpp"
#include "board_views/board_element_views.hpp"

namespace pf::test {

// A level plus the elements placed once it runs (the level checks refuse kinds whose board
// rules are not in yet, and the views do not care how an element got there).
struct ViewLevelFile {
  LevelFile file;
  std::vector<std::pair<GridPos, EItemType>> placed;
  std::vector<TargetData> goals;  // set once it runs, for the same reason
};

// Rows top first, bottom row at y 0: ' ' no cell, '.' empty, y r b g p o cubes, and any other
// letter looked up in `kinds` (an element of that kind).
inline ViewLevelFile ViewLevel(const std::vector<std::string>& rows, const std::map<char, EItemType>& kinds = {},
                               std::vector<TargetData> goals = {}) {
  ViewLevelFile out;
  LevelFile& f = out.file;
  f.cells = CellsFromRows(rows, [&](char ch, LevelCellData& c) {
    if (auto k = kinds.find(ch); k != kinds.end()) {
      c.kind = int(EItemType::cube);
      c.colour = uint8_t(EColorType::purple);
      out.placed.push_back({GridPos{c.x, c.y}, k->second});
    }
  });
  f.targetText = "cube,red,50,\n";
  out.goals = std::move(goals);
  f.dropText = "cube,yellow,1,100,\ncube,blue,1,100,\n";
  f.moves = 20;
  f.scores = {1000, 1000, 1000};
  return out;
}

// A board with its views attached, sounds recorded.
struct ViewedBoard {
  GameStatus status;
  GamePlay board{status};
  std::vector<std::string> sounds;
  BoardElementViews views{[this](const std::string& s) { sounds.push_back(s); }};

  bool Start(const ViewLevelFile& level) {
    if (!StartFile(level.file)) return false;
    for (const auto& [cell, kind] : level.placed) {
      if (ElementData* e = board.ElementOnCell(cell)) board.RemoveElement(e->index, false);
      const int i = board.CreateElement(kind, EColorType::none, cell);
      if (i >= 0) views.OnElementCreated(*board.ElementAt(i));
    }
    if (!level.goals.empty()) board.Goals().mTargetList() = level.goals;
    return true;
  }
  bool StartFile(const LevelFile& file) {
    views.Attach(board);
    board.Seed(7);
    LevelInfo info;
    info.levelIndex = 0;
    std::string error;
    const bool ok = board.StartLevelFromFile(info, file, &error);
    if (!ok) ADD_FAILURE() << "level refused: " << error;
    return ok;
  }
  // Frames of 1/60 s until nothing animates (or the cap), counting them.
  int RunUntilSettled(int cap = 2000) {
    int frames = 0;
    for (; frames < cap; ++frames) {
      views.Update(1.f / 60);
      board.Update(1.f / 60);
      if (!views.Animating() && board.IsBoardStable() && frames > 1) break;
    }
    return frames;
  }
  // Takes a device off the board without its rules firing and hands it to the overlays, as a
  // board whose rules leave the devices to them does.
  void DestroyForOverlays(int index) {
    const ElementData copy = *board.ElementAt(index);
    board.RemoveElement(index, false);
    const auto c = copy.GetLocalPosition();
    views.Devices().OnElementRemoved(copy, {{c.x - 0.25f, c.y}, {c.x, c.y + 0.2f}, {c.x + 0.25f, c.y}});
  }
  int Count(const std::string& sound) const { return int(std::count(sounds.begin(), sounds.end(), sound)); }
};

}  // namespace pf::test
