// The fire and wolf stages played through their sticks' own release handlers, and the drag
// sticks, hazards and walkers they are built from.
#include <gtest/gtest.h>

#include "engine/scene/camera.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "minigame/drag_sticks.hpp"
#include "minigame/small_game_manager.hpp"
#include "minigame/small_game_stories.hpp"

namespace pf {
namespace {

// Plays the fire and wolf stages from start to outcome by calling the sticks' release handlers,
// with a zero swipe for a tap and a press point where a chain element needs one. Within steps the
// scene until a condition holds, so the walkers' timing need not be known exactly. ToTheLift plays
// the opening that two of the wolf-stage endings share and leaves the dog on the lift. The tests
// then choose the stick that decides between a win and a loss.
class SmallGameStories : public testing::SceneFixture {
 protected:
  SmallGameRunningManager& Open(int stage) {
    SmallGameManager::Instance().CurrentStageId = stage;
    SmallGameRunningManager::Build(Root());
    Step();
    return *SmallGameRunningManager::Instance;
  }
  void TearDown() override { SmallGameManager::Instance().CurrentStageId = -1; }
  template <class T>
  T* Find(const char* name) {
    // Searches the whole stage tree, since sticks and elements may be nested, and gives null once
    // the node is gone.
    Node* n = SmallGameRunningManager::Instance->Stage()->FindDeep(name);
    return n ? n->GetComponent<T>() : nullptr;
  }
  void Seconds(float s) { Steps(int(s * 60)); }
  // A tap on the stick: its release with no swipe.
  void Tap(StickBase* s, Vec2 press = {}) { s->mAc_MouseUp({}, press); }
  int Result() { return SmallGameRunningManager::Instance->Result(); }
  // Steps until `done` holds, at most `seconds`.
  template <class F>
  bool Within(float seconds, F done) {
    for (int i = 0; i < int(seconds * 60); ++i) {
      if (done()) return true;
      Step();
    }
    // Checked once more after the last step, so a condition met on that very step still counts.
    return done();
  }
  Vec2 EndOf(const char* element) { return Find<StickRotateElement>(element)->mEnd->WorldPosition(); }
  Vec2 PivotOf(const char* element) { return Find<StickRotateElement>(element)->GetNode().WorldPosition(); }
  // The wolf stage up to the dog riding the lift at its foot.
  Story_2_Dog* ToTheLift() {
    Open(2);
    Story_2_Dog* dog = Find<Story_2_Dog>("Dog");
    Tap(Find<StickMove>("Stick_1"));  // the fire at the ladder's top goes out first
    EXPECT_TRUE(Within(6, [&] { return dog->mRoadIndex == 2 && !dog->mIsWalking; })) << "waits at the chain";
    Seconds(1);
    EXPECT_EQ(dog->mRoadIndex, 2);
    auto* e2 = Find<StickRotateElement>("Element2");
    // Same rule as for any chain element: a press at the end turns it, and a press at the pivot
    // passes the chain on.
    e2->mAc_MouseUp({}, EndOf("Element2"));  // near its end: it turns toward the middle
    Seconds(1);
    EXPECT_EQ(dog->mRoadIndex, 2) << "the chain does not reach the dog's side yet";
    e2->mAc_MouseUp({}, PivotOf("Element2"));  // near its pivot: the middle takes over
    EXPECT_TRUE(Within(3, [&] { return dog->mRoadIndex == 3 && !dog->mIsWalking; }));
    EXPECT_FALSE(e2->mGroup->ActiveSelf());
    auto* e0 = Find<StickRotateElement>("Element0");
    // The middle already points at its neighbour after taking over; this turn of the first element
    // lets the dog go on to the ladder and the lift.
    e0->mAc_MouseUp({}, EndOf("Element0"));
    EXPECT_TRUE(Within(12, [&] { return dog->mRoadIndex == 9 && !dog->mIsWalking; })) << "rides the lift";
    // The flag works as a lock here: it stays up so that the plank refuses releases, though
    // nothing is moving it.
    EXPECT_TRUE(Find<StickMove>("Stick_0")->mIsMoving) << "the plank is locked once the dog crosses it";
    return dog;
  }
};

TEST_F(SmallGameStories, TheFireStageIsWonByTheExtinguisherAndLostByTheBarrel) {
  struct Case {
    const char* shelf;
    int result;
    bool fireOut;
  };
  for (const Case& c : {Case{"StickExtinguisher", 1, true}, Case{"StickBarrel", -1, false}}) {
    SCOPED_TRACE(c.shelf);
    SmallGameRunningManager& r = Open(1);
    Seconds(3);
    EXPECT_EQ(Result(), 0);
    Tap(Find<StickMove>(c.shelf));
    Seconds(3);
    EXPECT_EQ(Result(), c.result);
    // The fire is switched off and not destroyed, so it can still be found by name.
    EXPECT_EQ(r.Stage()->FindChild("Fire")->ActiveSelf(), !c.fireOut);
    EXPECT_EQ(r.Stage()->FindChild("FireDie")->ActiveSelf(), c.fireOut) << "the dying flame shows";
    // Removes the whole manager, so the next case's Open builds a new scene and not a second one
    // beside the first.
    r.GetNode().Destroy();
    Step();
  }
}

TEST_F(SmallGameStories, TheWolfStageIsWonByTheChainTheExtinguisherTheLiftAndTheBridge) {
  Story_2_Dog* dog = ToTheLift();
  Tap(Find<StickLifting>("Stick_2"));
  Seconds(1);
  // The raised lift alone is not enough: the dog holds at road point 9 until the bridge gives it a
  // way on.
  EXPECT_EQ(dog->mRoadIndex, 9) << "the bridge is not out yet";
  Tap(Find<StickMove>("Stick_4"));
  EXPECT_TRUE(Within(4, [&] { return Result() != 0; }));
  EXPECT_EQ(Result(), 1);
  EXPECT_TRUE(dog->mIsArrived);
  EXPECT_EQ(dog->mRoadIndex, 10);
  // After riding the lift the dog belongs to the stage again, so moving the lift no longer carries
  // it.
  EXPECT_EQ(dog->GetNode().Parent(), SmallGameRunningManager::Instance->Stage());
}

// Same route as the win up to the raised lift; pulling Stick_5 in place of Stick_4 frees the wolf.
TEST_F(SmallGameStories, TheWolfLetOutCatchesTheDogOnTheTopFloor) {
  Story_2_Dog* dog = ToTheLift();
  Tap(Find<StickLifting>("Stick_2"));
  Seconds(1);
  Tap(Find<StickMove>("Stick_5"));
  EXPECT_TRUE(Within(4, [&] { return Result() != 0; }));
  EXPECT_EQ(Result(), -1);
  EXPECT_FALSE(dog->mIsArrived);
  EXPECT_TRUE(Find<Story_2_Wolf>("Wolf")->mIsStopped);
}

TEST_F(SmallGameStories, ThePlankPulledIntoThePitLosesTheWolfStage) {
  SmallGameRunningManager& r = Open(2);
  Seconds(3);
  // Pulled while the dog is still on the near side. Once it has crossed, the plank is locked and
  // this loss is out of reach.
  Tap(Find<StickMove>("Stick_0"));
  EXPECT_TRUE(Within(1, [&] { return Result() != 0; }));
  EXPECT_EQ(Result(), -1);
  EXPECT_EQ(r.Stage()->FindChild("Stick_0"), nullptr);
  EXPECT_TRUE(r.Stage()->FindChild("Embers")->ActiveSelf());
}

// Repeats ToTheLift's chain moves but leaves Stick_1 alone, so the fire still burns at the
// ladder's top. The dog does not avoid it: once the chain is complete it climbs and is lost at
// road point 4, where the shared opening carries it on to 9.
TEST_F(SmallGameStories, TheWolfStageDogWaitsBelowTheFireAndClimbingIntoItLoses) {
  Open(2);
  Story_2_Dog* dog = Find<Story_2_Dog>("Dog");
  ASSERT_TRUE(Within(6, [&] { return dog->mRoadIndex == 2 && !dog->mIsWalking; }));
  auto* e2 = Find<StickRotateElement>("Element2");
  e2->mAc_MouseUp({}, e2->mEnd->WorldPosition());
  Seconds(1);
  e2->mAc_MouseUp({}, e2->GetNode().WorldPosition());
  Seconds(1);
  auto* e0 = Find<StickRotateElement>("Element0");
  e0->mAc_MouseUp({}, e0->mEnd->WorldPosition());
  EXPECT_TRUE(Within(6, [&] { return Result() != 0; }));
  EXPECT_EQ(Result(), -1);
  EXPECT_TRUE(dog->IsFail());
  EXPECT_EQ(dog->mRoadIndex, 4) << "burnt at the ladder's top";
}

}  // namespace
}  // namespace pf
