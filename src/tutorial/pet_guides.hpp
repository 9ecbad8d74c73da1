#pragma once
#include "tutorial/guide_window.hpp"

namespace pf {

// Over the level preview where the pet-power start booster unlocks: a short pause (taps
// swallowed), then the tip and its Continue button.
class GuideWindow_PropUnlock : public GuideWindow {
 public:
  static constexpr const char* kType = "GuideWindow_PropUnlock";
  static constexpr int kSortingOrder = 260;  // over the level preview
  static constexpr float kPause = 0.8f;
  static constexpr float kCloseDelay = 0.1f;

  GuideWindow_PropUnlock();
  static void Fill(Node& window);
  void ShowStep() override;

  Node* mBlock = nullptr;
  Node* mButtonContinue = nullptr;

 protected:
  void Awake() override;
  void OnDisable() override;
};

// The level's pet lessons: the power bar the pet-power start booster filled (GuideWindow_Power)
// and the full bar of a pet never used (GuideWindow_Pet, whose own pet button casts the skill).
// Neither locks the settings button.
class PetGuideWindow : public GuideWindow {
 public:
  enum class Lesson { power, skill };
  static constexpr const char* kPowerType = "GuideWindow_Power";
  static constexpr const char* kPetType = "GuideWindow_Pet";
  static constexpr float kCloseDelay = 0.1f;

  explicit PetGuideWindow(Lesson lesson);
  static void Fill(Node& window, Lesson lesson);
  static void Register();
  void ShowStep() override;
  void OnPetButtonClick();

  Node* mBottom = nullptr;
  Node* mButtonPet = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Lesson lesson_;
};

}  // namespace pf
