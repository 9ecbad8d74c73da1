/*
 * Wraps Box2D bodies and a Box2D world so that scene nodes and simulated bodies stay in step. Each
 * step copies node state into the bodies, runs the solver, copies the results back and only then
 * emits the contacts queued meanwhile. The world owns the body wrappers, and each Box2D body
 * points back to its wrapper through its user data, which is how contacts and queries turn
 * fixtures into bodies. Angles are degrees outside and radians inside Box2D.
 */
#include "engine/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/owner_hooks.hpp"
#include "engine/scene/node.hpp"

namespace pf {

namespace {
// Degrees per radian: multiply to leave Box2D, divide to enter it, so 90 / kDeg is about 1.5708.
constexpr float kDeg = 180.f / 3.14159265358979f;
b2Vec2 B(Vec2 v) { return {v.x, v.y}; }
Vec2 V(const b2Vec2& v) { return {v.x, v.y}; }
PhysicsBody* BodyFromFixture(b2Fixture* f) { return reinterpret_cast<PhysicsBody*>(f->GetBody()->GetUserData().pointer); }

// Rotations add up along the parents (the game's nodes keep a uniform, unflipped scale).
float WorldAngle(const Node& node) {
  // Summed in degrees and converted once: a node at 30 under a parent at 60 gives 90, returned as
  // about 1.5708 radians.
  float a = 0;
  for (const Node* n = &node; n; n = n->Parent()) a += n->Rotation();
  return a / kDeg;
}

// Lets the single process-wide owner hook reach each world; the constructor adds a world and the
// destructor takes it out.
std::vector<PhysicsWorld*>& LiveWorlds() {
  static std::vector<PhysicsWorld*> worlds;
  return worlds;
}
}  // namespace

class PhysicsWorld::Listener : public b2ContactListener {
 public:
  explicit Listener(PhysicsWorld& w) : w_(w) {}
  void BeginContact(b2Contact* c) override { Record(c, true); }
  void EndContact(b2Contact* c) override { Record(c, false); }

 private:
  // Runs inside the solver, while Box2D's world is locked and bodies can't be created or
  // destroyed, so it only queues the contact for FlushContacts.
  void Record(b2Contact* c, bool began) {
    PhysicsContact pc{BodyFromFixture(c->GetFixtureA()), BodyFromFixture(c->GetFixtureB()),
                      c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()};
    w_.pending_.push_back({pc, began});
  }
  PhysicsWorld& w_;
};

// --- body ---

namespace {
// Box2D clones the shape in CreateFixture, so callers can pass one that lives on their stack.
void Attach(b2Body* body, b2Shape& shape, const FixtureOptions& o) {
  b2FixtureDef def;
  def.shape = &shape;
  def.density = o.density;
  def.friction = o.friction;
  def.restitution = o.restitution;
  def.isSensor = o.sensor;
  // Box2D's filter fields are 16 bits wide, so only the low half of either mask survives.
  def.filter.categoryBits = static_cast<uint16>(Layers::Mask(o.layer) & 0xffff);
  def.filter.maskBits = static_cast<uint16>(o.collides_with & 0xffff);
  if (def.filter.categoryBits == 0) def.filter.categoryBits = 1;  // layers above 15 share the first bit
  body->CreateFixture(&def);
}
}  // namespace

void PhysicsBody::AddBox(Vec2 half, FixtureOptions o, Vec2 offset, float angle) {
  b2PolygonShape s;
  s.SetAsBox(half.x, half.y, B(offset), angle / kDeg);
  Attach(body_, s, o);
}

void PhysicsBody::AddCircle(float radius, FixtureOptions o, Vec2 offset) {
  b2CircleShape s;
  s.m_radius = radius;
  s.m_p = B(offset);
  Attach(body_, s, o);
}

void PhysicsBody::AddPolygon(const std::vector<Vec2>& points, FixtureOptions o) {
  // A refused polygon adds no fixture and reports nothing; the body keeps the fixtures it had.
  if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return;
  // Box2D asserts on degenerate input: refuse points that are nearly coincident or collinear.
  float area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 &a = points[i], &b = points[(i + 1) % points.size()];
    // Shoelace sum, twice the signed area: (0,0), (1,0), (1,1) gives 1, so area 0.5, while three
    // points on one line give 0 and are refused below. The sign depends on the winding, hence the
    // fabs.
    area += a.x * b.y - b.x * a.y;
    for (std::size_t j = i + 1; j < points.size(); ++j)
      if (std::hypot(points[j].x - a.x, points[j].y - a.y) < b2_linearSlop) return;
  }
  if (std::fabs(area) / 2 < 1e-4f) return;
  std::vector<b2Vec2> pts;
  for (auto& p : points) pts.push_back(B(p));
  b2PolygonShape s;
  s.Set(pts.data(), static_cast<int32>(pts.size()));
  Attach(body_, s, o);
}

