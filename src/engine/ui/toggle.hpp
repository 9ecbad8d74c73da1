#pragma once
#include "engine/scene/node.hpp"
#include "engine/scene/signal.hpp"
#include "engine/ui/button.hpp"

namespace pf {

// An on/off switch: a click flips it, the check mark node (if set) shows while it is on.
class Toggle : public Button {
 public:
  Toggle();
  bool IsOn() const { return on_; }
  // Sets the state; `notify` runs the change callbacks when the state changed.
  void SetIsOn(bool on, bool notify = true);
  void SetCheckMark(Node* node);
  Signal<bool>& Changed() { return changed_; }
  void OnChanged(std::function<void(bool)> fn) { changed_.ConnectForever(std::move(fn)); }

 private:
  Signal<bool> changed_;
  Node* check_ = nullptr;
  bool on_ = false;
};

}  // namespace pf
