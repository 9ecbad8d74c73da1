#pragma once
#include <string>

namespace pf {

class Node;

// The anniversary event's pictures and its collect burst, shared by its window, pop-up and
// home panel.
namespace anniversary_art {
inline constexpr const char* kNoPicture = "art/app/anniversary/prize_plate.svg";
inline constexpr const char* kRuleButton = "art/app/anniversary/rule_button.svg";
inline constexpr const char* kArrow = "art/app/anniversary/arrow.svg";
inline constexpr const char* kPrizePlate = "art/app/anniversary/prize_plate.svg";
inline constexpr const char* kClock = "art/app/anniversary/clock.svg";
inline constexpr const char* kDouble = "art/app/anniversary/double.svg";
inline constexpr const char* kBurst = "art/app/anniversary/collect_burst.svg";
const char* Banner(bool newYear);
// The picture of a collect kind (0..14); empty for none and any other number.
const char* KindPicture(int kind);
// A burst under `at`, scaled by `scale` / 100 of its size, on top at `sortingOrder`, gone after
// 2 s, with the arrival sound.
void CollectBurst(Node* at, float scale, int sortingOrder);
}  // namespace anniversary_art

}  // namespace pf
