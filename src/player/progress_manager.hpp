#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "player/level_info.hpp"

namespace pf {

// The map's level records and the player's progress through them: stars, best scores, fail
// counts and variants per level, and the level text tables.
class ProgressManager {
 public:
  static constexpr int kLevelCount = 3649;
  static constexpr int kMaxStars = 3;
  static constexpr int kContinueBasePrice = 1000;
  static constexpr int kCheapHappinessBelow = 30;  // levels below this index cost 1 happiness, others 5
  static constexpr int kChestFirstIndex = 9;       // level chests on 9, 29, 49, ...
  static constexpr int kChestEvery = 20;

  static ProgressManager& Instance();
  static void ResetInstanceForTest();

  ProgressManager();
  // Reads every progress key and the level tables; unreadable pieces read as 0.
  void Load();

  // Index of the level to play next: one past the highest index with stars. Equal to
  // LevelCount() once the last level is won, where GetLevel gives null: "no more levels".
  int CurrentLevel() const { return currentLevel_; }
  // The number shown to the player (index + 1), 64-bit so no index can overflow it.
  long long CurrentLevelNumber() const { return static_cast<long long>(currentLevel_) + 1; }
  bool HasMoreLevels() const { return currentLevel_ < LevelCount(); }
  int LevelCount() const { return static_cast<int>(levels_.size()); }
  // The whole record, pet list and suggested pet included.
  const LevelInfo* GetLevel(int index) const;
  LevelInfo* GetLevel(int index);
  // The record whose file name, pet list and suggested pet may be unfilled yet: all a map
  // point shows.
  const LevelInfo* GetLevelWithoutPets(int index) const;
  const std::vector<LevelInfo>& Levels() const;

  void SetStars(int index, int stars);
  void RaiseBestScore(int index, int score);
  void AddFailCount(int index);
  void ReportLevelResult(int index) const;
  int GetTotalStars() const;
  int GetNewLevelPet() const;
  void ClearNewLevelPet();
  void MarkChestLevels(const std::vector<int>& indices);

  // Cloud merge: ";"-separated "index,stars,score"; raises local records, uploads better local ones.
  void FromString(std::string_view text);
  // {"Level_0007": "7,3,12000", ...} for every level with stars.
  std::string ToJson() const;
  void RestoreStars(int lastIndex, int starTotal);
  void OpenAllLevels();
  void SetLevelVariant(int index, int variant);

  // Reads the correction table now, from the editor's folder when there is one.
  void ReadDifficultyRevise();
  void CycleDifficultyMark(int index);
  void SetLevelPets(int index, const std::vector<int>& pets);
  void SetRecommendPet(int index, int pet);
  void ReloadLevelTables();
  // Reads the tables again only when they would now come from another folder than last time.
  void LevelFolderChanged();

 private:
  void BuildLevels();
  // Gives every level its file name; made once, on the first ask for a whole record.
  void NameFiles();
  // A record for the fields other than the pets, which may be unread yet.
  LevelInfo* Record(int index);
  // Recomputes the current level and unlocked flags; reports the progress events when it moved.
  void Recompute(bool report);
  void SaveStars() const;
  void SaveScores() const;
  void SaveFailCounts() const;
  void SaveVariants() const;
  // `editorFile` is the correction table's path in the editor's folder; empty for the shipped one.
  void ReadReviseFrom(const std::string& editorFile);
  void ReadHardTable();
  void ReadPetTables();
  // The pet tables have a line per level and the map start never asks for them, so they are
  // read on the first ask for a whole record, from the folder of the last table reload. The
  // level simulator's threads may ask at once. The file names and the correction table (the
  // variants' fail counts) wait for the same first ask.
  void FillPendingFields() const;

  std::vector<LevelInfo> levels_;
  int currentLevel_ = 0;
  // True from construction until anything writes a record: Load then skips the rebuild. Every
  // write goes through Record, Recompute or a table read, which clear it.
  bool untouched_ = false;
  std::string tablesFolder_;  // the folder the tables were last read from; empty before that
  bool tablesFromEditor_ = false;
  mutable std::atomic<bool> namesPending_ = false;
  mutable std::atomic<bool> revisePending_ = false;
  mutable std::atomic<bool> petsPending_ = false;
  mutable std::mutex pendingMutex_;
};

}  // namespace pf
