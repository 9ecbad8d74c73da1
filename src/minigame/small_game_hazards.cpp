/*
 * Turns physics contacts into what the stage's props do: explode, put out a fire, fall in water,
 * or send crossing sticks back. ContactWatcher passes a new contact on to the prop's
 * OnContactBegan, which picks its reaction by the other node's layer. ForceBreak instead polls
 * overlaps through OverlapTracker. Both get the physics world from the running manager and do
 * nothing without one.
 */
#include "minigame/small_game_hazards.hpp"

#include <algorithm>
#include <cmath>

#include "engine/fx/sprite_renderer.hpp"
#include "engine/log.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/node.hpp"
#include "frame/audio/audio_manager.hpp"
#include "minigame/small_game_scene.hpp"

namespace pf {
namespace {

bool OnLayer(const Node& n, const char* name) { return n.Layer() == Layers::Id(name); }

// A spawned effect: swells a little and fades out over its lifetime.
class EffectPuff : public Component {
 protected:
  void Update(const FrameClock& clock) override {
    t_ += float(clock.Delta());
    // Runs from 0 to 1 and is held there, so alpha can't go below 0. Halfway through, the scale is
    // 1.3 and the alpha 0.5.
    const float k = std::min(1.f, t_ / SmallGameEffectManager::kLifetime);
    GetNode().SetLocalScale(1 + 0.6f * k);
    if (auto* s = GetNode().GetComponent<SpriteRenderer>()) s->SetColor({1, 1, 1, 1 - k});
  }

