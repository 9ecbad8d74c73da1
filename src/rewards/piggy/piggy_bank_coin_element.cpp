#include "rewards/piggy/piggy_bank_coin_element.hpp"

#include <algorithm>

#include "engine/clock.hpp"
#include "engine/scene/node.hpp"
#include "rewards/piggy/curve_points.hpp"

namespace pf {

void PiggyBankCoinElement::FlyTo(Vec2 target, std::function<void()> done) {
  done_ = std::move(done);
  p0_ = GetNode().WorldPosition();
  // Canvas y points down: the top of the arc is the smaller y.
  p1_ = {p0_.x + (target.x - p0_.x) / 2, std::min(p0_.y, target.y) - kRise};
  p2_ = target;
  elapsed_ = 0;
  flying_ = true;
}

void PiggyBankCoinElement::Update(const FrameClock& clock) {
  if (!flying_) return;
  elapsed_ = std::min(kDuration, elapsed_ + static_cast<float>(clock.Delta()));
  if (elapsed_ < kDuration) {
    GetNode().SetWorldPosition(CurvePoints::GetCurvePoints(elapsed_ / kDuration, p0_, p1_, p2_));
    return;
  }
  flying_ = false;
  GetNode().SetWorldPosition(p2_);
  auto done = std::move(done_);
  done_ = nullptr;
  GetNode().Destroy();
  if (done) done();
}

// A coin whose screen goes away is gone with it.
void PiggyBankCoinElement::OnDisable() {
  flying_ = false;
  done_ = nullptr;
  GetNode().Destroy();
}

}  // namespace pf
