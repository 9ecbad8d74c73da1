#pragma once
#include <functional>
#include <string_view>

namespace pf {

class RewardedVideoDispatch;
struct GridPos;

// The day task in the game: its windows, the home screen's entry, the victory panel, the quit
// warning's count and the arrival's flight.
void RegisterEveryDayActivity();
void RegisterEveryDayVideo(RewardedVideoDispatch& dispatch);
// Map entry: the finished task goes, the weekday's task starts.
void RefreshEveryDayOnMap();
// The map's pop-up: the window when a prize waits. False when it did not open.
bool CheckEveryDayActivity(std::function<void()> next);
// The board's reports: a booster made or a combination fired at a cell, the bonus's moves.
void OnEveryDayBoardReport(std::string_view name, int column, int row);
void OnEveryDayBonusStart(int movesLeft);
void OnEveryDayLevelStart();
// The won level raised the current level: three stars count, then the level's counts join.
void OnEveryDayFirstWin(int stars);

}  // namespace pf
