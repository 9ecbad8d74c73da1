#pragma once
#include <functional>

#include "engine/render/renderer.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Node;

// The piggy token that flies into the home screen's piggy bank button (after the 15th caught
// thief), swinging out sideways on its way (0.75 s).
class PiggyBankCollectObject : public Component {
 public:
  static constexpr float kDuration = 0.75f;
  // Builds the hidden token under the home screen, aimed at its piggy bank button.
  static PiggyBankCollectObject* Build(Node& home, Node* button, std::function<void()> playArrival);

  void FlyToPiggyButton(std::function<void()> done);

  Node* mRoot = nullptr;
  Node* mTarget = nullptr;
  std::function<void()> mPlayArrival;

 protected:
  void Update(const FrameClock& clock) override;

 private:
  void Arrive();

  Vec2 p0_{}, p1_{}, p2_{};
  float elapsed_ = 0;
  bool flying_ = false;
  std::function<void()> done_;
};

}  // namespace pf
