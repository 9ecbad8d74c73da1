/*
 * Keeps the time left of a count-down and draws it as a bar and a number, with Restart first, then
 * Tick and Show each frame.
 */
#include "platform/standin/stand_in_countdown.hpp"

#include <string>

#include "engine/ui/image.hpp"
#include "platform/standin/stand_in_layout.hpp"

namespace pf {
namespace {
// Fixed steps of 1/60 s do not add up to whole seconds exactly.
constexpr double kDoneEpsilon = 1e-6;
}  // namespace

void StandInCountdown::Restart(double seconds) {
  total_ = seconds;
  remaining_ = seconds;
  // No displayed number is ever -1, so the next Show is sure to write the text.
  seconds_shown_ = -1;
}

bool StandInCountdown::Tick(double dt) {
  remaining_ -= dt;
  if (remaining_ > kDoneEpsilon) return false;
  remaining_ = 0;
  return true;
}

void StandInCountdown::Show(Image* progress, Text* countdown, const char* key) {
  // With 0.75 s left of 3 the bar is at 0.75; a total of zero gives a full bar instead of a
  // division by zero.
  if (progress) progress->SetFillAmount(total_ > 0 ? static_cast<float>(1 - remaining_ / total_) : 1.f);
  int seconds = stand_in_layout::SecondsShown(remaining_);
  if (seconds == seconds_shown_) return;
  seconds_shown_ = seconds;
  stand_in_layout::ApplyText(countdown, key, std::to_string(seconds));
}

void StandInCountdown::ShowAnew(Image* progress, Text* countdown, const char* key) {
  seconds_shown_ = -1;
  Show(progress, countdown, key);
}

}  // namespace pf
