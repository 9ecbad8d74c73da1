#pragma once
#include <string>

#include "engine/motion/task_handle.hpp"
#include "engine/motion/tween_handle.hpp"
#include "engine/scene/component.hpp"

namespace pf {

class Image;
class Node;
class Text;

// The victory screen's piggy panel: the pig, the saving over the cap and its bar. It starts
// from the saving last shown and counts the coins of this win up as they land.
class PiggyBankWidget : public Component {
 public:
  static constexpr int kCoinsPerLanding = 30;
  // Builds the panel's parts into the victory screen's piggy node.
  static PiggyBankWidget* Build(Node& holder);

  void AddDisplayedCoins();
  void Shake();
  int Displayed() const { return displayed_; }

  Node* mTPig = nullptr;
  Text* mTextGoldNum = nullptr;
  Image* mImageProgress = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Redraw();

  std::string isFullText_;
  int displayed_ = 0;
  TaskHandle waitShake_;
  TweenHandle shake_;
};

}  // namespace pf
