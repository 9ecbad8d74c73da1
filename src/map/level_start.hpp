#pragma once
#include <vector>

#include "map/preview_booster_slot.hpp"
#include "player/level_info.hpp"

namespace pf {

class LevelPreviewWindow;

// What Play in the level preview does: with no lives the lives window opens; otherwise a coin
// pack and the free start booster may be offered first, and the level starts with the chosen boosters
// and the win-streak bombs through the switch from the map to the gameplay scene.
class LevelStart {
 public:
  // Unlimited life running, or a life in stock.
  static bool HasLives();
  // The Play path after the click (once per opening of the preview): a player short of coins
  // may first see the coin pack offer, then the free-booster offer, then the level.
  static void Play(LevelPreviewWindow& preview);
  // The free start booster for a video when one is ready and allowed, else the level at once.
  static void TryOfferFreeBooster();
  // Fills the game status and switches scenes; `prize` is a video prize type (-1 for none).
  static void StartLevel(const LevelInfo& level, const std::vector<PropSelectInfo>& props, int prize = -1);
  // The free-booster video paid: the level starts with a rolled prize.
  static void PlayLevel(const LevelInfo& level, const std::vector<PropSelectInfo>& props);
  // Free bombs the win streak puts into this level: 1, 2 or 3 by the wins in a row, on the
  // player's current normal level while the streak feature is open.
  static int StreakBombs(const LevelInfo& level);
  // The push-level win count the crowns show (0 while the feature is closed).
  static int StreakWins();
  // Which of the three streak crowns (0-2) stands for `wins`: the third for three and more,
  // none (-1) below one.
  static int StreakCrown(int wins);
  static constexpr int kMaxStreakBombs = 3;
  static constexpr int kPrizeExtraMoves = 3;
};

}  // namespace pf
