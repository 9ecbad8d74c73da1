/*
 * Runs the stick puzzles, from the physics to the win or fail window. SmallGameRunningManager owns
 * the physics world, builds the stage named by CurrentStageId and lists the moving sticks.
 * EventManager turns a press and its release into a swipe on a StickControl, which slides out,
 * turns or shakes. ActorDog walks its road point by point when no stick moves or blocks the ray
 * ahead. In the first story its arrival wins the stage, while touching the fail layer loses it.
 * These parts reach the runner through its static Instance, which is set in Awake, before the
 * stage is built.
 */
#include "minigame/small_game_scene.hpp"

#include <algorithm>
#include <cmath>

#include "board/core/game_play.hpp"
#include "engine/fx/skeleton_animation.hpp"
#include "engine/fx/sprite_renderer.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/log.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui_factory.hpp"
#include "frame/audio/audio_manager.hpp"
#include "frame/services/asset_bundle_manager.hpp"
#include "frame/services/pet_links.hpp"
#include "frame/scenes/level_manager.hpp"
#include "frame/windows/cover_layout.hpp"
#include "frame/windows/panel_helper.hpp"
#include "minigame/small_game_end_windows.hpp"
#include "minigame/small_game_manager.hpp"
#include "minigame/drag_sticks.hpp"
#include "minigame/small_game_math.hpp"
#include "minigame/small_game_stories.hpp"

