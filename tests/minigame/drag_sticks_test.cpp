// The drag sticks' release rules, their counted moves and forced returns, and the guards and
// hazards that react to what touches them.
#include <gtest/gtest.h>

#include "engine/scene/camera.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "minigame/drag_sticks.hpp"
#include "minigame/small_game_manager.hpp"
#include "minigame/small_game_stories.hpp"

namespace pf {
namespace {

// Builds a running manager with no stage, hangs sticks, marks and boxes on the scene root, and
// calls the sticks' release, drag and force-back handlers directly, without pointer input. The
// tests then advance the scene by fixed steps, sixty to the second, and read back positions, flags
// and the manager's busy count, which must fall to zero once movement ends. Make wires a stick to
// its marks and starts it, and Box gives a node a body on a named layer. The camera-intro flag is
// static and counts as busy by itself, so SetUp clears it after the build.
class DragSticks : public testing::SceneFixture {
 protected:
  void SetUp() override {
    SmallGameManager::Instance().CurrentStageId = -1;
    SmallGameRunningManager::Build(Root());
    Step();
    runner = SmallGameRunningManager::Instance;
    SmallGameRunningManager::mCameraTween = false;
  }
  Node* Mark(Vec2 at) {
    Node* n = Root().AddChild("Mark");
    n->SetLocalPosition(at);
    return n;
  }
  // A stick with its group, its marks `src` → `dest`, started.
  template <class S>
  S& Make(Vec2 src, Vec2 dest) {
    Node* n = Root().AddChild("Stick");
    n->SetLocalPosition(src);
    auto* s = n->AddComponent<S>();
    s->mGroup = n->AddChild("Group");
    s->mSrcPos = Mark(src);
    s->mDestPos = Mark(dest);
    // The step comes after the marks are assigned, so the stick starts with both ends of its
    // travel known.
    Step();
    return *s;
  }
  PhysicsBody* Box(Node& n, Vec2 half, const char* layer, PhysicsBody::Type type, bool sensor = false) {
    n.SetLayer(Layers::Id(layer));
    PhysicsBody* b = StageBox(runner->World(), n, type, half, sensor);
    // Moving bodies follow their nodes, so a test can slide one by setting its node's position.
    b->SetFollowNode(type != PhysicsBody::Type::Static);
    return b;
  }
  SmallGameRunningManager* runner = nullptr;
};

// The angle is taken between the swipe and the line to the far mark, here straight up. For
// StickMove (0.69, 0.72) is about 43.8 degrees off and moves, while (1, 1) is exactly 45 and
// shakes, so the limit itself is refused. StickLifting takes anything short of 90: (1, 0.018) is
// about 89 degrees off and still moves.
TEST_F(DragSticks, AReleaseMovesWithinTheStickLimitOrOnATapAndShakesOtherwise) {
  struct Case {
    const char* name;
    bool lifting;
    Vec2 swipe;
    bool moves;
  };
  // Both sticks move from (0, 0) up to (0, 10).
  for (const Case& c : {Case{"a tap", false, {0, 0}, true}, Case{"straight along", false, {0, 50}, true},
                        Case{"44 degrees off", false, {0.69f, 0.72f}, true},
                        Case{"45 degrees off", false, {1, 1}, false}, Case{"against it", false, {0, -50}, false},
                        Case{"lift: 89 degrees off", true, {1, 0.018f}, true},
                        Case{"lift: 90 degrees off", true, {1, 0}, false}}) {
    SCOPED_TRACE(c.name);
    StickBase* s = c.lifting ? static_cast<StickBase*>(&Make<StickLifting>({0, 0}, {0, 10}))
                             : static_cast<StickBase*>(&Make<StickMove>({0, 0}, {0, 10}));
    s->mAc_MouseUp(c.swipe, {});
    EXPECT_EQ(s->mIsMoving, c.moves);
    EXPECT_EQ(s->Shaking(), !c.moves);
    EXPECT_EQ(runner->ReadBusyCount(), c.moves ? 1 : 0);
    // One second outlasts both the travel and the shake, so a refused stick must be back exactly
    // on its mark, with no offset left over.
    Steps(60);
    EXPECT_NEAR(s->GetNode().WorldPosition().y, c.moves ? 10 : 0, 1e-3);
    EXPECT_EQ(runner->ReadBusyCount(), 0);
    s->GetNode().Destroy();
    Step();
  }
}

TEST_F(DragSticks, DragSticksMoveDuringTheCameraIntroAndTheActorsStillWait) {
  SmallGameRunningManager::mCameraTween = true;
  StickMove& s = Make<StickMove>({0, 0}, {0, 4});
  s.mAc_MouseUp({}, {});
  EXPECT_TRUE(s.mIsMoving);
  // The raised flag alone makes ReadBusyCount return 1, so it has to be down before the count can
  // prove that the move registered itself.
  SmallGameRunningManager::mCameraTween = false;
  EXPECT_EQ(runner->ReadBusyCount(), 1) << "the move is counted";
  Steps(30);
  EXPECT_EQ(runner->ReadBusyCount(), 0);
}

TEST_F(DragSticks, AMoveTakesDistanceOverSpeedAndAForcedReturnGlidesBackWithoutDestroying) {
  StickMove& s = Make<StickMove>({0, 0}, {10, 0});
  s.mDestroyOnArrival = true;
  s.mAc_MouseUp({}, {});
  // 29 steps are 0.483 s, just short of the half second; the two steps that follow pass it.
  Steps(29);
  EXPECT_TRUE(s.mIsMoving) << "10 units at 20 a second: half a second";
  Steps(2);
  // Looked up by name because arrival destroyed the stick: the reference s must not be used from
  // here on.
  EXPECT_EQ(Root().FindChild("Stick"), nullptr) << "gone after its first completed move";
  EXPECT_EQ(runner->ReadBusyCount(), 0);

  StickMove& t = Make<StickMove>({0, 0}, {10, 0});
  t.mDestroyOnArrival = true;
  t.mAc_MouseUp({}, {});
  // Ten steps at 20 units a second leave the stick about a third of the way along, well short of
  // its mark.
  Steps(10);
  const float stopped = t.GetNode().WorldPosition().x;
  t.mAc_ForceBack();
  t.mAc_ForceBack();  // a second touch while going back changes nothing
  // The status flips as soon as the return begins, not when the stick gets home. The return also
  // takes over the busy entry of the move it interrupts, so the count stays at 1.
  EXPECT_EQ(t.mStatus, StickPos::srcPos);
  EXPECT_EQ(runner->ReadBusyCount(), 1) << "one move in flight";
  Step();
  EXPECT_LT(t.GetNode().WorldPosition().x, stopped);
  Steps(60);
  EXPECT_NEAR(t.GetNode().WorldPosition().x, 0, 1e-3);
  // mDestroyOnArrival is set here too, but coming home from a forced return is not an arrival.
  EXPECT_FALSE(t.GetNode().IsDestroyed());
  EXPECT_FALSE(t.mIsForceBack);
  EXPECT_EQ(runner->ReadBusyCount(), 0);
}

// The stick's front edge is 0.5 ahead of its centre and the blocker's near face is at 2.8, so they
// meet with the stick at about x = 2.3, long before its mark at 6.
TEST_F(DragSticks, ABlockerUnderAStickColliderSendsTheStickBack) {
  StickMove& s = Make<StickMove>({0, 0}, {6, 0});
  Box(*s.mGroup, {0.5f, 0.1f}, "Stick", PhysicsBody::Type::Kinematic, true);
  // The collider sits on the group, a child of the stick, and StickRoot links that child to the
  // node that has to go back.
  s.mGroup->AddComponent<StickRoot>()->mRoot = &s.GetNode();
  Node* blocker = Mark({3, 0});
  Box(*blocker, {0.2f, 1}, "StickBlock", PhysicsBody::Type::Static);
  s.mAc_MouseUp({}, {});
  Steps(60);
  EXPECT_NEAR(s.GetNode().WorldPosition().x, 0, 1e-3) << "back at its start";
  EXPECT_EQ(s.mStatus, StickPos::srcPos);
}

// Height is held between the marks at 0 and 4: a drag to 9 stops at 4 and one to -20 stops at 0.
// The refused release at the end starts from height 1, so a shake that snapped to either mark
// would show.
TEST_F(DragSticks, ALiftFollowsTheFingerBetweenItsMarksAndAShakeLeavesItWhereItWas) {
  StickLifting& s = Make<StickLifting>({0, 0}, {0, 4});
  s.mAc_Drag({3, 2.5f});
  EXPECT_NEAR(s.GetNode().WorldPosition().y, 2.5f, 1e-4);
  EXPECT_NEAR(s.GetNode().WorldPosition().x, 0, 1e-4) << "only up and down";
  s.mAc_Drag({0, 9});
  EXPECT_NEAR(s.GetNode().WorldPosition().y, 4, 1e-4);
  s.mAc_Drag({0, -20});
  EXPECT_NEAR(s.GetNode().WorldPosition().y, 0, 1e-4);
  s.mAc_Drag({0, 1});
  s.mAc_MouseUp({0, -30}, {});  // away from its other mark
  Steps(40);
  EXPECT_NEAR(s.GetNode().WorldPosition().y, 1, 1e-4);
  EXPECT_FALSE(s.Shaking());
}

TEST_F(DragSticks, ATurnTakesItsAngleOverTurnSpeedAndAChainHandsOverOnlyToANeighbour) {
  Node* n = Root().AddChild("Turn");
  auto* t = n->AddComponent<StickRotate>();
  t->mGroup = n->AddChild("Group");
  t->mEnd = n->AddChild("End");
  // The end points up at rotation 0, and the second mark lies to the left, a quarter turn
  // counterclockwise, hence +90 below.
  t->mEnd->SetLocalPosition({0, 2});
  t->mTargetPos_1 = Mark({0, 2});
  t->mTargetPos_2 = Mark({-2, 0});
  Step();
  t->mAc_MouseUp({5, 0}, {});  // away from the far mark
  EXPECT_FALSE(t->mIsMoving);
  // A swipe halfway between left and down is enough: it only has to lean toward the far mark.
  t->mAc_MouseUp({-5, -5}, {});
  EXPECT_TRUE(t->mIsMoving);
  // 22 steps are 0.367 s, just under 0.375, and 24 are 0.4.
  Steps(22);
  EXPECT_TRUE(t->mIsMoving) << "90 degrees at 240 a second: 0.375 s";
  Steps(2);
  EXPECT_FALSE(t->mIsMoving);
  EXPECT_NEAR(t->GetNode().Rotation(), 90, 1e-3);

  auto element = [&](const char* name, Vec2 at) {
    Node* e = Root().AddChild(name);
    e->SetLocalPosition(at);
    auto* s = e->AddComponent<StickRotateElement>();
    s->mGroup = e->AddChild("Group");
    s->mEnd = e->AddChild("End");
    s->mEnd->SetLocalPosition({0, 2});
    return s;
  };
  // A pivots at (0, 0) and B at (2, 0). Each one's mark on the shared side is the other's pivot,
  // so an element turned to that mark touches its neighbour and can hand over.
  StickRotateElement* a = element("A", {0, 0});
  StickRotateElement* b = element("B", {2, 0});
  a->mTargetPos_1 = Mark({0, 2});  // up, no neighbour that side
  a->mTargetPos_2 = Mark({2, 0});
  a->mStick_2 = b;
  b->mTargetPos_1 = Mark({0, 0});
  b->mTargetPos_2 = Mark({2, 2});
  b->mStick_1 = a;
  // One element of the chain shows at a time. B stays hidden until A hands over.
  b->mGroup->SetActive(false);
  Step();
  // The second argument is where the press landed. Close to the pivot it asks for a handover to
  // the neighbour the element points at; close to the end it asks for a turn.
  a->mAc_MouseUp({}, {0, 0.2f});  // near the pivot, pointing up: no neighbour there
  EXPECT_TRUE(a->Shaking());
  EXPECT_TRUE(a->mGroup->ActiveSelf());
  // Lets the shake run out before the next release.
  Steps(40);
  a->mAc_MouseUp({}, {0, 1.9f});  // near the end: it turns toward B
  Steps(40);
  EXPECT_NEAR(a->GetNode().Rotation(), -90, 1e-3);
  a->mAc_MouseUp({}, {0.2f, 0});  // near the pivot: B takes over and turns away from A
  EXPECT_FALSE(a->mGroup->ActiveSelf());
  EXPECT_TRUE(b->mGroup->ActiveSelf());
  Steps(40);
  // For B, pointing left at A is rotation 90 and up is 0, so the takeover includes a full quarter
  // turn.
  EXPECT_NEAR(b->GetNode().Rotation(), 0, 1e-3) << "from pointing at A to its far mark, up";
  EXPECT_EQ(runner->ReadBusyCount(), 0);
}

// SideOf picks the side by the larger component. A tie between up and right goes to up, and so
// does the zero vector.
TEST_F(DragSticks, SticksTouchingTheGuardFromOppositeSidesAllGoBack) {
  EXPECT_EQ(ForceBreak::SideOf({0.7071f, 0.7071f}), ObjectDir::OBJ_DIR_UP) << "the diagonal counts as above";
  EXPECT_EQ(ForceBreak::SideOf({}), ObjectDir::OBJ_DIR_UP);
  EXPECT_EQ(ForceBreak::SideOf({-1, 0.2f}), ObjectDir::OBJ_DIR_LEFT);
  EXPECT_EQ(ForceBreak::SideOf({0.2f, -1}), ObjectDir::OBJ_DIR_DOWN);
  Node* guard = Mark({0, 0});
  Box(*guard, {0.5f, 0.5f}, "StickBlock", PhysicsBody::Type::Static);
  guard->AddComponent<ForceBreak>();
  auto stick = [&](Vec2 at, Vec2 head) {
    Node* n = Root().AddChild("Swipe");
    n->SetLocalPosition(at);
    n->AddChild("Circle")->SetLocalPosition(head);
    Box(*n, {0.4f, 0.4f}, "Stick", PhysicsBody::Type::Kinematic);
    return n->AddComponent<StickControl>();
  };
  StickControl* left = stick({-3, 0}, {1, 0});
  StickControl* right = stick({3, 0}, {-1, 0});
  StickControl* above = stick({0, 0.8f}, {0, 1});
  Step();
  // Slid toward the guard by hand, as a swipe would carry them.
  left->GetNode().SetLocalPosition({-0.8f, 0});
  // The left stick's edge reaches -0.4, inside the guard's face at -0.5. The stick above already
  // overlaps the guard's top, but left and above are not opposite sides, so nothing goes back.
  Steps(2);
  EXPECT_NEAR(left->GetNode().WorldPosition().x, -0.8f, 1e-4) << "one side alone does nothing";
  // Nudged off its start by 0.1, so that its own return can be seen.
  above->GetNode().SetLocalPosition({0, 0.7f});
  right->GetNode().SetLocalPosition({0.8f, 0});
  // Two steps are enough for jumps of 2.2 units: these sticks are put back at once and do not
  // glide.
  Steps(2);
  EXPECT_NEAR(left->GetNode().WorldPosition().x, -3, 1e-4);
  EXPECT_NEAR(right->GetNode().WorldPosition().x, 3, 1e-4);
  EXPECT_NEAR(above->GetNode().WorldPosition().y, 0.8f, 1e-4) << "the third one touching goes back too";
}

// Everything stands in one column: stone at 7, optional water at 5, fire at 3, dog at 0. The stone
// therefore meets the water first. The splash clears mActive, which spares the dog but still lets
// the stone put out the fire.
TEST_F(DragSticks, AFallingStoneSmothersFireAndHurtsTheDogOnlyBeforeItsSplash) {
  for (bool throughWater : {false, true}) {
    SCOPED_TRACE(throughWater ? "through water" : "straight down");
    Node* stage = Root().AddChild("Props");
    auto at = [&](const char* name, Vec2 p) {
      Node* n = stage->AddChild(name);
      n->SetLocalPosition(p);
      return n;
    };
    Node* floor = at("Floor", {0, -1});
    Box(*floor, {3, 0.5f}, "Default", PhysicsBody::Type::Static);
    Node* dogNode = at("Dog", {0, 0});
    PhysicsBody* dogBody = Box(*dogNode, {0.35f, 0.35f}, "SmallGameDog", PhysicsBody::Type::Dynamic);
    // The simulation, not the node, places the dog here, unlike the other moving boxes.
    dogBody->SetFollowNode(false);
    auto* dog = dogNode->AddComponent<ActorDog>();
    dog->mBody = dogBody;
    Node* fire = at("Fire", {0, 3});
    Box(*fire, {0.5f, 0.3f}, "SmallGameFail", PhysicsBody::Type::Static, true);
    if (throughWater) Box(*at("Water", {0, 5}), {0.5f, 0.3f}, "SmallGameWater", PhysicsBody::Type::Static, true);
    Node* stoneNode = at("Stone", {0, 7});
    FixtureOptions o;
    runner->World().CreateBody(*stoneNode, PhysicsBody::Type::Dynamic)->AddCircle(0.3f, o);
    auto* stone = stoneNode->AddComponent<Stone>();
    // Restart leaves the props alone because they hang from the root and not from the manager's
    // stage. It raises the intro flag again, so the flag is cleared after it.
    runner->Restart();  // a fresh ending for each case
    SmallGameRunningManager::mCameraTween = false;
    Steps(150);
    EXPECT_EQ(stage->FindChild("Fire"), nullptr) << "smothered either way";
    EXPECT_EQ(stone->mActive, !throughWater);
    EXPECT_EQ(dog->IsFail(), !throughWater);
    EXPECT_EQ(runner->Result(), throughWater ? 0 : -1);
    stage->Destroy();
    Step();
  }
}

TEST_F(DragSticks, AWolfWaitsForAClearLineAndStopsForGoodWhenItBumpsIntoTheDog) {
  Node* wolfNode = Mark({0, 0});
  PhysicsBody* body = Box(*wolfNode, {0.4f, 0.4f}, "Default", PhysicsBody::Type::Dynamic);
  auto* wolf = wolfNode->AddComponent<ActorWolf>();
  wolf->mBody = body;
  wolf->mRoadPoint = {Mark({2, 0}), Mark({6, 0})};
  Node* stick = Mark({1, 0});
  Box(*stick, {0.1f, 1}, "Stick", PhysicsBody::Type::Kinematic);
  Node* dog = Mark({5, 0});
  // The dog is just a box on its layer, with no ActorDog, so the layer is enough to stop the wolf.
  Box(*dog, {0.3f, 0.3f}, "SmallGameDog", PhysicsBody::Type::Dynamic);
  Steps(30);
  EXPECT_FALSE(wolf->mIsWalking) << "a stick lies across its line";
  stick->SetLocalPosition({1, 5});
  // Two units at 3 a second take 40 steps, which leaves three for the wolf to notice the clear
  // line.
  Steps(43);
  EXPECT_EQ(wolf->mRoadIndex, 1) << "2 units at 3 a second";
  EXPECT_EQ(wolf->mAnimationObj.animation, "walk");
  // From x = 2 the wolf's front touches the dog at about x = 4.3, some 46 steps on and short of
  // its last road point at 6.
  Steps(60);
  EXPECT_TRUE(wolf->mIsStopped) << "it met the dog on its way";
  EXPECT_EQ(wolf->mAnimationObj.animation, "idle");
  EXPECT_LT(wolfNode->WorldPosition().x, 5);
  EXPECT_EQ(runner->Result(), 0) << "a bump loses nothing";
}

}  // namespace
}  // namespace pf
