#pragma once

#include "board/item_types.hpp"

namespace pf {

class Node;

// The staged seasonal events behind the seasonal gate: the anniversary and its New Year copy,
// and both snowmen. Their start-up loads, map rows, pop-up steps, board counts, win commits and
// the screens they refresh.
void RegisterStagedEvents();
// Their pieces on the home screen.
void AddStagedEventsToHome(Node& homeScreen);
// The board's side: a level starts, an element is destroyed.
void OnStagedEventsLevelStart();
void OnStagedEventsElement(EItemType type, EColorType colour, int x, int y);

}  // namespace pf