 private:
  float t_ = 0;
};

}  // namespace

// The node is only compared by address and never dereferenced, so a pointer to one already gone
// can be asked about. The root itself doesn't count, and neither does a match that is marked
// destroyed.
bool AliveUnder(const Node& root, const Node* node) {
  if (!node) return false;
  for (const auto& c : root.Children())
    if ((c.get() == node && !c->IsDestroyed()) || AliveUnder(*c, node)) return true;
  return false;
}

void ContactWatcher::Start() {
  SmallGameRunningManager* r = SmallGameRunningManager::Instance;
  if (!r) return;
  // A body assigned before Start is kept; otherwise the one belonging to this node is used.
  if (!mBody) mBody = r->World().BodyOf(&GetNode());
  r->World().ContactBegan().Connect(*this, [this](const PhysicsContact& c) {
    if (!mBody || !GetNode().ActiveInHierarchy()) return;
    // The signal reports contacts from the whole world. Picks the opposite body of the pair, or
    // null when this body isn't part of it.
    PhysicsBody* other = c.a == mBody ? c.b : c.b == mBody ? c.a : nullptr;
    if (other && other->GetNode()) OnContactBegan(*other->GetNode(), c.sensor);
  });
}

// Compares this call's overlaps with the last call's. If A and B were touching and now B and C
// are, C goes into began and A into ended. Ended nodes may already be destroyed, so callers should
// use them as keys only.
void OverlapTracker::Update(const PhysicsWorld& world, const PhysicsBody& body, std::uint32_t layers,
                            std::vector<PhysicsBody*>& began, std::vector<const Node*>& ended) {
  std::set<const Node*> now;
  for (PhysicsBody* b : world.OverlapBody(body, layers)) {
    if (!b->GetNode()) continue;
    now.insert(b->GetNode());
    if (!touching_.count(b->GetNode())) began.push_back(b);
  }
  for (const Node* n : touching_)
    if (!now.count(n)) ended.push_back(n);
  // Replaced last, since both comparisons above need the previous set.
  touching_ = std::move(now);
}

// ---- effects ----

SmallGameEffectManager* SmallGameEffectManager::Instance = nullptr;

void SmallGameEffectManager::Awake() { Instance = this; }

void SmallGameEffectManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SmallGameEffectManager::Spawn(const EffectTemplate& effect, Vec2 at) {
  SmallGameRunningManager* r = SmallGameRunningManager::Instance;
  if (!Instance || !r || effect.art.empty()) {
    Log::Warning("mini-game: an effect has no template in this scene");
    return;
  }
  // Not under the stage: an effect outlives nothing but its own two seconds.
  Node* n = r->GetNode().AddChild("Effect");
  n->SetWorldPosition(at);
  auto* s = n->AddComponent<SpriteRenderer>();
  s->SetSprite(effect.art);
  s->SetSize({effect.size, effect.size});
  n->AddComponent<EffectPuff>();
  // The same lifetime drives the fade in EffectPuff, so the node goes just as it has become
  // invisible.
  n->Destroy(kLifetime);
}

// ---- props ----

void OilBarrel::OnContactBegan(Node& other, bool) {
  if (!OnLayer(other, "SmallGameFail")) return;
  if (SmallGameRunningManager* r = SmallGameRunningManager::Instance) r->EndStage(false);
  if (SmallGameEffectManager::Instance)
    SmallGameEffectManager::Spawn(SmallGameEffectManager::Instance->mEffect_OilBarrel_Explode, GetNode().WorldPosition());
  AudioManager::Instance().PlaySound("small_game_explode");
}

void Fire::Update(const FrameClock& clock) {
  phase_ += float(clock.Delta());
  // Width varies by 4% and height by 8%, at different rates so the flicker doesn't look like one
  // even pulse.
  GetNode().SetLocalScale({1 + 0.04f * std::sin(phase_ * 13), 1 + 0.08f * std::sin(phase_ * 9)});
}

void Fire::OnDisable() {
  // Switching the fire off is what shows mFireDie, so whoever puts it out needs only to deactivate
  // the node.
  if (mFireDie) mFireDie->SetActive(true);
}

void FireExtinguisher::OnContactBegan(Node& other, bool) {
  if (!OnLayer(other, "SmallGameFail")) return;
  const Vec2 at = GetNode().WorldPosition();
  GetNode().SetActive(false);
  other.SetActive(false);
  if (SmallGameEffectManager::Instance)
    SmallGameEffectManager::Spawn(SmallGameEffectManager::Instance->mEffect_FireExtinguisher, at);
  AudioManager::Instance().PlaySound("small_game_fireExtinguisher");
}

void Stone::OnContactBegan(Node& other, bool trigger) {
  // A solid contact can fail the dog, and only while the stone is active. Sensor contacts handle
  // the rest: a hazard is removed whether or not the stone is active, but water counts once, and
  // from then on the stone no longer harms the dog.
  if (!trigger) {
    if (mActive && OnLayer(other, "SmallGameDog"))
      if (ActorDog* dog = other.GetComponent<ActorDog>()) dog->SetIsFail(true);
    return;
  }
  if (OnLayer(other, "SmallGameFail")) {
    other.SetActive(false);  // out of the physics at once
    other.Destroy();
  } else if (mActive && OnLayer(other, "SmallGameWater")) {
    mActive = false;
    if (SmallGameEffectManager::Instance)
      SmallGameEffectManager::Spawn(SmallGameEffectManager::Instance->mEffect_Water, GetNode().WorldPosition());
    if (mSound) AudioManager::Instance().PlaySound("small_game_fallToWater");
  }
}

// ---- the guard ----

ObjectDir ForceBreak::SideOf(Vec2 d) {
  // The larger component decides the side and a tie goes to the vertical one: (0.6, 0.8) is up,
  // (0.8, -0.6) is right, and equal parts with y negative are down. A zero vector comes out as up.
  const float ax = std::fabs(d.x), ay = std::fabs(d.y);
  if (d.x >= 0 && d.y >= 0) return ax <= ay ? ObjectDir::OBJ_DIR_UP : ObjectDir::OBJ_DIR_RIGHT;
  if (d.x >= 0) return ay < ax ? ObjectDir::OBJ_DIR_RIGHT : ObjectDir::OBJ_DIR_DOWN;
  if (d.y <= 0) return ax <= ay ? ObjectDir::OBJ_DIR_DOWN : ObjectDir::OBJ_DIR_LEFT;
  return ax <= ay ? ObjectDir::OBJ_DIR_UP : ObjectDir::OBJ_DIR_LEFT;
}

void ForceBreak::Update(const FrameClock&) {
  SmallGameRunningManager* r = SmallGameRunningManager::Instance;
  PhysicsBody* body = r ? r->World().BodyOf(&GetNode()) : nullptr;
  if (!body) return;
  std::vector<PhysicsBody*> began;
  std::vector<const Node*> ended;
  tracker_.Update(r->World(), *body, Layers::Mask(Layers::Id("Stick")), began, ended);
  // Sticks slid out or destroyed leave the list before any pairing.
  for (const Node* n : ended) mContacts.erase(n);
  // Pairs are tested only when a new stick arrives; sticks that merely stay in contact don't
  // trigger the reset again.
  if (began.empty()) return;
  const Vec2 here = GetNode().WorldPosition();
  for (PhysicsBody* b : began) {
    const Vec2 d = b->GetNode()->WorldPosition() - here;
    const float l = std::sqrt(d.x * d.x + d.y * d.y);
    // The side is fixed when contact begins and not updated as the stick moves on. At almost zero
    // distance the direction can't be normalised, so a zero vector is passed.
    mContacts[b->GetNode()] = SideOf(l > 1e-6f ? d * (1 / l) : Vec2{});
  }
  // Opposite sides are two apart in the enum: 1 gives (1 + 2) % 4 = 3, and 3 gives 1.
  for (const auto& [a, sideA] : mContacts)
    for (const auto& [b, sideB] : mContacts)
      if (a != b && (int(sideA) + 2) % 4 == int(sideB)) {
        // Every touching stick is sent back, not just the opposing pair. The collider can sit
        // below the stick's node, hence the search through its parents.
        for (const auto& [n, side] : mContacts)
          if (StickControl* s = n->GetComponentInParent<StickControl>()) s->ResetToStart();
        // One opposing pair is enough; going on would reset the same sticks again for the mirrored
        // pair.
        return;
      }
}

}  // namespace pf
