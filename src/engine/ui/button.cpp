#include "engine/ui/button.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/input_field.hpp"

namespace pf {

bool Button::IsInteractive() const { return interactable_ && CanvasGroup::AllowsInteraction(GetNode()); }

void Button::Click() {
  if (IsActiveAndEnabled() && IsInteractive()) clicked_.Emit();
}

void Button::OnPointerDown(const PointerEvent&) {
  // Pressing anything else ends the edit of a text field first, so a tap on OK sees the text.
  if (InputField* field = InputField::Focused(); field && field != this) field->FinishEdit();
  if (!IsInteractive()) return;
  held_ = true;
  down_.Emit();
}

void Button::OnPointerUp(const PointerEvent&) {
  if (!held_) return;
  held_ = false;
  up_.Emit();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractive()) clicked_.Emit();
}

}  // namespace pf
