/*
 * Turns plain numbers into what windows show: clock text, star counts and teleport sprite names.
 */
#include "app/ui/ui_helper.hpp"

#include <cstdio>

namespace pf {
namespace {
constexpr int kSecondsPerHour = 3600;
constexpr int kTeleportMarks = 18;
}  // namespace

std::string UIHelper::FormatTime(int seconds, bool forceHours) {
  if (seconds < 0) return "00:00";
  int hours = seconds / kSecondsPerHour;
  // For 3725 seconds this gives 62 % 60 = 2 minutes, and the result is "01:02:05".
  int minutes = seconds / 60 % 60;
  int secs = seconds % 60;
  char buffer[32];
  if (hours > 0) std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hours, minutes, secs);
  else if (forceHours) std::snprintf(buffer, sizeof buffer, "00:%02d:%02d", minutes, secs);
  else std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, secs);
  return buffer;
}

int UIHelper::GetStarCount(float fraction) {
  // Written so that NaN falls through every test to 3.
  if (fraction < 0.32f) return 0;
  if (fraction < 0.71f) return 1;
  if (fraction < 0.99f) return 2;
  return 3;
}

std::string UIHelper::GetTeleportSprite(int mark) {
  if (mark < 1 || mark > kTeleportMarks) return {};
  // Two neighbouring marks share a number: 5 and 6 both give 3, hence "tpIn_3" and "tpOut_3".
  int pair = (mark + 1) / 2;
  return (mark % 2 == 1 ? "tpIn_" : "tpOut_") + std::to_string(pair);
}

}  // namespace pf
