#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/clock.hpp"
#include "player/level_info.hpp"

namespace pf {

enum class ThiefCopyStatus : int { none = 0, playing = 1, success = 2, fail = 3, new_activity = 4 };

// What a caught thief pays; all counts 0 unless set.
struct ThiefCatchReward {
  int gold = 0, startRocket = 0, startBomb = 0, startColorBall = 0, hammer = 0, crossRocket = 0, ferrisWheel = 0,
      freeCoupon = 0, petPower = 0;
};

// The thief chase: a one-day run on the level map. A thief starts on the player's level and
// runs 4 levels ahead; the level it stands on plays as one of 50 very hard copy levels. Winning
// it catches the thief (start boosters and one piggy piece; 15 pieces pay a piggy bank break);
// failing or leaving it lets the thief run on. Open from current level index 34, past the first
// run's day, after 20 minutes of play today, 20 minutes after the last catch.
class ThiefActivityManager {
 public:
  static constexpr int kCopyLevels = 50;
  static constexpr int kRunAhead = 4;
  static constexpr int kPiecesForBreak = 15;
  static constexpr int kEndMarginLevels = 10;  // no chase within the map's last levels
  static constexpr int kStartBoosters = 2;
  static constexpr const char* kIsValidKey = "zvk_KeyIsValid_ThiefActivityManager";
  static constexpr const char* kPiecesKey = "zvk_KeyPiggyBankProgress_ThiefActivityManager";
  static constexpr const char* kEndTimeKey = "zvk_KeyEndTime_ThiefActivityManager";
  static constexpr const char* kCatchTimeKey = "zvk_KeyCatchThiefTime_ThiefActivityManager";
  static constexpr const char* kPopCountKey = "zvk_KeyPopCount_ThiefActivityManager";
  static constexpr const char* kThiefPosKey = "zvk_KeyThiefPos_ThiefActivityManager";
  static constexpr const char* kCopyIndexKey = "zvk_KeyCopyIndex_ThiefActivityManager";
  static constexpr const char* kCopyStatusKey = "zvk_KeyCopyStatus_ThiefActivityManager";
  static constexpr const char* kFailCountKey = "zvk_KeyFailCount_ThiefActivityManager";
  static constexpr const char* kDifficultyResource = "LevelData/thief_difficulty_revise_txt.txt";
  static constexpr const char* kDifficultyFile = "thief_difficulty_revise_txt.txt";

  // Changed only from the developer panel.
  static int StartPlayMinutes;
  static int CatchIntervalMinutes;

  static ThiefActivityManager& Instance();
  static void ResetInstanceForTest();
  // Lines "copy level number,threshold"; anything else is skipped. Per copy level, in order.
  static std::vector<std::vector<int>> ParseDifficulty(std::string_view text);

  void Load();
  void CheckExpire();
  bool CanStart() const;
  void Start();
  void SetThiefPos(int pos);
  void SetCopyIndex(int i);
  void SetCopyStatus(ThiefCopyStatus status);
  ThiefCopyStatus GetCopyStatus() const { return copyStatus_; }
  const std::vector<LevelInfo>& GetCopyLevels() const { return copyLevels_; }
  const LevelInfo* GetCopyLevel(int i) const;
  const LevelInfo* GetCurrentCopyLevel() const { return GetCopyLevel(copyIndex_); }
  bool IsThiefAtLevel(int levelIndex) const { return isValid_ && levelIndex == thiefPos_; }
  void AddCopyFailCount(int i);
  void SetCopyFailCount(int i, int count);
  bool IsCaught() const;
  ThiefCatchReward GrantCatchReward();
  bool HasFullPiggyPieces() const { return piggyPieces_ >= kPiecesForBreak; }
  bool IsPiggyPiecesJustFull() const { return piggyPieces_ == kPiecesForBreak; }
  void ResetPiggyPieces();
  int GetRemainingSeconds() const;

  bool IsValid() const { return isValid_; }
  int ThiefPos() const { return thiefPos_; }
  int CopyIndex() const { return copyIndex_; }
  int PiggyPieces() const { return piggyPieces_; }
  UnixSeconds EndTime() const { return endTime_; }
  bool IsUnlocked() const;

 private:
  ThiefActivityManager();
  void BuildCopyLevels();
  void SaveFailCounts() const;
  int MapLevelCount() const;

  bool isValid_ = false;
  int piggyPieces_ = 0;
  UnixSeconds endTime_, catchTime_;
  int popCount_ = 0;
  int thiefPos_ = 0;
  int copyIndex_ = 0;
  ThiefCopyStatus copyStatus_ = ThiefCopyStatus::none;
  std::vector<LevelInfo> copyLevels_;
};

}  // namespace pf
