#pragma once
#include <functional>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

// One coin of a won level flying into the victory screen's piggy panel along a curve over it
// (1 s), then gone.
class PiggyBankCoinElement : public Component {
 public:
  static constexpr float kDuration = 1.f;
  static constexpr float kRise = 400;  // the curve's top lies this far above the higher end

  // `target` in world space; `done` runs once the coin has landed and gone.
  void FlyTo(Vec2 target, std::function<void()> done);

 protected:
  void Update(const FrameClock& clock) override;
  void OnDisable() override;

 private:
  Vec2 p0_{}, p1_{}, p2_{};
  float elapsed_ = 0;
  bool flying_ = false;
  std::function<void()> done_;
};

}  // namespace pf
