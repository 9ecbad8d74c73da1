#pragma once
#include "engine/scene/component.hpp"

namespace pf {

class Button;
class Node;
class Text;

// The bottom panel offering the ad removal (commodity 0) from level 21 until it is bought.
class RemoveAdsWidget : public Component {
 public:
  static constexpr int kCommodity = 0;
  static constexpr int kFromLevel = 21;  // the level number shown, index + 1
  static RemoveAdsWidget& Build(Node* parent);
  // The panel is for this player now.
  static bool Wanted();

  Node* mGroup = nullptr;
  Node* mBG = nullptr;
  Button* mButtonBuy = nullptr;
  Text* mText_1 = nullptr;
  Text* mTextPrice = nullptr;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pf
