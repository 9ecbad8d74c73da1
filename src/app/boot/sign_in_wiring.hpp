#pragma once

namespace pf {

// The seven-day sign-in: its window, video and home button, its map refresh row and its step
// in the map's entry checks.
void RegisterSignInFeature();

}  // namespace pf
