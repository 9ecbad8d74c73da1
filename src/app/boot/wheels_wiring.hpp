#pragma once

namespace pf {

// The prize wheel: its window, its video, its home entry and its row of the map's refresh.
void RegisterWheelsFeature();

}  // namespace pf
