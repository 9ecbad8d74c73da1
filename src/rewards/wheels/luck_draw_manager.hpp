#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "player/reward_item.hpp"

namespace pf {

struct LuckDrawPrize {
  int id = 0;  // also the slot's place on the wheel
  ItemKind kind = ItemKind::none;
  int count = 0;  // minutes for infinite lives
  std::string iconName;
};

struct LuckDrawStage {
  int goal = 5;  // won levels needed
  int tickets = 1;
};

struct LuckDrawRecord {
  UnixSeconds showTime = 0;
  std::string textKey;
};

// How a draw was paid.
enum class LuckDrawKind { gold = 0, ads = 1, ticket = 2 };

// The dated lucky draw: a ten-slot wheel whose jackpot grows with every ticket draw, tickets
// earned by won levels, and draws bought with coins or a few videos a day. It opens only behind
// its developer gate (the level it asks for is beyond the map).
class LuckDrawManager {
 public:
  static constexpr const char* kValidKey = "zvk_KeyIsValid_LuckDrawManager";
  static constexpr const char* kPrizeLevelKey = "zvk_KeyPrizeLevel_LuckDrawManager";
  static constexpr const char* kEndTimeKey = "zvk_KeyEndTime_LuckDrawManager";
  static constexpr const char* kOpenStatusKey = "zvk_KeyOpenStatus_LuckDrawManager";
  static constexpr const char* kPopCountKey = "zvk_KeyPopCount_LuckDrawManager";
  static constexpr const char* kProgressKey = "zvk_KeyProgress_LuckDrawManager";
  static constexpr const char* kStageNumKey = "zvk_KeyStageNum_LuckDrawManager";
  static constexpr const char* kTicketNumKey = "zvk_KeyTicketNum_LuckDrawManager";
  static constexpr const char* kAdsCountKey = "zvk_KeyAdsCount_LuckDrawManager";
  static constexpr const char* kAdsResetTimeKey = "zvk_KeyLastResetAdsCountTime_LuckDrawManager";
  static constexpr const char* kLastAdTimeKey = "zvk_KeyLastAdsTime_LuckDrawManager";
  static constexpr const char* kVideoKey = "tryagain";
  static constexpr int kSlotCount = 10;
  static constexpr int kGoldPrice = 1000;
  static constexpr int kJackpotStep = 10000, kJackpotCap = 100000;
  static constexpr int kMaxAdsPerDay = 3;
  static constexpr int kAdGapSeconds = 30 * 60;

  static LuckDrawManager& Instance();
  static void ResetInstanceForTest();

  void Load();
  void CheckExpire();
  void Activate();
  void ResetDailyAdsCount();
  void RefreshOnMap() {}

  bool IsValid() const { return valid_ == 1; }
  int PrizeLevel() const { return prizeLevel_; }
  int PopCount() const { return popCount_; }
  int Progress() const { return progress_; }
  int TicketNum() const { return ticketNum_; }
  int StageNum() const { return stageNum_; }
  UnixSeconds EndTime() const { return endTime_; }

  const std::vector<LuckDrawPrize>& GetPrizes() const { return prizes_; }
  const LuckDrawPrize* GetPrize(int id) const;
  const LuckDrawStage& GetStage(int index) const;
  const LuckDrawStage& GetCurrentStage() const { return GetStage(stageNum_); }
  int GetCurrentStageGoal() const { return GetCurrentStage().goal; }
  // The jackpot's coins now.
  int JackpotCoins() const;

  void SetPrizeLevel(int level);
  void SetTicketNum(int count);
  void SetStageNum(int number);
  void ResetProgress();
  // One won level; true when it earned a ticket.
  bool AddWinProgress();

  bool ShouldPopUp() const;
  void AddPopCount();

  // A slot drawn by weight; SlotForRoll maps a roll 1 .. total - 1 to it.
  int DrawSlot() const;
  int SlotForRoll(int roll) const;
  int TotalWeight() const { return totalWeight_; }
  void GrantPrize(int slotId, LuckDrawKind kind);

  bool CanDrawByAd() const;
  void RecordAdDraw();

  // The news lines due now, localised, their markers turned into colour tags.
  std::vector<std::string> GetRecordTexts() const;

  static std::vector<LuckDrawPrize> BuildPrizeTable(int prizeLevel);
  static std::vector<int> BuildWeightTable(int prizeLevel);

 private:
  LuckDrawManager() = default;
  void Rebuild();
  void SetValid(int v);
  void SetProgress(int p);
  int valid_ = 0, prizeLevel_ = 0, popCount_ = 0, progress_ = 0, ticketNum_ = 0, stageNum_ = 0, adsCount_ = 0;
  UnixSeconds endTime_ = 0, adsResetTime_ = 0, lastAdTime_ = 0;
  std::string openStatus_;
  std::vector<LuckDrawPrize> prizes_;
  std::vector<int> weights_;
  int totalWeight_ = 0;
  std::vector<LuckDrawStage> stages_;
  std::vector<LuckDrawRecord> records_;
};

// The notice period before the draw, announced once by the map.
class LuckDrawNoticeManager {
 public:
  static constexpr const char* kValidKey = "zvk_KeyIsValid_LuckDrawNoticeManager";
  static constexpr const char* kEndTimeKey = "zvk_KeyEndTime_LuckDrawNoticeManager";
  static constexpr const char* kOpenRecordKey = "zvk_KeyOpenRecord_LuckDrawNoticeManager";
  static constexpr const char* kPopCountKey = "zvk_KeyPopCount_LuckDrawNoticeManager";
  static constexpr int kUnlockLevel = 50;

  static LuckDrawNoticeManager& Instance();
  static void ResetInstanceForTest();

  void Load();
  void CheckExpire();
  void Activate();
  bool IsValid() const { return valid_ == 1; }
  bool ShouldPopUp() const;
  void AddPopCount();

 private:
  LuckDrawNoticeManager() = default;
  int valid_ = 0, popCount_ = 0;
  UnixSeconds endTime_ = 0;
  std::string openRecord_;
};

}  // namespace pf
