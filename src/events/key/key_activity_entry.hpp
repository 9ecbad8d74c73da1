#pragma once
#include <functional>

namespace pf {

// The weekend keys in the game: their windows, the home button, the arrival's key flight.
void RegisterKeyActivity();
// Map entry: a finished run goes, a permitted weekday starts one.
void RefreshKeyActivityOnMap();
// The map's pop-up: the window with Claim once ten keys are in. False when it did not open.
bool CheckKeyActivity(std::function<void()> next);
// A won level raised the current level: one key.
void OnKeyActivityFirstWin();

}  // namespace pf
