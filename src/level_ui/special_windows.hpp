#pragma once
#include <functional>
#include <optional>

#include "player/level_info.hpp"

namespace pf {

// Registers the reward pop-ups, the coin overlay and the bonus level's screens, and offers the
// pop-ups and the bonus levels to the other features.
void RegisterSpecialWindows();
// The map asks before it plays the level at this index: true when a bonus level still to win
// stands there and its preview opened.
bool OpenGoldLevelPreview(int levelIndex);
// The bonus level at this index as the map shows it: three stars once won, none while still to
// win; nothing when no bonus level stands there.
std::optional<LevelInfo> GoldLevelRecord(int levelIndex);
// The map's return step for bonus level coins; `next` runs once the pop-up has gone (at once
// when nothing waits).
void CreditGoldLevelCoins(std::function<void()> next);

}  // namespace pf
