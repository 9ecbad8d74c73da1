#pragma once
#include <string>
#include <vector>

namespace pf {

// What kind of level is played; the board and the end screens branch on it.
enum class LevelKind : int {
  normal = 0,
  mother_day_level = 1,
  father_day_level = 2,
  summer_day_level = 3,
  thief_copy_level = 4,
  gold_level = 5,
  time_limited_level = 6,
};

// The level to play, handed from the map and the event windows to the board, and one
// record per map level in the progress list.
// The kind sits beside the index, where padding stood: the progress list holds all 3,649
// records at once.
struct LevelInfo {
  int levelIndex = 0;  // zero-based: level number - 1
  LevelKind kind = LevelKind::normal;
  std::string levelText;
  std::string fileName;       // without folder and extension
  std::string guideFileName;  // empty when none
  std::vector<int> variantFailCounts;  // fail counts at which fileName + "_" + n applies
  int variant = 0;
  int continueBasePrice = 0;  // 1000 on every main level
  int failCount = 0;
  int stars = 0;  // best, 0-3
  int bestScore = 0;
  int difficulty = 0;  // 0 normal, 1 hard, 2 very hard
  std::vector<int> petList;
  int suggestedPet = 0;
  int petHappinessCost = 5;
  bool hasChest = false;
  bool isUnlocked = false;
  float goldFactor = 0;
  int goldBase = 0;
  int timeLimit = -1;  // seconds; -1 unless time-limited

  // The file to load: the easiest variant whose threshold the fail count has reached.
  std::string GetFileName() const;
};

}  // namespace pf
