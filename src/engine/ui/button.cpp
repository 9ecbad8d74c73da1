/*
 * Gates pointer events and scripted clicks on interactability, and passes the accepted ones on as
 * signals.
 */
#include "engine/ui/button.hpp"

#include "engine/ui/canvas_group.hpp"

namespace pf {

bool Button::IsInteractive() const { return interactable_ && CanvasGroup::AllowsInteraction(GetNode()); }

void Button::Click() {
  if (IsActiveAndEnabled() && IsInteractive()) clicked_.Emit();
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!IsInteractive()) return;
  held_ = true;
  down_.Emit();
}

void Button::OnPointerUp(const PointerEvent&) {
  // Only an accepted press is released, even if the button has turned non-interactable since.
  if (!held_) return;
  held_ = false;
  up_.Emit();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractive()) clicked_.Emit();
}

}  // namespace pf
