#pragma once
#include <functional>

#include "board/item_types.hpp"

namespace pf {

class Node;
class RewardedVideoDispatch;

// Both snowman events in the game: their windows, the victory screen's cube panel, the map's
// rows and pop-ups, the board's count, the win's step, the video double and the order restore.
void RegisterSnowmen();
void RegisterSnowmanVideo(RewardedVideoDispatch& dispatch);
void LoadSnowmanStates();
void RefreshSnowman2021OnMap();
void RefreshSnowmanOnMap();
// The map chain's steps; `finished` runs after the 2021 window closed on a finished snowman.
bool CheckSnowman2021(std::function<void()> next, std::function<void()> finished);
bool CheckSnowman(std::function<void()> next);
void OpenSnowman2021(std::function<void()> play, std::function<void()> close);
void OnSnowmanLevelStart();
void OnSnowmanElement(EItemType type, EColorType colour, int x, int y);
void OnSnowmanFirstWin();
// Their pieces on the home screen: both finished snowmen and the 2019 snow.
void AddSnowmenToHome(Node& homeScreen);

}  // namespace pf
