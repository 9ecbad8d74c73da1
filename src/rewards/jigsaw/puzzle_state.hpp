#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "rewards/jigsaw/puzzle_board_layout.hpp"

namespace pf {

// What one prize box holds.
struct PuzzleBoxPrizeList {
  int gold = 0, rocket = 0, bomb = 0, colorBall = 0, hammer = 0, crossRocket = 0, ferrisWheel = 0;
  int infiniteMinutes = 0;
  bool IsEmpty() const {
    return gold + rocket + bomb + colorBall + hammer + crossRocket + ferrisWheel + infiniteMinutes == 0;
  }
};

struct PrizeLabelText {
  std::string icon;
  std::string text;
};

// The box's prize lines in the panel's order, only those with a count ("×3", infinite lives "15m").
std::vector<PrizeLabelText> GetPrizeTexts(const PuzzleBoxPrizeList& box);

// One picture puzzle: its identity, piece shapes and price, its boxes and its saved progress.
class PuzzleState {
 public:
  static constexpr int kBoxCount = 3;
  static constexpr int kBoxNeeds[kBoxCount] = {8, 28, 64};

  PuzzleState(int id, std::string nameKey, std::string pictureName, std::string saveKey);

  int Id() const { return id_; }
  const std::string& NameKey() const { return nameKey_; }
  const std::string& PictureName() const { return pictureName_; }
  const std::string& SaveKey() const { return saveKey_; }
  int CostPerPiece() const { return cost_; }
  void SetCost(int cost) { cost_ = cost; }
  const std::array<PuzzleBoxPrizeList, kBoxCount>& Boxes() const { return boxes_; }
  void SetBoxes(const std::array<PuzzleBoxPrizeList, kBoxCount>& boxes) { boxes_ = boxes; }

  void LoadPieces();
  void ResetPieces();
  // The piece's layout, made on first use and put on its saved cell.
  PuzzleBoardLayout* GetPiece(int index);
  // The layout when it has been made, else null.
  PuzzleBoardLayout* PieceIfMade(int index) const;
  void PreparePieces();
  bool IsComplete() const { return placeProgress_ > 63; }
  void SetShapes(const std::array<int, 64>& shapes) { shapes_ = shapes; }
  int GetShape(int index) const;
  bool IsUnlocked(int index) const;
  // False for -1, an index out of 0..63 or one already bought. The caller checks the price.
  bool UnlockPiece(int index);
  const std::vector<int>& Unlocked() const { return unlocked_; }
  // Saves nothing while any layout has not been made.
  void SavePiecePositions();
  void SaveUnlocked();
  int GetPlaceProgress() const { return placeProgress_; }
  void SetPlaceProgress(int n);
  const std::string& GetPrizeRecord() const { return prizeRecord_; }
  void SetPrizeRecord(std::string text);
  bool IsBoxPending(int box) const;
  bool CanGetBox(int box) const;
  // Grants the box and records it; an empty box when it cannot be taken.
  PuzzleBoxPrizeList GetBox(int box);
  // The saved cell of a piece, (-1, -1) when it has none.
  GridCell SavedPosition(int index) const;

 private:
  std::string Key(const char* suffix) const { return saveKey_ + suffix; }
  int id_;
  std::string nameKey_, pictureName_, saveKey_;
  int cost_ = 1;
  std::array<PuzzleBoxPrizeList, kBoxCount> boxes_{};
  std::array<int, 64> shapes_{};
  std::vector<int> unlocked_;
  std::string prizeRecord_;
  int placeProgress_ = 0;
  std::vector<GridCell> positions_;
  std::vector<std::unique_ptr<PuzzleBoardLayout>> pieces_;
};

}  // namespace pf
