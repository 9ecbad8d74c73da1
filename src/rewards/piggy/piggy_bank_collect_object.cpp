/*
 * Moves a token image to a button along a quadratic curve, one step per Update. Start, control and
 * end points are fixed at take-off, so a button that moves during the flight is not followed.
 * Arrive hides the token instead of destroying it, so the same object can fly again.
 */
#include "rewards/piggy/piggy_bank_collect_object.hpp"

#include <algorithm>
#include <cmath>

#include "engine/clock.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/ui/ui_helper.hpp"
#include "rewards/piggy/curve_points.hpp"

namespace pf {
namespace {
constexpr int kFlightOrder = 60;  // over the home screen's entries
}  // namespace

PiggyBankCollectObject* PiggyBankCollectObject::Build(Node& home, Node* button, std::function<void()> playArrival) {
  Image* token = ui::MakeImage(&home, "PiggyCollectObject", "art/app/piggy/piggy_token.svg", {0.5f, 0.5f}, {120, 110});
  token->SetRaycastTarget(false);
  UIHelper::SetSortingOrder(&token->GetNode(), kFlightOrder);
  auto* self = token->GetNode().AddComponent<PiggyBankCollectObject>();
  self->mRoot = &home;
  self->mTarget = button;
  self->mPlayArrival = std::move(playArrival);
  token->GetNode().SetActive(false);
  return self;
}

// Starts from wherever the token stands and does not switch it on; Build leaves it hidden, so
// placing and showing it is up to the caller.
void PiggyBankCollectObject::FlyToPiggyButton(std::function<void()> done) {
  done_ = std::move(done);
  p0_ = GetNode().WorldPosition();
  // Without a target the token stays put for the full duration and still arrives, so `done` is not
  // lost.
  const Vec2 target = mTarget ? mTarget->WorldPosition() : p0_;
  const float d = std::hypot(target.x - p0_.x, target.y - p0_.y);
  // The control point lies 1.5 distances to the right of the start, at the target's height. From
  // (0, 0) to (300, 400) the distance is 500 and the control point (750, 400); halfway the token
  // is at (450, 300), already past the target's x.
  p1_ = {p0_.x + 1.5f * d, target.y};
  p2_ = target;
  elapsed_ = 0;
  flying_ = true;
}

void PiggyBankCollectObject::Update(const FrameClock& clock) {
  if (!flying_) return;
  elapsed_ = std::min(kDuration, elapsed_ + static_cast<float>(clock.Delta()));
  if (elapsed_ < kDuration) {
    GetNode().SetWorldPosition(CurvePoints::GetCurvePoints(elapsed_ / kDuration, p0_, p1_, p2_));
    return;
  }
  GetNode().SetWorldPosition(p2_);
  Arrive();
}

void PiggyBankCollectObject::Arrive() {
  flying_ = false;
  if (mPlayArrival) mPlayArrival();
  GetNode().SetActive(false);
  AudioManager::Instance().PlaySound("qox_sound_StarArrival");
  // Moved out and cleared before the call, so a callback that starts another flight keeps its new
  // `done_`.
  auto done = std::move(done_);
  done_ = nullptr;
  if (done) done();
}

}  // namespace pf
