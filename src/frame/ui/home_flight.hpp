#pragma once
#include <functional>
#include <vector>

#include "engine/render/renderer.hpp"

namespace pf {

class CanvasGroup;
class Node;

namespace home_flight {

// What a flight into a home button takes: the button's three screen points (start, bend, end).
inline constexpr int kPoints = 3;

// The flight of one flyer from the first point: it pops up and rises a little while it fades
// in, waits, then curves through the other two points shrinking, and runs `arrived` there.
// Starts the "qox_sound_StarMove" sound; the arrival plays "qox_sound_StarArrival".
void Fly(Node& flyer, CanvasGroup* group, const std::vector<Vec2>& points, std::function<void()> arrived);

}  // namespace home_flight
}  // namespace pf
