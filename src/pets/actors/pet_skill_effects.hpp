#pragma once
#include <array>
#include <climits>
#include <string>
#include <functional>
#include <vector>

#include "board/core/grid_pos.hpp"
#include "board/core/target_data.hpp"
#include "engine/motion/task.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "pets/pet_fashion_info.hpp"

namespace pf {

class GamePlay;
class Node;
struct ElementData;

// A skill effect that outlives its attack holds the board through the running-effect count
// (and the input lock); what it still holds when it goes early (the level ended, the scene
// went) is given back, unless a new level has started since, which reset the counts itself.
class PetBoardHold : public Component {
 public:
  PetBoardHold();
  int EffectsHeld() const { return effects_; }
  int LocksHeld() const { return locks_; }
  // Effects alive now, and the running effects and input locks they hold (the driver's query).
  static int LiveCount();

 protected:
  void BeginEffect();
  void EndEffect();
  void BeginLock();
  void EndLock();
  GamePlay* Board() const;
  void OnDestroy() override;

 private:
  int generation_;
  int effects_ = 0, locks_ = 0;
};

// A hitter that runs along a line of cells, hitting each cell it enters once with damage 1:
// the cat's fall down a column, the panda's run along a row.
class LineSweepEffect : public PetBoardHold {
 public:
  static constexpr float kMaxStep = 0.608f;  // 0.8 of a cell, so no cell is skipped
  void Launch(std::function<void()> arrived = nullptr);
  std::vector<GridPos> Hits() const { return hits_; }

 protected:
  LineSweepEffect(Vec2 direction, float speed) : direction_(direction), speed_(speed) {}
  void Update(const FrameClock& clock) override;

 private:
  Vec2 direction_;
  float speed_;
  bool launched_ = false, active_ = true, firstFrame_ = true;
  GridPos last_{INT32_MIN, INT32_MIN};
  std::function<void()> arrived_;
  std::vector<GridPos> hits_;
};

// The cat's falling hitter; the middle one shows a falling cat in the cat's worn skin.
class CatSkillEffect final : public LineSweepEffect {
 public:
  static constexpr float kSpeed = 7;
  CatSkillEffect() : LineSweepEffect({0, -1}, kSpeed) {}
  const PetFashionInfo* wornFashion = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task PlayIdleAnimation();
  std::vector<std::string> held_;
};

// The panda's hitter, from beyond the board's left edge to its right.
class PandaSkillEffect final : public LineSweepEffect {
 public:
  static constexpr float kSpeed = 12;
  PandaSkillEffect() : LineSweepEffect({1, 0}, kSpeed) {}
};

// One of the dog's shots: a shrinking mark on the cell, then a hit of damage 3.
class PetDogExplosionEffect final : public Component {
 public:
  static constexpr int kDamage = 3;
  void Launch(int column, int row);
  int mColumn = -1, mRow = -1;
  Node* mGroup = nullptr;

 protected:
  void OnDisable() override { Tasks().StopOwner(this); }

 private:
  Task ToExplode(float delay);
};

// The flamingo's note: flies on a raised curve over the HUD and blasts 5 x 5 cells where it lands.
class FlamingoSkillEffect final : public PetBoardHold {
 public:
  static constexpr float kFlight = 0.5f;
  static constexpr float kArc = 600;
  void Launch(int column, int row, Vec2 end);
  int mColumn = -1, mRow = -1;
  float mDuration = kFlight, mElapsed = 0;
  std::array<Vec2, 3> mPoints{};

 protected:
  void Update(const FrameClock& clock) override;

 private:
  Task ToExplode(float delay);
  bool flying_ = false;
};

// The tortoise's strike: the cell and the four diagonals through it to the used area's edges.
class TortoiseSkillEffect final : public PetBoardHold {
 public:
  static constexpr int kMaxReach = 19;
  void Launch(int column, int row);
  // The struck cells in the order they are hit.
  static std::vector<GridPos> StrikeCells(GridPos centre, int minX, int maxX, int minY, int maxY);
  int centerColumn = 0, centerRow = 0;
  Node* groupChild = nullptr;

 private:
  Task ToExplode(float delay);
};

// The little panda's laser: three rows across the used width.
class PetLittlePandaHelper final : public PetBoardHold {
 public:
  void Launch(int row);
  int laserRow = 0;

 private:
  Task ToExplode();
};

// The woodpecker's pecks: up to five cubes marked, turned into rockets, fired top row first.
class WoodpeckerSkillEffect final : public PetBoardHold {
 public:
  static constexpr int kPicks = 5;
  static constexpr float kInterval = 0.35f;
  struct EffectTarget {
    float x = 0, y = 0, z = 0;
    int column = 0, row = 0;
  };
  // Up to five distinct elements taken at random out of `list`.
  static std::vector<ElementData*> PickRandom(std::vector<ElementData*>& list);
  // Rockets by row, highest first, then by column, lowest first.
  static std::vector<int> FiringOrder(GamePlay& board, const std::vector<int>& rockets);
  const std::vector<int>& RocketIndices() const { return rocketIndices; }

  std::vector<ElementData*> pickedCubes;
  std::vector<EffectTarget> peckTargets;
  std::vector<int> rocketIndices;
  std::vector<Node*> peckMarks;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Task ShowGroup(float delay);
  void CreateEffect();
  Task ToExplode();
  void FireRockets();
  Task TryToTriggerProp(float interval);
};

}  // namespace pf
