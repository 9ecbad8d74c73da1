#pragma once
#include <functional>
#include <utility>

#include "engine/scene/component.hpp"
#include "engine/render/renderer.hpp"
#include "minigame/small_game_hazards.hpp"

namespace pf {

class PhysicsBody;

enum class StickPos { srcPos = 0, destPos = 1 };

// The drag sticks' shared part: the handlers each stick installs, the move or turn in flight
// (counted as busy until it ends or is cut short), the press pulse and the refusal shake of its
// visual group.
class StickBase : public Component {
 public:
  static constexpr float kPulseScale = 1.02f;

  bool mIsMoving = false;
  bool mIsForceBack = false;
  std::function<void()> mAc_MouseDown;
  std::function<void(Vec2 swipe, Vec2 pressPoint)> mAc_MouseUp;
  std::function<void(Vec2 delta)> mAc_Drag;
  std::function<void()> mAc_ForceBack;

  Node* mGroup = nullptr;
  Vec2 mGroupPos;

  bool Pulsing() const { return pulse_ >= 0; }
  bool Shaking() const { return shake_ > 0; }
  // Passes for a tap, or when the swipe lies strictly within `limit` degrees of `dir`.
  static bool AngleTest(Vec2 swipe, Vec2 dir, float limitDegrees);

 protected:
  void Start() override;
  void Update(const FrameClock& clock) override;
  void OnDestroy() override;
  virtual void Install() = 0;

  void PlayPressPulse();
  // The common start of a release: false while a move is in flight.
  bool BeginRelease();
  void ShakeAndSettle();
  void MoveTo(Vec2 worldTarget, float seconds, std::function<void()> done);
  void TurnTo(float degrees, float seconds, std::function<void()> done);
  // A counted move to a point at `speed` units a second, or a turn of the stick's up toward the
  // mark its end is farther from; either ends with mIsMoving cleared, then `onDone`.
  void SlideTo(Vec2 worldTarget, float speed, std::function<void()> onDone);
  void TurnToFar(const Node* end, Node* t1, Node* t2, float speed, std::function<void()> onDone);
  // Stops the move without completing it: its completion never runs.
  void StopTween();
  void Begin();
  void End();

 private:
  enum class Tween { None, Move, Turn } tween_ = Tween::None;
  float t_ = 0, duration_ = 0, fromAngle_ = 0, toAngle_ = 0;
  Vec2 from_, to_;
  std::function<void()> done_;
  float pulse_ = -1, shake_ = 0;
};

// Slides between two marks; with mDestroyOnArrival it is gone after its first completed move.
class StickMove : public StickBase {
 public:
  Node* mSrcPos = nullptr;
  Node* mDestPos = nullptr;
  float mMoveSpeed = 20;
  bool mDestroyOnArrival = false;
  StickPos mStatus = StickPos::srcPos;

  void DragStick(Vec2 swipe);
  void SwitchStatus(std::function<void()> onDone);
  void ForceBack();

 protected:
  void Install() override;
};

// Glides up and down under the finger between its marks, and on release to the other one.
class StickLifting : public StickBase {
 public:
  Node* mSrcPos = nullptr;
  Node* mDestPos = nullptr;
  float mMoveSpeed = 20;
  StickPos mStatus = StickPos::srcPos;

  void DragStick(Vec2 swipe);
  void SwitchStatus(std::function<void()> onDone);
  void FollowDrag(Vec2 delta);

 protected:
  void Install() override;
};

// Turns its free end from one mark to the other.
class StickRotate : public StickBase {
 public:
  Node* mEnd = nullptr;
  Node* mTargetPos_1 = nullptr;
  Node* mTargetPos_2 = nullptr;
  float mTurnSpeed = 240;

  void DragStick(Vec2 swipe);
  void SwitchStatus(std::function<void()> onDone);

 protected:
  void Install() override;
};

// A pivot of a chain: pressed near its end it turns like StickRotate; pressed near its pivot it
// hands over to the neighbour on the side its end points to, which then turns away from it.
class StickRotateElement : public StickBase {
 public:
  Node* mEnd = nullptr;
  Node* mTargetPos_1 = nullptr;
  Node* mTargetPos_2 = nullptr;
  StickRotateElement* mStick_1 = nullptr;
  StickRotateElement* mStick_2 = nullptr;
  float mTurnSpeed = 240;
  Vec2 mMidDir;

  void DragStick(Vec2 swipe, Vec2 pressPoint);
  void SwitchStatus(std::function<void()> onDone);
  void TakeOver(Node& from);

 protected:
  void Install() override;
};

// On each collider of a drag stick: names the stick's root, and sends the stick back when the
// collider meets a blocker.
class StickRoot : public Component {
 public:
  Node* mRoot = nullptr;

 protected:
  void Update(const FrameClock& clock) override;

 private:
  OverlapTracker blockers_;
};

// Reports a press, every held frame and the release to the drag stick that was pressed.
class StickEventManager : public Component {
 public:
  static constexpr float kTapPixels = 7;
  static constexpr float kPickRadius = 0.2f;
  Node* Selected() const { return mSelectedRoot; }

 protected:
  void Update(const FrameClock& clock) override;

 private:
  void Press(Vec2 screen);
  bool wasDown_ = false;
  Vec2 mDownScreenPos, mSwipe, mDownWorldPos, mLastWorldPos;
  Node* mSelectedRoot = nullptr;
};

}  // namespace pf
