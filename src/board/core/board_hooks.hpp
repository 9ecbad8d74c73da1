#pragma once
#include <functional>
#include <string>

#include "board/core/game_status.hpp"
#include "player/level_info.hpp"

namespace pf {

// The player state and the features that follow a level, reached without including them.
// Every slot may stay empty.
struct BoardHooks {
  std::function<int()> currentLevelIndex;  // the player's progress level; empty: the played level
  std::function<int()> levelSetGroup;      // 2 plays the B level set
  // Editor mode: the full path of the level's file in the editor's level folder when one is
  // there (empty: the data folder's file plays).
  std::function<std::string(const LevelInfo&)> editorLevelFile;
  // After the board is built: pets SetPower, thief copy status "playing", seasonal resets,
  // background refresh.
  std::function<void(const LevelInfo&)> onLevelStart;
  // Asked once at level start: the sprite new cubes may carry as a collect mark (a bell),
  // empty when no collect activity counts this level.
  std::function<std::string(const LevelInfo&)> collectMarkSprite;
  std::function<void(const LevelInfo&)> onGoalDialogClosed;  // pet happiness cost
  std::function<void()> onMoveMade;     // thief AddPower(1)
  std::function<void()> onMoveSettled;  // pets UpdatePetActorPower, thief TriggerWhenFull
  // The last goal is met, before the bonus plays: the win is saved here (stars, best score,
  // progress, the coins it pays), so ending the process during the bonus keeps it.
  std::function<void(const LevelInfo&, GameStatus&)> onGoalsMet;
  // Win, after the bonus: progress records, push-level win, thief success, pets hook B.
  std::function<void(const LevelInfo&, const GameStatus&)> onLevelWon;
  // The end-of-level bonus starts with this many moves left (the day task's moves count).
  std::function<void(int movesLeft)> onEndBonusStart;
  // Loss, wired in this order: level-failed events, SetPlayerInGame(0), thief-copy fail marks,
  // PushLevelManager.ResetWinCount, win/fail streaks, both SeriesPushLvManager.ResetIfUnfinished,
  // LuckDrawManager.ResetProgress, DeepSeaManager.CloseEvent, ProgressManager.AddFailCount,
  // pets hook A, TrackEventFail.
  std::function<void(const LevelInfo&, const GameStatus&)> onLevelLost;
  std::function<void()> useLife;  // not called on thief copies
  std::function<bool()> giftBoxEnabled;
  std::function<void()> onGiftBoxShown;
  std::function<bool()> propGuidePending;  // front-prop guide not yet shown
  std::function<void()> onPropGuideShown;
  std::function<bool()> combineGuidePending;  // combination guide not yet shown
  std::function<void()> onCombineGuideShown;
  std::function<void()> checkPetSkillGuide;
  std::function<void()> checkPetPowerGuide;
};

}  // namespace pf
