// The stick-puzzle scene: the busy count every mover consults, the stage's one ending, swipe
// sticks, and the first stage's dog waiting behind its wall.
#include <gtest/gtest.h>

#include "engine/scene/camera.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "minigame/small_game_manager.hpp"
#include "minigame/small_game_scene.hpp"

namespace pf {
namespace {

// Opens the puzzle scene either empty, with stage -1, or with the first real stage, and plays it
// through swipes, presses and elapsed steps. Movers register with the running manager through
// BeginAction and EndAction, and sticks and walkers hold still while its count is above zero.
// EndStage records the outcome and Restart clears it and rebuilds the stage. On an empty scene the
// intro flag is never lowered by itself, so those tests clear it before moving anything.
class SmallGameScene : public testing::SceneFixture {
 protected:
  SmallGameRunningManager& Open(int stage) {
    SmallGameManager::Instance().CurrentStageId = stage;
    SmallGameRunningManager::Build(Root());
    Step();
    return *SmallGameRunningManager::Instance;
  }
  // The manager is a singleton that outlives the test, so a stage id left in it would leak into
  // the next one.
  void TearDown() override { SmallGameManager::Instance().CurrentStageId = -1; }

  // A stick lying along +x with its handle at the +x end.
  StickControl& Stick(StickControlType type) {
    Node* n = Root().AddChild("Stick");
    Node* c = n->AddChild("Circle");
    // The circle's offset from the stick gives the head direction, +x here, against which swipes
    // are judged.
    c->SetLocalPosition({1, 0});
    auto* s = n->AddComponent<StickControl>();
    s->m_eControl = type;
    Step();
    return *s;
  }
};

// Entries are keyed by the mover's address, so beginning twice counts once and ending twice does
// no harm. Restart forgets every entry, which makes a late EndAction from an old mover a no-op and
// not a step below zero.
TEST_F(SmallGameScene, BusyCountIsKeptPerMoverAndNeverBelowZero) {
  SmallGameRunningManager& r = Open(-1);
  EXPECT_EQ(r.ReadBusyCount(), 1) << "no stage built: the intro flag stays and nothing moves";
  EXPECT_EQ(r.Stage(), nullptr);
  SmallGameRunningManager::mCameraTween = false;
  // Only the addresses matter; the ints stand for two different movers.
  int a = 0, b = 0;
  r.BeginAction(&a);
  r.BeginAction(&a);
  r.BeginAction(&b);
  EXPECT_EQ(r.ReadBusyCount(), 2);
  r.EndAction(&a);
  r.EndAction(&a);  // a reset after the move's own end
  EXPECT_EQ(r.ReadBusyCount(), 1) << "only b still moves";
  r.Restart();
  SmallGameRunningManager::mCameraTween = false;
  r.EndAction(&b);  // a late end from the destroyed stage
  EXPECT_EQ(r.ReadBusyCount(), 0);
}

// Result is 0 while the stage is open, -1 when lost and 1 when won. EndStage returns whether it
// decided the outcome, so a win reported after a loss changes nothing.
TEST_F(SmallGameScene, TheFirstEndingHoldsUntilRestart) {
  SmallGameRunningManager& r = Open(-1);
  EXPECT_TRUE(r.EndStage(false));
  EXPECT_FALSE(r.EndStage(true));
  EXPECT_EQ(r.Result(), -1);
  r.Restart();
  EXPECT_EQ(r.Result(), 0);
  EXPECT_TRUE(r.EndStage(true));
}

// A sliding stick needs a swipe roughly along its head, and (5, 1) at about 11 degrees off still
// passes. Unlike StickMove, it refuses a tap. A turning stick takes a swipe across its head, and
// only to one side.
TEST_F(SmallGameScene, SwipesSlideOrTurnOnlyTheAllowedWayAndShakeOtherwise) {
  Open(-1);
  SmallGameRunningManager::mCameraTween = false;
  struct Case {
    const char* name;
    StickControlType type;
    Vec2 swipe;
    bool moves;
  };
  for (const Case& c : {Case{"slide along the head", StickControlType::SCT_MOVE, {5, 1}, true},
                        Case{"slide against the head", StickControlType::SCT_MOVE, {-5, 0}, false},
                        Case{"slide across the head", StickControlType::SCT_MOVE, {0, 5}, false},
                        Case{"a tap on a sliding stick", StickControlType::SCT_MOVE, {0, 0}, false},
                        Case{"turn to the allowed side", StickControlType::SCT_ROTATE, {0, -5}, true},
                        Case{"turn to the other side", StickControlType::SCT_ROTATE, {0, 5}, false},
                        Case{"turn swiped along the head", StickControlType::SCT_ROTATE, {5, 0}, false}}) {
    SCOPED_TRACE(c.name);
    StickControl& s = Stick(c.type);
    s.OnSwipe(c.swipe);
    EXPECT_EQ(s.m_bBusy, c.moves);
    EXPECT_EQ(s.Shaking(), !c.moves);
    EXPECT_EQ(SmallGameRunningManager::Instance->ReadBusyCount(), c.moves ? 1 : 0);
    // Ends the move and frees its busy entry. Otherwise the next case would find the scene busy
    // and be refused.
    s.ResetToStart();
    s.GetNode().Destroy();
    Step();
  }
}

// A turning stick alternates between rotation 0 and 90, and the swipe it accepts changes with it:
// (0, -5) from 0, then (-5, 0) from 90.
TEST_F(SmallGameScene, TwoTurnsBringAStickBackAndASlidOutStickIsGone) {
  Open(-1);
  SmallGameRunningManager::mCameraTween = false;
  StickControl& turn = Stick(StickControlType::SCT_ROTATE);
  turn.OnSwipe({0, -5});
  Steps(80);
  EXPECT_NEAR(turn.GetNode().Rotation(), 90, 0.01);
  EXPECT_FALSE(turn.m_bBusy);
  // The head now points up and the next turn goes back: to the left.
  turn.OnSwipe({5, 0});
  EXPECT_FALSE(turn.m_bBusy);
  turn.OnSwipe({-5, 0});
  Steps(80);
  EXPECT_NEAR(turn.GetNode().Rotation(), 0, 0.01);
  EXPECT_EQ(SmallGameRunningManager::Instance->ReadBusyCount(), 0);

  StickControl& slide = Stick(StickControlType::SCT_MOVE);
  slide.OnSwipe({5, 0});
  turn.OnSwipe({0, -5});
  EXPECT_FALSE(turn.m_bBusy) << "one move at a time";
  Steps(80);
  // The slid-out stick destroys itself, so `slide` cannot be read any more; the sticks left under
  // the root are counted by name instead.
  int sticks = 0;
  for (const auto& c : Root().Children()) sticks += c->Name() == "Stick";
  EXPECT_EQ(sticks, 1) << "the slid-out stick is gone, the turning one stays";
  EXPECT_EQ(SmallGameRunningManager::Instance->ReadBusyCount(), 0);
}

TEST_F(SmallGameScene, TheDogWaitsBehindTheWallUntilItSlidesOutThenReachesTheRabbit) {
  SmallGameRunningManager& r = Open(0);
  ASSERT_NE(r.Stage(), nullptr);
  ActorDog* dog = r.Stage()->FindChild("Dog")->GetComponent<ActorDog>();
  StickControl* wall = r.Stage()->FindChild("StickWall")->GetComponent<StickControl>();
  // Four seconds outlast the intro. The dog still stands because the wall blocks it, not because
  // the scene is busy.
  Steps(60 * 4);
  EXPECT_FALSE(SmallGameRunningManager::mCameraTween) << "the intro ended";
  EXPECT_FALSE(dog->mIsWalking);
  EXPECT_EQ(dog->mRoadIndex, 0);
  wall->OnSwipe({0, 5});
  // Half a second in, the wall is still sliding and holds the busy count up.
  Steps(30);
  EXPECT_FALSE(dog->mIsWalking) << "nothing walks while a stick moves";
  Steps(60 * 4);
  EXPECT_TRUE(dog->mIsArrived);
  EXPECT_EQ(r.Result(), 1);
  EXPECT_EQ(dog->mAnimationObj.animation, "idle4");
}

TEST_F(SmallGameScene, PullingTheFloorDropsTheDogIntoTheWaterAndRestartRebuilds) {
  SmallGameRunningManager& r = Open(0);
  // The intro has to end first.
  Steps(60 * 3);
  r.Stage()->FindChild("StickFloor")->GetComponent<StickControl>()->OnSwipe({-5, 0});
  Steps(60 * 5);
  EXPECT_EQ(r.Result(), -1);
  EXPECT_TRUE(r.Stage()->FindChild("Dog")->GetComponent<ActorDog>()->IsFail());
  r.Restart();
  Step();
  EXPECT_EQ(r.Result(), 0);
  EXPECT_TRUE(SmallGameRunningManager::mCameraTween);
  ASSERT_NE(r.Stage(), nullptr);
  EXPECT_NE(r.Stage()->FindChild("StickFloor"), nullptr);
  // The dog and the stick are looked up afresh because Restart replaced the stage, and nodes found
  // before it are gone.
  EXPECT_FALSE(r.Stage()->FindChild("Dog")->GetComponent<ActorDog>()->IsFail());
}

TEST_F(SmallGameScene, APressPicksTheStickUnderThePointerAndASixPixelReleaseIsATap) {
  SmallGameRunningManager& r = Open(-1);
  SmallGameRunningManager::mCameraTween = false;
  StickControl& s = Stick(StickControlType::SCT_MOVE);
  PhysicsBody* body = r.World().CreateBody(s.GetNode(), PhysicsBody::Type::Kinematic);
  body->SetFollowNode(true);
  FixtureOptions o;
  o.layer = Layers::Id("Stick");
  body->AddBox({1, 0.15f}, o);
  Step();
  // Halfway between the stick's centre and its head, converted to pixels, since presses arrive in
  // screen coordinates.
  const Vec2 at = r.GameCamera()->WorldToScreen({0.5f, 0});
  struct Case {
    const char* name;
    Vec2 press, release;
    bool slides;
  };
  // The real swipe comes last because it leaves the stick busy. The second case swipes just as far
  // but starts 200 pixels away from the stick, so nothing is picked up.
  for (const Case& c : {Case{"six pixels along the head", at, at + Vec2{6, 0}, false},
                        Case{"beside the stick", at + Vec2{0, 200}, at + Vec2{100, 200}, false},
                        Case{"a swipe along the head", at, at + Vec2{100, 0}, true}}) {
    SCOPED_TRACE(c.name);
    Step({testing::Down(c.press)});
    Step({testing::Up(c.release)});
    EXPECT_EQ(s.m_bBusy, c.slides);
  }
}

}  // namespace
}  // namespace pf
