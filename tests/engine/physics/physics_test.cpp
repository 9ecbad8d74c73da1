/*
 * Lets boxes fall, overlap and be queried in a PhysicsWorld, and checks that bodies and scene
 * nodes stay in step. The Box helper ties a body to a new node under the root; tests then advance
 * the world and read positions, contact callbacks or query results. Stepping the world alone runs
 * physics, while the fixture's Step() runs a frame, which node destruction needs.
 */
#include "engine/physics/physics_world.hpp"

#include <algorithm>

#include "engine/scene/scene_fixture.hpp"

namespace pf {
namespace {

class PhysicsTest : public testing::SceneFixture {
 protected:
  // The 0.5 values are half extents, so a box resting on another has its centre 1 above it.
  PhysicsBody* Box(const char* name, Vec2 at, PhysicsBody::Type type, FixtureOptions o = {}) {
    Node* n = Root().AddChild(name);
    n->SetLocalPosition(at);
    auto* b = world_.CreateBody(*n, type);
    b->AddBox({0.5f, 0.5f}, o);
    return b;
  }
  PhysicsWorld world_;
};

TEST_F(PhysicsTest, DynamicBodyFallsOntoGroundAndNodeFollows) {
  Box("ground", {0, 0}, PhysicsBody::Type::Static);
  PhysicsBody* dog = Box("dog", {0, 3}, PhysicsBody::Type::Dynamic);
  int began = 0;
  world_.ContactBegan().Connect(dog->GetNode()->Parent()->Root(), [&](const PhysicsContact& c) {
    if (c.a == dog || c.b == dog) ++began;
  });
  for (int i = 0; i < 180; ++i) world_.Advance(1.f / 60);
  // A single begin over 180 steps shows that a resting contact is not reported again.
  EXPECT_EQ(began, 1);
  EXPECT_NEAR(dog->GetNode()->WorldPosition().y, 1, 0.05);
}

TEST_F(PhysicsTest, SensorReportsWithoutPushing) {
  FixtureOptions water;
  water.sensor = true;
  Box("water", {0, 0}, PhysicsBody::Type::Static, water);
  PhysicsBody* wolf = Box("wolf", {0, 2}, PhysicsBody::Type::Dynamic);
  bool sensed = false;
  world_.ContactBegan().Connect(Root(), [&](const PhysicsContact& c) { sensed = sensed || c.sensor; });
  for (int i = 0; i < 120; ++i) world_.Advance(1.f / 60);
  EXPECT_TRUE(sensed);
  EXPECT_LT(wolf->Position().y, -1);  // fell through
}

TEST_F(PhysicsTest, QueriesHonourLayersAndDestroyedNodesLeaveTheWorld) {
  FixtureOptions stick;
  stick.layer = Layers::Id("Stick");
  PhysicsBody* a = Box("a", {0, 0}, PhysicsBody::Type::Static, stick);
  PhysicsBody* b = Box("b", {3, 0}, PhysicsBody::Type::Static);
  // The ray enters a at x = -0.5 and b at x = 2.5, and hits come in that order.
  auto hits = world_.RaycastAll({-5, 0}, {5, 0});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].body, a);
  EXPECT_EQ(hits[1].body, b);
  EXPECT_EQ(world_.RaycastAll({-5, 0}, {5, 0}, Layers::Mask(stick.layer)).size(), 1u);
  // The circle reaches down to y = 0.4, just below b's top at 0.5.
  EXPECT_EQ(world_.OverlapCircle({3, 0.9f}, 0.5f), std::vector<PhysicsBody*>{b});
  b->GetNode()->Destroy();
  Step();
  EXPECT_EQ(world_.BodyCount(), 1u);
  EXPECT_TRUE(world_.OverlapCircle({3, 0}, 0.5f).empty());
}

TEST_F(PhysicsTest, HandMovedBodiesFindTheirOverlapsAndWakeWhatRestsOnThemAndInactiveOnesTakeNoPart) {
  PhysicsBody* wall = Box("wall", {3, 0}, PhysicsBody::Type::Static);
  PhysicsBody* shelf = Box("shelf", {0, 0}, PhysicsBody::Type::Kinematic);
  shelf->SetFollowNode(true);
  PhysicsBody* crate = Box("crate", {0, 1}, PhysicsBody::Type::Dynamic);
  for (int i = 0; i < 120; ++i) world_.Step();  // the crate settles and sleeps on the shelf
  // The shelf now spans x 2.1 to 3.1, cutting into the wall from 2.5 and leaving nothing under the
  // crate.
  shelf->GetNode()->SetLocalPosition({2.6f, 0});
  world_.Step();
  const auto touching = world_.OverlapBody(*shelf, Layers::kAll);
  EXPECT_NE(std::find(touching.begin(), touching.end(), wall), touching.end()) << "no contact pairs these two";
  for (int i = 0; i < 60; ++i) world_.Step();
  EXPECT_LT(crate->GetNode()->WorldPosition().y, 0) << "the crate fell once its shelf went";

  wall->GetNode()->SetActive(false);
  world_.Step();
  // This small circle lies inside the wall but beyond the shelf's edge at 3.1, so only the wall
  // can answer.
  EXPECT_TRUE(world_.OverlapCircle({3.4f, 0}, 0.05f).empty());
  wall->GetNode()->SetActive(true);
  world_.Step();
  EXPECT_FALSE(world_.OverlapCircle({3.4f, 0}, 0.05f).empty());
}

}  // namespace
}  // namespace pf
