#pragma once
#include "engine/clock.hpp"
#include "frame/singleton.hpp"

namespace pf {

// The counts behind the video-paid gift boxes of a level: how often the in-level box may pop
// (from level 21, until five gift videos were watched today, two minutes apart), and the
// coins of the offer after a level whose box was left unopened.
class GiftBoxInGameManager : public Singleton<GiftBoxInGameManager> {
 public:
  static constexpr const char* kCountInGameKey = "zvk_KeyCountInGame_GiftBoxInGameManager";
  static constexpr const char* kCountAfterGameKey = "zvk_KeyCountAfterGame_GiftBoxInGameManager";
  static constexpr const char* kDailyCountKey = "zvk_KeyCount_GiftBoxInGame";
  static constexpr const char* kLastPopTimeKey = "zvk_KeyLastPopTime_GiftBoxInGame";
  static constexpr const char* kLastResetTimeKey = "zvk_KeyLastResetTime_GiftBoxInGame";
  static constexpr const char* kInGameEventPrefix = "Gift_In_Game_RV_";
  static constexpr const char* kAfterGameEventPrefix = "Gift_After_Game_RV_";
  static constexpr int kAfterGameCoins = 250;
  // The after-level offer needs a player past this zero-based level.
  static constexpr int kAfterGameLevelIndex = 19;
  static constexpr const char* kVideoUnit = "gameinggift";
  static constexpr int kMinLevelIndex = 20;
  static constexpr int kMaxDailyCount = 4;  // a box may pop while at most this many were watched
  static constexpr UnixSeconds kPopGapSeconds = 120;

  void Load();
  void ResetDaily();
  bool IsEnabled() const;
  void SaveLastPopTime();
  void OnInGameAdRewarded();
  // The after-level video paid: 250 coins, counted; the offer window goes on to its pop-up.
  void OnAfterGameAdRewarded();

  int CountInGame() const { return countInGame_; }
  int CountAfterGame() const { return countAfterGame_; }
  int DailyCount() const { return dailyCount_; }
  UnixSeconds LastPopTime() const { return lastPopTime_; }

 private:
  friend class Singleton<GiftBoxInGameManager>;
  GiftBoxInGameManager() = default;
  void SetDailyCount(int n);

  int countInGame_ = 0, countAfterGame_ = 0, dailyCount_ = 0;
  UnixSeconds lastPopTime_ = 0, lastResetTime_ = 0;
};

}  // namespace pf
