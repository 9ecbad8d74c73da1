/*
 * Steps tweens and sequences by hand at 1/60 s and compares values at chosen frames, so most
 * checks are sums of frames against durations. Tweens().To starts a tween at once, while the free
 * functions To, ToAngle, Shake, Jump and Path only build one, to be handed to Tweens().Run or a
 * Sequence. Get and Set bind a tween to a test's local variable. Tweens() is shared by all tests,
 * so TearDown clears it and a test that changes its capacity sets it again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/motion/sequence.hpp"
#include "engine/motion/tween.hpp"
#include "engine/owner_hooks.hpp"

namespace pf {
namespace {

constexpr double kStep = 1.0 / 60;

class TweenTest : public ::testing::Test {
 protected:
  // Tweens still live here hold references to locals of a test that has returned, so they must go
  // before the next test ticks.
  void TearDown() override { Tweens().KillAll(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.BeginFrame(kStep);
      Tweens().Tick(clock);
    }
  }
  // The closures keep a reference, so the variable must stay in place for as long as the tween is
  // ticked.
  std::function<float()> Get(float& v) {
    return [&v] { return v; };
  }
  std::function<void(float)> Set(float& v) {
    return [&v](float x) { v = x; };
  }
  std::function<Vec2()> Get(Vec2& v) {
    return [&v] { return v; };
  }
  std::function<void(Vec2)> Set(Vec2& v) {
    return [&v](Vec2 x) { v = x; };
  }
  FrameClock clock;
  int owner = 0;  // any address serves as an owner key
};

TEST(EaseTest, EndsAndShapes) {
  const Ease all[] = {Ease::Linear, Ease::InSine,   Ease::OutSine,   Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
                      Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InBack,    Ease::OutBack,
                      Ease::InOutBack, Ease::OutBounce, Ease::OutElastic, Ease::InExpo};
  for (Ease e : all) {
    EXPECT_FLOAT_EQ(EaseValue(e, 0), 0) << static_cast<int>(e);
    EXPECT_FLOAT_EQ(EaseValue(e, 1), 1) << static_cast<int>(e);
    // Close to the end each curve must already be near 1, which catches one that reaches 1 only by
    // a jump at t 1.
    EXPECT_NEAR(EaseValue(e, 0.999f), 1, 0.05f) << static_cast<int>(e);
  }
  struct Case { Ease ease; float t, expected; };
  const Case cases[] = {
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4)},
      {Ease::InOutCubic, 0.5f, 0.5f},
      {Ease::InBack, 0.5f, 0.125f * (2.70158f - 2 * 1.70158f)},  // dips below 0
      {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const auto& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease);
  // OutBack passes its target before settling, and a larger third argument makes it pass by more.
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.f);
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f, 3.f), EaseValue(Ease::OutBack, 0.7f, 1.f));
}

// The standard window pop-in: 0.2 -> 1.05 (0.2 s) -> (0.95, 0.975) (0.1 s) -> 1 (0.1 s).
TEST_F(TweenTest, ScaleSequenceHitsItsKnots) {
  Vec2 scale{0.2f, 0.2f};
  bool done = false;
  auto step = [&](Vec2 to, float s) { return To(&owner, Get(scale), Set(scale), to, s).SetEase(Ease::OutSine); };
  Sequence{}
      .Append(step({1.05f, 1.05f}, 0.2f))
      .Append(step({0.95f, 0.975f}, 0.1f))
      .Append(step({1, 1}, 0.1f))
      .Call([&] { done = true; })
      .Run(&owner);
  // 12 frames are 0.2 s, the end of the first step; the two checks that follow fall on the ends of
  // the 0.1 s steps, 6 frames each.
  Frames(12);
  EXPECT_NEAR(scale.x, 1.05f, 1e-4f);
  EXPECT_NEAR(scale.y, 1.05f, 1e-4f);
  Frames(6);
  EXPECT_NEAR(scale.x, 0.95f, 1e-4f);
  EXPECT_NEAR(scale.y, 0.975f, 1e-4f);
  Frames(6);
  EXPECT_NEAR(scale.x, 1, 1e-4f);
  EXPECT_NEAR(scale.y, 1, 1e-4f);
  // The callback sits at the very end, 0.4 s, so one more frame is run and rounding in the sums
  // cannot decide the result.
  Frames(1);
  EXPECT_TRUE(done);
  EXPECT_EQ(Tweens().SequenceCount(), 0u);
}

TEST_F(TweenTest, ZeroSecondTweenIsFinalOnItsFirstFrame) {
  float v = 3;
  int completed = 0;
  Tweens().To(&owner, Get(v), Set(v), 10.f, 0).OnComplete([&] { ++completed; });
  // Time does not move in such a frame, so ending must not depend on a positive step.
  clock.SetTimeScale(0);  // even a frozen frame ends it
  Frames(1);
  EXPECT_EQ(v, 10);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tweens().TweenCount(), 0u);
}

TEST_F(TweenTest, KillWithoutCompleteKeepsValueAndSkipsCallback) {
  float a = 0, b = 0;
  int completed = 0;
  auto ha = Tweens().To(&owner, Get(a), Set(a), 1.f, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  auto hb = Tweens().To(&owner, Get(b), Set(b), 1.f, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  Frames(30);
  ha.Kill();
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(ha.IsAlive());
  // Killing with true jumps to the end value and calls OnComplete; without it the value stays
  // where the last frame put it.
  hb.Kill(true);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(completed, 1);
  Frames(60);
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_EQ(completed, 1);
  ha.Kill(true);  // an ended handle is harmless
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, LoopsRestartAndYoyo) {
  float restart = 0, yoyo = 0, endless = 0;
  Tweens().To(&owner, Get(restart), Set(restart), 1.f, 0.5f).SetEase(Ease::Linear).SetLoops(2);
  Tweens().To(&owner, Get(yoyo), Set(yoyo), 1.f, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  auto h = Tweens().To(&owner, Get(endless), Set(endless), 1.f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Frames(15);  // 0.25 s
  EXPECT_NEAR(restart, 0.5f, 1e-4f);
  EXPECT_NEAR(yoyo, 0.5f, 1e-4f);
  // Halfway through the second loop both read 0.5, one rising and the other falling. Only the next
  // check tells them apart: 0.35 / 0.5 = 0.7 going up, and 0.3 coming back.
  Frames(30);  // 0.75 s: second loop half way
  EXPECT_NEAR(restart, 0.5f, 1e-4f);
  EXPECT_NEAR(yoyo, 0.5f, 1e-4f);
  Frames(6);  // 0.85 s
  EXPECT_NEAR(restart, 0.7f, 1e-4f);
  EXPECT_NEAR(yoyo, 0.3f, 1e-4f);
  Frames(10);  // past the end
  EXPECT_EQ(restart, 1);
  // Two Yoyo loops are one trip out and one back, so the value ends where it began.
  EXPECT_EQ(yoyo, 0);
  Frames(60 * 10 + 15);  // endless keeps going back and forth
  EXPECT_TRUE(h.IsAlive());
  EXPECT_GT(endless, 0.05f);
  EXPECT_LT(endless, 0.95f);
}

TEST_F(TweenTest, DelayRelativeFromAndSpeedBased) {
  float delayed = 0, relative = 5, from = 2, speed = 0;
  Tweens().To(&owner, Get(delayed), Set(delayed), 1.f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
  // Relative makes 2 an offset from the starting 5, so it ends at 7.
  Tweens().To(&owner, Get(relative), Set(relative), 2.f, 0.5f).SetRelative();
  // From swaps the ends: the value starts at 10 and returns to the 2 it held. After one of 30
  // frames it is 10 - 8 / 30, about 9.73.
  Tweens().To(&owner, Get(from), Set(from), 10.f, 0.5f).From().SetEase(Ease::Linear);
  // Speed based, the 4 is units a second: 8 units take 2 s, and after 45 frames (0.75 s) the value
  // is 3.
  auto hs = Tweens().To(&owner, Get(speed), Set(speed), 8.f, 4.f).SetSpeedBased().SetEase(Ease::Linear);  // 2 s
  Frames(1);
  EXPECT_EQ(delayed, 0);
  EXPECT_GT(from, 9.5f);
  Frames(29);
  EXPECT_EQ(delayed, 0);
  EXPECT_EQ(relative, 7);
  EXPECT_EQ(from, 2);
  Frames(15);
  EXPECT_NEAR(delayed, 0.5f, 1e-4f);
  EXPECT_NEAR(speed, 3, 1e-3f);
  Frames(76);
  EXPECT_EQ(speed, 8);
  EXPECT_FALSE(hs.IsAlive());
}

TEST_F(TweenTest, UnscaledIgnoresTimeScale) {
  float scaled = 0, unscaled = 0;
  Tweens().To(&owner, Get(scaled), Set(scaled), 1.f, 0.5f);
  Tweens().To(&owner, Get(unscaled), Set(unscaled), 1.f, 0.5f).SetUnscaled();
  clock.SetTimeScale(0);
  Frames(40);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(unscaled, 1);
}

TEST_F(TweenTest, PauseResumeAndRestartKeptTween) {
  float v = 0;
  int completed = 0;
  // With auto kill off the tween outlives its end, so the handle stays valid and Restart can
  // replay it.
  auto h = Tweens().To(&owner, Get(v), Set(v), 1.f, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] {
    ++completed;
  });
  Frames(15);
  h.Pause();
  Frames(60);
  EXPECT_NEAR(v, 0.5f, 1e-4f);
  h.Resume();
  // The 60 paused frames do not count: 15 + 20 frames pass the 30 it needs.
  Frames(20);
  EXPECT_EQ(v, 1);
  EXPECT_TRUE(h.IsAlive());
  EXPECT_TRUE(h.IsComplete());
  h.Restart();
  // Restart puts the start value back at once, before any frame runs.
  EXPECT_EQ(v, 0);
  Frames(40);
  EXPECT_EQ(v, 1);
  EXPECT_EQ(completed, 2);
}

TEST_F(TweenTest, AngleTurnsTheShortestWay) {
  float a = 350;
  // From 350 to 10 the short way is 20 degrees up. The value is not wrapped at 360, so it moves
  // evenly and ends at 370.
  Tweens().Run(ToAngle(&owner, Get(a), Set(a), 10, 0.5f).SetEase(Ease::Linear));
  Frames(15);
  EXPECT_NEAR(a, 360, 1e-3f);
  Frames(20);
  EXPECT_NEAR(a, 370, 1e-3f);  // same angle as 10, reached through 0
}

TEST_F(TweenTest, OwnerEndedKillsItsTweensAndItsSequenceSteps) {
  float mine = 0, theirs = 0, step = 0;
  int other = 0, completed = 0;
  Tweens().To(&owner, Get(mine), Set(mine), 1.f, 1).OnComplete([&] { ++completed; });
  Tweens().To(&other, Get(theirs), Set(theirs), 1.f, 1);
  bool called = false;
  // The sequence belongs to other while its step belongs to owner, so ending owner must remove the
  // step and leave the sequence's own timeline running.
  Sequence{}
      .Append(To(&owner, Get(step), Set(step), 1.f, 0.5f))
      .Call([&] { called = true; })
      .Run(&other);
  Frames(6);
  float held = step;
  NotifyOwnerEnded(&owner, OwnerEnd::Destroyed);
  EXPECT_EQ(Tweens().TweenCount(), 1u);
  Frames(60);
  EXPECT_LT(mine, 1);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(theirs, 1);
  EXPECT_EQ(step, held);  // the step no longer writes to the ended owner
  EXPECT_TRUE(called);    // but the other owner's sequence plays on
  EXPECT_EQ(Tweens().KillOwner(&owner), 0);
}

TEST_F(TweenTest, PoolGrowsPastCapacityWithoutDroppingATween) {
  Tweens().SetCapacity(4, 1);
  // Sized once and never grown: the setters refer to its elements, which a reallocation would
  // move.
  std::vector<float> values(50, 0);
  for (auto& v : values) Tweens().To(&owner, Get(v), Set(v), 1.f, 0.25f);
  EXPECT_EQ(Tweens().TweenCount(), 50u);
  EXPECT_GE(Tweens().PoolSize(), 50u);
  Frames(20);
  for (float v : values) EXPECT_EQ(v, 1);
  // The pool is shared, so the tiny capacity must not carry over into later tests.
  Tweens().SetCapacity(500, 100);
}

TEST_F(TweenTest, HandlesOfReusedSlotsStayDead) {
  float v = 0;
  auto first = Tweens().To(&owner, Get(v), Set(v), 1.f, 0);
  Frames(1);
  auto second = Tweens().To(&owner, Get(v), Set(v), 2.f, 1);
  EXPECT_FALSE(first.IsAlive());
  // The first tween is over and its slot may now hold the second. An old handle must recognise
  // that and do nothing, or it would kill a stranger.
  first.Kill();
  EXPECT_TRUE(second.IsAlive());
}

TEST_F(TweenTest, SequenceJoinInsertIntervalAndYoyoLoops) {
  float a = 0, b = 0, c = 0;
  std::vector<double> calls;
  double now = 0;
  auto lin = [&](float& v, float to, float s) { return To(&owner, Get(v), Set(v), to, s).SetEase(Ease::Linear); };
  // The forward pass: a runs 0 to 0.5 s, b joins it at 0 and ends at 0.25, the interval reaches
  // 0.75 where the call sits, and c is placed at 0.25 to 0.5 without moving that end. Two Yoyo
  // loops make 1.5 s in all.
  auto h = Sequence{}
               .Append(lin(a, 1, 0.5f))
               .Join(lin(b, 1, 0.25f))
               .AppendInterval(0.25f)
               .Call([&] { calls.push_back(now); })
               .Insert(0.25f, lin(c, 1, 0.25f))
               .SetLoops(2, LoopType::Yoyo)
               .Run(&owner);
  EXPECT_FLOAT_EQ(Sequence{}.Append(lin(a, 1, 0.5f)).AppendInterval(0.25f).Duration(), 0.75f);
  for (int i = 0; i < 15; ++i, now += kStep) Frames(1);  // 0.25 s
  EXPECT_NEAR(a, 0.5f, 1e-4f);
  EXPECT_NEAR(b, 1, 1e-4f);
  EXPECT_NEAR(c, 0, 1e-4f);
  for (int i = 0; i < 30; ++i, now += kStep) Frames(1);  // 0.75 s: end of the forward pass
  EXPECT_NEAR(a, 1, 1e-4f);
  EXPECT_NEAR(c, 1, 1e-4f);
  EXPECT_EQ(calls.size(), 1u);
  // 1.25 s is 0.5 s into the way back, the same point as 0.25 s going forward: a is at half and c
  // is back at its start.
  for (int i = 0; i < 30; ++i, now += kStep) Frames(1);  // 1.25 s: half way back
  EXPECT_NEAR(a, 0.5f, 1e-3f);
  EXPECT_NEAR(c, 0, 1e-3f);
  for (int i = 0; i < 20; ++i, now += kStep) Frames(1);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_FALSE(h.IsAlive());
}

TEST_F(TweenTest, KillingASequenceFromItsOwnCallbackIsSafe) {
  float v = 0;
  TweenHandle h;
  h = Sequence{}
          .Append(To(&owner, Get(v), Set(v), 1.f, 0.1f))
          .Call([&] { h.Kill(); })
          .Append(To(&owner, Get(v), Set(v), 5.f, 0.1f))
          .Run(&owner);
  Frames(30);
  EXPECT_EQ(v, 1);
  EXPECT_FALSE(h.IsAlive());
}

TEST_F(TweenTest, SeededShakeRepeatsAndSettles) {
  auto run = [&](std::uint64_t seed) {
    Tweens().SetSeed(seed);
    Vec2 p{10, 20};
    std::vector<Vec2> trace;
    Tweens().Run(Shake(&owner, Get(p), Set(p), {5, 5}, {0.5f, 10, 90, true}));
    // 31 frames outlast the 0.5 s shake, so the last sample is the rest position, and the tween
    // has ended before p goes out of scope.
    for (int i = 0; i < 31; ++i) {
      Frames(1);
      trace.push_back(p);
    }
    return trace;
  };
  auto a = run(7), b = run(7), c = run(8);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(a.back(), (Vec2{10, 20}));
  float biggest = 0;
  for (Vec2 p : a) biggest = std::max(biggest, std::hypot(p.x - 10, p.y - 20));
  EXPECT_GT(biggest, 1.f);
  // The strength is 5 on each axis, so the farthest possible point is the diagonal, 5 * sqrt(2).
  EXPECT_LE(biggest, 5.f * std::sqrt(2.f));
}

TEST_F(TweenTest, JumpLandsAndPathPassesItsPoints) {
  Vec2 j{0, 0}, p{0, 0};
  float peak = 0;
  // Two hops in 1 s take 0.5 s each, so the first peaks at 0.25 s with a quarter of the distance
  // covered.
  Tweens().Run(Jump(&owner, Get(j), Set(j), {100, 0}, 50, 2, 1).SetEase(Ease::Linear).OnUpdate([&] {
    peak = std::max(peak, j.y);
  }));
  std::vector<Vec2> pts{{100, 0}, {100, 100}};
  float closest = 1e9f;
  Tweens().Run(Path(&owner, Get(p), Set(p), pts, 1).SetEase(Ease::Linear).OnUpdate([&] {
    closest = std::min(closest, std::hypot(p.x - 100, p.y));
  }));
  Frames(15);  // a quarter: top of the first hop
  EXPECT_NEAR(j.x, 25, 1e-3f);
  EXPECT_NEAR(j.y, 50, 1e-3f);
  Frames(50);
  EXPECT_EQ(j, (Vec2{100, 0}));
  EXPECT_NEAR(peak, 50, 1e-3f);
  EXPECT_EQ(p, (Vec2{100, 100}));
  // The path is at least 200 units long in 60 frames, over 3 units a frame, so a frame need not
  // land exactly on the middle point and only nearness can be asked for.
  EXPECT_LT(closest, 3.f);  // passes (about) through the middle point
}

}  // namespace
}  // namespace pf
