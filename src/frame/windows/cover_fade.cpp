/*
 * Moves a canvas group's alpha linearly over time; holding a group means a fade is running, and it
 * is dropped at the end so that later steps do nothing.
 */
#include "frame/windows/cover_fade.hpp"

#include <algorithm>

#include "engine/ui/canvas_group.hpp"

namespace pf {

void CoverFade::Start(CanvasGroup* group, float from, float to, float seconds) {
  group_ = group;
  from_ = from;
  to_ = to;
  seconds_ = seconds;
  elapsed_ = 0;
  if (!group_) return;
  group_->SetAlpha(seconds_ > 0 ? from_ : to_);
  // Ending here keeps Step from dividing by a zero duration.
  if (seconds_ <= 0) group_ = nullptr;
}

void CoverFade::Step(double delta) {
  if (!group_) return;
  elapsed_ += static_cast<float>(delta);
  float t = std::min(1.f, elapsed_ / seconds_);
  group_->SetAlpha(from_ + (to_ - from_) * t);
  if (t >= 1) group_ = nullptr;
}

}  // namespace pf
