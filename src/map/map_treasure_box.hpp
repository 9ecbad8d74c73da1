#pragma once
#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Node;

// The treasure box on a level point ("treasureBox/Image"): it glows while it stands on the map,
// and on the player's very first visit the box of level index 9 pops in with a sound and a burst.
class BoxDropDown final : public Component {
 public:
  static constexpr int kFirstVisitLevel = 9;
  static constexpr float kAppearDelay = 1, kWobbleStep = 0.1f;
  static constexpr float kIdleScale = 0.6f, kCollectScale = 70;
  static constexpr double kCollectSeconds = 2;
  static constexpr Vec2 kRestPosition{0, 16};  // map units up from the point's centre
  static constexpr const char* kAppearSound = "qox_sound_StarArrival";

  // Shows the collect burst under `parent`; an effect scale of 100 is the box's own size.
  static void PlayCollectEffect(Node* parent, float scale);

  Node* homeParent = nullptr;
  Node* idleEffect = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Reset();
  void ShowIdleEffect();
  void OnAppear();
};

}  // namespace pf
