#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "rewards/jigsaw/puzzle_state.hpp"

namespace pf {

// The jigsaw collection: eleven puzzles whose pieces are bought with the stars won in levels.
// Opens once the player reaches level index 30 and stays open for good.
class PuzzleActivityManager {
 public:
  static constexpr const char* kValidKey = "zvk_KeyIsValid_PuzzleActivityManager";
  static constexpr const char* kPopCountKey = "zvk_KeyPopCount_PuzzleActivityManager";
  static constexpr int kOpenLevel = 30;
  static constexpr int kPuzzleCount = 11;

  static PuzzleActivityManager& Instance();
  static void ResetInstanceForTest();

  void Load();
  void BuildPuzzles();
  static std::array<PuzzleBoxPrizeList, PuzzleState::kBoxCount> BoxPrizes(int cost);
  void SetBoxPrizes(PuzzleState& puzzle, int cost);
  // Snapshot icons of the unfinished puzzles from the save folder; a missing or unreadable file
  // leaves the puzzle's picture as its icon.
  void LoadSnapshots();
  const std::vector<std::unique_ptr<PuzzleState>>& GetPuzzles() const { return puzzles_; }
  PuzzleState* GetPuzzle(int id) const;
  int GetAvailableStars() const { return totalStars_ - spentStars_; }
  int TotalStars() const { return totalStars_; }
  int SpentStars() const { return spentStars_; }
  void RecountSpentStars();
  void RefreshTotalStars();
  void RefreshOnMap() {}
  void Activate();
  bool IsValid() const { return valid_ != 0; }
  bool ShouldPopUp() const;
  void AddPopCount();
  int PopCount() const { return popCount_; }
  void TrackCompletedCount() const;

  // The snapshot file of a picture name in the save folder.
  static std::string SnapshotPath(const std::string& pictureName);

 private:
  PuzzleActivityManager() = default;
  int valid_ = 0, popCount_ = 0, totalStars_ = 0, spentStars_ = 0;
  std::vector<std::unique_ptr<PuzzleState>> puzzles_;
};

namespace jigsaw_milestones {
// The attribution milestone of the jigsaw's token list `key` (position `index`); nothing when
// the token table has none.
void Track(const std::string& key, std::size_t index = 0);
}  // namespace jigsaw_milestones

}  // namespace pf
