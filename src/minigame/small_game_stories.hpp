#pragma once
#include <vector>

#include "minigame/small_game_hazards.hpp"
#include "minigame/small_game_scene.hpp"

namespace pf {

class StickMove;
class StickLifting;
class StickRotateElement;

// A walker of the wolf kind: its road one leg at a time while nothing moves and no stick is in
// the way; it stops for good after its last point or when it bumps into the dog or something
// deadly.
class ActorWolf : public ContactWatcher {
 public:
  static constexpr float kSpeed = 3;
  ActorFigure mAnimationObj;
  std::vector<Node*> mRoadPoint;
  int mRoadIndex = 0;
  bool mIsWalking = false, mIsStopped = false;

 protected:
  void Update(const FrameClock& clock) override;
  void OnContactBegan(Node& other, bool trigger) override;
};

// The story's fail flag, set by its wolf or its fire guard.
class StoryStageBase : public Component {
 public:
  bool mIsFail = false;
};

// The fire stage's dog: it only waits, nervous, until the fire is out.
class Story_1_Dog : public Component {
 public:
  ActorFigure mAnimationObj;
  void PlayWin() { mAnimationObj.Play("idle4"); }

 protected:
  void Start() override { mAnimationObj.Play("nervous_loop"); }
  void Update(const FrameClock& clock) override;
};

// Won once the stage's fire is no longer burning.
class Story_1_WinTest : public Component {
 public:
  Node* mFire = nullptr;
  Story_1_Dog* mActor = nullptr;

 protected:
  void Update(const FrameClock& clock) override;

 private:
  bool ended_ = false;
};

// The wolf stage's dog: a fixed road whose legs open as particular sticks are in place.
class Story_2_Dog : public Component {
 public:
  static constexpr float kSpeed = 3;
  static constexpr float kCameraLow = -3, kCameraHigh = 10;
  void SetIsFail(bool v);
  bool IsFail() const { return isFail_; }
  void PlayWin() { mAnimationObj.Play("idle4"); }
  bool LegOpen();

  Node* mGroup = nullptr;
  ActorFigure mAnimationObj;
  Camera* mCamera = nullptr;
  Node* mCameraPos = nullptr;
  std::vector<Node*> mRoadPoint;
  Node* mStory_2 = nullptr;
  std::vector<StickRotateElement*> mStickGroup;
  Node* mFire = nullptr;
  StickMove* mStick_0 = nullptr;
  StickLifting* mStick_2 = nullptr;
  StickMove* mStick_4 = nullptr;
  PhysicsBody* mBody = nullptr;
  int mRoadIndex = 0;
  bool mIsWalking = false, mIsArrived = false;

 protected:
  void Start() override;
  void Update(const FrameClock& clock) override;

 private:
  void Ride(Node& parent);
  bool isFail_ = false;
};

// Paces its beat while the gate stick is out; reaching the dog with its jaws loses the stage.
class Story_2_Wolf : public ContactWatcher {
 public:
  static constexpr float kSpeed = 3;
  StoryStageBase* mRoot = nullptr;
  Node* mGroup = nullptr;
  ActorFigure mAnimationObj;
  Node* mLeft = nullptr;
  Node* mRight = nullptr;
  Node* mWalkTarget = nullptr;
  bool mIsWalking = false, mIsStopped = false;
  StickMove* mStick_5 = nullptr;
  bool IsStickOut() const;

 protected:
  void Update(const FrameClock& clock) override;
  void OnContactBegan(Node& other, bool trigger) override;

 private:
  void Stop(bool caught);
};

// Watches one stick: once it is gone the fire flares and the stage is lost.
class Story_2_Fire : public Component {
 public:
  static constexpr float kCheckSeconds = 0.5f;
  StoryStageBase* mRoot = nullptr;
  Node* mStick_0 = nullptr;
  Node* mFireEffect = nullptr;

 protected:
  void OnEnable() override { wait_ = 0; done_ = false; }
  void Update(const FrameClock& clock) override;

 private:
  float wait_ = 0;
  bool done_ = false;
};

// Won when the dog has arrived (tested first), lost when the story's fail flag is set.
class Story_2_WinTest : public StoryStageBase {
 public:
  Story_2_Dog* mActorDog = nullptr;
  ActorDefault* mActorRabbit = nullptr;

 protected:
  void Update(const FrameClock& clock) override;

 private:
  ScreamAfterBuild scream_;
  bool ended_ = false;
};

void BuildStory1(Node& stage, SmallGameRunningManager& runner);
void BuildStory2(Node& stage, SmallGameRunningManager& runner);

}  // namespace pf
