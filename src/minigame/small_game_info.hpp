#pragma once
#include <string>

namespace pf {

enum class SmallGameKind { none = 0, stickGame = 1, timeLimitGame = 2 };

// One bonus stage: a stick puzzle of the mini-game scene, or a level played against a clock.
struct SmallGameInfo {
  int Id = 0;
  int UnlockLevelIndex = 0;
  std::string NameKey;
  std::string DescKey;
  int RewardGold = 0;
  SmallGameKind Kind = SmallGameKind::none;
  // Timed stages: the position of the level in the timed level list.
  int SubIndex = 0;
};

}  // namespace pf
