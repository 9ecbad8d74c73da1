#pragma once

namespace pf {

// The win streak: first-time wins of the player's frontier level in a row since the last lost,
// quit or killed level. Open from the win-streak unlock level; below it the count is held at 0.
// It decides nothing about levels: the board, the level screens and the map call it, and the
// level start turns the count into free start bombs (one to three).
class PushLevelManager {
 public:
  static constexpr const char* kWinCountKey = "zvk_KeyPushLv_WinCount";
  static constexpr const char* kHasTipKey = "zvk_KeyPushLv_HasTip";
  static constexpr const char* kIntroSeenKey = "zvk_KeyShowTolla_PushLevelManager";
  static constexpr int kOpenCap = 100, kLockedCap = -1;
  static constexpr int kMaxStage = 3;

  static PushLevelManager& Instance();
  static void ResetInstanceForTest();

  // Reads the keys, then drops the count while the streak is locked.
  void Load();
  // kOpenCap while the player's level has reached the unlock level, else kLockedCap.
  int GetStreakCap() const;
  bool IsOpen() const { return GetStreakCap() >= 1; }
  int WinCount() const { return winCount_; }
  // One more frontier win; while locked the count stays 0.
  void AddWin();
  void ResetWinCount();
  // The lock rule the load and every showing of the home screen apply.
  void ResetIfLocked();
  bool HasShownTip() const { return hasTip_ != 0; }
  void MarkTipShown();
  bool IntroSeen() const { return introSeen_ != 0; }
  void MarkIntroSeen();
  // A streak the quit confirmation and the continue offer warn about.
  bool AtStake() const { return IsOpen() && winCount_ > 0; }

  // Stage 1..3 of a count (3 for three and more), 0 for none.
  static int Stage(int count);
  // Free start bombs a count is worth: 0 to 3.
  static int StartBombs(int count) { return Stage(count); }

 private:
  PushLevelManager() = default;
  void SetWinCount(int n);
  int winCount_ = 0, hasTip_ = 0, introSeen_ = 0;
};

}  // namespace pf
