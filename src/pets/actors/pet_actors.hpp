/*
 * Declares one PetActor subclass per pet, each adding the effect nodes, state and firing step that
 * its attack needs. The base class drives them through the overridden hooks, while other code
 * reaches the living figure through the static pointer that the macro adds. That pointer is set by
 * SetInstance and cleared by the destructor, so it can be null at any time a figure is absent.
 */
#pragma once
#include "pets/actors/pet_actor.hpp"

namespace pf {

// The eight pet actors. Each keeps its static Instance while its figure exists.
#define PF_PET_ACTOR_INSTANCE(Class)                              \
 public:                                                          \
  static Class* Instance;                                         \
  ~Class() override {                                             \
    if (Instance == this) Instance = nullptr;                     \
  }                                                               \
                                                                  \
 protected:                                                       \
  void SetInstance(PetActor* self) override { Instance = static_cast<Class*>(self); }

// Slides away from its slot during the attack and back afterwards, with mHome as the fixed point
// of both moves.
class PetCat final : public PetActor {
  // The destructor clears the pointer just when it still points to this figure, so destroying an
  // old figure after a new one has registered leaves the new one in place. SetInstance casts
  // without a check and must be given an object of this very class.
  PF_PET_ACTOR_INSTANCE(PetCat)
 public:
  static constexpr float kSlideLeft = 200;
  PetCat();
  // The slot position the cat slides from and back to.
  Vec2 mHome{0, 0};

 protected:
  Task PlayAttackProcess() override;
  bool StartsWithEntrance() const override;
  Task Entrance() override;
  void OnSkillReleased() override;

 private:
  void ShowAttackEffect();
  void FireSkill();
  void MoveTo(Vec2 p, float seconds);
};

class PetDog final : public PetActor {
  PF_PET_ACTOR_INSTANCE(PetDog)
 public:
  PetDog();
  // Shown together with the ready effect and hidden as soon as the attack begins.
  Node* mEffect_Tip = nullptr;

 protected:
  Task PlayAttackProcess() override;
  Task ShowReadyEffect() override;

 private:
  void PlayShotAnimation(const char* name);
  void FireSkill();
};

class PetPanda final : public PetActor {
  PF_PET_ACTOR_INSTANCE(PetPanda)
 public:
  PetPanda();
  Node* mEffect_Fire = nullptr;

 protected:
  Task PlayAttackProcess() override;
  Task ShowReadyEffect() override;

 private:
  void FireSkill();
};

class PetFlamingo final : public PetActor {
  PF_PET_ACTOR_INSTANCE(PetFlamingo)
 public:
  PetFlamingo();
  // The slot's note anchor ("pos"), set by the slot.
  Node* mNoteStart = nullptr;

 protected:
  Task PlayAttackProcess() override;
  Task ShowReadyEffect() override;

 private:
  void FireSkill();
};

// Besides its strike, keeps a small store of charges that outlives the attack and is spent from
// outside through UseCharge.
class PetTortoise final : public PetActor {
  PF_PET_ACTOR_INSTANCE(PetTortoise)
 public:
  static constexpr int kCharges = 3;
  PetTortoise();
  bool HasChargesLeft() const { return chargesLeft > 0; }
  // Stops at zero: from 3 the calls give 2, 1, 0 and then 0 again, so a surplus call does no harm.
  void UseCharge() { chargesLeft = chargesLeft > 0 ? chargesLeft - 1 : 0; }
  Node* mEffect_BaDao = nullptr;
  Node* mEffect_ShouDao = nullptr;
  int chargesLeft = 0;

 protected:
  Task PlayAttackProcess() override;
  Task ShowReadyEffect() override;

 private:
  void FireSkill();
};

// Its attack places no bullet; it makes the board shuffle.
class PetPig final : public PetActor {
  PF_PET_ACTOR_INSTANCE(PetPig)
 public:
  PetPig();
  Node* mEffect_Click = nullptr;
  Node* mEffect_Dizzy = nullptr;

 protected:
  Task PlayAttackProcess() override;
  void OnClicked() override;
  void OnNervous() override;

 private:
  Task DelayShowClickEffect();
  void StartWindmill();
  void ToAttack();
};

class PetWoodpecker final : public PetActor {
  PF_PET_ACTOR_INSTANCE(PetWoodpecker)
 public:
  PetWoodpecker();

 protected:
  Task PlayAttackProcess() override;
  Task ShowReadyEffect() override;

 private:
  void FireSkill();
};

class PetLittlePanda final : public PetActor {
  PF_PET_ACTOR_INSTANCE(PetLittlePanda)
 public:
  static constexpr float kReadyGate = 1.5f;
  PetLittlePanda();
  // Casting waits for the gate that ShowReadyEffect opens after kReadyGate seconds; CastSkill
  // closes it again.
  bool CanCast() const override { return mAttackIsReady; }
  void CastSkill() override;
  bool mAttackIsReady = false;

 protected:
  Task PlayAttackProcess() override;
  Task ShowReadyEffect() override;

 private:
  void FireSkill();
};

#undef PF_PET_ACTOR_INSTANCE

}  // namespace pf
