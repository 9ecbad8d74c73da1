#pragma once
#include <string>

namespace pf {

// Current level index from which each feature opens. The same in both A/B groups.
struct UnlockLevelTable {
  int SeasonPass = 8;  // also the star flights
  int Rankings = 10;
  int SevenDay = 10;
  int WinStreak = 15;  // push level
  int TurnTable = 20;  // prize wheel
  int GiftPackage = 20;
  int FreeReward = 30;
  int LevelGiftBox = 30;
  int EveryDayTask = 40;  // 30 once the table is built at start-up
  int PiggyBank = 34;     // also the thief activity and catch-the-thief
  int KeyActivity = 40;
};

// The A/B group, the level folder it selects and the unlock table.
class FeatureUnlockConfig {
 public:
  static constexpr int autoNextLimit = 8;
  static constexpr int passStarsFrom = 8;
  static constexpr int rateTipLevel = 33;
  // Levels from this index on are read from the A folder in both groups.
  static constexpr int kGroupLevelLimit = 450;

  static FeatureUnlockConfig& Instance();
  static void ResetInstanceForTest();

  // Group from the native side when it answers, else the saved one; needs ProgressManager loaded.
  void Load();
  void SetGroup(int g);

  const std::string& LevelFolder() const { return levelFolder_; }
  // The folder a map level's file is read from.
  std::string LevelFolderFor(int levelIndex) const;
  // Unlocked once the player's current level index reaches the value.
  static bool IsUnlocked(int unlockLevel);

  int group = 1;
  UnlockLevelTable FeatureUnlockLevels;

 private:
  std::string levelFolder_ = "LevelData/";
};

}  // namespace pf