namespace pf {

using namespace small_game_math;

namespace {

constexpr const char* kClickSound = "qox_sound_button_clicked";
int Layer(const char* name) { return Layers::Id(name); }
bool OnLayer(const PhysicsBody* b, const char* name) { return b && b->GetNode() && b->GetNode()->Layer() == Layer(name); }

}  // namespace

Node* StagePiece(Node& parent, const char* name, Vec2 at, Vec2 size, const char* art, int layer) {
  Node* n = parent.AddChild(name);
  n->SetLocalPosition(at);
  n->SetLayer(layer);
  auto* s = n->AddComponent<SpriteRenderer>();
  s->SetSprite(art);
  s->SetSize(size);
  return n;
}

// half holds half extents, so a sprite of size {2, 1} takes {1, 0.5}. The fixture copies the
// node's layer as it is now, so SetLayer has to come first.
PhysicsBody* StageBox(PhysicsWorld& world, Node& node, PhysicsBody::Type type, Vec2 half, bool sensor) {
  PhysicsBody* b = world.CreateBody(node, type);
  FixtureOptions o;
  o.layer = node.Layer();
  o.sensor = sensor;
  b->AddBox(half, o);
  return b;
}

SmallGameRunningManager* SmallGameRunningManager::Instance = nullptr;
// True while the intro camera runs: BuildStage sets it, CameraFollow clears it, and ActorDog moves
// the camera only afterwards.
bool SmallGameRunningManager::mCameraTween = true;

void SmallGameRunningManager::Build(Node& root) {
  Node* camera = root.AddChild("SmallGameCamera");
  Camera* cam = camera->AddComponent<Camera>();
  cam->SetOrthoSize(6);
  Node* runnerNode = root.AddChild("SmallGameRunningManager");
  auto* runner = runnerNode->AddComponent<SmallGameRunningManager>();
  runner->mCamera = cam;
  runner->mPrefab_List = {BuildStory0, BuildStory1, BuildStory2};
  runnerNode->AddChild("EventManager")->AddComponent<EventManager>();
  runnerNode->AddChild("StickEventManager")->AddComponent<StickEventManager>();
  auto* effects = runnerNode->AddChild("SmallGameEffectManager")->AddComponent<SmallGameEffectManager>();
  effects->mEffect_FireExtinguisher = {"art/app/minigame/effect_foam.svg", 1.6f};
  effects->mEffect_Water = {"art/app/minigame/effect_splash.svg", 1.4f};
  effects->mEffect_OilBarrel_Explode = {"art/app/minigame/effect_explode.svg", 2.4f};
}

void SmallGameRunningManager::Awake() {
  Instance = this;
  world_ = std::make_unique<PhysicsWorld>();
}

void SmallGameRunningManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void SmallGameRunningManager::Start() {
  GamePlay::mLevelInfo.reset();
  PanelHelper::Instance().OpenWindow(SmallGameWindow::kType);
  BuildStage();
}

// Resets the run's state for the first stage and for each restart: result_ back at 0 lets the new
// run end, and an emptied movers_ lets sticks move and the dog walk. An id without a builder
// leaves the scene with its bar and music but no stage.
void SmallGameRunningManager::BuildStage() {
  mCameraTween = true;
  mBusyCount = 0;
  movers_.clear();
  result_ = 0;
  ++generation_;
  const int id = SmallGameManager::Instance().CurrentStageId;
  if (id >= 0 && id < int(mPrefab_List.size()) && mPrefab_List[size_t(id)]) {
    mStage = GetNode().AddChild("Stage" + std::to_string(id) + "_" + std::to_string(generation_));
    mPrefab_List[size_t(id)](*mStage, *this);
    // Without exactly one camera follower the intro never ends and nothing in the stage moves.
    int followers = 0;
    // Only direct children of the stage are counted, so a builder has to put its CameraFollow on
    // one of them.
    for (const auto& c : mStage->Children()) followers += c->GetComponent<CameraFollow>() != nullptr;
    if (followers != 1) Log::Error("mini-game: stage " + std::to_string(id) + " has " + std::to_string(followers) +
                                   " camera followers, not one");
  } else {
    Log::Warning("mini-game: no stage template for id " + std::to_string(id));
  }
  AudioManager::Instance().PlayMusic(kMusic, true);
}

void SmallGameRunningManager::Restart() {
  if (mStage) {
    // The old stage leaves the physics at once, so its bodies cannot touch the new one.
    mStage->SetActive(false);
    mStage->Destroy();
    mStage = nullptr;
  }
  BuildStage();
}

// Each mover is listed once, so a second call by the same stick leaves the count at 1 and a single
// EndAction brings it back to 0.
void SmallGameRunningManager::BeginAction(const void* mover) {
  if (std::find(movers_.begin(), movers_.end(), mover) != movers_.end()) return;
  movers_.push_back(mover);
  mBusyCount = int(movers_.size());
}

// Ending a mover that is not listed changes nothing; sticks rely on this when they call it from
// OnDestroy and ResetToStart.
void SmallGameRunningManager::EndAction(const void* mover) {
  movers_.erase(std::remove(movers_.begin(), movers_.end(), mover), movers_.end());
  mBusyCount = int(movers_.size());
}

bool SmallGameRunningManager::EndStage(bool won) {
  // The first outcome stands until BuildStage sets result_ back to 0; a later win or loss opens no
  // second window.
  if (result_ != 0) return false;
  result_ = won ? 1 : -1;
  PanelHelper::Instance().OpenWindow(won ? SmallGameWinWindow::kType : SmallGameFailWindow::kType);
  return true;
}

void SmallGameRunningManager::Update(const FrameClock& clock) { world_->Advance(float(clock.Delta())); }

// ---- camera ----

void CameraFollow::Update(const FrameClock& clock) {
  if (done_) return;
  elapsed_ += float(clock.Delta());
  if (elapsed_ < mDelay) return;
  if (!mTarget) {
    done_ = true;
    SmallGameRunningManager::mCameraTween = false;
    return;
  }
  if (!started_) {
    started_ = true;
    from_ = (mCamera ? *mCamera : GetNode()).WorldPosition();
  }
  // With a delay of 1 and a duration of 2, k is 0.5 at 2 s; a duration of 0 jumps straight to the
  // target. The target is read again each frame, so it may move meanwhile.
  const float k = mMoveDuration > 0 ? std::min(1.f, (elapsed_ - mDelay) / mMoveDuration) : 1.f;
  (mCamera ? *mCamera : GetNode()).SetWorldPosition(from_ + (mTarget->WorldPosition() - from_) * k);
  if (k >= 1) {
    done_ = true;
    SmallGameRunningManager::mCameraTween = false;
  }
}

// ---- swipe sticks ----

void StickControl::Start() {
  m_vStartPos = GetNode().LocalPosition();
  m_tCircle = GetNode().FindChild("Circle");
}

void StickControl::OnDestroy() {
  if (SmallGameRunningManager* r = SmallGameRunningManager::Instance) r->EndAction(this);
}

// World direction from the stick's centre to its Circle, so it turns with the stick. Without a
// Circle it is zero, and a stick of the moving kind then only shakes.
Vec2 StickControl::GetHeadDir() const {
  if (!m_tCircle) return {};
  return Normalised(m_tCircle->WorldPosition() - GetNode().WorldPosition());
}

void StickControl::PlayPressPulse() {
  pulse_ = true;
  pulseTime_ = 0;
}

void StickControl::OnSwipe(Vec2 swipe) {
  if (m_bBusy) return;
  if (m_eControl == StickControlType::SCT_MOVE) MoveOut(swipe);
  else if (m_eControl == StickControlType::SCT_ROTATE) RotateStep(swipe);
}

// Puts the position back but leaves rotation, m_bBusy and the runner's list alone, so a turned
// stick keeps its angle when it shakes.
void StickControl::StopMotion() {
  motion_ = Motion::None;
  shake_ = 0;
  GetNode().SetLocalPosition(m_vStartPos);
}

void StickControl::MoveOut(Vec2 swipe) {
  pulse_ = false;
  GetNode().SetLocalScale(1);
  const Vec2 s = Normalised(swipe), h = GetHeadDir();
  SmallGameRunningManager* r = SmallGameRunningManager::Instance;
  // Above 0.1 means within about 84 degrees of the head's direction. A tap has no length, gives 0
  // and ends in a shake. One stick may move at a time.
  if (Dot(s, h) > 0.1f && r && r->ReadBusyCount() < 1) {
    r->BeginAction(this);
    m_bBusy = true;
    StopMotion();
    motion_ = Motion::Slide;
    t_ = 0;
    slideTo_ = m_vStartPos + h * kSlideDistance;
    return;
  }
  Shake();
}

void StickControl::RotateStep(Vec2 swipe) {
  pulse_ = false;
  GetNode().SetLocalScale(1);
  // A tap judges as a swipe toward +x.
  const Vec2 s = Length(swipe) > 0 ? Normalised(swipe) : Vec2{1, 0};
  const Vec2 h = GetHeadDir();
  const float a = Dot(s, h);
  SmallGameRunningManager* r = SmallGameRunningManager::Instance;
  // Lets through swipes 60 to 120 degrees off the head, that is, across the stick.
  if (a > -0.5f && a < 0.5f) {
    const float head = std::atan2(h.y, h.x) * 180 / kPi - 90, sw = std::atan2(s.y, s.x) * 180 / kPi - 90;
    // Wraps the difference into -180 to 180. With the head up (0) and a swipe toward +x (-90) it
    // is fmod(450, 360) - 180 = -90; adding 540 keeps the fmod argument positive.
    float delta = std::fmod(sw - head + 540.f, 360.f) - 180.f;
    if (delta * m_fByRotate < 0 && r && r->ReadBusyCount() < 1) {
      r->BeginAction(this);
      m_bBusy = true;
      StopMotion();
      motion_ = Motion::Turn;
      t_ = 0;
      fromAngle_ = GetNode().Rotation();
      toAngle_ = fromAngle_ + m_fByRotate;
      // The next turn goes the other way, so a stick swings between two angles, such as 0 and 90
      // for a step of 90.
      m_fByRotate = -m_fByRotate;
      return;
    }
  }
  Shake();
}

void StickControl::Shake() {
  // Comes first since it zeroes shake_. A shake is not reported to the runner, so it holds up
  // neither other sticks nor the dog.
  StopMotion();
  shake_ = 1;
}

void StickControl::ResetToStart() {
  m_bBusy = false;
  StopMotion();
  if (SmallGameRunningManager* r = SmallGameRunningManager::Instance) r->EndAction(this);
}

void StickControl::Update(const FrameClock& clock) {
  const float dt = float(clock.Delta());
  Node& n = GetNode();
  if (pulse_) {
    pulseTime_ += dt;
    const float k = std::fmod(pulseTime_, 1.f);
    // A triangle wave with a period of one second: scale 1.01 at a quarter, 1.02 at the half, back
    // to 1 at the end.
    n.SetLocalScale(1 + 0.02f * (k < 0.5f ? k * 2 : (1 - k) * 2));
  }
  if (shake_ > 0) {
    shake_ = std::max(0.f, shake_ - dt);
    const float w = shake_ * 0.1f;
    n.SetLocalPosition(m_vStartPos + Vec2{w * std::sin(shake_ * 62.8f), w * std::cos(shake_ * 47.1f)});
    if (shake_ <= 0) n.SetLocalPosition(m_vStartPos);
  }
  if (motion_ == Motion::None) return;
  t_ += dt;
  const float k = std::min(1.f, t_ / m_fDuration);
  if (motion_ == Motion::Slide) {
    n.SetLocalPosition(m_vStartPos + (slideTo_ - m_vStartPos) * k);
    if (k >= 1) {
      motion_ = Motion::None;
      n.SetActive(false);  // out of the physics at once
      n.Destroy();
      // m_bBusy stays true for a stick on its way out, and the runner is told only now that it is
      // inactive, so PathClear does not judge the way while it still slides.
      if (SmallGameRunningManager* r = SmallGameRunningManager::Instance) r->EndAction(this);
    }
  } else {
    n.SetRotation(fromAngle_ + (toAngle_ - fromAngle_) * k);
    if (k >= 1) {
      motion_ = Motion::None;
      m_bBusy = false;
      if (SmallGameRunningManager* r = SmallGameRunningManager::Instance) r->EndAction(this);
    }
  }
}

void EventManager::Update(const FrameClock&) {
  PointerRouter& p = Pointer();
  const bool down = p.PrimaryDown();
  const Vec2 at = p.PrimaryPosition();
  if (down && !wasDown_) {
    m_downPos = at;
    // A press on a button of the bar is not a swipe.
    pressOk_ = !p.IsOverUi(at);
    if (pressOk_) Press(at);
    else m_selected = nullptr;
  } else if (!down && wasDown_ && pressOk_) {
    // A drag shorter than kTapPixels counts as a tap and is passed on as a zero swipe: MoveOut
    // answers it with a shake, RotateStep treats it as toward +x.
    m_swipe = Length(at - m_downPos) >= kTapPixels ? at - m_downPos : Vec2{};
    m_downPos = at;
    // Screen y grows downward; the stage's y grows upward.
    if (m_selected) m_selected->OnSwipe({m_swipe.x, -m_swipe.y});
    m_selected = nullptr;
  }
  wasDown_ = down;
}

void EventManager::Press(Vec2 screen) {
  m_selected = nullptr;
  SmallGameRunningManager* r = SmallGameRunningManager::Instance;
  if (!r || !r->GameCamera()) return;
  const Vec2 world = r->GameCamera()->ScreenToWorld(screen);
  // A circle instead of a point lets a near miss still pick a stick. Only the first body found is
  // tried, and the search climbs from its node through the parents to a StickControl.
  for (PhysicsBody* b : r->World().OverlapCircle(world, kPickRadius, Layers::Mask(Layer("Stick")))) {
    for (Node* n = b->GetNode(); n && !m_selected; n = n->Parent()) m_selected = n->GetComponent<StickControl>();
    break;
  }
  if (m_selected) m_selected->PlayPressPulse();
}

// ---- actors ----

void ActorFigure::Play(const char* name, float scale) {
  animation = name;
  if (!skeleton) return;
  skeleton->SetAnimation(0, name, true);
  skeleton->SetTimeScale(scale);
}

void ActorFigure::PlayNervous() {
  animation = "nervous_start";
  if (!skeleton) return;
  skeleton->SetAnimation(0, "nervous_start", false);
  skeleton->AddAnimation(0, "nervous_loop", true, 0.233f);
  skeleton->SetTimeScale(1);
}

void ActorFigure::Animate(Node&, float) {
  // The skeleton plays on by itself; the name follows its track for the driver.
  if (skeleton)
    if (std::string now = skeleton->Current(0); !now.empty()) animation = now;
}

// Lowers the figure by feet, so its origin lies on the ground under the actor: the rabbit at y
// 1.05 with 0.55 stands at 0.5, the top of the ledge.
ActorFigure MakeFigure(Node& parent, const char* skeletonPath, float feet) {
  Node* n = parent.AddChild("Figure");
  n->SetLocalPosition({0, -feet});
  ActorFigure figure;
  figure.skeleton = n->AddComponent<SkeletonAnimation>();
  figure.skeleton->Load(skeletonPath);
  figure.Play("idle");
  return figure;
}

// Uses the worn outfit if one can be built, else the default look. held_ receives the names of the
// bundles in use, which OnDisable releases; loaded_ keeps a second call from filling it again
// before that.
void DogOutfit::Load() {
  if (loaded_ || !mAnimationObj) return;
  loaded_ = true;
  held_.clear();
  std::shared_ptr<const SkeletonData> data;
  if (PetLinksOf().wornDogSkeleton) data = PetLinksOf().wornDogSkeleton(held_);
  if (data) {
    // The pets' skeletons stand four units tall; the stage's dog one.
    mAnimationObj->SetData(std::move(data));
    mAnimationObj->SetScale(0.25f);
    mOutfit = held_.empty() ? "default" : held_.back();
  } else {
    Log::WarnOnce("minigame.dog.outfit", "mini-game: no worn dog outfit to build; the dog wears its default look");
    mAnimationObj->Load(kDefaultLook);
    mAnimationObj->SetScale(1);
    mOutfit = "default";
  }
  mAnimationObj->SetDefaultMix(0.2f);
  mAnimationObj->SetAnimation(0, "idle", true);
}

void DogOutfit::OnDisable() {
  for (const std::string& name : held_) AssetBundleManager::Instance().ReleaseBundle(name);
  held_.clear();
  loaded_ = false;
}

ActorFigure DogFigure(Node& parent) {
  Node* n = parent.AddChild("Figure");
  n->SetLocalPosition({0, -0.5f});
  ActorFigure figure;
  figure.skeleton = n->AddComponent<SkeletonAnimation>();
  auto* outfit = n->AddComponent<DogOutfit>();
  outfit->mAnimationObj = figure.skeleton;
  outfit->Load();
  return figure;
}

void ActorDefault::Update(const FrameClock& clock) { mAnimationObj.Animate(GetNode(), float(clock.Delta())); }

void ActorDog::Start() {
  mAnimationObj.Play("idle");
  SmallGameRunningManager* r = SmallGameRunningManager::Instance;
  if (!r) return;
  r->World().ContactBegan().Connect(*this, [this](const PhysicsContact& c) {
    if (!GetNode().ActiveInHierarchy()) return;
    const PhysicsBody* other = c.a == mBody ? c.b : c.b == mBody ? c.a : nullptr;
    if (other && OnLayer(other, "SmallGameFail")) SetIsFail(true);
  });
}

void ActorDog::SetIsFail(bool v) {
  const bool was = isFail_;
  isFail_ = v;
  if (v && !was) {
    // It stays where it fell, in sight behind the fail window.
    if (mBody) {
      // A kinematic body keeps its velocity and ignores gravity, so the speed of the fall has to
      // be zeroed for the dog to stop.
      mBody->SetVelocity({});
      mBody->SetType(PhysicsBody::Type::Kinematic);
    }
    if (SmallGameRunningManager* r = SmallGameRunningManager::Instance) r->EndStage(false);
  }
  PlayNervous();
}

// Moves node and body together, so physics does not pull them apart, and clears the speed that
// gravity has built up. MoveTowards lands exactly on the target when the rest of the way fits in
// one step.
bool WalkToward(Node& walker, PhysicsBody* body, Vec2 target, float speed, float dt) {
  const Vec2 next = MoveTowards(walker.WorldPosition(), target, speed * dt);
  walker.SetWorldPosition(next);
  if (body) {
    body->SetPosition(next);
    body->SetVelocity({});
  }
  return Length(target - next) < 0.01f;
}

// An index past the end gives the walker's own place, so WalkToward reports arrival at once.
Vec2 RoadTarget(const Node& walker, const std::vector<Node*>& road, int index) {
  return index >= 0 && index < int(road.size()) ? road[size_t(index)]->WorldPosition() : walker.WorldPosition();
}

bool PathClear(const Node& walker, const std::vector<Node*>& road, int index) {
  SmallGameRunningManager* r = SmallGameRunningManager::Instance;
  if (!r || r->ReadBusyCount() >= 1 || road.empty()) return false;
  const Node* target = index < int(road.size()) ? road[size_t(index)] : road.back();
  const Vec2 from = walker.WorldPosition(), to = target->WorldPosition();
  if (Length(to - from) < 1e-4f) return true;
  // The ray tests the Stick layer alone: in story 0 the wall, from x -0.3 to 0, cuts the ray from
  // x -2 to 0.6 until it has slid out.
  return r->World().RaycastAll(from, to, Layers::Mask(Layer("Stick"))).empty();
}

void ScreamAfterBuild::Tick(float dt) {
  elapsed += dt;
  if (done || elapsed < 1) return;
  done = true;
  AudioManager::Instance().PlaySound("small_game_scream");
}

bool ActorDog::CanWalk() const { return PathClear(GetNode(), mRoadPoint, mRoadIndex); }

void ActorDog::Update(const FrameClock& clock) {
  const float dt = float(clock.Delta());
  mAnimationObj.Animate(GetNode(), dt);
  if (!isFail_ && !mIsArrived) {
    if (mIsWalking) {
      if (WalkToward(GetNode(), mBody, RoadTarget(GetNode(), mRoadPoint, mRoadIndex), kSpeed, dt)) {
        mIsWalking = false;
        ++mRoadIndex;
        // Arrival takes one step more than there are points. With two points the index is 2 after
        // the second; the dog then starts once more with its own place as target, and 3 > 2 sets
        // mIsArrived.
        if (mRoadIndex > int(mRoadPoint.size())) mIsArrived = true;
        else PlayNervous();
      }
    } else if (CanWalk()) {
      mIsWalking = true;
      mAnimationObj.Play("walk", 3);
    }
  }
  // In story 0 the intro's target is this same child of the dog, so the handover from CameraFollow
  // makes no jump.
  if (!SmallGameRunningManager::mCameraTween && !isFail_ && !mIsArrived && mCamera && mCameraPos)
    mCamera->GetNode().SetWorldPosition(mCameraPos->WorldPosition());
}

// ---- stories ----

void Story_0_WinTest::Update(const FrameClock& clock) {
  scream_.Tick(float(clock.Delta()));
  if (ended_ || !mActorDog || !mActorDog->mIsArrived) return;
  ended_ = true;
  if (SmallGameRunningManager* r = SmallGameRunningManager::Instance) r->EndStage(true);
  mActorDog->PlayWin();
  if (mActorRabbit) mActorRabbit->PlayHappy();
}

// The dog stands on a sliding floor over water; a stick stands between it and the rabbit.
// Sliding the wall out lets it walk over; sliding the floor out drops it into the water.
void BuildStory0(Node& stage, SmallGameRunningManager& runner) {
  PhysicsWorld& world = runner.World();
  // The layers carry the rules: Stick is what presses pick and what blocks the dog's way,
  // SmallGameFail is what loses the stage on touch.
  const int stick = Layer("Stick"), block = Layer("StickBlock"), dogLayer = Layer("SmallGameDog"),
            fail = Layer("SmallGameFail");
  StagePiece(stage, "Sky", {0, 1}, {16, 22}, "art/app/minigame/scene_sky.svg", Layers::kDefault);

  // head places the handle and thereby the way out: {-1.8, 0} slides left, {0.8, 0} right, {0,
  // 3.5} up.
  auto addStick = [&](const char* name, Vec2 at, Vec2 size, Vec2 head) {
    Node* n = StagePiece(stage, name, at, size, "art/app/minigame/scene_stick.svg", stick);
    PhysicsBody* b = world.CreateBody(*n, PhysicsBody::Type::Kinematic);
    b->SetFollowNode(true);
    FixtureOptions o;
    o.layer = stick;
    b->AddBox(size * 0.5f, o);
    Node* circle = StagePiece(*n, "Circle", head, {0.4f, 0.4f}, "art/app/minigame/scene_handle.svg", Layers::kDefault);
    (void)circle;
    return n->AddComponent<StickControl>();
  };
  addStick("StickFloor", {-2, 0.35f}, {3.2f, 0.3f}, {-1.8f, 0});
  // A stone waits on a shelf over the dog's head: slide the shelf and it falls on the dog.
  addStick("StickStone", {-2, 3.7f}, {1.2f, 0.3f}, {0.8f, 0});
  // The shelf's top is at 3.85 and the stone's lowest point at 4.25 - 0.38 = 3.87, so it starts
  // just above its support.
  Node* stone = StagePiece(stage, "Stone", {-2, 4.25f}, {0.8f, 0.8f}, "art/app/minigame/scene_stone.svg", Layers::kDefault);
  FixtureOptions so;
  world.CreateBody(*stone, PhysicsBody::Type::Dynamic)->AddCircle(0.38f, so);
  stone->AddComponent<Stone>();
  // The wall reaches down into the water, so a falling dog cannot walk under it.
  addStick("StickWall", {-0.15f, -0.6f}, {0.3f, 6.6f}, {0, 3.5f});

  // The top, 0.1 + 0.4 = 0.5, is level with the floor stick's top, 0.35 + 0.15, which lets the dog
  // walk straight across.
  Node* ledge = StagePiece(stage, "Ledge", {1.7f, 0.1f}, {3.4f, 0.8f}, "art/app/minigame/scene_ledge.svg", block);
  FixtureOptions bo;
  bo.layer = block;
  world.CreateBody(*ledge, PhysicsBody::Type::Static)->AddBox({1.7f, 0.4f}, bo);

  Node* water = StagePiece(stage, "Water", {-2, -3}, {4, 1}, "art/app/minigame/scene_water.svg", fail);
  FixtureOptions wo;
  wo.layer = fail;
  // A sensor reports the touch without holding the dog up, so it sinks in instead of landing on
  // the water.
  wo.sensor = true;
  world.CreateBody(*water, PhysicsBody::Type::Static)->AddBox({2, 0.5f}, wo);

  Node* road = stage.AddChild("Road");
  Node* p0 = road->AddChild("Point0");
  p0->SetLocalPosition({0.6f, 0.9f});
  Node* p1 = road->AddChild("Point1");
  p1->SetLocalPosition({1.5f, 0.9f});

  Node* rabbitNode = stage.AddChild("Rabbit");
  rabbitNode->SetLocalPosition({2.5f, 1.05f});
  auto* rabbit = rabbitNode->AddComponent<ActorDefault>();
  rabbit->mAnimationObj = MakeFigure(*rabbitNode, "art/app/minigame/rabbit_skeleton.json", 0.55f);

  Node* dogNode = stage.AddChild("Dog");
  dogNode->SetLocalPosition({-2, 0.9f});
  dogNode->SetLayer(dogLayer);
  PhysicsBody* body = world.CreateBody(*dogNode, PhysicsBody::Type::Dynamic, true);
  FixtureOptions dogo;
  dogo.layer = dogLayer;
  dogo.collides_with = Layers::kAll;
  body->AddBox({0.35f, 0.35f}, dogo);
  auto* dog = dogNode->AddComponent<ActorDog>();
  dog->mBody = body;
  dog->mAnimationObj = DogFigure(*dogNode);
  dog->mRoadPoint = {p0, p1};
  dog->mCamera = runner.GameCamera();
  dog->mCameraPos = dogNode->AddChild("CameraPos");
  // From the dog at {-2, 0.9} this gives {0, 1.5}, so the intro moves the camera straight down
  // from {0, 4}.
  dog->mCameraPos->SetLocalPosition({2, 0.6f});

  if (Camera* cam = runner.GameCamera()) {
    cam->GetNode().SetWorldPosition({0, 4});
    Node* follow = stage.AddChild("CameraIntro");
    auto* cf = follow->AddComponent<CameraFollow>();
    cf->mTarget = dog->mCameraPos;
    // The follower moves the scene's camera, not its own node.
    cf->mCamera = &cam->GetNode();
  }

  // Sits on the stage node, so it goes away with the stage on a restart.
  auto* story = stage.AddComponent<Story_0_WinTest>();
  story->mActorDog = dog;
  story->mActorRabbit = rabbit;
}

// ---- the in-scene bar ----

void SmallGameWindow::Fill(Node& window) {
  // No backdrop: the stage shows through, and presses beside the buttons reach the sticks.
  cover_layout::MakeWindowCanvas(window, kSortingOrder);
  ui::MakeButton(&window, "ButtonExit", "art/ui/button_back.svg", {96, 96}, {0.1f, 0.06f});
  ui::MakeButton(&window, "ButtonReset", "art/app/minigame/reset.svg", {96, 96}, {0.9f, 0.06f});
  window.AddComponent<SmallGameWindow>();
}

void SmallGameWindow::Awake() {
  Node& w = GetNode();
  if (Node* b = w.FindChild("ButtonReset")) mButtonReset = b->GetComponent<Button>();
  if (Node* b = w.FindChild("ButtonExit")) mButtonExit = b->GetComponent<Button>();
  if (mButtonReset) mButtonReset->OnClick([this] { Reset_Click(); });
  if (mButtonExit) mButtonExit->OnClick([this] { Exit_Click(); });
  mAc_ESC = [this](Node*) { Exit_Click(); };
}

void SmallGameWindow::Reset_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  if (SmallGameRunningManager* r = SmallGameRunningManager::Instance) r->Restart();
}

void SmallGameWindow::Exit_Click() {
  AudioManager::Instance().PlaySound(kClickSound);
  LevelManager& scenes = LevelManager::Instance();
  // A second press during the switch changes nothing.
  if (scenes.Switching()) return;
  scenes.LoadScene(scenes.CurrentScene(), static_cast<int>(SceneId::Main));
}

}  // namespace pf
