/*
 * Two boards built on ActivityBoard that differ only in the constants they pass to it. Each class
 * hands its kConfig to the base constructor and adds no state or behaviour of its own, so a change
 * to how the boards work belongs in ActivityBoard. Singleton gives each class one shared object,
 * reached through Instance.
 */
#pragma once
#include "competitions/leaderboards/activity_board.hpp"
#include "frame/singleton.hpp"

namespace pf {

// The star board behind the star competitions: simulated growth, row height 125.
class StarRankingDataManager : public ActivityBoard, public Singleton<StarRankingDataManager> {
 public:
  // The two flags at the end are the reverse of the bell board's: true then false here, false then
  // true there.
  static constexpr Config kConfig{"zvk_RankingFileName_StarRankingDataManager",
                                  "zvk_AinRankingFileName_StarRankingDataManager",
                                  "zvk_KeyReceiveDataTime_StarRankingDataManager",
                                  125.f,
                                  ERankingType::star,
                                  true,
                                  false};
  using Singleton<StarRankingDataManager>::Instance;

 private:
  // Lets Singleton reach the private constructor, which keeps other code from creating a second
  // board.
  friend class Singleton<StarRankingDataManager>;
  StarRankingDataManager() : ActivityBoard(kConfig) {}
};

// The bell board of the collect activities: real scores, the own row marked "Me", row height 120.
class BellRankingDataManager : public ActivityBoard, public Singleton<BellRankingDataManager> {
 public:
  static constexpr Config kConfig{"zvk_RankingFileName_BellRankingDataManager",
                                  "zvk_AinRankingFileName_BellRankingDataManager",
                                  "zvk_KeyReceiveDataTime_BellRankingDataManager",
                                  120.f,
                                  ERankingType::collect_activity,
                                  false,
                                  true};
  using Singleton<BellRankingDataManager>::Instance;

 private:
  friend class Singleton<BellRankingDataManager>;
  BellRankingDataManager() : ActivityBoard(kConfig) {}
};

}  // namespace pf
