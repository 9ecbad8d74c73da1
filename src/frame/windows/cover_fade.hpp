#pragma once

namespace pf {

class CanvasGroup;

// A canvas-group alpha fade stepped by its window's update. A missing group shows or
// hides at once.
class CoverFade {
 public:
  void Start(CanvasGroup* group, float from, float to, float seconds);
  void Step(double delta);
  void Stop() { group_ = nullptr; }
  bool Running() const { return group_ != nullptr; }

 private:
  CanvasGroup* group_ = nullptr;
  float from_ = 0, to_ = 1, seconds_ = 0, elapsed_ = 0;
};

}  // namespace pf
