#pragma once
#include <functional>

namespace pf {

class Node;

// The pieces both prize wheels are drawn with.
namespace wheel_art {

// `count` slots "Slot<i>" on a wheel, each with an icon "Icon<i>" and a count "TextNum<i>", set
// so that turning the wheel clockwise by goal(i) from rest brings slot i under the top pointer.
void BuildSlots(Node* wheel, int count, float radius, const std::function<float(int)>& goal);
// Two rings of rim lights "Light_1" and "Light_2" filling a square of `size`.
void BuildLights(Node* rim, float size);

}  // namespace wheel_art
}  // namespace pf
