#pragma once
#include "engine/scene/component.hpp"
#include "player/pack_info.hpp"

namespace pf {

class Node;
class Text;

// One gift's contents in a gift panel: coins, pet power, the six boosters and the lives.
class GiftPackageItemElement : public Component {
 public:
  static GiftPackageItemElement& Build(Node* panel);
  void SetPack(const PackInfo& pack);

  Text* mTextGold = nullptr;
  Text* mTextPetPower = nullptr;
  Text* mText_Rocket = nullptr;
  Text* mText_Bomb = nullptr;
  Text* mText_ColorBall = nullptr;
  Text* mText_Hammer = nullptr;
  Text* mText_CrossRocket = nullptr;
  Text* mText_FerrisWheel = nullptr;
  Text* mTextLive = nullptr;
};

}  // namespace pf
