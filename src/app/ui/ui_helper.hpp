#pragma once
#include <string>

#include "engine/render/renderer.hpp"

namespace pf {

// Shared UI routines every window uses.
class UIHelper {
 public:
  // The dim colour of every guide.
  static constexpr Color DimColor{0.4f, 0.4f, 0.4f, 1.f};

  // "00:00" for a negative value; from an hour on H:MM:SS (hours at least two digits);
  // below an hour MM:SS, or 00:MM:SS when hours are forced.
  static std::string FormatTime(int seconds, bool forceHours = false);
  // Stars of a result fraction: 0 below 0.32, 1 below 0.71, 2 below 0.99, else 3
  // (an infinite or undefined fraction too).
  static int GetStarCount(float fraction);
  // Marks 1..18 → "tpIn_1", "tpOut_1", … "tpIn_9", "tpOut_9"; other marks → "".
  static std::string GetTeleportSprite(int mark);
};

}  // namespace pf
