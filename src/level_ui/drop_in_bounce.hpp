#pragma once
#include "engine/scene/component.hpp"

namespace pf {

// Drops its object into place with a short bounce each time the object is shown: a moment at
// rest, then from above the panel down past its place and back. Hidden, it waits above.
class DropInBounce : public Component {
 public:
  static constexpr float kWait = 0.4f;
  // Offsets from the object's place, canvas units (y down): where it drops from, then each stop.
  static constexpr float kStartY = -270;
  static constexpr float kStops[] = {23, -15, 5, 0};
  static constexpr float kStopSeconds[] = {0.166f, 0.166f, 0.166f, 0.083f};

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void PutAtStart();
};

}  // namespace pf