Vec2 PhysicsBody::Position() const { return V(body_->GetPosition()); }
// A teleport rather than a motion: velocity is untouched and nothing between the old and new place
// is hit.
void PhysicsBody::SetPosition(Vec2 p) { body_->SetTransform(B(p), body_->GetAngle()); }
float PhysicsBody::AngleDegrees() const { return body_->GetAngle() * kDeg; }
void PhysicsBody::SetAngleDegrees(float a) { body_->SetTransform(body_->GetPosition(), a / kDeg); }
Vec2 PhysicsBody::Velocity() const { return V(body_->GetLinearVelocity()); }
void PhysicsBody::SetVelocity(Vec2 v) { body_->SetLinearVelocity(B(v)); }
float PhysicsBody::AngularVelocityDegrees() const { return body_->GetAngularVelocity() * kDeg; }
void PhysicsBody::SetAngularVelocityDegrees(float w) { body_->SetAngularVelocity(w / kDeg); }
// The last argument wakes a sleeping body, which would otherwise ignore the impulse.
void PhysicsBody::ApplyImpulse(Vec2 i) { body_->ApplyLinearImpulseToCenter(B(i), true); }
void PhysicsBody::SetEnabled(bool on) { body_->SetEnabled(on); }

PhysicsBody::Type PhysicsBody::GetType() const {
  switch (body_->GetType()) {
    case b2_staticBody: return Type::Static;
    case b2_kinematicBody: return Type::Kinematic;
    default: return Type::Dynamic;
  }
}

void PhysicsBody::SetType(Type t) {
  body_->SetType(t == Type::Static ? b2_staticBody : t == Type::Kinematic ? b2_kinematicBody : b2_dynamicBody);
}

// --- world ---

PhysicsWorld::PhysicsWorld(Vec2 gravity) : world_(std::make_unique<b2World>(B(gravity))) {
  listener_ = std::make_unique<Listener>(*this);
  world_->SetContactListener(listener_.get());
  // The static initializer runs once per process, so further worlds add no second listener.
  // Disabled owners are left out because SyncFromNodes already switches off the bodies of inactive
  // nodes.
  static bool hooked = [] {
    AddOwnerEndedListener([](const void* owner, OwnerEnd why) {
      if (why == OwnerEnd::Destroyed) OnOwnerEnded(owner);
    });
    return true;
  }();
  (void)hooked;
  LiveWorlds().push_back(this);
}

PhysicsWorld::~PhysicsWorld() {
  std::erase(LiveWorlds(), this);
  // listener_ is declared after world_ and so is destroyed before it; detaching it first leaves
  // the world no dangling pointer.
  world_->SetContactListener(nullptr);
}

void PhysicsWorld::OnOwnerEnded(const void* owner) {
  for (PhysicsWorld* w : LiveWorlds()) w->NodeEnded(owner);
}

// The owner is only compared by address, never dereferenced, so a key that is not a node simply
// matches nothing.
void PhysicsWorld::NodeEnded(const void* owner) {
  for (auto& b : bodies_)
    if (b->node_ == owner) {
      DestroyBody(b.get());
      // DestroyBody has erased from bodies_, which invalidates this loop's iterators, so the loop
      // must not go on.
      return;
    }
}

