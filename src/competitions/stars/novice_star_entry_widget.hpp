#pragma once
#include "engine/motion/task.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Button;
class CanvasGroup;
class Text;

// The drop-in of the novice entry's group: invisible for mDelayTime, then it falls from above
// with a short bounce; it lifts away when the preview closes.
class NoviceStarEntryDrop : public Component {
 public:
  static constexpr float kAbove = -100;  // canvas y grows downwards
  static constexpr float kRest = 95;
  CanvasGroup* mCanvasGroup = nullptr;
  float mDelayTime = 0.5f;
  void LiftAway();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Task DropIn();
};

// The novice star competition's entry in the level preview: the time left and the player's
// place; a tap opens the notice before the first star, the competition window after.
class NoviceStarEntryWidget : public Component {
 public:
  static NoviceStarEntryWidget* Instance;
  ~NoviceStarEntryWidget() override;
  // The entry under `preview`, hidden while no competition runs.
  static void Build(Node& preview);
  void Refresh();
  void RefreshRank();
  void LiftAway();
  void OnClick();

  Node* mGroup = nullptr;
  Button* mButtonNoviceStar = nullptr;
  Text* mTextCountDown = nullptr;
  Text* mTextStarCollect_Ranking = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace pf
