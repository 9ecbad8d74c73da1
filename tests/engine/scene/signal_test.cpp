/*
 * Checks when a signal stops calling its slots: after the owner node is destroyed, after a
 * disconnect in the middle of an emit, and after the signal itself is gone.
 */
#include "engine/scene/signal.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/node.hpp"
#include "engine/scene/scene_fixture.hpp"

namespace pf {
namespace {

class SignalTest : public testing::SceneFixture {};

TEST_F(SignalTest, OwnerSubscriptionEndsWhenOwnerIsDestroyed) {
  Signal<int> changed;
  int heard = 0;
  Node* window = Root().AddChild("window");
  changed.Connect(*window, [&](int v) { heard += v; });
  changed.Emit(1);
  window->Destroy();
  Step();
  changed.Emit(10);
  // Only the first emit counts; a slot still connected would have made it 11.
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(changed.Count(), 0u);
}

TEST_F(SignalTest, SlotRemovedDuringEmitIsNotCalledAndLateSignalIsSafe) {
  auto sig = std::make_unique<Signal<>>();
  std::vector<int> calls;
  // Declared before the first slot, which captures it by reference, and filled in before Emit
  // runs.
  Subscription second;
  Subscription first = sig->Connect([&] {
    calls.push_back(1);
    second.Disconnect();
  });
  second = sig->Connect([&] { calls.push_back(2); });
  sig->Emit();
  EXPECT_EQ(calls, std::vector<int>{1});
  sig.reset();         // the signal goes first
  first.Disconnect();  // and the handle still does nothing harmful
  EXPECT_FALSE(first.Connected());
}

}  // namespace
}  // namespace pf
