/*
 * Repeats a short wiggle for as long as the component is enabled; disabling it ends both the loop
 * and a wiggle under way.
 */
#include "level_ui/box_animation.hpp"

#include "engine/motion/sequence.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/node_tweens.hpp"

namespace pf {

Node& BoxAnimation::Target() { return mBox ? *mBox : GetNode(); }

void BoxAnimation::OnEnable() { loop_ = Tasks().Start(this, Loop()); }

void BoxAnimation::OnDisable() {
  loop_.Stop();
  wiggleSequence_.Kill();
  // A killed tween leaves the target at the angle it had reached.
  Target().SetRotation(0);
}

Task BoxAnimation::Loop() {
  co_await Seconds(kFirstDelay);
  for (;;) {
    Wiggle();
    co_await Seconds(kEvery);
  }
}

void BoxAnimation::Wiggle() {
  wiggleSequence_.Kill();
  Node& t = Target();
  Sequence seq;
  seq.Append(RotateTo(t, kAngle, 0.05f)).Append(RotateTo(t, -kAngle, 0.1f));
  // These five swings end on +kAngle, and the step after them brings the target back to zero.
  for (int i = 0; i < 5; ++i) seq.Append(RotateTo(t, i % 2 == 0 ? kAngle : -kAngle, 0.1f));
  seq.Append(RotateTo(t, 0, 0.05f));
  wiggleSequence_ = std::move(seq).Run(&t);
}

bool BoxAnimation::Wiggling() const { return wiggleSequence_.IsAlive(); }

}  // namespace pf
