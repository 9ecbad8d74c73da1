#pragma once
#include <array>
#include <string>
#include <vector>

#include "rewards/jigsaw/puzzle_board_layout.hpp"

namespace pf {

class PuzzleState;

// The jigsaw board's shared state for the whole process: the pictures, the picture area, the
// puzzle now open and its groups. Pieces whose offsets from their home cells are equal and whose
// home cells touch form a group; the largest group is the puzzle's place progress.
class PinTuManager {
 public:
  static constexpr const char* kEffectCollect = "art/app/jigsaw/join_effect.svg";
  static PinTuManager& Instance();

  // The picture of a puzzle id; the first one for an id not in the list.
  const std::string& GetPicture(int puzzleId) const;
  // Rebuilds the groups of the current puzzle; with `markShown` joined pieces play no effect.
  void Regroup(bool markShown);
  // The groups of two or more pieces among `bucket` (pieces of one offset) whose home cells
  // connect through shared edges.
  std::vector<std::vector<int>> FindGroups(const std::vector<int>& bucket);
  bool AllInPlace() const;
  const std::vector<std::vector<int>>& Groups() const { return mGroupInfo; }

  static PuzzleState* mCurData;
  std::array<int, 4> mBorder{jigsaw_grid::kFirst, jigsaw_grid::kLast, jigsaw_grid::kFirst, jigsaw_grid::kLast};

 private:
  PinTuManager();
  struct PieceCell {
    int index = -1, label = -1;
  };
  void ClearGrid();
  void Relabel(int from, int to);
  std::vector<std::string> mPicList;
  std::vector<std::vector<int>> mGroupInfo;
  std::array<std::array<int, jigsaw_grid::kGridSize>, jigsaw_grid::kGridSize> grid_{};  // cell-list slot or -1
  std::vector<PieceCell> cells_;
};

// The outline drawn over each piece by its shape: bought pieces in colour, unbought greyed.
class PinTuMaterialManager {
 public:
  static PinTuMaterialManager& Instance();
  // Empty for a shape without one (the piece then shows without its outline).
  const std::string& GetMaterial(int shape) const;
  const std::string& GetDecolorMaterial(int shape) const;

 private:
  PinTuMaterialManager();
  std::vector<std::string> mMaterialList, mMaterialList_DeColor;
};

}  // namespace pf
