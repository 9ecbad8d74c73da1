#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/scene/layers.hpp"

class b2Body;

namespace pf {

class Node;
class PhysicsWorld;

struct FixtureOptions {
  float density = 1, friction = 0.3f, restitution = 0;
  bool sensor = false;  // a trigger: reports contacts, pushes nothing
  int layer = Layers::kDefault;
  std::uint32_t collides_with = Layers::kAll;
};

// A body of a PhysicsWorld tied to a node. After each step the node takes the body's position and
// rotation; a body that follows its node (SetFollowNode) is moved to the node before each step
// instead (tweened or hand-placed kinematic bodies).
class PhysicsBody {
 public:
  enum class Type { Static, Kinematic, Dynamic };

  void AddBox(Vec2 half_size, FixtureOptions options = {}, Vec2 offset = {}, float angle_degrees = 0);
  void AddCircle(float radius, FixtureOptions options = {}, Vec2 offset = {});
  // Convex, 3 to 8 points, counter-clockwise.
  void AddPolygon(const std::vector<Vec2>& points, FixtureOptions options = {});

  Vec2 Position() const;
  void SetPosition(Vec2 p);
  float AngleDegrees() const;
  void SetAngleDegrees(float a);
  Vec2 Velocity() const;
  void SetVelocity(Vec2 v);
  float AngularVelocityDegrees() const;
  void SetAngularVelocityDegrees(float w);
  void ApplyImpulse(Vec2 impulse);
  Type GetType() const;
  void SetType(Type t);
  void SetEnabled(bool on);
  void SetFollowNode(bool follow) { follow_node_ = follow; }
  bool FollowsNode() const { return follow_node_; }

  Node* GetNode() const { return node_; }
  b2Body* Raw() const { return body_; }

 private:
  friend class PhysicsWorld;
  PhysicsBody(PhysicsWorld* world, Node* node, b2Body* body) : world_(world), node_(node), body_(body) {}
  PhysicsWorld* world_;
  Node* node_;
  b2Body* body_;
  bool follow_node_ = false;
};

}  // namespace pf
