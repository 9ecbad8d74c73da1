#pragma once
#include "board_views/element_view.hpp"

namespace pf {

// The ice breaker's machine and its track of ice: each hit lowers the target length and the
// track slides in at two cells per second, releasing every cell it leaves; once the last ice
// is in, the machine makes a final step by itself, disappears and counts for the goal.
class IceBreakerElement {
 public:
  static constexpr float kSlideCellsPerSecond = 2.f;
  static constexpr float kStepLead = 0.3f;  // a cell is released once the slide is 0.7 past it
  static constexpr float kWobbleDegrees = 2.f;

  static void Install(ElementView& view);
  // The track cell at offset k from the machine (k 0 is the machine's own cell).
  static GridPos TrackCell(const ElementData& e, int k);

  bool initialised = false;
  int step = 0;
  float shown = 0;
  float target = 0;
  float initial = 0;

 private:
  void OnLayersChanged(ElementView& v);
  void Update(ElementView& v, float dt);
  ViewMotion wobble_;
};

}  // namespace pf
