#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/physics_world.hpp"
#include "engine/scene/component.hpp"

namespace pf {

// Reacts to the contacts of the body on its own node: solid collisions and trigger overlaps
// that begin, each with the other body's node.
class ContactWatcher : public Component {
 public:
  PhysicsBody* mBody = nullptr;  // found on the node when unset

 protected:
  void Start() override;
  virtual void OnContactBegan(Node& other, bool trigger) = 0;
};

// The bodies a hand-moved body overlaps, compared frame to frame: the pairs Box2D never reports
// (a static or kinematic body against another).
class OverlapTracker {
 public:
  // The bodies newly overlapping since the last call, and the nodes of those no longer
  // overlapping (which may be gone: compare them, never follow them).
  void Update(const PhysicsWorld& world, const PhysicsBody& body, std::uint32_t layers,
              std::vector<PhysicsBody*>& began, std::vector<const Node*>& ended);

 private:
  std::set<const Node*> touching_;
};

// What an effect looks like: a picture that swells and fades where it was spawned.
struct EffectTemplate {
  std::string art;
  float size = 1;
};

// The stage's effect templates; each spawn is shown at the prop and gone 2 s later.
class SmallGameEffectManager : public Component {
 public:
  static constexpr float kLifetime = 2;
  static SmallGameEffectManager* Instance;

  EffectTemplate mEffect_FireExtinguisher, mEffect_Water, mEffect_OilBarrel_Explode;
  static void Spawn(const EffectTemplate& effect, Vec2 at);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// Fire reaching it loses the stage; it explodes and stays.
class OilBarrel : public ContactWatcher {
 protected:
  void OnContactBegan(Node& other, bool trigger) override;
};

// Leaves its dying flame behind when it goes out.
class Fire : public Component {
 public:
  Node* mFireDie = nullptr;

 protected:
  void Update(const FrameClock& clock) override;
  void OnDisable() override;

 private:
  float phase_ = 0;
};

// Puts out the fire it touches, once.
class FireExtinguisher : public ContactWatcher {
 protected:
  void OnContactBegan(Node& other, bool trigger) override;
};

// Hurts the dog, smothers fire and splashes into water; inert after its first splash.
class Stone : public ContactWatcher {
 public:
  bool mSound = true;
  bool mActive = true;

 protected:
  void OnContactBegan(Node& other, bool trigger) override;
};

enum class ObjectDir { OBJ_DIR_UP = 0, OBJ_DIR_RIGHT = 1, OBJ_DIR_DOWN = 2, OBJ_DIR_LEFT = 3, OBJ_DIR_MAX = 4 };

// A fixed guard: swipe sticks touching it from two opposite sides at once all go back to their
// start.
class ForceBreak : public Component {
 public:
  static ObjectDir SideOf(Vec2 d);
  std::map<const Node*, ObjectDir> mContacts;

 protected:
  void Update(const FrameClock& clock) override;

 private:
  OverlapTracker tracker_;
};

// Whether `node` is still in the tree under `root` and not going away.
bool AliveUnder(const Node& root, const Node* node);

}  // namespace pf
