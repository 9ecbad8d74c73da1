#pragma once
#include <functional>

namespace pf {

class RewardedVideoDispatch;

// The deep-sea run in the game: its windows, the level screens' links, the map's rows and
// pop-ups, the start video and the win step.
void RegisterDeepSea();
void RegisterDeepSeaVideo(RewardedVideoDispatch& dispatch);
void RefreshDeepSeaOnMap();
void RefreshDeepSeaNoticeOnMap();
// The map chain: the track that must be claimed, the notice, the start offer (which needs the
// Father's Day pack offer valid, as `fatherDayPackValid` answers).
bool CheckDeepSea(std::function<void()> next);
bool CheckDeepSeaNotice(std::function<void()> next);
bool CheckDeepSeaStart(std::function<void()> next, bool fatherDayPackValid);
// The home entry: the track while a run is on, else the start offer inside the dates, else the
// notice.
void OpenDeepSeaFromEntry();
// The first win of the player's current level.
void OnDeepSeaFirstWin();
// A level left by killing the game: the run is lost.
void CloseDeepSeaAfterKilledLevel();

}  // namespace pf
