#pragma once
#include <optional>
#include <string>
#include <vector>

#include "frame/services/event_window_state.hpp"
#include "frame/singleton.hpp"
#include "player/level_info.hpp"

namespace pf {

// The prize of a copy event's prize level; all counts 0 is the empty prize.
struct CopyEventPrize {
  int Index = 0;
  int Coin = 0;
  int Rocket = 0, Bomb = 0, ColorBall = 0;
  int Hammer = 0, CrossRocket = 0, FerrisWheel = 0;
  int InfiniteLifeMinutes = 0;
  bool IsEmpty() const;
};

// A holiday event with a level set of its own: 30 copy levels won one after another beside the
// map, up to three stars each, and a prize box on the tenth level whose claim ends the run.
class CopyEventManager : public EventWindowState {
 public:
  static constexpr int kLevelCount = 30;
  static constexpr int kPrizeLevel = 9;

  struct Config {
    Keys keys;
    const char* getPrizeCountKey;
    const char* starNumKey;
    DateWindow window;
    int firstFile;  // the file number of the first level
    LevelKind kind;
    const char* openToken;        // unlisted token names
    const char* firstClaimToken;
  };

  explicit CopyEventManager(Config config);

  void LoadState();
  const std::vector<LevelInfo>& GetLevels() const { return Levels; }
  const LevelInfo* GetLevel(int index) const;
  const CopyEventPrize* GetPrize(int index) const;
  void OnLevelWin(int levelIndex, int stars);
  bool HasPrizeToClaim() const;
  bool IsPrizeClaimed(int levelIndex) const;
  // Grants the prize due and ends the run; the empty prize when none is due.
  CopyEventPrize ClaimPrize();
  // The star list as saved: each level's stars and a comma. A damaged list reads as 0 stars.
  static std::vector<int> ParseStars(const std::string& text);

  std::vector<LevelInfo> Levels;
  int CurrentLevelIndex = -1;
  int GetPrizeCount = 0;
  std::vector<int> PrizeLevelIndexes;
  std::vector<CopyEventPrize> Prizes;

 private:
  void BuildLevels();
  void BuildPrizes();
  void RefreshProgress();
  void MarkPrizeLevels(const std::vector<int>& indexes);
  void SaveStars() const;
  void OnOpen();
  Config config_;
};

class FatherDayCopyManager : public Singleton<FatherDayCopyManager>, public CopyEventManager {
 public:
  static constexpr const char* kKeyIsValid = "zvk_KeyIsValid_FatherDayCopyManager";
  static constexpr const char* kKeyEndTime = "zvk_KeyEndTime_FatherDayCopyManager";
  static constexpr const char* kKeyPopCountResetTime = "zvk_KeyPopCountResetTime_FatherDayCopyManager";
  static constexpr const char* kKeyOpenStatus = "zvk_KeyOpenStatus_FatherDayCopyManager";
  static constexpr const char* kKeyPopCount = "zvk_KeyPopCount_FatherDayCopyManager";
  static constexpr const char* kKeyGetPrizeCount = "zvk_KeyGetPrizeCount_FatherDayCopyManager";
  static constexpr const char* kKeyStarNum = "zvk_KeyStarNum_FatherDayCopyManager";
  static constexpr const char* kWindowId = "zvk_FatherDayCopy_2020_6_14_to_21";

 private:
  friend class Singleton<FatherDayCopyManager>;
  FatherDayCopyManager();
};

// Announces the Father's Day copy event in the days before it; opens for every player, pops only
// behind the seasonal gate.
class FatherDayCopyNoticeManager : public Singleton<FatherDayCopyNoticeManager>, public EventWindowState {
 public:
  static constexpr const char* kKeyActivityID = "zvk_KeyActivityID_FatherDayCopyNoticeManager";
  static constexpr const char* kKeyIsValid = "zvk_KeyIsValid_FatherDayCopyNoticeManager";
  static constexpr const char* kKeyEndTime = "zvk_KeyEndTime_FatherDayCopyNoticeManager";
  static constexpr const char* kKeyOpenRecord = "zvk_KeyOpenRecord_FatherDayCopyNoticeManager";
  static constexpr const char* kKeyPopCount = "zvk_KeyPopCount_FatherDayCopyNoticeManager";
  static constexpr const char* kWindowId = "zvk_FatherDayCopyNotice_ID_2020_6_10_6_13";

  void LoadState() { Load(); }

 private:
  friend class Singleton<FatherDayCopyNoticeManager>;
  FatherDayCopyNoticeManager();
};

// The Summer Day copy event (dressed as Independence Day for players in the U.S.).
class SummerDayCopyManager : public Singleton<SummerDayCopyManager>, public CopyEventManager {
 public:
  static constexpr const char* kKeyIsValid = "zvk_KeyIsValid_SummerDayCopyManager";
  static constexpr const char* kKeyEndTime = "zvk_KeyEndTime_SummerDayCopyManager";
  static constexpr const char* kKeyPopCountResetTime = "zvk_KeyPopCountResetTime_SummerDayCopyManager";
  static constexpr const char* kKeyOpenStatus = "zvk_KeyOpenStatus_SummerDayCopyManager";
  static constexpr const char* kKeyPopCount = "zvk_KeyPopCount_SummerDayCopyManager";
  static constexpr const char* kKeyGetPrizeCount = "zvk_KeyGetPrizeCount_SummerDayCopyManager";
  static constexpr const char* kKeyStarNum = "zvk_KeyStarNum_SummerDayCopyManager";
  static constexpr const char* kWindowId = "zvk_SummerDayCopy_2020_7_3_to_7_12";

 private:
  friend class Singleton<SummerDayCopyManager>;
  SummerDayCopyManager();
};

class SummerDayCopyNoticeManager : public Singleton<SummerDayCopyNoticeManager>, public EventWindowState {
 public:
  static constexpr const char* kKeyActivityID = "zvk_KeyActivityID_SummerDayCopyNoticeManager";
  static constexpr const char* kKeyIsValid = "zvk_KeyIsValid_SummerDayCopyNoticeManager";
  static constexpr const char* kKeyEndTime = "zvk_KeyEndTime_SummerDayCopyNoticeManager";
  static constexpr const char* kKeyOpenRecord = "zvk_KeyOpenRecord_SummerDayCopyNoticeManager";
  static constexpr const char* kKeyPopCount = "zvk_KeyPopCount_SummerDayCopyNoticeManager";
  static constexpr const char* kWindowId = "zvk_SummerDayCopyNotice_ID_2020_6_29_to_7_2";

  void LoadState() { Load(); }

 private:
  friend class Singleton<SummerDayCopyNoticeManager>;
  SummerDayCopyNoticeManager();
};

}  // namespace pf