PhysicsBody* PhysicsWorld::CreateBody(Node& node, PhysicsBody::Type type, bool fixed_rotation) {
  b2BodyDef def;
  def.type = type == PhysicsBody::Type::Static ? b2_staticBody
             : type == PhysicsBody::Type::Kinematic ? b2_kinematicBody
                                                    : b2_dynamicBody;
  def.position = B(node.WorldPosition());
  def.angle = WorldAngle(node);
  def.fixedRotation = fixed_rotation;
  b2Body* raw = world_->CreateBody(&def);
  // The constructor is private and open to this class as a friend, which std::make_unique is not.
  bodies_.push_back(std::unique_ptr<PhysicsBody>(new PhysicsBody(this, &node, raw)));
  // Points at the heap object, not at the vector's slot, so it stays valid when bodies_ grows.
  raw->GetUserData().pointer = reinterpret_cast<uintptr_t>(bodies_.back().get());
  return bodies_.back().get();
}

// Frees the wrapper too, so pointers to it held elsewhere dangle afterwards. A null pointer or one
// this world does not own is ignored.
void PhysicsWorld::DestroyBody(PhysicsBody* body) {
  auto it = std::find_if(bodies_.begin(), bodies_.end(), [body](auto& b) { return b.get() == body; });
  if (it == bodies_.end()) return;
  // Contacts still to be reported must not name a body that is gone.
  std::erase_if(pending_, [body](auto& p) { return p.first.a == body || p.first.b == body; });
  // Must come before the erase, which frees the wrapper that body_ is read from.
  world_->DestroyBody(body->body_);
  bodies_.erase(it);
}

PhysicsBody* PhysicsWorld::BodyOf(const Node* node) const {
  for (auto& b : bodies_)
    if (b->node_ == node) return b.get();
  return nullptr;
}

void PhysicsWorld::SetGravity(Vec2 g) { world_->SetGravity(B(g)); }

void PhysicsWorld::SyncFromNodes() {
  for (auto& b : bodies_) {
    // A body of an inactive node takes no part: it neither moves nor touches.
    const bool active = b->node_->ActiveInHierarchy();
    if (b->body_->IsEnabled() != active) b->body_->SetEnabled(active);
    if (b->follow_node_) {
      const b2Vec2 p = B(b->node_->WorldPosition());
      const float a = WorldAngle(*b->node_);
      // Placed, not thrown: a dynamic body that follows its node carries no speed of its own.
      if (b->body_->GetType() == b2_dynamicBody) {
        b->body_->SetLinearVelocity({0, 0});
        b->body_->SetAngularVelocity(0);
      }
      // An unmoved body is left alone, since waking it at each step would keep it from ever
      // sleeping.
      if (p == b->body_->GetPosition() && a == b->body_->GetAngle()) continue;
      b->body_->SetTransform(p, a);
      // A moved body wakes, so what rests on it falls once it is gone.
      b->body_->SetAwake(true);
    }
  }
}

void PhysicsWorld::SyncToNodes() {
  for (auto& b : bodies_) {
    // Followers take their place from the node, and the solver moves neither static nor disabled
    // bodies, so none of these has a result to hand back.
    if (b->follow_node_ || b->body_->GetType() == b2_staticBody || !b->body_->IsEnabled()) continue;
    b->node_->SetWorldPosition(V(b->body_->GetPosition()));
    b->node_->SetRotation(b->body_->GetAngle() * kDeg);
  }
}

void PhysicsWorld::FlushContacts() {
  // Handlers may call DestroyBody, which erases from pending_; looping over a local list keeps
  // that from invalidating the loop.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& [c, began] : pending) {
    // A handler earlier in this flush may have destroyed one of the bodies.
    auto alive = [this](PhysicsBody* b) {
      return std::any_of(bodies_.begin(), bodies_.end(), [b](auto& x) { return x.get() == b; });
    };
    if (!alive(c.a) || !alive(c.b)) continue;
    (began ? began_ : ended_).Emit(c);
  }
}

void PhysicsWorld::Step() {
  SyncFromNodes();
  // 8 velocity and 3 position iterations of the solver.
  world_->Step(kFixedStep, 8, 3);
  SyncToNodes();
  FlushContacts();
}

