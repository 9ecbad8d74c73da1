#pragma once

namespace pf {

class Node;

// The staged seasonal events behind the seasonal gate: the anniversary and its New Year copy,
// and both snowmen. Their start-up loads, map rows, pop-up steps, board counts, win commits and
// the screens they refresh.
void RegisterStagedEvents();
// Their pieces on the home screen.
void AddStagedEventsToHome(Node& homeScreen);

}  // namespace pf
