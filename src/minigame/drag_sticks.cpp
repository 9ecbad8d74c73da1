/*
 * Lets the player swipe or tap sticks that slide, lift or turn in the small game.
 * StickEventManager turns the pointer into press, drag and release calls on the selected stick's
 * handlers, which Install sets for every kind of stick. A release that passes the angle test
 * starts a tween in StickBase, and a refused one shakes the stick. While a tween runs the stick is
 * registered with the running manager through Begin and End, so code that cuts a tween short has
 * to keep that pair balanced. StickRoot reports blockers, which send a sliding stick back.
 */
#include "minigame/drag_sticks.hpp"

#include <algorithm>
#include <cmath>

#include "engine/motion/ease.hpp"
#include "engine/input/pointer_router.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/layers.hpp"
#include "engine/scene/node.hpp"
#include "minigame/small_game_math.hpp"
#include "minigame/small_game_scene.hpp"

namespace pf {

using namespace small_game_math;

namespace {

constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.1f;

SmallGameRunningManager* Runner() { return SmallGameRunningManager::Instance; }

// The mark the free end is farther from (ties go to the first), and the nearer one.
std::pair<Node*, Node*> FarAndNear(const Node* end, Node* t1, Node* t2) {
  // With something missing the order stays as given, so callers must still check both marks for
  // null.
  if (!end || !t1 || !t2) return {t1, t2};
  if (Distance(end->WorldPosition(), t1->WorldPosition()) < Distance(end->WorldPosition(), t2->WorldPosition()))
    return {t2, t1};
  return {t1, t2};
}

void DestroyStick(Node& n) {
  n.SetActive(false);  // out of the physics at once
  n.Destroy();
}

}  // namespace

// ---- the shared part ----

bool StickBase::AngleTest(Vec2 swipe, Vec2 dir, float limitDegrees) {
  const Vec2 s = Normalised(swipe), d = Normalised(dir);
  // A zero vector has no angle and passes. A tap arrives as a zero swipe, so it works the stick
  // whatever its direction.
  if (Length(s) * Length(d) < 1e-15f) return true;
  // A swipe exactly on the limit is refused, whatever the rounding of the two directions.
  return AngleBetween(s, d) < limitDegrees - 1e-3f;
}

void StickBase::Start() {
  // The rest position is recorded before any shake can displace the group; ShakeAndSettle and
  // Update return to it.
  if (mGroup) mGroupPos = mGroup->LocalPosition();
  Install();
}

// A stick destroyed in mid-move must not leave its action open in the manager.
void StickBase::OnDestroy() { End(); }

void StickBase::Begin() {
  if (SmallGameRunningManager* r = Runner()) r->BeginAction(this);
}

void StickBase::End() {
  if (SmallGameRunningManager* r = Runner()) r->EndAction(this);
}

void StickBase::PlayPressPulse() { pulse_ = 0; }

// Ends the press pulse in every case, then answers whether the stick may act; a moving stick
// refuses the release.
bool StickBase::BeginRelease() {
  pulse_ = -1;
  if (mGroup) mGroup->SetLocalScale(1);
  return !mIsMoving;
}

void StickBase::ShakeAndSettle() {
  shake_ = kShakeSeconds;
  if (mGroup) mGroup->SetLocalPosition(mGroupPos);
}

// Replaces a running tween, and its completion is dropped without being called.
void StickBase::MoveTo(Vec2 worldTarget, float seconds, std::function<void()> done) {
  tween_ = Tween::Move;
  t_ = 0;
  duration_ = seconds;
  from_ = GetNode().WorldPosition();
  to_ = worldTarget;
  done_ = std::move(done);
}

void StickBase::TurnTo(float degrees, float seconds, std::function<void()> done) {
  tween_ = Tween::Turn;
  t_ = 0;
  duration_ = seconds;
  fromAngle_ = GetNode().Rotation();
  // The end angle may pass 360: from 350 to 10 the difference is +20, so the turn runs up to 370
  // instead of back through 340 degrees.
  toAngle_ = fromAngle_ + DeltaAngle(fromAngle_, degrees);  // the short way
  done_ = std::move(done);
}

// The speed is in world units per second: 3 units at speed 6 take 0.5 s. A speed of zero or less
// gives no duration, and the stick arrives on the next Update.
void StickBase::SlideTo(Vec2 worldTarget, float speed, std::function<void()> onDone) {
  const float t = Distance(GetNode().WorldPosition(), worldTarget);
  mIsMoving = true;
  Begin();
  MoveTo(worldTarget, speed > 0 ? t / speed : 0, [this, onDone = std::move(onDone)] {
    mIsMoving = false;
    // The action is closed and the stick is free again before onDone runs, so onDone may destroy
    // it or start another move.
    End();
    if (onDone) onDone();
  });
}

// Turns the stick from its present direction towards the farther mark. The time is angle over
// speed, so 90 degrees at 180 per second take half a second. Without a far mark nothing starts and
// onDone is not called.
void StickBase::TurnToFar(const Node* end, Node* t1, Node* t2, float speed, std::function<void()> onDone) {
  Node* far = FarAndNear(end, t1, t2).first;
  if (!far) return;
  const Vec2 v = Normalised(far->WorldPosition() - GetNode().WorldPosition());
  const float b = AngleBetween(UpAt(GetNode().Rotation()), v);
  mIsMoving = true;
  Begin();
  TurnTo(RotationToward(v), speed > 0 ? b / speed : 0, [this, onDone = std::move(onDone)] {
    mIsMoving = false;
    End();
    if (onDone) onDone();
  });
}

// Drops the completion as well, so the End it would have made is left to the caller.
void StickBase::StopTween() {
  tween_ = Tween::None;
  done_ = nullptr;
}

void StickBase::Update(const FrameClock& clock) {
  const float dt = float(clock.Delta());
  if (pulse_ >= 0 && mGroup) {
    pulse_ += dt;
    // A triangle wave that repeats every second: full size at 0, kPulseScale at 0.5 s, and full
    // size again at 1 s.
    const float k = std::fmod(pulse_, 1.f);
    mGroup->SetLocalScale(1 + (kPulseScale - 1) * (k < 0.5f ? k * 2 : (1 - k) * 2));
  }
  if (shake_ > 0 && mGroup) {
    shake_ = std::max(0.f, shake_ - dt);
    // The swing fades with the time left: 0.1 at the start, 0.05 with 0.25 s to go.
    const float w = kShakeStrength * shake_ / kShakeSeconds;
    mGroup->SetLocalPosition(mGroupPos + Vec2{w * std::sin(shake_ * 125.6f), w * std::cos(shake_ * 94.2f)});
    if (shake_ <= 0) mGroup->SetLocalPosition(mGroupPos);
  }
  if (tween_ == Tween::None) return;
  t_ += dt;
  const float k = duration_ > 0 ? EaseValue(Ease::OutSine, std::min(1.f, t_ / duration_)) : 1.f;
  if (tween_ == Tween::Move) GetNode().SetWorldPosition(from_ + (to_ - from_) * k);
  else GetNode().SetRotation(fromAngle_ + (toAngle_ - fromAngle_) * k);
  if (duration_ > 0 && t_ < duration_) return;
  // Cleared before the completion runs, because that may start a new tween which must not be wiped
  // out afterwards. The function is moved out first for the same reason.
  tween_ = Tween::None;
  if (auto done = std::move(done_)) done();
}

// ---- sliding and lifting sticks ----

namespace {
// The other mark of a sliding or lifting stick; the status flips at once.
template <class S>
Node* FlipStatus(S& s) {
  // Picked before the status flips, since the old status tells which mark is the other one.
  Node* target = s.mStatus == StickPos::destPos ? s.mSrcPos : s.mDestPos;
  s.mStatus = s.mStatus == StickPos::destPos ? StickPos::srcPos : StickPos::destPos;
  return target;
}
// Points from the mark the status names to the opposite one, so the accepted swipe direction
// reverses after each move. Call it before FlipStatus.
template <class S>
Vec2 SlideDir(const S& s) {
  if (!s.mSrcPos || !s.mDestPos) return {};
  const Vec2 a = s.mSrcPos->WorldPosition(), b = s.mDestPos->WorldPosition();
  return Normalised(s.mStatus == StickPos::destPos ? a - b : b - a);
}
}  // namespace

void StickMove::Install() {
  mAc_MouseDown = [this] { PlayPressPulse(); };
  mAc_MouseUp = [this](Vec2 swipe, Vec2) { DragStick(swipe); };
  mAc_ForceBack = [this] { ForceBack(); };
}

void StickMove::DragStick(Vec2 swipe) {
  if (!BeginRelease()) return;
  // Up to 45 degrees off the slide line is accepted. For a slide along (1, 0), a swipe of (100,
  // 50) is about 27 degrees off and passes, while (50, 100) is about 63 off and shakes.
  if (!AngleTest(swipe, SlideDir(*this), 45)) return ShakeAndSettle();
  SwitchStatus([this] {
    // Destroyed on arrival, not at release; a stick forced back loses this completion and
    // survives.
    if (mDestroyOnArrival) DestroyStick(GetNode());
  });
}

void StickMove::SwitchStatus(std::function<void()> onDone) {
  if (Node* target = FlipStatus(*this)) SlideTo(target->WorldPosition(), mMoveSpeed, std::move(onDone));
}

// The status flipped when the slide began, so flipping it again sends the stick back to the mark
// it left.
void StickMove::ForceBack() {
  // Blocker contacts on the way back are ignored, otherwise another flip would turn the stick
  // round once more.
  if (mIsForceBack) return;
  mIsForceBack = true;
  StopTween();
  // StopTween discarded the completion that would have closed the action, so it is closed here
  // before SlideTo opens a new one.
  End();
  SwitchStatus([this] { mIsForceBack = false; });
}

void StickLifting::Install() {
  mAc_MouseDown = [] {};
  mAc_MouseUp = [this](Vec2 swipe, Vec2) { DragStick(swipe); };
  mAc_Drag = [this](Vec2 delta) { FollowDrag(delta); };
  mAc_ForceBack = [] {};
}

void StickLifting::DragStick(Vec2 swipe) {
  if (!BeginRelease()) return;
  // The wider limit takes a swipe with any clear part along the slide direction, even a strongly
  // slanted one.
  if (!AngleTest(swipe, SlideDir(*this), 90)) return ShakeAndSettle();
  SwitchStatus(nullptr);
}

void StickLifting::SwitchStatus(std::function<void()> onDone) {
  if (Node* target = FlipStatus(*this)) SlideTo(target->WorldPosition(), mMoveSpeed, std::move(onDone));
}

void StickLifting::FollowDrag(Vec2 delta) {
  if (!mSrcPos || !mDestPos) return;
  const float a = mSrcPos->WorldPosition().y, b = mDestPos->WorldPosition().y;
  Vec2 p = GetNode().WorldPosition();
  // Follows the finger vertically and stays between the marks. Either mark may be the higher one,
  // and std::clamp needs its bounds in order.
  p.y = std::clamp(p.y + delta.y, std::min(a, b), std::max(a, b));
  GetNode().SetWorldPosition(p);
}

// ---- turning sticks ----


void StickRotate::Install() {
  mAc_MouseDown = [this] { PlayPressPulse(); };
  mAc_MouseUp = [this](Vec2 swipe, Vec2) { DragStick(swipe); };
}

void StickRotate::DragStick(Vec2 swipe) {
  if (!BeginRelease()) return;
  const auto [far, near] = FarAndNear(mEnd, mTargetPos_1, mTargetPos_2);
  // The swipe is compared with the straight line from the nearer mark to the farther one, not with
  // the arc the end travels.
  const Vec2 d = far && near ? Normalised(far->WorldPosition() - near->WorldPosition()) : Vec2{};
  if (!AngleTest(swipe, d, 45)) return ShakeAndSettle();
  SwitchStatus(nullptr);
}

// No status is stored: the place of the free end decides the target, so calling this after a
// finished turn swings the stick back.
void StickRotate::SwitchStatus(std::function<void()> onDone) {
  TurnToFar(mEnd, mTargetPos_1, mTargetPos_2, mTurnSpeed, std::move(onDone));
}

void StickRotateElement::Install() {
  mAc_MouseDown = [] {};
  mAc_MouseUp = [this](Vec2 swipe, Vec2 press) { DragStick(swipe, press); };
  // The direction from the pivot to the middle of both marks, taken once; it stays right as long
  // as pivot and marks keep their places.
  if (mTargetPos_1 && mTargetPos_2)
    mMidDir = Normalised((mTargetPos_1->WorldPosition() + mTargetPos_2->WorldPosition()) * 0.5f -
                         GetNode().WorldPosition());
}

void StickRotateElement::DragStick(Vec2 swipe, Vec2 press) {
  if (!BeginRelease()) return;
  const auto [far, near] = FarAndNear(mEnd, mTargetPos_1, mTargetPos_2);
  // The neighbour belongs to the mark the end is at now: mStick_1 to the first, mStick_2 to the
  // second.
  StickRotateElement* neighbour = near == mTargetPos_1 ? mStick_1 : mStick_2;
  const Vec2 pivot = GetNode().WorldPosition();
  // A press closer to the free end turns this stick; one closer to the pivot, or exactly between,
  // tries the hand-over instead.
  if (mEnd && Distance(press, pivot) > Distance(press, mEnd->WorldPosition())) {
    const Vec2 d = far && near ? Normalised(far->WorldPosition() - near->WorldPosition()) : Vec2{};
    if (!AngleTest(swipe, d, 45)) return ShakeAndSettle();
    return SwitchStatus(nullptr);
  }
  // A side without a neighbour refuses the hand-over rather than losing the stick.
  if (!neighbour || !AngleTest(swipe, mMidDir, 45)) return ShakeAndSettle();
  // This stick's group disappears as the neighbour shows its own, so the pair looks like one stick
  // changing its pivot.
  if (mGroup) mGroup->SetActive(false);
  neighbour->TakeOver(GetNode());
}

void StickRotateElement::SwitchStatus(std::function<void()> onDone) {
  TurnToFar(mEnd, mTargetPos_1, mTargetPos_2, mTurnSpeed, std::move(onDone));
}

void StickRotateElement::TakeOver(Node& from) {
  const Vec2 v = Normalised(from.WorldPosition() - GetNode().WorldPosition());
  if (mGroup) mGroup->SetActive(true);
  StopTween();
  // First aimed at the other stick's pivot, then turned. The order matters, because the turn picks
  // its mark from where the free end is after this rotation.
  GetNode().SetRotation(RotationToward(v));
  SwitchStatus(nullptr);
}

// ---- the collider's root and the input ----

void StickRoot::Update(const FrameClock&) {
  SmallGameRunningManager* r = Runner();
  PhysicsBody* body = r ? r->World().BodyOf(&GetNode()) : nullptr;
  if (!body) return;
  std::vector<PhysicsBody*> began;
  std::vector<const Node*> ended;
  blockers_.Update(r->World(), *body, Layers::Mask(Layers::Id("StickBlock")), began, ended);
  // Just new contacts count, so a stick resting against a blocker is not sent back every frame.
  if (began.empty() || !mRoot) return;
  if (StickBase* s = mRoot->GetComponent<StickBase>(); s && s->mAc_ForceBack) s->mAc_ForceBack();
}

void StickEventManager::Update(const FrameClock&) {
  PointerRouter& p = Pointer();
  const bool down = p.PrimaryDown();
  const Vec2 at = p.PrimaryPosition();
  const bool pressed = down && !wasDown_, released = !down && wasDown_;
  // Updated ahead of the early returns, so a press or release that happens over the UI is not
  // reported late in a following frame.
  wasDown_ = down;
  // Over the bar's buttons nothing reaches the sticks, not even a release.
  if (p.IsOverUi(at)) return;
  SmallGameRunningManager* r = Runner();
  Camera* cam = r ? r->GameCamera() : nullptr;
  if (!cam) return;
  if (pressed) {
    mDownScreenPos = at;
    Press(at);
  } else if (released) {
    // Movement shorter than kTapPixels counts as a tap and becomes a zero swipe, which AngleTest
    // lets through.
    mSwipe = Length(at - mDownScreenPos) >= kTapPixels ? at - mDownScreenPos : Vec2{};
    Node* root = mSelectedRoot;
    mSelectedRoot = nullptr;
    // Screen y grows downward; the stage's y grows upward.
    if (StickBase* s = root ? root->GetComponent<StickBase>() : nullptr; s && s->mAc_MouseUp)
      s->mAc_MouseUp({mSwipe.x, -mSwipe.y}, mDownWorldPos);
  } else if (down && mSelectedRoot) {
    StickBase* s = mSelectedRoot->GetComponent<StickBase>();
    if (!s || !s->mAc_Drag) return;
    const Vec2 w = cam->ScreenToWorld(at);
    // The handler gets the world distance since the previous call, not since the press, so the
    // steps add up to the whole drag.
    s->mAc_Drag(w - mLastWorldPos);
    mLastWorldPos = w;
  }
}

// Needs a runner with a camera, which Update has checked. The old selection goes first, so a press
// on empty space leaves nothing to drag or release.
void StickEventManager::Press(Vec2 screen) {
  mSelectedRoot = nullptr;
  SmallGameRunningManager* r = Runner();
  const Vec2 w = r->GameCamera()->ScreenToWorld(screen);
  mDownWorldPos = mLastWorldPos = w;
  const auto hits = r->World().OverlapCircle(w, kPickRadius, Layers::Mask(Layers::Id("Stick")));
  if (hits.empty() || !hits.front()->GetNode()) return;
  // Only the first stick collider counts; one without a root selects nothing.
  const StickRoot* root = hits.front()->GetNode()->GetComponent<StickRoot>();
  if (!root || !root->mRoot) return;
  mSelectedRoot = root->mRoot;
  if (StickBase* s = mSelectedRoot->GetComponent<StickBase>(); s && s->mAc_MouseDown) s->mAc_MouseDown();
}

}  // namespace pf
