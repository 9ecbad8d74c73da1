/*
 * Builds two puzzle stages from nodes, bodies and components, and runs their actors and win
 * checks. The builders place every part in stage coordinates, then wire pointers between the
 * sticks, the actors and a story component on the stage node. From there the components' updates
 * poll that state: a walker waits until nothing is busy and its way is open, then covers one leg
 * of its road. Endings go to the running manager's EndStage, either directly from the second
 * stage's dog or through a fail flag that its story component reads on its own update.
 */
#include "minigame/small_game_stories.hpp"

#include <algorithm>

#include "engine/fx/sprite_renderer.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/node.hpp"
#include "minigame/drag_sticks.hpp"
#include "minigame/small_game_math.hpp"

namespace pf {

using namespace small_game_math;

namespace {

constexpr const char* kArt = "art/app/minigame/";

int Layer(const char* name) { return Layers::Id(name); }
bool OnLayer(const Node& n, const char* name) { return n.Layer() == Layer(name); }
SmallGameRunningManager* Runner() { return SmallGameRunningManager::Instance; }

std::string Art(const char* file) { return std::string(kArt) + file; }

// An empty node used as a position. Hung on a moving parent, such as the lift, it travels along;
// hung on the stage, it stays put.
Node* Mark(Node& parent, const char* name, Vec2 at) {
  Node* n = parent.AddChild(name);
  n->SetLocalPosition(at);
  return n;
}

// A figure: the node on its layer, a group that mirrors it, the skeleton inside (the dog's in
// its outfit when `skeleton` is null).
Node* Figure(Node& stage, const char* name, Vec2 at, const char* skeleton, float feet, int layer, ActorFigure& anim,
             Node** group = nullptr) {
  Node* n = stage.AddChild(name);
  n->SetLocalPosition(at);
  // The layer belongs on the outer node because the body is created there and the contact handlers
  // test that node's layer. Mirroring scales only the group, so the body and any marks hung on the
  // outer node are not flipped.
  n->SetLayer(layer);
  Node* g = n->AddChild("Group");
  anim = skeleton ? MakeFigure(*g, Art(skeleton).c_str(), feet) : DogFigure(*g);
  if (group) *group = g;
  return n;
}

// The dog's body: placed by its script, it still touches what is deadly.
PhysicsBody* WalkerBody(PhysicsWorld& world, Node& n, Vec2 half) {
  PhysicsBody* b = world.CreateBody(n, PhysicsBody::Type::Dynamic, true);
  b->SetFollowNode(true);
  FixtureOptions o;
  // The fixture takes the layer the node has at this moment, so the node's layer must be set
  // before this is called.
  o.layer = n.Layer();
  b->AddBox(half, o);
  return b;
}

// A drag stick: its root carries the stick, the group its picture and collider.
template <class S>
S* DragStick(PhysicsWorld& world, Node& stage, const char* name, Vec2 at, Vec2 size, Vec2 groupAt = {}) {
  Node* root = stage.AddChild(name);
  root->SetLocalPosition(at);
  // The root is the stick's reference point, and `groupAt` shifts the picture and collider away
  // from it. An element of size {0.3, 2} with `groupAt` {0, 1} runs from its root at local y 0 up
  // to y 2, so turning the root swings the far end.
  Node* group = StagePiece(*root, "Group", groupAt, size, Art("scene_stick.svg").c_str(), Layer("Stick"));
  PhysicsBody* b = StageBox(world, *group, PhysicsBody::Type::Kinematic, size * 0.5f);
  b->SetFollowNode(true);
  // The body sits on the group but the stick component on the root; this link leads from one to
  // the other.
  group->AddComponent<StickRoot>()->mRoot = root;
  auto* s = root->AddComponent<S>();
  s->mGroup = group;
  return s;
}

// The camera's opening move, from `from` to the stage's anchor.
void CameraIntro(Node& stage, SmallGameRunningManager& runner, Vec2 from, Node* target) {
  Camera* cam = runner.GameCamera();
  // Without a camera there is no opening move, and the rest of the stage is still built.
  if (!cam) return;
  cam->GetNode().SetWorldPosition(from);
  // The mover gets a node of its own and is given the camera's node explicitly, since with mCamera
  // unset it would move itself instead.
  auto* cf = stage.AddChild("CameraIntro")->AddComponent<CameraFollow>();
  cf->mTarget = target;
  cf->mCamera = &cam->GetNode();
}

// The collider is exactly as large as the picture, so the walkable top is at.y + size.y / 2: a
// floor 0.8 high at y -0.4 has its top at y 0, where a figure at y 0.5 with feet 0.5 below it
// stands.
void Scenery(PhysicsWorld& world, Node& stage, const char* name, Vec2 at, Vec2 size) {
  Node* n = StagePiece(stage, name, at, size, Art("scene_ledge.svg").c_str(), Layers::kDefault);
  StageBox(world, *n, PhysicsBody::Type::Static, size * 0.5f);
}

// The fire is a sensor on the SmallGameFail layer: it reports touches without holding anything up,
// and the walkers' handlers recognise it by that layer. Its box covers 84% of the picture each
// way, so brushing the picture's edge is not yet a touch. The second picture stays hidden until
// the Fire component has a use for it.
Node* FireAt(PhysicsWorld& world, Node& stage, const char* name, Vec2 at, Vec2 size) {
  Node* die = StagePiece(stage, (std::string(name) + "Die").c_str(), at + Vec2{0, -0.2f}, size * 0.7f,
                         Art("scene_fire_die.svg").c_str(), Layers::kDefault);
  die->SetActive(false);
  Node* fire = StagePiece(stage, name, at, size, Art("scene_fire.svg").c_str(), Layer("SmallGameFail"));
  StageBox(world, *fire, PhysicsBody::Type::Static, size * 0.42f, true);
  fire->AddComponent<Fire>()->mFireDie = die;
  return fire;
}

// The box is 90% of the picture each way, so a prop starts just above its shelf and settles: a
// barrel 0.9 high at y 3.2 has its bottom at 2.795, over a shelf top at 2.725.
template <class Prop>
Prop* Falling(PhysicsWorld& world, Node& stage, const char* name, Vec2 at, Vec2 size, const char* art) {
  Node* n = StagePiece(stage, name, at, size, Art(art).c_str(), Layers::kDefault);
  StageBox(world, *n, PhysicsBody::Type::Dynamic, size * 0.45f);
  return n->AddComponent<Prop>();
}

void Walk(ActorFigure& anim, float scale) { anim.Play("walk", scale); }

}  // namespace

// ---- the wolf ----

void ActorWolf::Update(const FrameClock& clock) {
  const float dt = float(clock.Delta());
  mAnimationObj.Animate(GetNode(), dt);
  if (mIsStopped) return;
  if (mIsWalking) {
    if (!WalkToward(GetNode(), mBody, RoadTarget(GetNode(), mRoadPoint, mRoadIndex), kSpeed, dt)) return;
    mIsWalking = false;
    // The index may equal the road's size for one more leg, whose target is the walker's own place
    // and which therefore ends at once. With two points, the index reaches 2 after the second, and
    // 2 > 2 is false; the empty leg raises it to 3, and the wolf stops for good.
    if (++mRoadIndex > int(mRoadPoint.size())) mIsStopped = true;
    mAnimationObj.Play("idle");
  } else if (PathClear(GetNode(), mRoadPoint, mRoadIndex)) {
    mIsWalking = true;
    Walk(mAnimationObj, 2);
  }
}

// Stopping is final here: Update returns before its walking code once mIsStopped is set, though
// the skeleton keeps animating.
void ActorWolf::OnContactBegan(Node& other, bool trigger) {
  // Its own trigger meeting the dog changes nothing; bumping into it or into fire stops it.
  if (OnLayer(other, "SmallGameFail") || (!trigger && OnLayer(other, "SmallGameDog"))) {
    mIsStopped = true;
    mAnimationObj.Play("idle");
  }
}

// ---- the fire stage ----

void Story_1_Dog::Update(const FrameClock& clock) { mAnimationObj.Animate(GetNode(), float(clock.Delta())); }

// AliveUnder has to be asked first: the fire node may have been destroyed, and && keeps mFire from
// being dereferenced unless it was found under the stage.
void Story_1_WinTest::Update(const FrameClock&) {
  if (ended_) return;
  SmallGameRunningManager* r = Runner();
  if (!r || !r->Stage()) return;
  // A fire put out, or smothered out of existence, is no longer burning.
  if (AliveUnder(*r->Stage(), mFire) && mFire->ActiveInHierarchy()) return;
  ended_ = true;
  r->EndStage(true);
  if (mActor) mActor->PlayWin();
}

// The dog cowers on the left while a fire burns in the middle. Above the fire a shelf holds an
// oil barrel and a higher one an extinguisher: pull the extinguisher's shelf and the fire goes
// out; pull the barrel's and it explodes.
void BuildStory1(Node& stage, SmallGameRunningManager& runner) {
  PhysicsWorld& world = runner.World();
  StagePiece(stage, "Sky", {0, 2}, {16, 22}, Art("scene_sky.svg").c_str(), Layers::kDefault);
  Scenery(world, stage, "Floor", {0, -0.4f}, {7.5f, 0.8f});

  Node* fire = FireAt(world, stage, "Fire", {0.6f, 0.55f}, {1.6f, 1.1f});

  auto* barrelShelf = DragStick<StickMove>(world, stage, "StickBarrel", {0, 2.6f}, {1.2f, 0.25f});
  barrelShelf->mSrcPos = Mark(stage, "BarrelSrc", {0, 2.6f});
  barrelShelf->mDestPos = Mark(stage, "BarrelDest", {-3.6f, 2.6f});
  Falling<OilBarrel>(world, stage, "OilBarrel", {0, 3.2f}, {0.8f, 0.9f}, "scene_barrel.svg");

  // This shelf sits to the right of the barrel's so the extinguisher has a free drop. At x 1.0 its
  // box spans 0.775 to 1.225, clear of the lower shelf's edge at 0.6, and it lands within the
  // fire's box, which spans about -0.07 to 1.27.
  auto* foamShelf = DragStick<StickMove>(world, stage, "StickExtinguisher", {1.2f, 4.2f}, {1.2f, 0.25f});
  foamShelf->mSrcPos = Mark(stage, "ExtinguisherSrc", {1.2f, 4.2f});
  foamShelf->mDestPos = Mark(stage, "ExtinguisherDest", {4.8f, 4.2f});
  Falling<FireExtinguisher>(world, stage, "FireExtinguisher", {1.0f, 4.75f}, {0.5f, 0.8f}, "scene_extinguisher.svg");

  ActorFigure dogLook;
  auto* dog = Figure(stage, "Dog", {-2.4f, 0.5f}, nullptr, 0.5f, Layers::kDefault, dogLook)->AddComponent<Story_1_Dog>();
  dog->mAnimationObj = dogLook;

  CameraIntro(stage, runner, {0, 7}, Mark(stage, "CameraAnchor", {0, 2}));
  auto* story = stage.AddComponent<Story_1_WinTest>();
  story->mFire = fire;
  story->mActor = dog;
}

// ---- the wolf stage ----

void Story_2_Dog::Start() {
  mAnimationObj.Play("idle");
  SmallGameRunningManager* r = Runner();
  if (!r) return;
  // The signal covers the whole world, so the handler first finds which side of the contact is the
  // dog's body; a contact between two other bodies yields null and is ignored.
  r->World().ContactBegan().Connect(*this, [this](const PhysicsContact& c) {
    if (!mBody || !GetNode().ActiveInHierarchy()) return;
    const PhysicsBody* other = c.a == mBody ? c.b : c.b == mBody ? c.a : nullptr;
    if (other && other->GetNode() && OnLayer(*other->GetNode(), "SmallGameFail")) SetIsFail(true);
  });
}

// Only the change from false to true reports the loss, so touching several deadly things does not
// report it again. The nervous clip restarts on every call.
void Story_2_Dog::SetIsFail(bool v) {
  const bool was = isFail_;
  isFail_ = v;
  if (v && !was)
    if (SmallGameRunningManager* r = Runner()) r->EndStage(false);
  mAnimationObj.PlayNervous();
}

// Decides whether the leg toward mRoadPoint[mRoadIndex] may start. The case numbers are positions
// in the road BuildStory2 lays out, so adding or removing a point there means renumbering them
// here. Leg 4, the climb, has no condition of its own: with the fire still burning the dog climbs
// into it and loses through the contact handler.
bool Story_2_Dog::LegOpen() {
  SmallGameRunningManager* r = Runner();
  if (!r || r->ReadBusyCount() >= 1 || mRoadIndex < 0 || mRoadIndex > 9) return false;
  auto shown = [](const StickRotateElement* e) { return e && e->mGroup && e->mGroup->ActiveSelf(); };
  // Whether element a is shown and its end lies nearer element b than element c.
  auto points = [&](size_t a, size_t b, size_t c) {
    // The comparison is strict, so a tie opens nothing. Element 0 turned left ends at (-2, 0.1),
    // at distance 0 from element 1 and 4 from element 2, which opens leg 2; standing upright it
    // ends equally far from both and opens neither leg.
    if (mStickGroup.size() < 3 || !shown(mStickGroup[a]) || !mStickGroup[a]->mEnd) return false;
    const Vec2 end = mStickGroup[a]->mEnd->WorldPosition();
    return Distance(end, mStickGroup[b]->GetNode().WorldPosition()) <
           Distance(end, mStickGroup[c]->GetNode().WorldPosition());
  };
  switch (mRoadIndex) {
    case 2: return points(0, 1, 2) || points(1, 0, 2);
    case 3: return points(0, 2, 1) || points(2, 0, 1);
    case 5:
      if (r->Stage() && AliveUnder(*r->Stage(), mFire) && mFire->ActiveInHierarchy()) return false;
      // The stick under the dog's way stays where it is from now on.
      if (mStick_0) mStick_0->mIsMoving = true;
      return true;
    // The lift must be down for boarding, since the target point hangs on it and would otherwise
    // be up at the top floor.
    case 8: return mStick_2 && mStick_2->mStatus == StickPos::srcPos;
    case 9:
      if (!mStick_2 || !mStick_4 || mStick_2->mStatus != StickPos::destPos || mStick_4->mStatus != StickPos::destPos)
        return false;
      // Both the lift and the bridge have arrived, so the dog leaves the lift's hierarchy before
      // stepping off; still a child of it, the dog would be carried along by any later lift move.
      if (mStory_2) Ride(*mStory_2);
      return true;
    default: return true;
  }
}

// Changes the parent but keeps the place: the world position is read before SetParent and written
// back after it, so the dog does not jump when the new parent has a different origin.
void Story_2_Dog::Ride(Node& parent) {
  const Vec2 at = GetNode().WorldPosition();
  GetNode().SetParent(&parent);
  GetNode().SetWorldPosition(at);
}

void Story_2_Dog::Update(const FrameClock& clock) {
  const float dt = float(clock.Delta());
  mAnimationObj.Animate(GetNode(), dt);
  if (!isFail_ && !mIsArrived) {
    if (mIsWalking) {
      if (WalkToward(GetNode(), mBody, RoadTarget(GetNode(), mRoadPoint, mRoadIndex), kSpeed, dt)) {
        mIsWalking = false;
        // This must come before the index is raised, while 8 still means the point just reached.
        // As a child of that point, which hangs on the lift, the dog goes up with it.
        if (mRoadIndex == 8 && mRoadPoint.size() > 8) Ride(*mRoadPoint[8]);
        if (++mRoadIndex >= int(mRoadPoint.size())) {
          mIsArrived = true;
        } else {
          // Turns the dog toward the next point while it waits. After the lift at x -2.75 the next
          // point is at x -0.8, so it faces right with scale 1.
          const bool right = mRoadPoint[size_t(mRoadIndex)]->WorldPosition().x > GetNode().WorldPosition().x;
          if (mGroup) mGroup->SetLocalScale({right ? 1.f : -1.f, 1});
          mAnimationObj.PlayNervous();
        }
      }
    } else if (LegOpen()) {
      mIsWalking = true;
      Walk(mAnimationObj, 3);
    }
  }
  // Only the height follows the dog, within fixed limits, and x keeps its value. Waiting for
  // mCameraTween to clear keeps this from fighting the intro over the same node; once the dog has
  // failed or arrived, the view holds still.
  if (!SmallGameRunningManager::mCameraTween && !isFail_ && !mIsArrived && mCamera && mCameraPos) {
    Node& cam = mCamera->GetNode();
    cam.SetWorldPosition({cam.WorldPosition().x, std::clamp(mCameraPos->WorldPosition().y, kCameraLow, kCameraHigh)});
  }
}

// The post counts as out once it is past the middle of its travel, not just at the end. Between y
// 8.2 and 11.5 the middle is 9.85: at y 9.9 it is 1.6 from its destination and 1.7 from its start,
// so it is out. A missing post or mark reads as not out.
bool Story_2_Wolf::IsStickOut() const {
  if (!mStick_5 || !mStick_5->mSrcPos || !mStick_5->mDestPos) return false;
  const Vec2 at = mStick_5->GetNode().WorldPosition();
  return Distance(at, mStick_5->mDestPos->WorldPosition()) < Distance(at, mStick_5->mSrcPos->WorldPosition());
}

void Story_2_Wolf::Update(const FrameClock& clock) {
  const float dt = float(clock.Delta());
  mAnimationObj.Animate(GetNode(), dt);
  if (mIsStopped || !mLeft || !mRight) return;
  const bool out = IsStickOut();
  const Vec2 here = GetNode().WorldPosition();
  if (mIsWalking && mWalkTarget) {
    bool stop = false;
    // A returned post matters only if its x lies between the wolf and its goal. With the post at x
    // 1.2 and the goal at -1.9, a wolf at 2.3 is cut off, while one already at 0.5 walks on.
    const float gate = mStick_5 ? mStick_5->GetNode().WorldPosition().x : 0;
    if (!out && mStick_5 && gate >= std::min(here.x, mWalkTarget->WorldPosition().x) &&
        gate <= std::max(here.x, mWalkTarget->WorldPosition().x)) {
      stop = true;  // the gate is back between it and its goal
    } else if (WalkToward(GetNode(), mBody, mWalkTarget->WorldPosition(), kSpeed, dt)) {
      stop = true;
      const Vec2 now = GetNode().WorldPosition();
      const bool atLeft = Distance(now, mLeft->WorldPosition()) < Distance(now, mRight->WorldPosition());
      if (mGroup) mGroup->SetLocalScale({atLeft ? -1.f : 1.f, 1});
    }
    // This is a pause, unlike Stop(): mIsStopped stays false, so the wolf may set out again on a
    // later update.
    if (stop) {
      mIsWalking = false;
      mAnimationObj.Play("idle");
    }
    return;
  }
  SmallGameRunningManager* r = Runner();
  // While the post is out and nothing is busy the wolf keeps going back and forth, because each
  // arrival leads to a new start toward the other mark.
  if (!r || r->ReadBusyCount() >= 1 || !out) return;
  mIsWalking = true;
  const bool atLeft = Distance(here, mLeft->WorldPosition()) < Distance(here, mRight->WorldPosition());
  // The goal is the mark farther from where it stands, so a wolf halted between the marks may turn
  // back. They are at x -1.9 and 2.8 with the middle at 0.45: halted at 1.5 it heads left, at 0 it
  // heads right.
  mWalkTarget = atLeft ? mRight : mLeft;
  Walk(mAnimationObj, 2);
}

// Being caught only raises the story's flag; the story ends the stage on its own update.
void Story_2_Wolf::Stop(bool caught) {
  mIsStopped = true;
  mIsWalking = false;
  mAnimationObj.Play("idle");
  if (caught && mRoot) mRoot->mIsFail = true;
}

void Story_2_Wolf::OnContactBegan(Node& other, bool trigger) {
  if (OnLayer(other, "SmallGameFail")) return Stop(false);
  if (!OnLayer(other, "SmallGameDog")) return;
  // Its jaws (the trigger) reaching the dog catch it; its body bumping into the dog only stops it.
  Stop(trigger);
}

// Looks for the plank at intervals rather than every frame. The plank destroys itself on reaching
// its destination, so its absence from the stage means it was pulled away. `done_` makes the
// embers and the fail flag a one-time event.
void Story_2_Fire::Update(const FrameClock& clock) {
  if (done_ || (wait_ -= float(clock.Delta())) > 0) return;
  wait_ = kCheckSeconds;
  SmallGameRunningManager* r = Runner();
  if (!r || !r->Stage() || AliveUnder(*r->Stage(), mStick_0)) return;
  done_ = true;
  if (mFireEffect) mFireEffect->SetActive(true);
  if (mRoot) mRoot->mIsFail = true;
}

void Story_2_WinTest::Update(const FrameClock& clock) {
  scream_.Tick(float(clock.Delta()));
  if (ended_ || !mActorDog) return;
  SmallGameRunningManager* r = Runner();
  // Arrival is tested before the fail flag, so if both are set by the same update the stage counts
  // as won.
  if (mActorDog->mIsArrived) {
    ended_ = true;
    if (r) r->EndStage(true);
    mActorDog->PlayWin();
    if (mActorRabbit) mActorRabbit->PlayHappy();
  } else if (mIsFail) {
    ended_ = true;
    if (r) r->EndStage(false);
  }
}

// Three floors: a pivot chain over water, a ladder up into a fire with an extinguisher above it
// and a plank over a pit of embers, a lift up to the rabbit, and a wolf penned behind a post.
void BuildStory2(Node& stage, SmallGameRunningManager& runner) {
  PhysicsWorld& world = runner.World();
  const int dogLayer = Layer("SmallGameDog");
  StagePiece(stage, "Sky", {0, 4}, {16, 30}, Art("scene_sky.svg").c_str(), Layers::kDefault);
  StagePiece(stage, "Water", {0, -1.2f}, {8, 1.2f}, Art("scene_water.svg").c_str(), Layer("SmallGameWater"));

  // Floor 1: pillars under the chain's pivots.
  Scenery(world, stage, "PillarLeft", {-2.4f, -0.4f}, {1.6f, 0.8f});
  Scenery(world, stage, "PillarMid", {0, -0.4f}, {0.6f, 0.8f});
  Scenery(world, stage, "PillarRight", {2.2f, -0.4f}, {1.2f, 0.8f});
  StickRotateElement* e[3] = {};
  const Vec2 pivots[3] = {{0, 0.1f}, {-2, 0.1f}, {2, 0.1f}};
  const char* names[3] = {"Element0", "Element1", "Element2"};
  for (int i = 0; i < 3; ++i) e[i] = DragStick<StickRotateElement>(world, stage, names[i], pivots[i], {0.3f, 2}, {0, 1});
  // The end mark is a child of the element's root, so its world position follows each turn. Pivots
  // are 2 apart and elements 2 long, so one lying flat ends exactly on its neighbour's pivot.
  for (int i = 0; i < 3; ++i) e[i]->mEnd = Mark(e[i]->GetNode(), "End", {0, 2});
  // Element 0 turns between its two neighbours; the outer ones between the middle and straight up.
  e[0]->mTargetPos_1 = Mark(stage, "E0ToLeft", pivots[1]);
  // The marks and neighbours are paired: target 1 goes with mStick_1 and target 2 with mStick_2.
  e[0]->mTargetPos_2 = Mark(stage, "E0ToRight", pivots[2]);
  e[0]->mStick_1 = e[1];
  e[0]->mStick_2 = e[2];
  for (int i : {1, 2}) {
    e[i]->mTargetPos_1 = Mark(stage, i == 1 ? "E1ToMid" : "E2ToMid", pivots[0]);
    e[i]->mTargetPos_2 = Mark(stage, i == 1 ? "E1Up" : "E2Up", pivots[i] + Vec2{0, 2});
    e[i]->mStick_1 = e[0];
  }
  // Only element 2 starts visible. LegOpen takes a hidden group as no element at all, so the dog
  // waits on the left pillar at leg 2.
  e[0]->mGroup->SetActive(false);
  e[1]->mGroup->SetActive(false);

  // Floor 2: a ladder up, the fire, the plank over the embers, the lift's foot.
  StagePiece(stage, "Ladder", {2.6f, 2.2f}, {0.6f, 3.6f}, Art("scene_ladder.svg").c_str(), Layers::kDefault);
  Scenery(world, stage, "FloorRight", {1.85f, 3.1f}, {2.9f, 0.6f});
  Scenery(world, stage, "FloorLeft", {-1.45f, 3.1f}, {1.7f, 0.6f});
  Node* fire = FireAt(world, stage, "Fire", {1.9f, 4.0f}, {1.0f, 1.1f});
  auto* shelf = DragStick<StickMove>(world, stage, "Stick_1", {1.9f, 5.7f}, {1.0f, 0.25f});
  shelf->mSrcPos = Mark(stage, "Stick_1Src", {1.9f, 5.7f});
  shelf->mDestPos = Mark(stage, "Stick_1Dest", {4.9f, 5.7f});
  Falling<FireExtinguisher>(world, stage, "FireExtinguisher", {1.9f, 6.25f}, {0.5f, 0.8f}, "scene_extinguisher.svg");

  Node* embers = StagePiece(stage, "Embers", {-0.1f, 2.3f}, {1.0f, 1.0f}, Art("scene_fire.svg").c_str(), Layers::kDefault);
  embers->SetActive(false);
  // The plank fills the gap between the two floors exactly: the left one ends at x -0.6, the right
  // one begins at 0.4, and the plank spans -0.6 to 0.4.
  auto* plank = DragStick<StickMove>(world, stage, "Stick_0", {-0.1f, 3.3f}, {1.0f, 0.25f});
  plank->mSrcPos = Mark(stage, "Stick_0Src", {-0.1f, 3.3f});
  plank->mDestPos = Mark(stage, "Stick_0Dest", {-0.1f, 1.8f});
  plank->mDestroyOnArrival = true;

  // The lift's platform hangs below its root so that the dog's point can sit at the root itself:
  // the top is at 4.0 - 0.65 + 0.15 = 3.5, which is where the feet of a dog at y 4.0 are. Raised
  // to y 8.0, its top is level with the upper floor at 7.5.
  auto* lift = DragStick<StickLifting>(world, stage, "Stick_2", {-2.75f, 4.0f}, {0.9f, 0.3f}, {0, -0.65f});
  lift->mSrcPos = Mark(stage, "Stick_2Src", {-2.75f, 4.0f});
  lift->mDestPos = Mark(stage, "Stick_2Dest", {-2.75f, 8.0f});

  // Floor 3: the bridge from the lift, the rabbit, the wolf's pen and its post.
  Scenery(world, stage, "FloorTop", {0.7f, 7.2f}, {4.4f, 0.6f});
  // At its destination the bridge spans x -2.35 to -1.35 and closes the gap between the lift's
  // edge at -2.3 and the floor's at -1.5.
  auto* bridge = DragStick<StickMove>(world, stage, "Stick_4", {-0.9f, 7.4f}, {1.0f, 0.25f});
  bridge->mSrcPos = Mark(stage, "Stick_4Src", {-0.9f, 7.4f});
  bridge->mDestPos = Mark(stage, "Stick_4Dest", {-1.85f, 7.4f});
  auto* post = DragStick<StickMove>(world, stage, "Stick_5", {1.2f, 8.2f}, {0.25f, 1.4f});
  post->mSrcPos = Mark(stage, "Stick_5Src", {1.2f, 8.2f});
  post->mDestPos = Mark(stage, "Stick_5Dest", {1.2f, 11.5f});

  ActorDefault* rabbit = nullptr;
  {
    ActorFigure look;
    rabbit = Figure(stage, "Rabbit", {-0.1f, 8.05f}, "rabbit_skeleton.json", 0.55f, Layers::kDefault, look)
                 ->AddComponent<ActorDefault>();
    rabbit->mAnimationObj = look;
  }

  // Created ahead of the wolf and the fire guard because both need it as mRoot; its own pointers
  // are filled in at the end, and until then its update does no win or fail check.
  auto* story = stage.AddComponent<Story_2_WinTest>();

  Node* wolfGroup = nullptr;
  ActorFigure wolfLook;
  Node* wolfNode = Figure(stage, "Wolf", {2.3f, 8.05f}, "wolf_skeleton.json", 0.55f, Layers::kDefault, wolfLook,
                          &wolfGroup);
  {
    PhysicsBody* b = world.CreateBody(*wolfNode, PhysicsBody::Type::Dynamic, true);
    b->SetFollowNode(true);
    FixtureOptions solid;
    b->AddBox({0.55f, 0.45f}, solid);
    // Its jaws reach out ahead of it, low, where a dog on its floor stands.
    FixtureOptions jaws;
    jaws.sensor = true;
    // The jaws reach 0.75 past the body's box on the left. With the wolf at its left mark, x -1.9,
    // they cover x -3.2 to -2.3 and y 7.8 to 8.1, so they also catch a dog on the raised lift at x
    // -2.75.
    b->AddBox({0.45f, 0.15f}, jaws, {-0.85f, -0.1f});
  }
  auto* wolf = wolfNode->AddComponent<Story_2_Wolf>();
  wolf->mAnimationObj = wolfLook;
  wolf->mGroup = wolfGroup;
  wolf->mRoot = story;
  wolf->mLeft = Mark(stage, "WolfLeft", {-1.9f, 8.05f});
  wolf->mRight = Mark(stage, "WolfRight", {2.8f, 8.05f});
  wolf->mStick_5 = post;

  Node* dogGroup = nullptr;
  ActorFigure dogLook;
  Node* dogNode = Figure(stage, "Dog", {-2.8f, 0.5f}, nullptr, 0.5f, dogLayer, dogLook, &dogGroup);
  auto* dog = dogNode->AddComponent<Story_2_Dog>();
  dog->mAnimationObj = dogLook;
  dog->mGroup = dogGroup;
  dog->mBody = WalkerBody(world, *dogNode, {0.35f, 0.35f});
  // The ladder's top reaches the fire: it has to be out before the dog climbs.
  const Vec2 road[] = {{-2.6f, 0.5f}, {-2.0f, 0.5f}, {0, 0.5f}, {2.0f, 0.5f}, {2.5f, 3.9f},
                       {0.6f, 3.9f},  {-1.0f, 3.9f}, {-1.9f, 3.9f}};
  Node* roadNode = stage.AddChild("Road");
  for (const Vec2& p : road) dog->mRoadPoint.push_back(Mark(*roadNode, "Point", p));
  // Has to be the ninth entry, index 8. It hangs on the lift, so it serves both as the boarding
  // target and as the parent the dog rides on.
  dog->mRoadPoint.push_back(Mark(lift->GetNode(), "Point8", {0, 0}));
  dog->mRoadPoint.push_back(Mark(*roadNode, "Point9", {-0.8f, 8.0f}));
  dog->mStory_2 = &stage;
  dog->mStickGroup = {e[0], e[1], e[2]};
  dog->mFire = fire;
  dog->mStick_0 = plank;
  dog->mStick_2 = lift;
  dog->mStick_4 = bridge;
  dog->mCamera = runner.GameCamera();
  dog->mCameraPos = Mark(*dogNode, "CameraPos", {0, 2.5f});

  auto* guard = stage.AddChild("FireGuard")->AddComponent<Story_2_Fire>();
  guard->mRoot = story;
  // The guard keeps the plank's node rather than its component, since that is what AliveUnder
  // looks for under the stage.
  guard->mStick_0 = &plank->GetNode();
  guard->mFireEffect = embers;

  story->mActorDog = dog;
  story->mActorRabbit = rabbit;
  CameraIntro(stage, runner, {0, 10}, Mark(stage, "CameraAnchor", {0, 3}));
}

}  // namespace pf
