#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/physics_world.hpp"
#include "engine/scene/component.hpp"
#include "frame/windows/window_base.hpp"

namespace pf {

class Camera;
class Button;
class SpriteRenderer;
class SkeletonAnimation;

// The stick-puzzle scene: builds the current stage, steps its physics, and holds the busy count
// every moving part consults (raised by each stick move in flight, and while the camera intro
// runs).
class SmallGameRunningManager : public Component {
 public:
  static constexpr const char* kSceneName = "level_SmallGame";
  static constexpr int kBuildIndex = 6;
  static constexpr const char* kMusic = "small_game_bgm";
  using StageBuilder = void (*)(Node& stage, SmallGameRunningManager& runner);

  static SmallGameRunningManager* Instance;
  static bool mCameraTween;
  static void Build(Node& root);

  void BuildStage();
  void Restart();
  int ReadBusyCount() const { return mCameraTween ? 1 : mBusyCount; }
  // Each move keeps its own token, so a reset or break ends only that move.
  void BeginAction(const void* mover);
  void EndAction(const void* mover);
  // The stage's end: the first one wins until Restart.
  bool EndStage(bool won);
  int Result() const { return result_; }  // 0 playing, 1 won, -1 lost

  PhysicsWorld& World() { return *world_; }
  Camera* GameCamera() const { return mCamera; }
  Node* Stage() const { return mStage; }

  std::vector<StageBuilder> mPrefab_List;
  Node* mStage = nullptr;
  Camera* mCamera = nullptr;
  int mBusyCount = 0;

 protected:
  void Awake() override;
  void Start() override;
  void Update(const FrameClock& clock) override;
  void OnDestroy() override;

 private:
  std::unique_ptr<PhysicsWorld> world_;
  std::vector<const void*> movers_;
  int result_ = 0;
  int generation_ = 0;
};

// Moves the stage's camera to its target after a delay; the intro flag clears when it arrives.
class CameraFollow : public Component {
 public:
  Node* mTarget = nullptr;
  Node* mCamera = nullptr;  // the node moved; its own when unset
  float mDelay = 1;
  float mMoveDuration = 1;

 protected:
  void Update(const FrameClock& clock) override;

 private:
  float elapsed_ = 0;
  Vec2 from_;
  bool started_ = false, done_ = false;
};

enum class StickControlType { SCT_MOVE = 0, SCT_ROTATE = 1, SCT_MAX = 2 };

// A swipe stick: slides out along its head, or turns a step when swiped to the allowed side;
// anything else shakes it.
class StickControl : public Component {
 public:
  static constexpr float kSlideDistance = 15;

  StickControlType m_eControl = StickControlType::SCT_MOVE;
  float m_fByRotate = 90;
  float m_fDuration = 1.2f;
  bool m_bBusy = false;
  Vec2 m_vStartPos;
  Node* m_tCircle = nullptr;

  void OnSwipe(Vec2 swipe);
  void PlayPressPulse();
  void ResetToStart();
  Vec2 GetHeadDir() const;
  bool Pulsing() const { return pulse_; }
  bool Shaking() const { return shake_ > 0; }

 protected:
  void Start() override;
  void Update(const FrameClock& clock) override;
  void OnDestroy() override;

 private:
  void MoveOut(Vec2 swipe);
  void RotateStep(Vec2 swipe);
  void Shake();
  void StopMotion();

  enum class Motion { None, Slide, Turn } motion_ = Motion::None;
  float t_ = 0, shake_ = 0, pulseTime_ = 0;
  float fromAngle_ = 0, toAngle_ = 0;
  Vec2 slideTo_;
  bool pulse_ = false;
};

// Turns the pointer into a press that picks a stick and a release that hands it the swipe.
class EventManager : public Component {
 public:
  static constexpr float kTapPixels = 7;
  static constexpr float kPickRadius = 0.2f;
  StickControl* Selected() const { return m_selected; }

 protected:
  void Update(const FrameClock& clock) override;

