#pragma once
#include <vector>

#include "engine/motion/task.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"
#include "pets/pet_type.hpp"

namespace pf {

class Node;

// The HUD's pet slot: makes the level's pet figure from its template when a level starts,
// places and scales it by pet type, takes taps on the pet and destroys the figure when the slot
// goes. Its child "pos" is where the flamingo's note leaves from.
class PetWidget : public Component {
 public:
  static PetWidget* Instance;
  // Positions and scales as laid out for a y-up slot; the canvas flips y.
  static Vec2 GetPetLocalPosition(PetType type);
  static float GetPetScale(PetType type);
  static constexpr float kSlotScale = 0.9f;

  ~PetWidget() override;
  void RefreshPet();
  Node* GetPetObject() const { return petObject; }
  // The victory screen takes the figure over: the slot forgets it and no longer destroys it.
  Node* TakePetObject() {
    Node* n = petObject;
    petObject = nullptr;
    return n;
  }
  // The tap on the pet: casts with a full bar, else the pet reacts.
  void OnPetClicked();

  Node* petObject = nullptr;
  Node* mPos = nullptr;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Task ReCreatePetObj();
  void DestroyPet();
  void CreatePet();
};

// A power orb flying from where board play earned power to the HUD's power bar; one unit of
// power is added when it lands. Trails still flying when a level ends go with it.
class PetPowerTrail : public Component {
 public:
  static constexpr float kFlight = 1;
  void FlyTo(Vec2 end);
  // Destroys every trail in flight (a level ends or starts).
  static void DestroyAll();
  static int InFlight() { return int(sLive.size()); }

 protected:
  void Awake() override;
  void Update(const FrameClock& clock) override;
  void OnDestroy() override;

 private:
  void OnArrive();
  static std::vector<PetPowerTrail*> sLive;
  float mDuration = kFlight, mElapsed = 0;
  Vec2 mPoints[3]{};
  bool flying_ = false;
};

// Flies a trail from a board position when the remote value "ENERGY_ENABLE" is 1 and a pet
// plays the level.
void FlyPetPowerTrail(Vec2 board);

}  // namespace pf
