#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/physics_body.hpp"
#include "engine/scene/signal.hpp"

class b2World;

namespace pf {

struct PhysicsContact {
  PhysicsBody* a = nullptr;
  PhysicsBody* b = nullptr;
  bool sensor = false;  // one of the two fixtures is a trigger
};

struct PhysicsRayHit {
  PhysicsBody* body = nullptr;
  Vec2 point, normal;
  float fraction = 0;
};

// A Box2D world in world units (y up) stepped at a fixed 1/60 s. Contacts are collected during
// a step and reported after it, so handlers may create and destroy bodies. A body goes with its
// node when the node is destroyed.
class PhysicsWorld {
 public:
  static constexpr float kFixedStep = 1.f / 60;
  static constexpr int kMaxStepsPerAdvance = 5;  // a long frame does not spiral

  explicit PhysicsWorld(Vec2 gravity = {0, -9.81f});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // A body at the node's world position and rotation.
  PhysicsBody* CreateBody(Node& node, PhysicsBody::Type type, bool fixed_rotation = false);
  void DestroyBody(PhysicsBody* body);
  PhysicsBody* BodyOf(const Node* node) const;
  std::size_t BodyCount() const { return bodies_.size(); }

  // Runs as many fixed steps as `dt` covers (with the rest carried to the next call).
  void Advance(float dt);
  void Step();
  void SetGravity(Vec2 g);

  Signal<const PhysicsContact&>& ContactBegan() { return began_; }
  Signal<const PhysicsContact&>& ContactEnded() { return ended_; }

  // Bodies with a fixture overlapping the circle, each once.
  std::vector<PhysicsBody*> OverlapCircle(Vec2 centre, float radius, std::uint32_t layers = Layers::kAll) const;
  // Bodies with a fixture overlapping one of `body`'s fixtures, each once. Box2D pairs no static
  // or kinematic bodies with each other, so props moved by hand test their overlaps this way.
  std::vector<PhysicsBody*> OverlapBody(const PhysicsBody& body, std::uint32_t layers = Layers::kAll) const;
  // Every fixture the segment crosses, nearest first.
  std::vector<PhysicsRayHit> RaycastAll(Vec2 from, Vec2 to, std::uint32_t layers = Layers::kAll) const;

  b2World& Raw() { return *world_; }

 private:
  class Listener;
  void SyncFromNodes();
  void SyncToNodes();
  void FlushContacts();
  void NodeEnded(const void* owner);
  static void OnOwnerEnded(const void* owner);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  std::vector<std::unique_ptr<PhysicsBody>> bodies_;
  std::vector<std::pair<PhysicsContact, bool>> pending_;  // contact, began
  float carry_ = 0;
  Signal<const PhysicsContact&> began_, ended_;
};

}  // namespace pf
