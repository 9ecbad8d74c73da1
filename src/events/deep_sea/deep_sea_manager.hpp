#pragma once
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "events/common/dated_offer.hpp"
#include "player/reward_item.hpp"

namespace pf {

// One displayed prize line: its icon, the text under it, what and how many.
struct DeepSeaTrackPoint {
  std::string IconName;
  std::string CountText;
  ItemKind Kind = ItemKind::none;
  int Count = 0;
};

// One prize of the turtle track; the tables give each point exactly one non-zero field.
struct DeepSeaPrize {
  int Gold = 0, Rocket = 0, Bomb = 0, ColorBall = 0, Hammer = 0, CrossRocket = 0, FerrisWheel = 0,
      InfiniteLifeMinutes = 0;
  DeepSeaPrize() = default;
  DeepSeaPrize(int gold, int rocket, int bomb, int ball, int hammer, int cross, int wheel, int lifeMinutes)
      : Gold(gold), Rocket(rocket), Bomb(bomb), ColorBall(ball), Hammer(hammer), CrossRocket(cross),
        FerrisWheel(wheel), InfiniteLifeMinutes(lifeMinutes) {}
  // One line per non-zero field, in field order.
  std::vector<DeepSeaTrackPoint> GetPrizeText() const;
  void Add(const DeepSeaPrize& o);
};

// The deep-sea turtle run of 1 to 14 November 2021, behind the seasonal gate: started by the
// day's free try, coins or a video, one point per won new level up to 30, lost with a failed,
// quit or killed level, paid out as the sum of the points reached when claimed.
class DeepSeaManager {
 public:
  static constexpr const char* kKeyIsValid = "zvk_KeyIsValid_DeepSeaManager";
  static constexpr const char* kKeyEndTime = "zvk_KeyEndTime_DeepSeaManager";
  static constexpr const char* kKeyOpenStatus = "zvk_KeyOpenStatus_DeepSeaManager";
  static constexpr const char* kKeyProgress = "zvk_KeyProgress_DeepSeaManager";
  static constexpr const char* kKeyPrizeType = "zvk_KeyPrizeType_DeepSeaManager";
  static constexpr const char* kKeyFreeCount = "zvk_KeyFreeCount_DeepSeaManager";
  static constexpr const char* kKeyLastResetTime = "zvk_KeyLastResetTime_DeepSeaManager";
  static constexpr const char* kWindowId = "zvk_DeepSeaManager_2021_11_1_to_11_14";
  static constexpr int kPoints = 30;

  static DeepSeaManager& Instance();
  static void ResetInstanceForTest();
  // The 30 prizes of a table; any type other than 2 and 3 is table 1.
  static std::vector<DeepSeaPrize> PrizeTable(int prizeType);

  void LoadState();
  void RecordOpenStatus();
  void ExpireIfOver();
  void RefreshDailyFreeCount();
  bool IsInEventDates() const;
  bool IsEnded() const;
  bool CanStart() const;
  // Also needs the Father's Day pack offer valid, as the caller answers.
  bool CanAutoPopStart(bool fatherDayPackValid) const;
  void StartEvent();
  void SetFreeCount(int count);
  bool AddProgress();
  void CloseEvent();
  DeepSeaPrize GetPrize(int count) const;
  DeepSeaPrize ClaimPrize();
  // The map chain's forced window: a run that must be claimed now.
  bool MustClaim() const;

  const std::vector<DeepSeaPrize>& Prizes() const { return prizes_; }
  const std::vector<DeepSeaTrackPoint>& TrackPoints() const { return trackPoints_; }

  int IsValid = 0;
  UnixSeconds EndTime = 0;
  int Progress = 0;
  int ShownProgress = 0;  // what the track window has animated; not saved
  int PrizeType = 1;
  int FreeCount = 0;
  UnixSeconds LastResetTime = 0;
  std::string OpenStatus;

 private:
  DeepSeaManager() = default;
  void BuildPrizes();
  bool Recorded() const;
  void SaveRunEnd();
  std::vector<DeepSeaPrize> prizes_;
  std::vector<DeepSeaTrackPoint> trackPoints_;
};

// The week before the run: a notice that pops once.
class DeepSeaNoticeManager {
 public:
  static constexpr const char* kKeyIsValid = "zvk_KeyIsValid_DeepSeaNoticeManager";
  static constexpr const char* kKeyEndTime = "zvk_KeyEndTime_DeepSeaNoticeManager";
  static constexpr const char* kKeyOpenRecord = "zvk_KeyOpenRecord_DeepSeaNoticeManager";
  static constexpr const char* kKeyPopCount = "zvk_KeyPopCount_DeepSeaNoticeManager";
  static constexpr const char* kWindowId = "zvk_DeepSeaNotice_2021_10_25_to_10_31";

  static DeepSeaNoticeManager& Instance();
  static void ResetInstanceForTest();

  void LoadState();
  void ExpireIfOver();
  void RefreshOpenState();
  bool CanPop() const;
  void AddPopCount();

  int IsValid = 0;
  UnixSeconds EndTime = 0;
  std::string OpenRecord;
  int PopCount = 0;

 private:
  DeepSeaNoticeManager() = default;
  static DatedOfferKeys Keys();
  DatedOfferState State();
};

}  // namespace pf
