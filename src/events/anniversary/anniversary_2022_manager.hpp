#pragma once
#include <array>
#include <string>
#include <vector>

#include "board/item_types.hpp"
#include "engine/clock.hpp"
#include "events/common/staged_event.hpp"
#include "player/reward_item.hpp"

namespace pf {

enum class AnniversaryCollectKind : int {
  none = 0,
  cube_yellow = 1,
  cube_red = 2,
  cube_blue = 3,
  cube_green = 4,
  rocket = 5,
  bomb = 6,
  colorBall = 7,
  rocket_bomb = 8,
  bomb_bomb = 9,
  colorBall_rocket = 10,
  colorBall_bomb = 11,
  colorBall_colorBall = 12,
  star = 13,
  surplus_moves = 14,
  autoMax = 15,
};

struct AnniversaryStageGoal {
  AnniversaryCollectKind Kind = AnniversaryCollectKind::none;
  int Target = 9999;  // the blank goal, which no cube matches
};

struct AnniversaryStagePrize {
  static constexpr int kFields = 12;
  int Coins = 0, RandomPosRocket = 0, RandomPosBomb = 0, RandomPosBall = 0, Hammer = 0, CrossRocket = 0,
      FerrisWheel = 0, InfiniteLifeMinutes = 0, FreeRocketMinutes = 0, FreeBombMinutes = 0, FreeBallMinutes = 0,
      DoubleMinutes = 0;
  std::array<int, kFields> Fields() const;
  // One reward line per non-zero field in field order.
  std::vector<RewardItem> RewardItems() const;
  // The single icon and text: the last non-zero field wins; none leaves both empty.
  void Display(std::string& icon, std::string& text) const;
};

// The staged cube-collect event of December 2023: 22 stages of cubes of one colour, counted in
// won new levels, each paying a prize, one of them a timer that doubles the count. Behind the
// seasonal gate. Its New Year copy is the same with its own keys, dates and colour.
class Anniversary2022Manager : public StagedEventState {
 public:
  static constexpr int kStages = 22;
  struct Variant {
    std::string keySuffix;
    const char* windowId;
    UnixSeconds start, end;
    AnniversaryCollectKind goalKind;
    bool newYear;
  };

  static Anniversary2022Manager& Instance();
  static void ResetInstanceForTest();
  static AnniversaryCollectKind FromElement(EItemType type, EColorType colour);

  std::string Key(const char* field) const;
  void LoadState();
  void CheckExpiry();
  void RefreshOpenState();
  void ResetDailyPopCount();
  bool CanPopToday() const;
  void OnElementCollected(EItemType type, EColorType colour, int count, int x, int y);
  void AddCollected(AnniversaryCollectKind kind, int count, int x, int y);
  void CommitLevelCollect();
  AnniversaryStagePrize ClaimStagePrize();
  void AddPopCount();
  AnniversaryStageGoal GetStage(int index) const;
  AnniversaryStagePrize GetStagePrize(int index) const;
  AnniversaryStageGoal GetCurrentStage() const { return GetStage(CurStage); }
  bool IsAllStagesDone() const { return CurStage >= kStages; }
  int GetRemainingSeconds() const;
  int GetDoubleRemainingSeconds() const;
  void SetProgress(int n);
  // The home collect panel takes what the last commit added and has not flown yet.
  int TakeUnshown(bool& doubled);
  const Variant& GetVariant() const { return variant_; }

  UnixSeconds DoubleEndTime;
  int UnshownCollected = 0;  // committed, not yet flown on the home screen; not saved
  bool UnshownDoubled = false;

 protected:
  explicit Anniversary2022Manager(Variant v);
  // The other copy, which must not be open for this one to open.
  virtual const Anniversary2022Manager& Other() const;

 private:
  void Build();
  bool CanMoveToNextStage() const;
  void MoveToNextStage();
  int SecondsUntil(UnixSeconds end) const;
  KeyOf Keys() const {
    return [this](const char* field) { return Key(field); };
  }
  Variant variant_;
  std::vector<AnniversaryStageGoal> goals_;
  std::vector<AnniversaryStagePrize> prizes_;
};

class Anniversary2022Manager_NewYear_2023 : public Anniversary2022Manager {
 public:
  static Anniversary2022Manager_NewYear_2023& Instance();
  static void ResetInstanceForTest();

 protected:
  const Anniversary2022Manager& Other() const override { return Anniversary2022Manager::Instance(); }

 private:
  Anniversary2022Manager_NewYear_2023();
};

// The copy open now (the New Year one while it is valid), as the shared panels read it.
Anniversary2022Manager& RunningAnniversary();

}  // namespace pf
