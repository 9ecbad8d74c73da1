#pragma once
#include "engine/scene/component.hpp"

namespace pf {

class Node;

// The wheel's rim lights: two rings that take turns every half second while enabled.
class TurnTableLight : public Component {
 public:
  static constexpr float kSwitchSeconds = 0.5f;
  Node* mLight_1 = nullptr;
  Node* mLight_2 = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Switch();
  bool flag_ = false;  // kept while disabled, so the blink picks up where it stopped
};

}  // namespace pf
