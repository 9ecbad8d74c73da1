/*
 * Builds one JSON snapshot from the player data and progress singletons. The next-life query runs
 * before anything else is read because it refreshes lives, so both copies of the lives count,
 * nested and top-level, agree with the countdown.
 */
#include "player/player_state_json.hpp"

#include "player/player_data_manager.hpp"
#include "player/progress_manager.hpp"

namespace pf {

nlohmann::json PlayerStateJson() {
  auto& data = PlayerDataManager::Instance();
  int next = data.NextLifeSeconds();  // refreshes lives first
  const auto& i = data.Inventory();
  nlohmann::json inventory = {
      {"gold", i.gold}, {"lives", i.lives}, {"hammer", i.hammer}, {"crossRocket", i.crossRocket},
      {"ferrisWheel", i.ferrisWheel}, {"randomPosRocket", i.randomPosRocket}, {"randomPosBomb", i.randomPosBomb},
      {"randomPosBall", i.randomPosBall}, {"petPower", i.petPower}, {"rocketV", i.rocketV}, {"rocketH", i.rocketH},
      {"bomb", i.bomb}, {"freeCoupon", i.freeCoupon}, {"removeAds", i.removeAds}, {"collectStars", i.collectStars},
      {"progressPrizeLevel", i.progressPrizeLevel}, {"payCount", i.PayCount}, {"totalCash", i.UserTotalCash}};
  auto& progress = ProgressManager::Instance();
  // currentLevel is zero-based and currentLevelNumber is one higher: with all 3649 levels won they
  // read 3649 and 3650, and hasMoreLevels is false.
  return {{"inventory", inventory},
          {"lives", i.lives},
          {"nextLifeSeconds", next},
          {"infiniteLifeSeconds", data.InfiniteLifeSecondsLeft()},
          {"currentLevel", progress.CurrentLevel()},
          {"currentLevelNumber", progress.CurrentLevelNumber()},
          {"hasMoreLevels", progress.HasMoreLevels()},
          {"totalStars", progress.GetTotalStars()}};
}

}  // namespace pf