void PhysicsWorld::Advance(float dt) {
  // Written as a negation so that NaN is refused along with zero and negative times.
  if (!(dt > 0)) return;
  carry_ += dt;
  int steps = 0;
  // With dt 0.04 this runs two steps and carries about 0.0067. The small tolerance lets a frame of
  // 1/60 s that rounding left a hair short still get its step; carry_ may then dip just below
  // zero.
  while (carry_ >= kFixedStep - 1e-6f && steps < kMaxStepsPerAdvance) {
    carry_ -= kFixedStep;
    Step();
    ++steps;
  }
  // Time beyond the cap is dropped, not owed: a dt of 0.2 covers 12 steps, but 5 run and the rest
  // is forgotten.
  if (steps == kMaxStepsPerAdvance) carry_ = 0;
}

std::vector<PhysicsBody*> PhysicsWorld::OverlapCircle(Vec2 centre, float radius, std::uint32_t layers) const {
  struct Query : b2QueryCallback {
    b2CircleShape circle;
    b2Transform at;
    std::uint32_t layers;
    std::vector<PhysicsBody*> out;
    bool ReportFixture(b2Fixture* f) override {
      // Returning true asks Box2D for the next fixture; false would end the query.
      if (!(f->GetFilterData().categoryBits & layers)) return true;
      // The query only finds fixtures by bounding box, so the exact shape test is needed here. The
      // zeros are child indices, as circles and polygons have a single child.
      if (b2TestOverlap(f->GetShape(), 0, &circle, 0, f->GetBody()->GetTransform(), at)) {
        PhysicsBody* b = BodyFromFixture(f);
        if (std::find(out.begin(), out.end(), b) == out.end()) out.push_back(b);
      }
      return true;
    }
  } q;
  q.circle.m_radius = radius;
  // The circle's own centre stays at the origin; the transform puts it in the world.
  q.at.Set(B(centre), 0);
  q.layers = layers;
  b2AABB box{{centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius}};
  world_->QueryAABB(&q, box);
  return q.out;
}

std::vector<PhysicsBody*> PhysicsWorld::OverlapBody(const PhysicsBody& body, std::uint32_t layers) const {
  struct Query : b2QueryCallback {
    const b2Fixture* mine = nullptr;
    std::uint32_t layers = 0;
    std::vector<PhysicsBody*>* out = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      // Only the other fixture's layer counts; collides_with is not consulted on either side, and
      // sensors are found too.
      if (f->GetBody() == mine->GetBody() || !(f->GetFilterData().categoryBits & layers)) return true;
      if (b2TestOverlap(f->GetShape(), 0, mine->GetShape(), 0, f->GetBody()->GetTransform(),
                        mine->GetBody()->GetTransform())) {
        PhysicsBody* b = BodyFromFixture(f);
        if (std::find(out->begin(), out->end(), b) == out->end()) out->push_back(b);
      }
      return true;
    }
  };
  std::vector<PhysicsBody*> out;
  // A disabled body keeps its shapes and transform, so without this check it would still find
  // overlaps.
  if (!body.body_->IsEnabled()) return out;
  for (const b2Fixture* f = body.body_->GetFixtureList(); f; f = f->GetNext()) {
    Query q;
    q.mine = f;
    q.layers = layers;
    // One list is shared by the queries of all fixtures, so a body touching two of them is still
    // listed once.
    q.out = &out;
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    world_->QueryAABB(&q, box);
  }
  return out;
}

std::vector<PhysicsRayHit> PhysicsWorld::RaycastAll(Vec2 from, Vec2 to, std::uint32_t layers) const {
  struct Ray : b2RayCastCallback {
    std::uint32_t layers;
    std::vector<PhysicsRayHit> out;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
      // One entry per fixture, so a body with several fixtures on the segment appears several
      // times.
      if (f->GetFilterData().categoryBits & layers) out.push_back({BodyFromFixture(f), V(p), V(n), fraction});
      return 1;  // keep going: every hit
    }
  } r;
  r.layers = layers;
  // Box2D asserts on a ray of zero length.
  if (from == to) return {};
  world_->RayCast(&r, B(from), B(to));
  // Box2D reports hits in no particular order. The fraction runs from 0 at `from` to 1 at `to`: a
  // hit 2.5 units along a 10-unit ray has 0.25.
  std::sort(r.out.begin(), r.out.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; });
  return r.out;
}

}  // namespace pf
