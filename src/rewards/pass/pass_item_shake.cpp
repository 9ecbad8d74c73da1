/*
 * Repeats a short wiggle on a node while the component is enabled: OnEnable starts an endless
 * task, and OnDisable stops it and sets the node upright.
 */
#include "rewards/pass/pass_item_shake.hpp"

#include "engine/motion/sequence.hpp"
#include "engine/motion/task.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/node_tweens.hpp"

namespace pf {
namespace {

constexpr double kFirstWait = 1, kPause = 4;

Task Loop(PassItemShake* shake) {
  co_await Seconds(kFirstWait);
  // Ends only through StopOwner in OnDisable, which must run before the component goes away.
  while (true) {
    shake->Shake();
    co_await Seconds(kPause);
  }
}

}  // namespace

void PassItemShake::OnEnable() { Tasks().Start(this, Loop(this)); }

void PassItemShake::OnDisable() {
  Tasks().StopOwner(this);
  if (!mBox) return;
  Tweens().KillOwner(mBox);
  // A wiggle cut short would otherwise leave the box tilted.
  mBox->SetRotation(0);
}

void PassItemShake::Shake() {
  if (!mBox) return;
  Tweens().KillOwner(mBox);
  // 0.7 s: out to 10 degrees, three swings either way, back to rest.
  Sequence s;
  s.Append(RotateTo(*mBox, 10, 0.05f));
  for (int i = 0; i < 3; ++i) s.Append(RotateTo(*mBox, -10, 0.1f)).Append(RotateTo(*mBox, 10, 0.1f));
  s.Append(RotateTo(*mBox, 0, 0.05f));
  wiggle_ = std::move(s).Run(mBox);
}

}  // namespace pf
