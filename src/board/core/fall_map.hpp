#pragma once
#include <cstddef>
#include <vector>

#include "board/core/cell_data.hpp"
#include "board/core/grid_pos.hpp"

namespace pf {

// Where each cell is fed from when the board falls: the next existing cell up its column (gaps
// are crossed), or for a teleport exit its entrance; and the order cells fill in, lowest row
// first. Built once per level from the cells; cell indexes are the board's dense row-major ones.
class FallMap {
 public:
  void Build(const std::vector<CellData>& cells, const BoardBounds& border);
  void Clear();
  // The cell that feeds a cell, -1 for none (a column top or a cell under a teleport entrance).
  int Source(int cellIndex) const { return source_[std::size_t(cellIndex)]; }
  // Source() of every cell, for walks that keep it in a register.
  const int* Sources() const { return source_.data(); }
  const std::vector<int>& FillOrder() const { return fillOrder_; }
  // Where a cell comes in the fill order, -1 for a cell that does not exist.
  int FillRank(int cellIndex) const { return fillRank_[std::size_t(cellIndex)]; }
  // The cell is the highest existing one of its column: the refill enters there.
  bool IsColumnTop(int cellIndex) const { return columnTop_[std::size_t(cellIndex)] != 0; }
  // No teleports: every cell is fed from straight above, so the columns fall apart from each
  // other. Then Bottoms() holds each column's lowest cell, Source() leading up from it.
  bool Plain() const { return plain_; }
  const std::vector<int>& Bottoms() const { return bottoms_; }

 private:
  std::vector<int> source_;
  std::vector<int> fillOrder_;
  std::vector<int> fillRank_;
  std::vector<unsigned char> columnTop_;
  std::vector<int> bottoms_;
  bool plain_ = false;
};

}  // namespace pf
