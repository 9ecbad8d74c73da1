#pragma once
#include <functional>

#include "player/level_info.hpp"

namespace pf {

// The bell activities, their notice and windows: registered and loaded at start-up.
void RegisterCollectActivities();
void LoadCollectActivities();
// Every purchase adds its price to both copies' cash, open or not: chained after the player
// services are connected.
void ChainCollectPurchases();

// Map entry rows: each copy expires, opens by date and resets its daily pop count; the notice.
void RefreshCollectActivity();
void RefreshCollectActivityNewYear();
void RefreshCollectActivityNotice();
// Pop-up chain steps: true when a window opened (its close runs `next`).
bool CheckCollectActivityNotice(std::function<void()> next);
bool CheckCollectActivity(std::function<void()> next);
bool CheckCollectActivityNewYear(std::function<void()> next);

// The board: whether a new cube of this level may carry a bell, a cleared bell at a cell, and
// the count's reset at every level start.
bool CollectBellsOn(const LevelInfo& level, int playerLevel);
void OnBellCleared(int column, int row);
void OnCollectLevelStart();
// A won level that raised the player's level commits its bells.
void OnCollectFirstWin(int levelInPlay);

}  // namespace pf
