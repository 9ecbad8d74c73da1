#pragma once
#include <string>
#include <vector>

#include "board/core/grid_pos.hpp"
#include "board/item_types.hpp"

namespace pf {

// One chosen start booster; kind is an ItemKind value of the player's inventory.
struct SelectedBooster {
  int kind = 0;
  bool isFree = false;
  bool fromStreakBox = false;
};

// In-level boosters that aim at a cell (ItemKind values).
enum class AimedBooster : int { none = 0, hammer = 4, crossRocket = 11, ferrisWheel = 12 };

// The state of the level in progress, read by the in-level screens. Kept for the whole process:
// failsInRow, the map levels and the guide cells outlive an attempt.
struct GameStatus {
  int movesUsed = 0;
  int movesAllowed = 0;
  int movesLeft = 0;
  int score = 0;
  int scoreTarget = 0;
  AimedBooster aimedBooster = AimedBooster::none;
  int effectCount = 0;
  int inputLock = 0;
  int movingCount = 0;
  EDir fallDirection = EDir::down;
  std::vector<std::vector<GridPos>> fallPaths;
  float boardZoom = 1.f;
  int doubleColorBallCount = 0;
  bool levelOver = false;
  bool levelEndPending = false;
  bool lostByTimeBomb = false;  // a time bomb reached 0: lost at once, no continue offer
  int continueCount = 0;
  bool continueDeclined = false;
  int failsInRow = 0;
  std::vector<SelectedBooster> chosenBoosters;
  int startExtraMoves = 0;  // also read as extraStartMoves
  bool petSkillRunning = false;  // also read as SkillBusy
  bool screenshotMode = false;
  bool powerVideoUsed = false;
  bool giftOpened = false;
  int tapCount = 0;
  int giftTapThreshold = 0;
  float startTime = 0;
  float attemptStartTime = 0;
  int progressBefore = 0;
  int progressAfter = 0;
  int passStarsGained = 0;  // also read as PassStarsGained
  // The win as saved when the last goal was met, before the bonus: the level's stars before
  // this win and the coins it paid. The victory screen shows these.
  bool winSaved = false;
  int starsBefore = 0;
  int winCoins = 0;
  bool playNextOnMap = false;
  bool usedVariantFile = false;
  int strategy = 0;
  bool seedLevel = false;
  int difficultyFeature = 0;
  int videoPropUsed = 0;
  int hammerUsed = 0;
  int crossRocketUsed = 0;
  int windmillUsed = 0;
  int purchaseCount = 0;
  float purchaseAmount = 0;
  bool shuffleBusy = false;
  bool forcedShuffle = false;
  int lastShuffleMove = -1;
  int mapFromLevel = 0;
  int mapToLevel = 0;
  int starsToCollect = 0;
  bool moreStarsShownLastWin = false;
  std::vector<GridPos> GuideCells;
  std::vector<GridPos> CombineGuideCells;
};

}  // namespace pf
