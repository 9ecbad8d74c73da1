#pragma once
#include <vector>

#include "board/core/grid_pos.hpp"
#include "engine/motion/task.hpp"
#include "engine/motion/task_handle.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class GamePlay;
class Node;
class SkeletonAnimation;

enum class ThiefAnimState : int { idle = 0, clickAnimation = 1 };

// The thief beside the board of a thief copy level: every move charges it, and at 15 (once the
// board has settled and the goals are still open) it shoots ropes at 2 free cubes, which get a
// rope cover of 2 layers. Caught (the level won), it falls over.
class ThiefObject : public Component {
 public:
  static ThiefObject* Instance;
  static int ThiefPower;
  static int MaxPowerNum;
  static int ChainNum;
  static constexpr const char* kSkeleton = "art/app/thief/thief.json";
  static constexpr float kShootAt = 0.6f, kIdleAfterShot = 0.9f, kClickSeconds = 1.5f, kFailLoopAt = 1.4f;

  // The figure in the HUD's slot, made once.
  static ThiefObject* Build(Node& slot);

  ThiefObject();
  ~ThiefObject() override;

  void AddPower(int n);
  void TriggerWhenFull();
  void PlayClick();
  void PlayFail();
  void ToIdle(float delay);
  ThiefAnimState State() const { return state_; }
  // Up to `count` different free cubes drawn at random: not moving, and in no cage, region
  // cover, grass, chain net or rope.
  static std::vector<GridPos> ChooseRopeTargets(GamePlay& board, int count);
  SkeletonAnimation* Anim() const { return mAnim; }

  Node* mLauncherPos = nullptr;
  SkeletonAnimation* mAnim = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task PlayAttackProcess();
  void ShootRopes();
  void StopSequences();
  void RefreshHud();

  ThiefAnimState state_ = ThiefAnimState::idle;
  TaskHandle sequence_;
  bool busyHeld_ = false;
};

// One rope shot flying from the thief to its cell in the HUD; on arrival the cell gets its rope.
class ThiefFlyIcon : public Component {
 public:
  static constexpr float kUnitsPerSecond = 1000;
  void FlyTo(int x, int y, Vec2 point);
  void OnArrive();
  // The rope of a landed shot: 2 layers on the cell while the level is still played; false when
  // it landed after the level ended (or on no board).
  static bool LandRope(GamePlay* board, GridPos cell);

 protected:
  void Awake() override;

 private:
  int x_ = -1, y_ = -1;
};

}  // namespace pf