 private:
  void Press(Vec2 screen);
  bool wasDown_ = false, pressOk_ = false;
  Vec2 m_downPos, m_swipe;
  StickControl* m_selected = nullptr;
};

// A figure's skeleton and the clip it plays on track 0 (as the driver reports it).
struct ActorFigure {
  SkeletonAnimation* skeleton = nullptr;
  std::string animation = "idle";
  void Play(const char* name, float scale = 1);
  // "nervous_start" once, then "nervous_loop" looping after it.
  void PlayNervous();
  void Animate(Node& node, float dt);
};

// A figure from a skeleton file on a child "Figure" of `parent`, its feet `feet` below the node.
ActorFigure MakeFigure(Node& parent, const char* skeletonPath, float feet);

// The dog's figure in the worn pet outfit, built each time it becomes active and its bundles
// released each time it stops; without a worn outfit, or with one missing an asset, the dog
// wears its own default look (logged).
class DogOutfit : public Component {
 public:
  static constexpr const char* kDefaultLook = "art/app/minigame/dog_skeleton.json";
  SkeletonAnimation* mAnimationObj = nullptr;
  std::string mOutfit;  // the outfit's texture, or "default"
  void Load();

 protected:
  void OnEnable() override { Load(); }
  void OnDisable() override;

 private:
  std::vector<std::string> held_;
  bool loaded_ = false;
};
// The dog's figure on `parent`, dressed by a DogOutfit.
ActorFigure DogFigure(Node& parent);

// One leg of a walker: toward `target` at `speed` world units a second, the body placed with
// the node; true once it is there.
bool WalkToward(Node& walker, PhysicsBody* body, Vec2 target, float speed, float dt);
// The road's point at `index`, or the walker's own place past its end.
Vec2 RoadTarget(const Node& walker, const std::vector<Node*>& road, int index);
// A walker's next leg may start: nothing moves and no stick lies across the line to the point
// (the last one past the road's end).
bool PathClear(const Node& walker, const std::vector<Node*>& road, int index);

// Plays the stage's scream once, a second after the stage was built.
struct ScreamAfterBuild {
  float elapsed = 0;
  bool done = false;
  void Tick(float dt);
};

// The rabbit: it only waits and cheers.
class ActorDefault : public Component {
 public:
  void PlayHappy() { mAnimationObj.Play("happy"); }
  ActorFigure mAnimationObj;

 protected:
  void Update(const FrameClock& clock) override;
};

// The dog: walks its road one leg at a time while nothing moves and no stick is in the way;
// touching something deadly loses the stage. The camera follows it.
class ActorDog : public Component {
 public:
  static constexpr float kSpeed = 3;
  void SetIsFail(bool v);
  bool IsFail() const { return isFail_; }
  void PlayWin() { mAnimationObj.Play("idle4"); }
  void PlayNervous() { mAnimationObj.PlayNervous(); }
  bool CanWalk() const;

  ActorFigure mAnimationObj;
  std::string mFashion = "dog";
  Camera* mCamera = nullptr;
  Node* mCameraPos = nullptr;
  std::vector<Node*> mRoadPoint;
  int mRoadIndex = 0;
  bool mIsWalking = false, mIsArrived = false;
  PhysicsBody* mBody = nullptr;

 protected:
  void Start() override;
  void Update(const FrameClock& clock) override;

 private:
  bool isFail_ = false;
};

// The dog-and-rabbit stage's script: won once the dog has arrived.
class Story_0_WinTest : public Component {
 public:
  ActorDog* mActorDog = nullptr;
  ActorDefault* mActorRabbit = nullptr;

 protected:
  void Update(const FrameClock& clock) override;

 private:
  ScreamAfterBuild scream_;
  bool ended_ = false;
};

// Stage parts: a picture on a layer, and a box body on the node's layer.
Node* StagePiece(Node& parent, const char* name, Vec2 at, Vec2 size, const char* art, int layer);
PhysicsBody* StageBox(PhysicsWorld& world, Node& node, PhysicsBody::Type type, Vec2 half, bool sensor = false);

// Stage templates by stage id.
void BuildStory0(Node& stage, SmallGameRunningManager& runner);

// The in-scene bar: reset the stage, or leave for the map.
class SmallGameWindow : public WindowBase {
 public:
  static constexpr const char* kType = "SmallGameWindow";
  static constexpr int kSortingOrder = 100;
  static void Fill(Node& window);
  void Reset_Click();
  void Exit_Click();

 protected:
  void Awake() override;

 private:
  Button* mButtonReset = nullptr;
  Button* mButtonExit = nullptr;
};

}  // namespace pf
