#pragma once
#include <vector>

#include "engine/scene/component.hpp"

namespace pf {

class Node;

// A flip-book over an advert button: one picture at a time, 0.08 s each, while shown.
class AdsButtonEffect : public Component {
 public:
  static constexpr double kFrameSeconds = 0.08;
  static AdsButtonEffect& Build(Node* button);

  std::vector<Node*> mPicList;
  int Frame() const { return frame_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowFrame(int i);
  int frame_ = 0;
};

// Shakes an advert button every 6 s while shown, when the remote design switch is on.
class AdsButtonEffectWidget : public Component {
 public:
  static constexpr double kShakeEverySeconds = 6;
  // Puts both effects on the button.
  static AdsButtonEffectWidget& Decorate(Node& button);

  Node* mEffectObj = nullptr;
  Node* mAnim = nullptr;  // the node the "shake" plays on

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pf
