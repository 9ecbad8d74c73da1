/*
 * Flips a stored state on click, keeps the check mark matching it and signals only real changes.
 */
#include "engine/ui/toggle.hpp"

namespace pf {

Toggle::Toggle() {
  OnClick([this] { SetIsOn(!on_); });
}

void Toggle::SetIsOn(bool on, bool notify) {
  // Runs before the early return, so the mark is brought into line even when the state is
  // unchanged.
  if (check_) check_->SetActive(on);
  if (on == on_) return;
  on_ = on;
  if (notify) changed_.Emit(on);
}

void Toggle::SetCheckMark(Node* node) {
  check_ = node;
  if (check_) check_->SetActive(on_);
}

}  // namespace pf
