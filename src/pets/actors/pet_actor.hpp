#pragma once
#include <optional>
#include <string>
#include <vector>

#include "board_views/board_target.hpp"
#include "engine/motion/task.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "pets/pet_fashion_info.hpp"
#include "pets/pet_type.hpp"

namespace pf {

class GamePlay;
class Node;
class SkeletonAnimation;

// The guards below compare states by their order.
enum class PetActorState : int { idle = 0, clickAnimation = 1, nervous = 2, powerReady = 3 };

// What one pet's figure plays and how long it waits, as the actor frame uses it.
struct PetActorTiming {
  const char* idleA = "idle";
  const char* idleB = "idle2";
  float idleCycleA = 2.667f, idleCycleB = 2.667f;
  const char* click = "idle3";
  float clickTime = 2.667f;
  float nervousLoopDelay = 0.533f;
  const char* nervousEnd = "nervous_end";  // "" : no end animation, idle at once
  float nervousEndTime = 0.867f;
  const char* readyStart = "atk_start";
  const char* readyLoop = "atk_loop";
  float readyLoopDelay = 0.333f;
  const char* victory = "idle4";
};

// The figure of the level's pet in the HUD's pet slot: the skeleton built from the pet's worn
// skin, the four-state idle / tap / nervous / ready model, the attack that casts the skill and
// the victory pose. One subclass per pet type adds its attack and its effects.
class PetActor : public Component {
 public:
  static constexpr int kNervousMovesLeft = 3;

  PetActor(PetType type, PetActorTiming timing) : type_(type), timing_(timing) {}
  ~PetActor() override;

  // The actor of a pet type while its figure exists, else null.
  static PetActor* Of(PetType type);
  PetType Type() const { return type_; }
  PetActorState State() const { return state; }
  const PetActorTiming& Timing() const { return timing_; }
  // True from a cast until the attack sequence has ended (or was cut short).
  bool SkillRunning() const { return holdsSkill_; }
  // The cast is accepted now (the little panda waits for its ready pose to settle).
  virtual bool CanCast() const { return true; }

  // Operations the pet manager calls.
  void RefreshPowerState();
  void EnterPowerReady();
  void EnterNervous();
  void EndNervous();
  void LeavePowerReady();
  void RestartIdle();
  void PlayVictoryPose();
  void PlayClick();
  virtual void CastSkill();

  // Template parts, bound when the figure is built.
  SkeletonAnimation* mAnim = nullptr;
  Node* mEffect_Ready = nullptr;
  Node* mEffect_Attack = nullptr;
  std::vector<Node*> mExtraEffects;  // hidden by every idle step and the victory pose
  PetActorState state = PetActorState::idle;
  const PetFashionInfo* wornFashion = nullptr;

  // The skill's target cell: the first unfinished goal (the gold element always) that the picker
  // finds on the board, else any cube; none on a board without either.
  static std::optional<BoardTarget> ChooseSkillTarget(GamePlay& board);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void ToIdle(float delay);
  void StopTasks();
  void Play(const std::string& name, bool loop);
  void Queue(const std::string& name, bool loop, float delay);
  void Show(Node* effect, bool shown);
  void HideEffects();
  // The attack holds the board: taps refused, no win or loss decided, the HUD dimmed.
  void BeginSkill();
  // Lets the board go again: the flag and the dimming, each once.
  void EndSkill();
  void ReleaseFlag();
  void Undim();
  // The attack ended or was cut short: what it hid comes back.
  virtual void OnSkillReleased() {}
  void PlaySound(const std::string& name);

  virtual Task PlayAttackProcess() = 0;
  virtual Task ShowReadyEffect();
  virtual void OnClicked() {}
  virtual void OnNervous() {}
  // The first-level entrance instead of the first idle (the cat's).
  virtual bool StartsWithEntrance() const { return false; }
  virtual Task Entrance() { co_return; }
  virtual void SetInstance(PetActor* self) = 0;

 private:
  Task IdleStep(float delay);
  Task ClickStep();
  void InitSkeleton();
  void ReleaseSkeleton();

  PetType type_;
  PetActorTiming timing_;
  bool holdsSkill_ = false;
  bool dimmed_ = false;
  std::vector<std::string> heldAssets_;
};

}  // namespace pf
